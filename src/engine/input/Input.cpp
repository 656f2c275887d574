/*
 * Gathers reports of fingers, wheel and keys, and turns them into one steady picture for the whole
 * of the next frame. `translate` sorts SDL events into reports, which wait in `state` until
 * `beginFrame` drops lifted fingers and takes them in. A report that comes too soon for its finger
 * stays queued for a later frame. A pinch is acted out over several frames by two made-up fingers
 * in the same touch list.
 */
#include "engine/input/Input.h"

#include "engine/scene/Frame.h"

#include <SDL_events.h>

namespace engine {

namespace {

constexpr int mouseFinger = 0;
constexpr int firstWheelFinger = -2;
/// In pixels: how far each wheel finger starts from the pointer, and how far a notch moves it.
constexpr float pinchReach = 150;
constexpr float pinchPerNotch = 30;

// The reports fill up between frames; `touches`, `keys`, `wheel` and `pointer` are what the
// queries read, and they hold still until the next `beginFrame` or reset.
struct State {
    std::vector<Touch> reports;
    std::set<eKey> reportedKeys;
    float reportedWheel = 0;
    std::optional<Vec2> reportedHover;
    /// The device's own finger ids; a finger's id here is its place in the list plus one.
    std::vector<std::optional<SDL_FingerID>> deviceFingers;

