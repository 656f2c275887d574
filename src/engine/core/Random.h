#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same on every machine for one seed.
class Random {
public:
    explicit Random(std::uint64_t seed);

    /// The stream that decides the game.
    static Random& game();
    /// The stream for what is only seen or heard, so that drawing a frame or not never changes the game.
    static Random& cosmetic();
    static void seedAll(std::uint64_t seed);

    /// From `least` up to but not including `limit`; `least` when the range is empty.
    int range(int least, int limit);
    /// Both ends included.
    float range(float least, float most);
    float value() { return range(0.0f, 1.0f); }
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();

private:
    std::uint64_t next();

    std::uint64_t m_state;
};

} // namespace engine
