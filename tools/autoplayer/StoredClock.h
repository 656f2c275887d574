#pragma once

#include "engine/core/Time.h"

#include <filesystem>
#include <fstream>

// A tool's simulated clock is kept beside its save, so that time never runs backwards between two runs on it.

namespace autoplay {

/// 2026-01-15 12:00:00.
inline constexpr std::int64_t firstTicks = 639'040'752'000'000'000;
inline constexpr const char* clockFile = "playtest-clock";

inline void restoreClock(const std::filesystem::path& dataFolder)
{
    std::int64_t ticks = 0;
    std::ifstream(dataFolder / clockFile) >> ticks;
    engine::Clock::simulate(ticks > 0 ? ticks : firstTicks);
}

inline void storeClock(const std::filesystem::path& dataFolder)
{
    std::ofstream(dataFolder / clockFile) << engine::Clock::now();
}

} // namespace autoplay
