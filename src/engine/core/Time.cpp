/*
 * Holds the current frame's times and an optional simulated clock in state shared by the whole
 * program. `beginFrame` runs once per frame: it limits and scales the real seconds, adds them to
 * the totals and moves the simulated clock. Until `simulate` is called, the clock reads the
 * device.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine {

namespace {

struct FrameTime {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
    bool isInPhysicsStep = false;
};

FrameTime current;
std::optional<std::int64_t> simulatedTicks;

std::int64_t deviceTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::ticksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset from UTC is added in ticks to turn the count into local time.
    return Clock::ticksAtUnixEpoch + std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count()
         + local.tm_gmtoff * Clock::ticksPerSecond;
}

} // namespace

// clang-format off
float Time::delta() { return current.isInPhysicsStep ? fixedDelta : current.delta; }
float Time::unscaledDelta() { return current.unscaledDelta; }
double Time::now() { return current.now; }
double Time::unscaledNow() { return current.unscaledNow; }
std::int64_t Time::frame() { return current.frame; }
float Time::scale() { return current.scale; }
// Negative scales become 0, so scaled time can stop but not run backwards.
void Time::setScale(float scale) { current.scale = std::max(scale, 0.0f); }
void Time::setInPhysicsStep(bool isInStep) { current.isInPhysicsStep = isInStep; }
// The scale returns to 1 as well; a simulated clock is left as it is.
void Time::reset() { current = {}; }
// clang-format on

void Time::beginFrame(float realSeconds)
{
    // A frame of 2 s counts as a third of a second; at scale 0.5 the scaled delta is then about
    // 0.167.
    current.unscaledDelta = std::clamp(realSeconds, 0.0f, maxDelta);
    current.delta = current.unscaledDelta * current.scale;
    current.now += current.delta;
    current.unscaledNow += current.unscaledDelta;
    ++current.frame;
    // The clock gets the full time, not the limited one.
    Clock::advance(realSeconds);
}

std::int64_t Clock::now()
{
    // After `simulate(100)` the first reading is 101.
    return simulatedTicks ? ++*simulatedTicks : deviceTicks();
}

void Clock::simulate(std::int64_t ticks)
{
    simulatedTicks = ticks;
}

void Clock::advance(double seconds)
{
    if (simulatedTicks)
        *simulatedTicks += std::llround(seconds * ticksPerSecond);
}

} // namespace engine
