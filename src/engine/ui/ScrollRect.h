#pragma once

#include "engine/ui/Pointers.h"

namespace engine {

/// Moves a content rectangle behind a viewport, by finger, momentum and wheel, and masks what lies outside.
class ScrollRect final : public Widget, public PressHandler, public DragHandler {
public:
    void describe(Fields& fields) override;

    /// The rectangle that the template names, or else the first child.
    RectNode& content() const;
    /// The content's parent.
    RectNode& viewport() const;
    /// How much larger the content is than the viewport; never negative.
    Vec2 scrollRange() const;

    /// 0 shows the content's left or bottom edge, 1 its right or top edge. These lay out what is waiting first.
    Vec2 normalizedPosition() const;
    float horizontalPosition() const { return normalizedPosition().x; }
    float verticalPosition() const { return normalizedPosition().y; }
    void setHorizontalPosition(float position) { setNormalizedPosition(0, position); }
    void setVerticalPosition(float position) { setNormalizedPosition(1, position); }

    void stopMovement() { m_velocity = Vec2(0); }
    bool isDragging() const { return m_finger.has_value(); }
    /// Whether a finger moves it along x (0) or y (1).
    bool scrolls(int axis) const { return m_scrolls[axis]; }
    void turnWheel(float notches);

    /// Raised late in each frame in which the normalised position changed.
    Event<Vec2> onChange;

protected:
    void onCreate() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    void onPointerDown(const PointerEvent&) override { stopMovement(); }
    bool takesDrag(const PointerEvent& event) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    /// How far the content is scrolled from its left and top edges, in the viewport's units.
    Vec2 offset() const;
    void setOffset(int axis, float value);
    void setNormalizedPosition(int axis, float position);
    void coast(int axis, float seconds);

    Ref<RectNode> m_content;
    std::array<bool, 2> m_scrolls{false, true};
    std::optional<int> m_finger;
    Vec2 m_grabPoint{0}, m_grabOffset{0};
    Vec2 m_lastOffset{0};
    Vec2 m_velocity{0};
    std::optional<Vec2> m_reportedPosition;
};

} // namespace engine
