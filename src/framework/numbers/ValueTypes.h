#pragma once

#include "framework/numbers/BigInteger.h"

namespace CorvaneHelper {

/// So many of the thing with this id.
struct IdCount {
    int id = 0;
    int count = 0;

    /// From a list cell; what it lacks is 0.
    static IdCount fromList(const std::vector<int>& values)
    {
        return {values.empty() ? 0 : values[0], values.size() < 2 ? 0 : values[1]};
    }
    void describe(Fields& fields) { fields("id", id)("count", count); }
    bool operator==(const IdCount&) const = default;
};

/// An id with one number.
template <class Number>
struct IdWith {
    int id = 0;
    Number value{};

    void describe(Fields& fields) { fields("id", id)("value", value); }
    bool operator==(const IdWith&) const = default;
};
using IdValue = IdWith<int>;
using IdValuef = IdWith<float>;

/// An id with two numbers.
template <class Number>
struct IdWithTwo {
    int id = 0;
    Number value01{};
    Number value02{};

    void describe(Fields& fields) { fields("id", id)("value01", value01)("value02", value02); }
    bool operator==(const IdWithTwo&) const = default;
};
using IdValue2 = IdWithTwo<int>;
using IdValueD2 = IdWithTwo<Decimal>;

/// An id with a number and a count.
struct IdValueCount {
    int id = 0;
    int value = 0;
    int count = 0;

    void describe(Fields& fields) { fields("id", id)("value", value)("count", count); }
    bool operator==(const IdValueCount&) const = default;
};

/// Two integers, such as a grid's size or one of its cells.
struct Int2 {
    int x = 0;
    int y = 0;

    int multi() const { return x * y; }
    int sum() const { return x + y; }
    int sub() const { return x - y; }
    void describe(Fields& fields) { fields("x", x)("y", y); }
    bool operator==(const Int2&) const = default;
};

/// A level and the experience gathered towards the next.
struct LevelExp {
    int level = 0;
    std::int64_t exp = 0;

    /// Gains as many levels as the experience reaches. `nextLevel` answers 0 at the last, where experience is capped.
    void addExp(std::int64_t add, const std::function<int(int)>& maxExp, const std::function<int(int)>& nextLevel);
    LevelExp clone() const { return *this; }
    void describe(Fields& fields) { fields("level", level)("exp", exp); }
};

} // namespace CorvaneHelper
