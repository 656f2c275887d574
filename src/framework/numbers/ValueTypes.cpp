/*
 * Holds the arithmetic of levels and ranges, and the reading and writing of ranges as data. Lists
 * become ranges through one shared helper, and random picks draw from the game's generator. For
 * the codecs, `endsOf` wraps each range type in an `Ends`, which refers to the range's own two
 * numbers under their field names. One reader and one writer thus serve all three types.
 */
#include "framework/numbers/ValueTypes.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/core/Logx.h"
#include "framework/numbers/MathHelper.h"
#include "framework/numbers/ProbabilityHelper.h"
#include "framework/numbers/Ranges.h"

namespace CorvaneHelper {

namespace {

template <class Range, class Number>
Range rangeFromList(const std::vector<Number>& values)
{
    // [5] gives 5 to 5, [2, 8, 9] gives 2 to 8, and an empty list the default range.
    return values.empty() ? Range{} : Range{values[0], values[values.size() > 1 ? 1 : 0]};
}

} // namespace

void LevelExp::addExp(std::int64_t add, const std::function<int(int)>& maxExp, const std::function<int(int)>& nextLevel)
{
    exp += add;
    // At level 1 with 80, a gain of 150 makes 230; if the levels need 100 and 200, level 2 is
    // reached with 130 left. Reaching the need exactly also gains the level, with 0 left.
    // `nextLevel` must in time answer 0 or lead to a level that needs more than is left, or the
    // loop does not end.
    for (int needed = maxExp(level); exp >= needed; needed = maxExp(level)) {
        const int next = nextLevel(level);
        if (next == 0) {
            exp = needed;
            return;
        }
        level = next;
        exp -= needed;
    }
}

fMinMax fMinMax::fromList(const std::vector<float>& values)
{
    return rangeFromList<fMinMax>(values);
}

float fMinMax::value() const
{
    // Equal ends return without a draw, so the generator does not advance.
    return MathHelper::isEqual(min, max) ? min : Random::game().range(min, max);
}

bool fMinMax::isCollision(const fMinMax& other) const
{
    // For ranges whose ends are in order, the first test finds another that starts inside, the
    // second one that starts earlier and reaches in. Against 2 to 5, 4 to 9 passes the first and 0
    // to 3 the second.
    return isIn(other.min) || (other.max >= min && (other.min <= min || other.max <= max))
        || (other.max >= max && other.min <= max);
}

iMinMax iMinMax::fromList(const std::vector<int>& values)
{
    return rangeFromList<iMinMax>(values);
}

int iMinMax::value() const
{
    // The integer draw leaves out its upper end, hence the 1 added to include `max`.
    return Random::game().range(min, max + 1);
}

int iMinMax::lerp(float t) const
{
    // The percent is cut before it is used: from 10 to 20, 0.257 counts as 25, and 10 * 25 / 100
    // is cut to 2, giving 12. The product is 64 bits wide, so a long range does not overflow it.
    return min + static_cast<int>(length() * static_cast<std::int64_t>(t * 100) / 100);
}

Vec3 gMinMax::position() const
{
    return ProbabilityHelper::getRand(minPosition(), maxPosition());
}

Vec3 gMinMax::minPosition() const
{
    return min->position();
}

Vec3 gMinMax::maxPosition() const
{
    return max->position();
}

void gMinMax::describe(Fields& fields)
{
    fields("min", min)("max", max);
}

fRange fRange::fromList(const std::vector<float>& values)
{
    Logx::check(values.size() == 2, "Invalid fRange values count {0}", values.size());
    return rangeFromList<fRange>(values);
}

float fRange::randValue() const
{
    return Random::game().range(start, end);
}

} // namespace CorvaneHelper

namespace engine {

using CorvaneHelper::fMinMax;
using CorvaneHelper::fRange;
using CorvaneHelper::iMinMax;

namespace {

/// The two ends of a range under their field names.
template <class Number>
struct Ends {
    const char* lowName;
    // Both numbers belong to the wrapped range, which must outlive this object; reading writes
    // straight into it.
    Number& low;
    const char* highName;
    Number& high;

    void describe(Fields& fields) { fields(lowName, low)(highName, high); }

    void read(const Value& value, ReadContext& context)
    {
        if (!value.isList())
            return Codec<Ends>::read(value, *this, context);
        const auto pair = readAs<std::array<Number, 2>>(value, context);
        low = pair[0];
        high = pair[1];
    }
};

Ends<float> endsOf(fMinMax& range)
{
    return {"min", range.min, "max", range.max};
}

Ends<int> endsOf(iMinMax& range)
{
    return {"min", range.min, "max", range.max};
}

Ends<float> endsOf(fRange& range)
{
    return {"start", range.start, "end", range.end};
}

// Takes a copy because `endsOf` needs a range that it may change, while the codecs hold a const
// one.
template <class Range>
Value writeRange(Range range)
{
    return toValue(endsOf(range));
}

} // namespace

void Codec<fMinMax>::read(const Value& value, fMinMax& field, ReadContext& context)
{
    endsOf(field).read(value, context);
}

Value Codec<fMinMax>::write(const fMinMax& field)
{
    return writeRange(field);
}

void Codec<iMinMax>::read(const Value& value, iMinMax& field, ReadContext& context)
{
    endsOf(field).read(value, context);
}

Value Codec<iMinMax>::write(const iMinMax& field)
{
    return writeRange(field);
}

void Codec<fRange>::read(const Value& value, fRange& field, ReadContext& context)
{
    endsOf(field).read(value, context);
}

Value Codec<fRange>::write(const fRange& field)
{
    return writeRange(field);
}

} // namespace engine
