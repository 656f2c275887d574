#pragma once

#include "engine/core/Value.h"
#include "engine/render/Renderer.h"

#include <future>
#include <map>

namespace engine {

struct Part;

struct MeshVertex {
    Vec3 position, normal;
    Vec2 uv;
    std::uint32_t color = 0;
    /// A byte each: glow, heat, gloss.
    std::uint32_t finish = 0;
    /// The mean normal of all faces that meet here, along which an outline grows without tearing.
    std::uint32_t outward = 0;
};

/// Triangles run clockwise as seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A list of parts, merged into triangles when they are first needed, and only as finely as they are seen.
class Mesh {
public:
    /// Equal lists give the same mesh. Throws `DataError`.
    static Ptr<Mesh> read(const Value& parts);

    explicit Mesh(const Value& parts);
    /// Only those copies of the top-level parts that stand within `area`, in x and z.
    Mesh(std::shared_ptr<const Part> root, const Rect& area);
    ~Mesh();

    /// The level of detail for a view in which one unit of the mesh covers that many pixels, and its radius that share
    /// of the screen's height.
    static int detailFor(float pixelsPerUnit, float shareOfHeight);
    /// The level of detail for a model shown large and by itself, as a window shows one, in a view in which one unit of
    /// the mesh covers that many pixels: at every quality, and however small the mesh is beside its model, a round part
    /// strays from round by a third of a pixel at most, so that no corner shows on its outline.
    static int closeDetailFor(float pixelsPerUnit);
    /// Whether a mesh that is drawn at a level it has not built yet goes on showing its nearest level for the few
    /// frames that building the new one takes on another thread; otherwise the frame waits for it. Off at first, so
    /// that a picture does not depend on the time taken; a game in real time turns it on.
    static void setBuildingAside(bool isAside);
    const MeshData& data(int detail) const;

    // A sphere round it.
    Vec3 center() const;
    float radius() const;
    Bounds boundsIn(const Mat4& space) const;
    /// For copies strewn over a field much wider than each of them: the field cut into square patches by where each
    /// copy stands, so that each patch is seen or left out, and detailed, by itself. Empty for a mesh that is not.
    const std::vector<Ptr<Mesh>>& patches() const;
    /// Whether no part has any gloss, so that it reflects no highlight and no rim light.
    bool isMatt() const;

    /// Binds its vertices and indices at that level, or at the nearest built one while it is building aside, and
    /// gives the number of indices.
    int bind(int detail) const;

private:
    struct Level;

    Level& level(int detail) const;
    Level& levelToShow(int detail) const;
    const Bounds& localBounds() const;

    std::shared_ptr<const Part> m_root;
    std::optional<Rect> m_area;
    mutable std::map<int, std::unique_ptr<Level>> m_levels;
    /// After the parts, so that a level still building aside is waited for before they go.
    mutable std::map<int, std::future<MeshData>> m_building;
    mutable std::optional<Bounds> m_bounds;
    mutable std::optional<bool> m_isMatt;
    mutable std::optional<std::vector<Ptr<Mesh>>> m_patches;
};

} // namespace engine
