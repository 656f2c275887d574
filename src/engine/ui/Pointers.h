#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectNode.h"

namespace engine {

/// What one finger is doing to the interface, in pixels from the bottom left of the screen.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    bool isDragging = false;
};

/// For a component that answers presses. They go to the nearest node with such a component, at or above the one hit.
/// The node's whole rectangle can be hit, with or without an image.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void onPointerDown(const PointerEvent&) {}
    /// Follows every down: when the finger lifts, wherever it is, or when another node takes it for a drag.
    virtual void onPointerUp(const PointerEvent&) {}
    /// The finger has left the pressed node while still down.
    virtual void onPointerExit(const PointerEvent&) {}
    /// After the up, if the finger lifted over the pressed node and did not drag.
    virtual void onPointerClick(const PointerEvent&) {}
};

/// For a component that answers drags. A drag stays with the node that took it, wherever the finger goes.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// A drag that is turned down is offered to the nodes further up.
    virtual bool takesDrag(const PointerEvent&) const { return true; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    /// After the pointer up.
    virtual void onEndDrag(const PointerEvent&) {}
};

/// Hands the fingers and the wheel to the interface, first thing in each frame.
class Pointers {
public:
    /// The topmost node that takes input at a screen point, transparent or not.
    static Ref<Node> hitTest(Vec2 screenPoint);
    /// The node whose press handlers a finger at that point would reach.
    static Ref<Node> pressTargetAt(Vec2 screenPoint);
    /// Whether `Input::pointerPosition` hits anything.
    static bool isOverInterface();
};

/// Raises its node's pointer events, for templates and listeners. It takes drags only if something listens to them.
class PointerTrigger final : public Widget, public PressHandler, public DragHandler {
public:
    void describe(Fields& fields) override;

    Event<PointerEvent> down, up, exit, click, beginDrag, drag, endDrag;

private:
    void onPointerDown(const PointerEvent& event) override { down.invoke(event); }
    void onPointerUp(const PointerEvent& event) override { up.invoke(event); }
    void onPointerExit(const PointerEvent& event) override { exit.invoke(event); }
    void onPointerClick(const PointerEvent& event) override { click.invoke(event); }
    bool takesDrag(const PointerEvent&) const override;
    void onBeginDrag(const PointerEvent& event) override { beginDrag.invoke(event); }
    void onDrag(const PointerEvent& event) override { drag.invoke(event); }
    void onEndDrag(const PointerEvent& event) override { endDrag.invoke(event); }
};

} // namespace engine
