/*
 * These tests check the engine's basic helpers without a running scene: enum names, records read
 * from and written to JSON, rotations, curves and random ranges. A small record with a nested copy
 * of its own type stands in for real data. The expected values centre on edges such as aliases,
 * missing or oversized values and zero-length vectors.
 */
#include "engine/core/Fields.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// Pear is 16, so Plum and its alias Prune are both 17.
ENUM(eFruit, Apple, Pear = 0x10, Plum, Prune = Plum);

struct Basket {
    int count = 7;
    float weight = 0;
    eFruit fruit = eFruit::Apple;
    std::vector<std::string> notes;
    // Null when absent, which ends the nesting.
    Ptr<Basket> inner;

    // One description serves both reading and writing, and its order is the order in which fields
    // are written.
    void describe(Fields& fields)
    {
        fields("count", count)("weight", weight)("fruit", fruit)("notes", notes)("inner", inner);
    }
};

Basket readBasket(std::string_view json)
{
    Basket basket;
    fromValue(Value::parseJson(json), basket, ReadContext::eUnknownFields::Ignore);
    return basket;
}

TEST(Enum, KnowsItsNamesAndValues)
{
    // Of two names for one value the first is given, though both can be parsed; a value without a
    // name is written as its number.
    EXPECT_EQ(enumName(eFruit::Prune), "Plum");
    EXPECT_EQ(enumName(eFruit{3}), "3");
    EXPECT_EQ(parseEnum<eFruit>("Prune"), eFruit{17});
    EXPECT_EQ(parseEnum<eFruit>("Fig"), std::nullopt);
}

TEST(Fields, RecordsAreWrittenInOrderAndReadLeniently)
{
    // The input has another order, an unknown x and no count. Fields left out keep their defaults,
    // so count stays 7.
    const Basket basket = readBasket(R"({"x":1,"notes":["é"],"inner":{"fruit":17},"weight":0.1})");
    EXPECT_EQ(toValue(basket).toJson(), R"({"count":7,"weight":0.1,"fruit":0,"notes":["é"],"inner":)"
                                        R"({"count":7,"weight":0.0,"fruit":17,"notes":[],"inner":null}})");
}

TEST(Fields, DamagedJsonIsRefused)
{
    // In turn: no text, a list for a record, a missing brace, a number one past 32 bits, one
    // beyond a float, a number for a list, and nesting deep enough to exhaust the stack if it were
    // followed without limit.
    const std::string cases[] = {"",
                                 "[]",
                                 R"({"count":1)",
                                 R"({"count":4294967296})",
                                 R"({"weight":1e300})",
                                 R"({"notes":3})",
                                 std::string(100'000, '[')};
    for (const std::string& json : cases)
        EXPECT_THROW(readBasket(json), DataError) << json.substr(0, 40);
}

TEST(Math, EulerAnglesReadBackPositive)
{
    EXPECT_LT(glm::distance(toEuler(fromEuler({-30, 200, 45})), Vec3(330, 200, 45)), 1e-3f);
    // Looking straight along the pole, turns about the other two axes merge, so the tolerance is
    // wider.
    EXPECT_LT(glm::distance(toEuler(fromEuler({90, 40, 0})), Vec3(90, 40, 0)), 0.1f);
    EXPECT_LT(glm::distance(fromEuler({0, 90, 0}) * axis::forward, axis::right), 1e-6f);
}

TEST(Math, DegenerateDirectionsGiveNoNan)
{
    EXPECT_EQ(lookRotation(Vec3(0)), noRotation);
    EXPECT_EQ(toEuler(Quat(0, 0, 0, 0)), Vec3(0));
    EXPECT_EQ(angleBetween(Vec3(0), Vec3(-1)), 0);
    // Straight down is parallel to the up axis, which alone cannot fix a sideways direction.
    EXPECT_LT(glm::distance(lookRotation(-axis::up) * axis::forward, -axis::up), 1e-6f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting)
{
    const Curve curve = Curve::through({{0, 0}, {0.1f, 1}, {1, 1}});
    EXPECT_EQ(curve.evaluate(-1), 0);
    // A smooth curve that carried the steep rise before 0.1 onwards would bulge above 1 here.
    EXPECT_EQ(curve.evaluate(0.5f), 1);
    // Two keys make a straight line: 2 + 4 * 0.5 / 2 = 3.
    EXPECT_FLOAT_EQ(Curve::through({{0, 2}, {2, 6}}).evaluate(0.5f), 3);
}

TEST(Random, AWholeRangeLeavesOutItsLimit)
{
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.range(5, 5), 5);
}

} // namespace
} // namespace engine