    std::vector<Touch> touches;
    std::set<eKey> keys;
    float wheel = 0;
    float pendingPinch = 0;
    Vec2 pointer{0};
};

State state;

const bool isResetAdded = Frame::addResetHook([] { state = {}; });

const Touch* pointerTouch()
{
    const auto found = std::ranges::find(state.touches, false, &Touch::isFromWheel);
    return found == state.touches.end() ? nullptr : &*found;
}

/// False when the finger has already changed in this frame, so that the report must wait for the next.
bool apply(const Touch& report)
{
    const auto touch = std::ranges::find(state.touches, report.id, &Touch::id);
    // A press starts a new touch; a move or lift of a finger that is not down shifts only the
    // pointer, and counts as dealt with.
    if (touch == state.touches.end()) {
        if (report.phase == eTouchPhase::Began)
            state.touches.push_back(report);
        else
            state.pointer = report.position;
        return true;
    }
    // Further moves merge into one, but nothing else may follow a change. A press, a move and a
    // lift reported together thus take three frames: Began, Moved, Ended.
    const bool isMovingOn = touch->phase == eTouchPhase::Moved && !report.isOver();
    if (touch->phase != eTouchPhase::Stationary && !isMovingOn)
        return false;

    const Vec2 position = report.phase == eTouchPhase::Canceled ? touch->position : report.position;
    if (report.isOver())
        touch->phase = report.phase;
    else if (position != touch->position)
        touch->phase = eTouchPhase::Moved;
    // Summed, since moves may merge: from x 10 to 14 and then to 20 gives a delta of 10.
    touch->delta += position - touch->position;
    touch->position = position;
    return true;
}

void applyReports()
{
    std::vector<Touch> waiting;
    for (const Touch& report : state.reports) {
        // Once a report of a finger waits, its later ones must wait too. Otherwise a new press
        // could overtake the waiting lift and be merged into the old touch as a move.
        if (std::ranges::count(waiting, report.id, &Touch::id) > 0 || !apply(report))
            waiting.push_back(report);
    }
    state.reports = std::move(waiting);
}

void advancePinch()
{
    const float notches = state.pendingPinch;
    if (std::ranges::none_of(state.touches, &Touch::isFromWheel)) {
        // The two fingers only appear in this frame; the notches stay pending and move them from
        // the next. While real fingers are down, the turn is dropped.
        if (notches != 0 && state.touches.empty()) {
            state.touches = {{firstWheelFinger, eTouchPhase::Began, state.pointer - Vec2(pinchReach, 0), {}, true},
                             {firstWheelFinger + 1, eTouchPhase::Began, state.pointer + Vec2(pinchReach, 0), {}, true}};
        } else {
            state.pendingPinch = 0;
        }
        return;
    }

    // The fingers must not cross: when they have closed as far as they can, they lift and start afresh.
    Touch& left = state.touches[0];
    // The wheel's fingers start in an empty list and lift together, so they are its first two.
    Touch& right = state.touches[1];
    const float reach = (right.position.x - left.position.x) / 2;
    // Closing stops at a reach of 30. With a reach of 150 and -5 notches, -150 is wanted but -120
    // allowed; one notch stays pending, the fingers lift in the next frame, and a new pair takes
    // it up.
    const float step = std::max(notches * pinchPerNotch, pinchPerNotch - reach);
    const bool isMoving = std::abs(step) > 0.01f && state.touches.size() == 2;
    left.phase = right.phase = isMoving ? eTouchPhase::Moved : eTouchPhase::Ended;
    if (!isMoving)
        return;
    left.position += left.delta = Vec2(-step, 0);
    right.position += right.delta = Vec2(step, 0);
    state.pendingPinch = step == notches * pinchPerNotch ? 0 : notches - step / pinchPerNotch;
}

int fingerIdOf(const SDL_TouchFingerEvent& event)
{
    // A finger keeps its slot until it lifts: if 1 and 2 are down and 1 lifts, the next new finger
    // is 1 again. Counting from 1 leaves 0 to the mouse.
    auto& fingers = state.deviceFingers;
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    if (slot == fingers.end())
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (slot == fingers.end())
        slot = fingers.emplace(slot);
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
    return static_cast<int>(slot - fingers.begin()) + 1;
}

} // namespace

const std::vector<Touch>& Input::touches()
{
    return state.touches;
}

Vec2 Input::pointerPosition()
{
    return state.pointer;
}

bool Input::wasPointerPressed()
{
    return pointerTouch() && pointerTouch()->phase == eTouchPhase::Began;
}

bool Input::isPointerHeld()
{
    return pointerTouch() && !pointerTouch()->isOver();
}

bool Input::wasPointerReleased()
{
    return pointerTouch() && pointerTouch()->isOver();
}

float Input::wheel()
{
    return state.wheel;
}

bool Input::wasKeyPressed(eKey key)
{
    return state.keys.contains(key);
}

void Input::pressFinger(int id, Vec2 position)
{
    state.reports.push_back({id, eTouchPhase::Began, position});
}

void Input::moveFinger(int id, Vec2 position)
{
    state.reports.push_back({id, eTouchPhase::Moved, position});
}

void Input::releaseFinger(int id, Vec2 position)
{
    state.reports.push_back({id, eTouchPhase::Ended, position});
}

void Input::cancelFingers()
{
    // A press that has not been taken in yet is dropped here and never seen.
    state.reports.clear();
    state.deviceFingers.clear();
    for (const Touch& touch : state.touches) {
        // `advancePinch` lifts the wheel's fingers itself.
        if (!touch.isFromWheel)
            state.reports.push_back({touch.id, eTouchPhase::Canceled, touch.position});
    }
}

void Input::turnWheel(Vec2 position, float notches)
{
    state.reportedHover = position;
    state.reportedWheel += notches;
}

void Input::pressKey(eKey key)
{
    state.reportedKeys.insert(key);
}

void Input::translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize)
{
    // SDL measures down from the top, the screen here up from the bottom. In a window of 400 by
    // 300 points showing 800 by 600 pixels, a mouse at (100, 75) is at (200, 450).
    const auto fromFraction = [&](float x, float y) { return Vec2(x, 1 - y) * screenSize; };
    const auto fromWindow = [&](int x, int y) { return fromFraction(x / windowSize.x, y / windowSize.y); };
    // A touch screen repeats its fingers as a mouse, and a mouse may be repeated as a finger.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            const auto report = event.type == SDL_MOUSEBUTTONDOWN ? pressFinger : releaseFinger;
            report(mouseFinger, fromWindow(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            moveFinger(mouseFinger, fromWindow(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL: turnWheel(fromWindow(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
            const auto report = event.type == SDL_FINGERDOWN ? pressFinger
                              : event.type == SDL_FINGERUP   ? releaseFinger
                                                             : moveFinger;
            report(fingerIdOf(event.tfinger), fromFraction(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            pressKey(eKey::Back);
        if (!event.key.repeat && event.key.keysym.sym == SDLK_SPACE)
            pressKey(eKey::Space);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            cancelFingers();
        break;
    default: break;
    }
}

void Input::beginFrame()
{
    // Dropped before the reports are applied, so that a new press with the same id starts a new
    // touch.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : state.touches) {
        // `apply` takes any other phase to mean that the finger has already changed in this frame.
        touch.phase = eTouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    applyReports();
    advancePinch();

    state.keys = std::exchange(state.reportedKeys, {});
    state.wheel = std::exchange(state.reportedWheel, 0);
    // A wheel turn places the pointer, but a finger in the list has the last word.
    state.pointer = std::exchange(state.reportedHover, std::nullopt).value_or(state.pointer);
    if (const Touch* touch = pointerTouch())
        state.pointer = touch->position;
}

void Input::pinch(float notches)
{
    state.pendingPinch += notches;
}

} // namespace engine
