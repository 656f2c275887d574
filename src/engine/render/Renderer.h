#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"

namespace engine {

class Camera;
class CameraPass;
class Material;
class Texture;

/// An axis-aligned box; it starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point);
    void include(Vec3 point, float radius);
    void include(const Bounds& other);
};

/// The longest of a matrix's three axes.
float largestScale(const Mat4& matrix);

/// Something that takes a turn in a camera's pass: a renderer, a canvas, a label in the world. Opaque meshes come
/// first; all else follows by rising sorting order, then from far to near. Overrides of the hooks call their base.
class Drawable : public Component {
public:
    static const std::vector<Drawable*>& all();

    /// `sortingOrder`.
    void describe(Fields& fields) override;

    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }

    /// By default, whether the camera shows the node's layer.
    virtual bool isDrawnBy(const Camera& camera) const;
    /// True for a screen canvas: its quads ignore depth, equal sorting orders keep the order of enabling, and the
    /// renderers below its node are drawn only when it calls `CameraPass::drawSubtree`.
    virtual bool isOverlay() const { return false; }
    /// Called for each pass that shows it. By default it asks for a turn, at its node's position.
    virtual void submit(CameraPass& pass);
    /// Its turn: adds quads to `pass.quads()`. Runs no game code.
    virtual void draw(CameraPass& /*pass*/) {}

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int m_sortingOrder = 0;
};

/// Shows a mesh, sprite, line or particles, multiplied by a tint.
class Renderer : public Drawable, public Tintable {
public:
    /// `color`, and `material` or `materials`.
    void describe(Fields& fields) override;

    Color color() const override { return m_color; }
    void setColor(Color color) override { m_color = color; }

    /// This renderer's own materials: changing them changes no other. A mesh is drawn once with each.
    const std::vector<Ptr<Material>>& materials();
    /// The first of them.
    Ptr<Material> material();
    void setMaterials(std::vector<Ptr<Material>> materials);
    /// Replaces the first.
    void setMaterial(Ptr<Material> material);

    /// Paints and uploads what the renderers of all nodes, hidden ones too, draw with, so that no frame pays for
    /// painting what it shows first. Needs an open display.
    static void prepareAll();

    Bounds bounds() const { return boundsIn(Mat4(1)); }
    /// A box round all that it draws, in the space that `fromWorld` leads to: the tightest for a mesh, whose every
    /// vertex it visits (not for each frame), and for a sprite or a particle as far as its quad may turn, pulse or
    /// stretch.
    virtual Bounds boundsIn(const Mat4& fromWorld) const = 0;

protected:
    Renderer();

    const std::vector<Ptr<Material>>& sharedMaterials() const { return m_materials; }
    /// Adds the textures that it draws with, painting sprites that are painted when first drawn.
    virtual void gatherTextures(std::vector<Texture*>& textures) const;
    /// The tint times the first material's colours.
    Color tintWithMaterial() const;

private:
    Color m_color;
    std::vector<Ptr<Material>> m_materials;
};

} // namespace engine
