#pragma once

#include "engine/audio/Recipe.h"

namespace engine {

inline constexpr int sampleRate = 44'100;

/// Stereo sound: a left and a right value, nominally within -1..1, for each frame.
using Signal = std::vector<Vec2>;

inline std::size_t framesIn(float seconds)
{
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

/// One note from its start to the end of its release. `seed` decides its noise and its starting phases.
Signal synthesiseNote(const Instrument& instrument, float frequency, float hold, std::uint64_t seed);
/// The finished sound: mixed, at its loudness and limited. The same each time; may run on any thread.
Signal synthesise(const Recipe& recipe);

// In decibels below full scale.
float peakOf(const Signal& signal);
/// The mean power of the loudest fifth of a second.
float loudnessOf(const Signal& signal);

/// Left and right in turn.
std::vector<std::int16_t> toPcm(const Signal& signal);

} // namespace engine
