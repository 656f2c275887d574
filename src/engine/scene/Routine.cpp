/*
 * Runs coroutines step by step for components. `start` moves a coroutine into a shared run, lists
 * the run globally and takes its first step at once; the three resume functions later go through
 * the list and step the runs whose wait fits the moment. A `co_await` records in the run what it
 * waits for and which coroutine to resume. Once a run finishes, fails or is stopped, `end`
 * destroys its frame and steps or stops the runs that awaited it.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

/// One started routine, with the routines nested in it.
struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
    enum class eState { Running, Finished, Stopped };

    // Owns the coroutine frame. `end` sets it to null, by which `RoutineHandle::await_suspend`
    // knows that the run is over.
    Routine::Handle outermost;
    // The coroutine that suspended last, perhaps one nested inside `outermost`; `step` resumes it
    // directly.
    Routine::Handle innermost;
    eState state = eState::Running;
    // While this is set, the frame is in use and must not be destroyed, so `stop` merely marks the
    // state and leaves `end` to `step` or `isDue`.
    bool isStepping = false;

    Wait wait;
    double wakeTime = 0;
    std::int64_t waitFrame = 0;
    std::int64_t waitPass = 0;
    std::vector<std::shared_ptr<RoutineRun>> waiters;

    void suspend(Routine::Handle waiter, Wait next);
    bool isDue();
    void step();
    void stop();
    void end();
};

namespace {

using eState = RoutineRun::eState;

/// Sums of float deltas fall just short of the round durations that they should reach.
constexpr double timeTolerance = 1e-5;

std::vector<std::shared_ptr<RoutineRun>> runs;
std::int64_t currentPass = 0;

template <class Predicate>
void resumeWhere(Predicate isItsTurn)
{
    ++currentPass;
    // The count is fixed first, so runs started during this pass wait for a later one.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        // Suppose run A ends in pass 7 and thereby steps its waiter B, which then waits for the
        // same kind of moment. B has `waitPass` 7, so it is skipped until pass 8 even if it stands
        // after A in the list.
        if (run.state == eState::Running && run.waitPass < currentPass && isItsTurn(run))
            run.step();
    }
    std::erase_if(runs, [](const auto& run) { return run->state != eState::Running; });
}

} // namespace

void RoutineRun::suspend(Routine::Handle waiter, Wait next)
{
    innermost = waiter;
    wait = std::move(next);
    // At time 2, `seconds(0.5)` gives a wake time of 2.49999.
    wakeTime = (wait.kind == Wait::eKind::Seconds ? Time::now() : Time::unscaledNow()) + wait.seconds - timeTolerance;
    waitFrame = Time::frame();
    waitPass = currentPass;
}

bool RoutineRun::isDue()
{
    // A wait made in this frame is not due in it, so a duration of 0 or less still lets one frame
    // pass.
    if (waitFrame == Time::frame())
        return false;
    switch (wait.kind) {
    case Wait::eKind::Frame: return true;
    case Wait::eKind::Seconds: return Time::now() >= wakeTime;
    case Wait::eKind::RealSeconds: return Time::unscaledNow() >= wakeTime;
    case Wait::eKind::Condition: break;
    // The physics step and the end of the frame have passes of their own, and a run that awaits
    // another is stepped by that one's `end`.
    default: return false;
    }

    // The condition lives in the routine's frame, so testing it counts as a step.
    bool holds = false;
    isStepping = true;
    if (!guarded([&] { holds = wait.condition(); }))
        state = eState::Stopped;
    isStepping = false;
    if (state == eState::Stopped)
        end();
    return holds && state == eState::Running;
}

void RoutineRun::step()
{
    const auto keepAlive = shared_from_this();
    isStepping = true;
    innermost.resume();
    isStepping = false;

    // A nested failure arrives here too: `Routine::await_resume` rethrows it in the caller, and if
    // nothing catches it, it lands in the outermost promise. It must be read before `end` destroys
    // that promise.
    if (outermost.done()) {
        const std::exception_ptr failure = outermost.promise().failure;
        state = failure ? eState::Stopped : eState::Finished;
        if (failure)
            guarded([&] { std::rethrow_exception(failure); });
    }
    if (state != eState::Running)
        end();
}

void RoutineRun::stop()
{
    if (state != eState::Running)
        return;
    const auto keepAlive = shared_from_this();
    state = eState::Stopped;
    if (!isStepping)
        end();
}

void RoutineRun::end()
{
    wait = {};
    // Destroying the outermost frame also destroys the `Routine` objects in it, and with them the
    // nested frames. The state has already left `Running`, so a `stop` called from a destructor
    // there returns at once.
    std::exchange(outermost, {}).destroy();
    for (const auto& waiter : std::exchange(waiters, {})) {
        if (state == eState::Stopped)
            waiter->stop();
        else if (waiter->state == eState::Running)
            waiter->step();
    }
}

std::coroutine_handle<> Routine::Finish::await_suspend(Handle self) const noexcept
{
    // A nested coroutine hands control straight to its caller within the same step. The outermost
    // one has no caller, so control returns to `step`.
    if (const Handle caller = self.promise().caller)
        return caller;
    return std::noop_coroutine();
}

Routine::Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept
{
    std::swap(m_handle, other.m_handle);
    return *this;
}

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) const
{
    m_handle.promise().run = caller.promise().run;
    m_handle.promise().caller = caller;
    return m_handle;
}

void Routine::await_resume() const
{
    if (m_handle.promise().failure)
        std::rethrow_exception(m_handle.promise().failure);
}

bool RoutineHandle::isRunning() const
{
    return m_run && m_run->state == eState::Running;
}

void RoutineHandle::stop() const
{
    if (m_run)
        m_run->stop();
}

bool RoutineHandle::await_ready() const
{
    return !m_run || m_run->state == eState::Finished;
}

void RoutineHandle::await_suspend(Routine::Handle waiter) const
{
    RoutineRun& waiting = *waiter.promise().run;
    waiting.suspend(waiter, {Wait::eKind::OtherRoutine});
    // A run that was stopped earlier will not go through its waiters again, so the waiter is
    // stopped here. It is in the middle of a step, so its own `end` follows when that step
    // returns.
    if (m_run->outermost)
        m_run->waiters.push_back(waiting.shared_from_this());
    else
        waiting.stop();
}

void Wait::await_suspend(Routine::Handle waiter)
{
    waiter.promise().run->suspend(waiter, std::move(*this));
}

// clang-format off
Wait nextFrame() { return {Wait::eKind::Frame}; }
Wait endOfFrame() { return {Wait::eKind::EndOfFrame}; }
Wait nextPhysicsStep() { return {Wait::eKind::PhysicsStep}; }
Wait seconds(float duration) { return {Wait::eKind::Seconds, duration}; }
Wait realSeconds(float duration) { return {Wait::eKind::RealSeconds, duration}; }
Wait until(std::function<bool()> condition) { return {Wait::eKind::Condition, 0, std::move(condition)}; }
// clang-format on

RoutineHandle Routines::start(Component& host, Routine routine)
{
    RoutineHandle handle;
    if (!host.node().isActive() || host.m_isEnded) {
        Log::warning("a routine cannot start on the hidden node " + host.node().path());
        return handle;
    }

    const auto run = handle.m_run = std::make_shared<RoutineRun>();
    // The run takes over the frame, and the destructor of `routine` finds null. After the early
    // return above, that destructor destroys the frame unstarted.
    run->outermost = run->innermost = std::exchange(routine.m_handle, {});
    run->outermost.promise().run = run.get();
    runs.push_back(run);
    std::erase_if(host.m_routines, [](const RoutineHandle& old) { return !old.isRunning(); });
    host.m_routines.push_back(handle);
    run->step();
    return handle;
}

void Routines::resumeAfterUpdate()
{
    resumeWhere([](RoutineRun& run) { return run.isDue(); });
}

void Routines::resumeAfterPhysicsStep()
{
    resumeWhere([](const RoutineRun& run) { return run.wait.kind == Wait::eKind::PhysicsStep; });
}

void Routines::resumeAtEndOfFrame()
{
    resumeWhere([](const RoutineRun& run) { return run.wait.kind == Wait::eKind::EndOfFrame; });
}

std::size_t Routines::runningCount()
{
    return std::ranges::count(runs, eState::Running, &RoutineRun::state);
}

} // namespace engine
