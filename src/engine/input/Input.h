#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

enum class eTouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class eKey { Back, Space };

/// One finger in this frame, in pixels from the bottom left of the screen.
struct Touch {
    int id = 0;
    eTouchPhase phase = eTouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
    /// One of the two fingers that stand for the mouse wheel. The interface takes no notice of them.
    bool isFromWheel = false;

    bool isOver() const { return phase == eTouchPhase::Ended || phase == eTouchPhase::Canceled; }
};

/// The fingers, wheel and keys of this frame, whatever lies under them. The mouse is a finger.
class Input {
public:
    /// Oldest first. A finger that lifts is listed one last time.
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }

    /// The pointer is the oldest finger; with none down, it stays where it was last seen.
    static Vec2 pointerPosition();
    static bool wasPointerPressed();
    static bool isPointerHeld();
    static bool wasPointerReleased();
    /// Notches turned away from the player in this frame.
    static float wheel();
    static bool wasKeyPressed(eKey key);

    // What these report is seen from the next frame on. A finger changes its phase at most once a frame, so even the
    // shortest tap is seen to begin and then to end.
    static void pressFinger(int id, Vec2 position);
    /// For a finger that is not down, this only moves the pointer.
    static void moveFinger(int id, Vec2 position);
    static void releaseFinger(int id, Vec2 position);
    static void cancelFingers();
    static void turnWheel(Vec2 position, float notches);
    static void pressKey(eKey key);
    /// Reports an event of a window `windowSize` points large that shows `screenSize` pixels; ignores other kinds.
    static void translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

    /// Takes in what was reported. `Pointers` calls it first thing in a frame.
    static void beginFrame();
    /// Acts out a turn of the wheel as two fingers that part or close around the pointer.
    static void pinch(float notches);
};

} // namespace engine
