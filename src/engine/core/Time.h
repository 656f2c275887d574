#pragma once

#include <cstdint>

namespace engine {

/// Frame time. Scaled time follows the time scale; unscaled time does not.
class Time {
public:
    static constexpr float maxDelta = 1.0f / 3.0f;
    static constexpr float fixedDelta = 0.02f;

    /// Scaled seconds of this frame; inside a physics step, of that step.
    static float delta();
    static float unscaledDelta();
    /// Seconds since the start, at the beginning of this frame.
    static double now();
    static double unscaledNow();
    static std::int64_t frame();

    static float scale();
    /// Counts from the next frame.
    static void setScale(float scale);

private:
    friend class Frame;

    static void beginFrame(float realSeconds);
    static void setInPhysicsStep(bool isInStep);
    static void reset();
};

/// The wall clock: local time in ticks of 100 ns since the year 1.
class Clock {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksAtUnixEpoch = 621'355'968'000'000'000;

    static std::int64_t now();

    /// Replaces the device's clock by one that starts at `ticks` and moves with the frames. It also gains a tick at
    /// each reading, because code sets an end to "now" and expects it to have passed.
    static void simulate(std::int64_t ticks);
    /// Moves a simulated clock, also backwards.
    static void advance(double seconds);
};

} // namespace engine
