#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A point of a box as fractions from its bottom left corner. Written `[x, y]` or as `center`, `top`, `top-left`, ...
struct Alignment {
    Vec2 fraction{0.5f};
};

/// Distances inwards from the edges of a box. Written as one number, `[sides, ends]` or `[left, top, right, bottom]`.
struct Insets {
    /// Left and bottom; right and top.
    Vec2 low{0}, high{0};

    Vec2 total() const { return low + high; }
};

ENGINE_DECLARE_CODEC(Alignment);
ENGINE_DECLARE_CODEC(Insets);

/// Gives its node a rectangle that follows the parent's. The node's position is the rectangle's pivot and may be
/// written through either; every read is right at once. Only layouts and `fit` wait for the frame's layout phase.
/// An `axis` is 0 for x and 1 for y.
class RectNode final : public Component {
public:
    /// The node's rectangle. One that has none gets one that fills its parent.
    static RectNode& of(Node& node);
    /// Null when the node has none.
    static RectNode* on(const Node& node);

    void describe(Fields& fields) override;

    RectNode* parentRect() const;
    Vec2 size() const { return m_size; }
    float width() const { return m_size.x; }
    float height() const { return m_size.y; }
    /// In the node's own space, where the pivot is the origin.
    Rect localRect() const { return {-m_pivot * m_size, (1.0f - m_pivot) * m_size}; }
    /// Resizes about the pivot, whatever the anchors.
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, m_size.y}); }
    void setHeight(float height) { setSize({m_size.x, height}); }

    /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    /// Keeps the anchored position and the extra size, so the rectangle moves.
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return m_pivot; }
    /// The rectangle stays where it is; the node moves to the new pivot.
    void setPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors: the whole size of a rectangle that does not stretch.
    Vec2 extraSize() const { return m_extraSize; }
    void setExtraSize(Vec2 size);
    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 offsetMin() const { return anchoredPosition() - m_extraSize * m_pivot; }
    Vec2 offsetMax() const { return offsetMin() + m_extraSize; }
    void setOffsets(Vec2 min, Vec2 max);
    /// Covers the parent's rectangle from now on.
    void fillParent();

    /// Whether the parent's layout leaves this rectangle alone.
    bool ignoresLayout() const { return m_ignoresLayout; }
    void setIgnoresLayout(bool ignoresLayout);
    /// The share that it takes of the spare room in a row or column.
    float flex() const { return m_flex; }
    bool stretches(int axis) const { return m_anchorMin[axis] != m_anchorMax[axis]; }
    /// Whether it takes the size of its text, sprite or laid-out children.
    bool fitsContent(int axis) const { return m_fitsContent[axis]; }
    void setFitsContent(int axis, bool fits);
    /// `size` held within the limits that the template gives.
    float limited(int axis, float size) const { return glm::clamp(size, m_minSize[axis], m_maxSize[axis]); }

    /// The bounds in pixels from the bottom left of the screen; empty when no canvas is above it.
    Rect screenRect() const;
    /// Where the line of sight through a screen point meets the rectangle's plane, in the node's own space.
    std::optional<Vec2> screenToLocal(Vec2 screenPoint) const;
    /// The same point in the world.
    std::optional<Vec3> screenToWorld(Vec2 screenPoint) const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onParentChanged() override;
    void onChildrenChanged() override;

private:
    friend class Layout;

    /// Brings size and position in line with the fields and the parent's rectangle, and passes a change down.
    void place(Vec2 anchoredPosition);
    void setSpan(int axis, float start, float size);
    void resize(Vec2 extraSize, Vec2 anchoredPosition);

    Vec2 m_anchorMin{0}, m_anchorMax{1};
    Vec2 m_pivot{0.5f};
    Vec2 m_extraSize{0};
    Vec2 m_minSize{0}, m_maxSize{std::numeric_limits<float>::max()};
    std::array<bool, 2> m_fitsContent{};
    float m_flex = 0;
    bool m_ignoresLayout = false;

    // As of the last `place`. If the node has been moved since, its position holds and the anchored one follows.
    Vec2 m_anchoredPosition{0};
    Vec2 m_placedAt{0};
    Vec2 m_size{0};
    Rect m_placedRect;
    Ref<RectNode> m_placedIn;
    bool m_awaitsLayout = false;
};

/// A field may name any node: it gets its rectangle if it has none yet.
template <>
struct Codec<Ref<RectNode>> {
    static constexpr bool isReference = true;

    static void read(const Value& value, Ref<RectNode>& field, ReadContext& context);
};

/// A component that needs a rectangle, and gives its node one if it has none.
class Widget : public Component {
public:
    RectNode& rect() const;

    void describe(Fields& fields) override;
    /// The size that its content would like; none when it has no content. A height is asked for once widths are set.
    virtual std::optional<float> preferredSize(int /*axis*/) const { return std::nullopt; }

protected:
    void onCreate() override;

private:
    mutable Ref<RectNode> m_rect;
};

} // namespace engine
