#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

/// A number in 0..1 that depends on nothing but the arguments.
inline float hashed(int x, int y, int seed)
{
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u
                       ^ static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

/// Smooth noise in 0..1 with a bump to each unit, which repeats after `period` units.
inline float valueNoise(Vec2 point, int seed, glm::ivec2 period)
{
    const Vec2 corner = glm::floor(point);
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, point - corner);
    const glm::ivec2 low = (glm::ivec2(corner) % period + period) % period;
    const glm::ivec2 high = (low + 1) % period;
    return glm::mix(glm::mix(hashed(low.x, low.y, seed), hashed(high.x, low.y, seed), t.x),
                    glm::mix(hashed(low.x, high.y, seed), hashed(high.x, high.y, seed), t.x), t.y);
}

/// Layers of `valueNoise`, each twice as fine and half as strong as the one before.
inline float fractalNoise(Vec2 point, int seed, int octaves, glm::ivec2 period = glm::ivec2(1024))
{
    float sum = 0, weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int frequency = 1 << octave;
        const float weight = 1.0f / static_cast<float>(frequency);
        sum += weight
             * valueNoise(point / weight + 0.37f * static_cast<float>(octave), seed + octave * 101, period * frequency);
        weights += weight;
    }
    return sum / weights;
}

} // namespace engine
