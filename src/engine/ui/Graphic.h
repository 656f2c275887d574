#pragma once

#include "engine/scene/Tintable.h"
#include "engine/ui/RectNode.h"

namespace engine {

class QuadBatch;

/// Where and how a canvas has a graphic draw itself.
struct Brush {
    QuadBatch& quads;
    Mat4 localToWorld;
    Color tint;

    Vec3 toWorld(Vec2 point) const { return localToWorld[0] * point.x + localToWorld[1] * point.y + localToWorld[3]; }
};

/// Something that a canvas draws in its node's rectangle: an image or a label.
class Graphic : public Widget, public Tintable {
public:
    void describe(Fields& fields) override;

    Color color() const override { return m_color; }
    void setColor(Color color) override { m_color = color; }
    void setAlpha(float alpha) { m_color.a = alpha; }
    /// Whether a finger stops at it, even where it is transparent. At first images do and labels do not.
    bool blocksInput() const { return m_blocksInput; }
    void setBlocksInput(bool blocksInput) { m_blocksInput = blocksInput; }

    /// Whether it is enabled, not transparent, and has a `visibleScreenRect`.
    bool isVisible() const;

    virtual void draw(const Brush& brush) const = 0;

protected:
    explicit Graphic(bool blocksInput) : m_blocksInput(blocksInput) {}

private:
    Color m_color;
    bool m_blocksInput;
};

} // namespace engine
