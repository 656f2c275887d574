#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineRun;

/// Work that spans frames, written top to bottom as a coroutine and started on a component with `startRoutine`.
/// A routine takes its arguments by value and is never a capturing lambda. `co_await` another routine to run it as a
/// part of this one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Finish {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Handle caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// A started routine. It stays harmless after the routine has ended. `co_await` it to go on when the routine ends; if
/// that one is stopped or fails instead, the waiting routine is stopped too.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    /// From inside the routine, the current step still runs on to its next wait.
    void stop() const;

    bool await_ready() const;
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}

private:
    friend class Routines;

    std::shared_ptr<RoutineRun> m_run;
};

/// What a routine waits for.
struct [[nodiscard]] Wait {
    enum class eKind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition, OtherRoutine };

    eKind kind = eKind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == eKind::Condition && condition(); }
    void await_suspend(Routine::Handle waiter);
    void await_resume() const {}
};

Wait nextFrame();
/// After this frame's layout, before it is drawn.
Wait endOfFrame();
Wait nextPhysicsStep();
/// Scaled time. 0 or less waits for the next frame.
Wait seconds(float duration);
Wait realSeconds(float duration);
/// Goes on at once if the condition already holds; otherwise it is tested once a frame.
Wait until(std::function<bool()> condition);

/// Resumes the started routines, in the order they were started.
class Routines {
public:
    static RoutineHandle start(Component& host, Routine routine);
    static void resumeAfterUpdate();
    static void resumeAfterPhysicsStep();
    static void resumeAtEndOfFrame();
    static std::size_t runningCount();
};

} // namespace engine
