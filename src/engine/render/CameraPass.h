#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <memory>

namespace engine {

class Camera;
class Drawable;
class Material;
class Mesh;
class MeshQueue;
class Node;

/// One camera's drawing of one frame, as its drawables see it.
class CameraPass {
public:
    /// Draws into whatever framebuffer is bound.
    CameraPass(const Camera& camera, const Lighting& lighting);
    ~CameraPass();

    const Camera& camera() const { return m_camera; }
    QuadBatch& quads() { return m_quads; }
    /// Where a point of the world falls in the target, from its bottom left corner.
    Vec2 toPixels(Vec3 point) const;

    /// For an overlay, during its turn: draws the meshes, sprites and particles of `root` and its active descendants
    /// on every layer, over all that came before, with a fresh depth buffer, studio light and the current clip, and as
    /// finely as a model shown large and by itself needs (`Mesh::closeDetailFor`).
    void drawSubtree(const Node& root);
    /// Draws that subtree alone. `root` counts as active, so a hidden model can be drawn.
    void drawOnly(const Node& root);
    /// Draws all that the camera shows.
    void drawScene();
    /// Where the world's edges are filtered, makes the multisampled picture that a window's model is drawn into, and
    /// the program that lays it over the window, so that the first window with a model does not pay for them. What it
    /// lays over the framebuffer in scope is a transparent pixel. Needs an open display.
    static void prepareWindowModels();

    // For `Drawable::submit`.
    bool isVisible(Vec3 center, float radius) const;
    void addMesh(const Mesh& mesh, const Material& material, const Mat4& world, Color tint, int sortingOrder,
                 const Node& source);
    void addTurn(Drawable& drawable, Vec3 position);

    // The camera's axes and place in the world.
    Vec3 right() const { return m_cameraPose[0]; }
    Vec3 up() const { return m_cameraPose[1]; }
    Vec3 forward() const { return m_cameraPose[2]; }
    Vec3 eye() const { return m_cameraPose[3]; }
    /// The unit direction from a point to the camera.
    Vec3 towardsEye(Vec3 point) const;

private:
    struct Turn;

    void submitSubtree(const Node& node);
    void drawSubmitted();
    /// The pixels that what was submitted may cover, with the clip; none when that is nothing.
    std::optional<Rect> coveredPixels() const;
    /// Draws into a multisampled picture as large as the screen, of which only `pixels` are cleared, resolved and laid
    /// over the framebuffer in scope.
    static void drawIntoModelPicture(const Rect& pixels, const std::function<void()>& draw);
    float pixelsPerUnitAt(Vec3 center, float radius) const;
    float depthOf(Vec3 point) const { return glm::dot(point - eye(), forward()); }

    const Camera& m_camera;
    Vec2 m_pixelSize;
    Mat4 m_cameraPose;
    Mat4 m_viewProjection;
    std::array<Vec4, 6> m_frustum;
    QuadBatch m_quads;
    std::unique_ptr<MeshQueue> m_meshes;
    bool m_hasOpaqueMeshes = false;
    std::vector<Turn> m_turns;
    /// Of the meshes submitted, in the world.
    Bounds m_meshBounds;
    /// Whether it draws a window's model, whose meshes take `Mesh::closeDetailFor`.
    bool m_isClose = false;
};

} // namespace engine
