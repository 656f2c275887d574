#pragma once

#include <cstdint>
#include <functional>

namespace engine {

enum class eFrameHook : std::uint8_t;

/// Where in a frame an engine system runs. The order is: `Input`, scene loads and posted calls, physics steps (each:
/// fixed updates, then `Physics`), first-frame hooks, updates, routines, `Animation`, `Navigation`, late updates,
/// `Effects`, `Layout`, end-of-frame routines, `Layout` again, `Drawing`, destruction.
enum class ePhase { Input, Physics, Animation, Navigation, Effects, Layout, Drawing };

/// Steps the whole scene tree, one frame at a time.
class Frame {
public:
    /// For a namespace-scope constant beside the system: `const bool isAdded = Frame::addSystem(ePhase::Layout,
    /// layOut);`
    static bool addSystem(ePhase phase, void (*system)());
    /// Likewise, for state that `reset` must put back.
    static bool addResetHook(void (*hook)());

    /// One frame that took `realSeconds`. Does nothing while the app is in the background.
    static void step(float realSeconds);
    /// Runs one phase's systems outside a frame, to lay out or draw the tree as it stands.
    static void runPhase(ePhase phase);

    /// Calls `call` at the start of a later frame, once `realSeconds` have passed.
    static void post(std::function<void()> call, float realSeconds = 0);

    /// The screen has a new size: at the start of the next frame every live component hears of it once, however often
    /// the size changed meanwhile.
    static void noteScreenResize();

    /// Runs the pause hooks when the state changes, so that pause and resume come in pairs.
    static void setAppPaused(bool isPaused);
    static bool isAppPaused();
    /// Asks whoever runs the frames to call `quit` after this one.
    static void requestQuit(int exitCode = 0);
    static bool isQuitRequested();
    static int exitCode();
    /// Runs the quit hooks, once.
    static void quit();

    /// Destroys every node and starts time again, as in a new process.
    static void reset();

private:
    friend class Component;

    static void enlist(class Component& component);
    static void noteLeaving(Component& component);
    static void delistLeavers();
    static void runFirstFrameHooks();
    static void runPhysicsSteps();
    static void runHook(eFrameHook hook);
    static void runPostedCalls();
    static void runScreenResizeHooks();
};

} // namespace engine
