/*
 * Turns uniform random numbers into weighted picks, chances, indexes and points, from two separate
 * streams. The chances, picks and `getPosition` draw from `Random::game()`; the system functions
 * draw from a generator of their own, so a call to them does not shift the game's sequence. The
 * normal-distribution picks fill a `Selector` with one weight for each list position and let it
 * choose. The `systemRange` family comes down to one integer draw, which the float versions scale.
 */
#include "framework/numbers/ProbabilityHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "framework/core/SystemHelper.h"
#include "framework/numbers/MathHelper.h"

namespace CorvaneHelper::ProbabilityHelper {

void Selector::add(const Selector& other)
{
    // Copied first: `other` may be this selector.
    const std::vector<Data> added = other.m_datas;
    m_datas.insert(m_datas.end(), added.begin(), added.end());
}

float Selector::getTotalProbability() const
{
    float total = 0;
    for (const Data& data : m_datas)
        total += data.probability;
    return total;
}

int Selector::selectId() const
{
    if (m_datas.empty())
        return 0;
    // The draw is a point on a line as long as all weights together, where an entry covers a
    // stretch of its own weight. Weights 1 and 3 give a line of 4, so the second wins about three
    // times in four, in whatever order the shuffle leaves them.
    const float drawn = Random::game().range(0.0f, getTotalProbability());
    SystemHelper::shuffle(m_datas);

    // The shuffled sum may round to less than the draw; the last entry with any weight wins then.
    const Data* winner = nullptr;
    float sum = 0;
    for (const Data& data : m_datas) {
        if (data.probability <= 0)
            continue;
        winner = &data;
        sum += data.probability;
        if (drawn <= sum)
            break;
    }
    // Without a winner no entry has a weight above 0, and one is picked evenly.
    return winner ? winner->id : getRand(m_datas).id;
}

bool isIn(float p, float max)
{
    return p >= Random::game().range(0.0f, max);
}

Vec3 getRand(Vec3 a, Vec3 b)
{
    Random& random = Random::game();
    // The braces fix the order of the draws as x, y, z, so the same seed gives the same point.
    return Vec3{random.range(a.x, b.x), random.range(a.y, b.y), random.range(a.z, b.z)};
}

int getRandIndex(int exceptIndex, int totalCount)
{
    Random& random = Random::game();
    const int index = random.range(0, totalCount);
    if (index != exceptIndex || totalCount <= 1)
        return index;
    // A hit on the excluded index is drawn again from one side of it only. With 5 indexes,
    // excluding 1 leaves 0 and excluding 3 leaves 4; index 0 has nothing below it and the last has
    // nothing above.
    const bool isDrawnBelow = exceptIndex != 0 && (exceptIndex == totalCount - 1 || exceptIndex < totalCount / 2);
    return isDrawnBelow ? random.range(0, exceptIndex) : random.range(exceptIndex + 1, totalCount);
}

int selectNormalDistributionValue(const std::vector<int>& values, float sigma, float mu)
{
    Logx::trace(">>>>>>>>>>>>> selectNormalDistributionValue {0}", SystemHelper::listToString(values));
    Selector selector;
    for (int position = 0; position < std::ssize(values); ++position) {
        const float weight = MathHelper::getNormalDistribution(sigma, static_cast<float>(position), mu);
        Logx::trace("Normal Distribution, sigma {0}, mu {1}, x {2}, p {3}", sigma, mu, position, weight);
        selector.add(position, weight);
    }
    // The ids are positions, so the winner is looked up here. An empty list makes the id 0, and
    // `at` throws `std::out_of_range`.
    return values.at(selector.selectId());
}

int selectNormalDistributionValue(int firstValue, int lastValue, float sigma, float mu)
{
    // A last value below the first gives an empty list. As `mu` counts positions, 10 to 14 with a
    // `mu` of 2 centres on 12.
    std::vector<int> values(std::max(lastValue - firstValue + 1, 0));
    std::iota(values.begin(), values.end(), firstValue);
    return selectNormalDistributionValue(values, sigma, mu);
}

} // namespace CorvaneHelper::ProbabilityHelper

namespace CorvaneHelper::RandHelper {

namespace {

// Empty until the first use and again after the reset hook has run; the next use then seeds it
// anew. A reference from `getSystemRandom` must not be kept across a reset.
std::optional<Random> systemRandom;
[[maybe_unused]] const bool isResetAdded = Frame::addResetHook([] { systemRandom.reset(); });

Vec2 pointAround(Vec2 center, float radius, Random& random)
{
    const float angle = MathHelper::degreeToRadian(random.range(0.0f, 360.0f));
    return center + random.range(0.0f, radius) * Vec2(std::cos(angle), std::sin(angle));
}

} // namespace

Vec2 getPosition(Vec2 center, float radius)
{
    return pointAround(center, radius, Random::game());
}

Vec2 getSystemPosition(Vec2 center, float radius)
{
    return pointAround(center, radius, getSystemRandom());
}

Random& getSystemRandom()
{
    if (!systemRandom)
        systemRandom.emplace(static_cast<std::uint32_t>(Clock::now()) + 1);
    return *systemRandom;
}

int systemRange(int min, int max)
{
    return getSystemRandom().range(min, max);
}

int systemRange(int max)
{
    return systemRange(0, max);
}

int systemValue()
{
    return systemRange(std::numeric_limits<int>::max());
}

float systemRange(float min, float max)
{
    // Rounds down, not toward zero: 0.1234567 becomes 0.123456.
    constexpr double scale = 1'000'000;
    return static_cast<float>(std::floor(systemRange2(min, max) * scale) / scale);
}

float systemRange2(float min, float max)
{
    // A float holds every integer up to 2^24 exactly, so the division gives even steps from 0 to
    // 16777215/16777216, below 1. Step 8388608 between 2 and 4 gives 0.5 * 2 + 2 = 3.
    constexpr int steps = 1 << std::numeric_limits<float>::digits;
    return static_cast<float>(systemRange(steps)) / steps * (max - min) + min;
}

} // namespace CorvaneHelper::RandHelper
