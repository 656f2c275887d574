/*
 * Steps a 64-bit state and scrambles it for each draw. All results come from `next`, so the number
 * and order of draws decide what follows. The two shared streams start from a device seed until
 * `seedAll` replaces both.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

Random::Random(std::uint64_t seed) : m_state(seed) {}

Random& Random::game()
{
    static Random stream(std::random_device{}());
    return stream;
}

Random& Random::cosmetic()
{
    static Random stream(std::random_device{}());
    return stream;
}

void Random::seedAll(std::uint64_t seed)
{
    game() = Random(seed);
    // Inverting the bits starts this stream elsewhere than the game's.
    cosmetic() = Random(~seed);
}

// SplitMix64.
std::uint64_t Random::next()
{
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::range(int least, int limit)
{
    // An empty range returns before drawing, so it leaves the stream where it was.
    if (limit <= least)
        return least;
    // The difference is taken in 64 bits because it can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - least);
    return static_cast<int>(least + static_cast<std::int64_t>(next() % span));
}

float Random::range(float least, float most)
{
    constexpr std::uint64_t steps = (1 << 24) - 1;
    // Dividing by the largest masked value lets the share reach exactly 1.
    const double share = static_cast<double>(next() & steps) / steps;
    return static_cast<float>(least + (static_cast<double>(most) - least) * share);
}

Vec2 Random::insideUnitCircle()
{
    // Points outside the circle are drawn again, which keeps the spread even. The braces fix the
    // order of the draws, x before y.
    for (;;) {
        if (const Vec2 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f)}; glm::length(point) <= 1)
            return point;
    }
}

Vec3 Random::insideUnitSphere()
{
    for (;;) {
        if (const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)}; glm::length(point) <= 1)
            return point;
    }
}

Vec3 Random::onUnitSphere()
{
    for (;;) {
        if (const Vec3 direction = normalized(insideUnitSphere()); direction != Vec3(0))
            return direction;
    }
}

} // namespace engine
