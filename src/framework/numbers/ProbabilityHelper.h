#pragma once

#include "engine/core/Random.h"
#include "framework/core/Logx.h"

/// Chances and random picks, all drawn from `Random::game()`.
namespace CorvaneHelper::ProbabilityHelper {

/// A weighted draw among ids. The weights may have any scale.
class Selector {
public:
    struct Data {
        int id = 0;
        float probability = 0;
    };

    void add(int id, float probability) { m_datas.push_back({id, probability}); }
    void add(const Selector& other);
    void clear() { m_datas.clear(); }
    float getTotalProbability() const;
    /// 0 only when there are no entries. A weight of 0 wins only when all are 0. Shuffles the entries.
    int selectId() const;
    const std::vector<Data>& getDataEnumerator() const { return m_datas; }

private:
    mutable std::vector<Data> m_datas; ///< Read-only table rows draw too.
};

/// True with the chance `p` in `max`.
bool isIn(float p, float max = 1);

template <class T>
T getRand(const std::vector<T>& list)
{
    if (list.empty()) {
        Logx::warn("list is null or empty");
        return T{};
    }
    return list[Random::game().range(0, static_cast<int>(list.size()))];
}

/// A point in the box between the two.
Vec3 getRand(Vec3 a, Vec3 b);
/// An index other than `exceptIndex`, if there is one; not all are equally likely.
int getRandIndex(int exceptIndex, int totalCount);

/// `sigma` and `mu` are measured in positions of the list, not in its values.
int selectNormalDistributionValue(const std::vector<int>& values, float sigma, float mu);
int selectNormalDistributionValue(int firstValue, int lastValue, float sigma, float mu);

} // namespace CorvaneHelper::ProbabilityHelper

/// Random points, and a second stream of numbers that leaves the game's own alone.
namespace CorvaneHelper::RandHelper {

/// The distance is uniform, not the area, so points gather near the centre.
Vec2 getPosition(Vec2 center, float radius);
Vec2 getSystemPosition(Vec2 center, float radius);

/// Seeded from the clock at its first use.
Random& getSystemRandom();
// None of these includes its upper end.
int systemRange(int min, int max);
int systemRange(int max);
int systemValue();
/// With six decimals.
float systemRange(float min, float max);
float systemRange2(float min, float max);

} // namespace CorvaneHelper::RandHelper
