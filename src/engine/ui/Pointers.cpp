/*
 * Turns each frame's touches and wheel into calls on the handlers of interface nodes. A system in
 * the input phase goes through the touches: a new one is hit-tested and gets a grip, which
 * remembers the nodes it holds until the finger is done. Later touches with the same id find that
 * grip, update its event and may start a drag, leave the pressed node or let go.
 */
#include "engine/ui/Pointers.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

REGISTER_COMPONENT(PointerTrigger);

namespace {

/// How far a finger travels before it drags, as a share of the screen's height.
constexpr float dragThreshold = 0.01f;

/// What one finger has hold of.
struct Grip {
    PointerEvent event;
    Ref<Node> hit;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isOverPressed = true;
    bool hasTravelled = false;
};

// By touch id. A finger whose press was turned down has no entry, so the rest of its touch is
// ignored.
std::map<int, Grip> grips;

template <class Handler, class Accepts>
Ref<Node> nearestWith(Ref<Node> node, Accepts accepts)
{
    for (; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            const auto* handler = dynamic_cast<const Handler*>(component.get());
            if (handler && component->isActiveAndEnabled() && accepts(*handler))
                return node;
        }
    }
    return nullptr;
}

Ref<Node> pressTarget(Ref<Node> hit)
{
    return nearestWith<PressHandler>(hit, [](const PressHandler&) { return true; });
}

/// A node that was hidden while held still hears of the end, or it would believe itself held for ever.
enum class eReach { ActiveOnly, HiddenToo };

// A null node is a no-op, so callers need not check an empty slot of a grip. The node's state is
// read again before each call: once a handler hides the node, later components hear nothing,
// unless the reach is `HiddenToo`.
template <class Handler>
void send(Ref<Node> node, void (Handler::*handle)(const PointerEvent&), PointerEvent event,
          eReach reach = eReach::ActiveOnly)
{
    // By index: a handler may add components.
    for (std::size_t i = 0; node && i < node->components().size(); ++i) {
        Component& component = *node->components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.isEnabled() && (node->isActive() || reach == eReach::HiddenToo))
            guarded([&] { (handler->*handle)(event); });
    }
}

void press(const Touch& touch)
{
    Grip grip{{touch.id, touch.position, Vec2(0), touch.position}, Pointers::hitTest(touch.position)};
    grip.pressed = pressTarget(grip.hit);
    // A second finger on the same node would click it twice, perhaps after the first has closed its window.
    const auto holdsSame = [&](const auto& other) { return grip.pressed && other.second.pressed == grip.pressed; };
    if (!grip.hit || std::ranges::any_of(grips, holdsSame))
        return;
    grips[touch.id] = grip;
    send(grip.pressed, &PressHandler::onPointerDown, grip.event);
}

// Runs once per touch, even if nobody takes the drag. Candidates see the event with `isDragging`
// still false. If a node other than the pressed one takes it, the press ends early with an up and
// no click; otherwise the up waits for the release.
void offerDrag(Grip& grip)
{
    grip.hasTravelled = true;
    grip.dragged =
        nearestWith<DragHandler>(grip.hit, [&](const DragHandler& one) { return one.takesDrag(grip.event); });
    if (!grip.dragged)
        return;
    grip.event.isDragging = true;
    if (grip.pressed != grip.dragged)
        send(std::exchange(grip.pressed, nullptr), &PressHandler::onPointerUp, grip.event, eReach::HiddenToo);
    send(grip.dragged, &DragHandler::onBeginDrag, grip.event);
}

void move(Grip& grip)
{
    // Measured from the press, so slow moves add up: on a screen 1000 pixels high, 8 pixels are
    // not yet a drag and 12 are.
    const float travelled = glm::distance(grip.event.position, grip.event.pressPosition);
    if (!grip.hasTravelled && travelled > dragThreshold * Screen::height())
        offerDrag(grip);
    send(grip.dragged, &DragHandler::onDrag, grip.event);
}

void trackExit(Grip& grip)
{
    // Compares press targets, so a child without press handlers still counts as its pressed
    // parent. Coming back sets the flag again without an event, and a click is possible once more.
    const bool isOver = grip.pressed && Pointers::pressTargetAt(grip.event.position) == grip.pressed;
    if (std::exchange(grip.isOverPressed, isOver) && !isOver)
        send(grip.pressed, &PressHandler::onPointerExit, grip.event);
}

void release(const Grip& grip, bool mayClick)
{
    send(grip.pressed, &PressHandler::onPointerUp, grip.event, eReach::HiddenToo);
    // `isDragging` is set only when a node took the drag, so a long move that nobody wanted still
    // clicks if it ends over the pressed node.
    if (mayClick && grip.isOverPressed && !grip.event.isDragging)
        send(grip.pressed, &PressHandler::onPointerClick, grip.event);
    send(grip.dragged, &DragHandler::onEndDrag, grip.event, eReach::HiddenToo);
}

void follow(const Touch& touch, Grip& grip)
{
    grip.event.position = touch.position;
    grip.event.delta = touch.delta;
    if (touch.delta != Vec2(0))
        move(grip);
    trackExit(grip);
    // The grip leaves the map before the handlers run, and the extracted entry lives until
    // `release` returns. A touch that ends in another way than `Ended` does not click.
    if (touch.isOver())
        release(grips.extract(touch.id).mapped(), touch.phase == eTouchPhase::Ended);
}

void turnWheel(float notches)
{
    const Ref<Node> hit = Pointers::hitTest(Input::pointerPosition());
    // Over the interface, a turn that finds no enabled list is dropped and does not become a
    // pinch.
    if (!hit)
        Input::pinch(notches);
    else if (const Ref<ScrollRect> list = hit->findInParents<ScrollRect>(); list && list->isEnabled())
        list->turnWheel(notches);
}

void dispatch()
{
    Input::beginFrame();
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == eTouchPhase::Began && !touch.isFromWheel)
            press(touch);
        else if (const auto grip = grips.find(touch.id); grip != grips.end())
            follow(touch, grip->second);
    }
    if (Input::wheel() != 0)
        turnWheel(Input::wheel());
}

const bool isSystemAdded = Frame::addSystem(ePhase::Input, dispatch);
const bool isResetAdded = Frame::addResetHook([] { grips.clear(); });

} // namespace

Ref<Node> Pointers::hitTest(Vec2 screenPoint)
{
    const std::vector<Canvas*> canvases = Canvas::inOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const Ref<Node> hit = (*canvas)->hitTest(screenPoint))
            return hit;
    }
    return nullptr;
}

Ref<Node> Pointers::pressTargetAt(Vec2 screenPoint)
{
    return pressTarget(hitTest(screenPoint));
}

bool Pointers::isOverInterface()
{
    return static_cast<bool>(hitTest(Input::pointerPosition()));
}

void PointerTrigger::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("onDown", down)("onUp", up)("onExit", exit)("onClick", click);
    fields("onBeginDrag", beginDrag)("onDrag", drag)("onEndDrag", endDrag);
}

// A refusal lets `nearestWith` go on to the parents, so a trigger that listens only for clicks
// does not hold up a drag handler above it.
bool PointerTrigger::takesDrag(const PointerEvent&) const
{
    return !beginDrag.isEmpty() || !drag.isEmpty() || !endDrag.isEmpty();
}

} // namespace engine
