/*
 * Checks how a list of stored items and the items themselves behave when units are added, used up,
 * expire and are saved. The tests change a LocalItems list or a single item and read back counts,
 * neighbours and JSON. Bad input is logged rather than thrown, so the log is fetched with
 * takeErrors right after the step that should or should not have filled it.
 */
#include "data/save/LocalItem.h"
#include "data/JsonHelper.h"
#include "engine/core/Time.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace CorvaneHelper {
namespace {

using LocalItemTest = EngineTest;

constexpr LocalItem::Type ticket{6, 1};
constexpr LocalItem::Type bomb{4, 1};

// Writes each touched item as "+added=count", so one string shows both how many items an add
// touched and whether they are new.
std::string report(const LocalItems::AddResult& added)
{
    std::string text;
    for (const auto& [item, addCount, isNew] : added.results)
        text += fmt::format("+{}={}{} ", addCount, item->count(), isNew ? " new" : "");
    return text;
}

TEST_F(LocalItemTest, AddsStackOrBecomeOneItemForEachUnit)
{
    LocalItems items;
    EXPECT_EQ(report(items.add(7, ticket, 3, 0, true)), "+3=3 new ");
    EXPECT_EQ(report(items.add(7, ticket, 2, 0, true)), "+2=5 ");
    // With the last argument false, two units become two items of count 1 under the same id 8.
    EXPECT_EQ(report(items.add(8, bomb, 2, 0, false)), "+1=1 new +1=1 new ");
    EXPECT_EQ(report(items.add(8, bomb, -1, 0, false)), "");
    EXPECT_EQ(items.getCount(bomb), 1);
    EXPECT_EQ(items.getAllCount(bomb), 2);

    const std::string first = items.find(7)->uuid();
    const std::string last = items.findList(bomb).back()->uuid();
    // The order is ticket, bomb, bomb, so the item after the first and the one before the last are
    // the same.
    EXPECT_EQ(items.getNext(first), items.getPrev(last));
    EXPECT_FALSE(items.getPrev(first) || items.getNext(last) || items.getPrev("unknown"));

    // Three items shrink to 2 in the clone, since two of them share id 8.
    EXPECT_EQ(items.clone().count(), 2);
    EXPECT_THAT(takeErrors(), testing::HasSubstr("Already exist item 8"));
}

TEST_F(LocalItemTest, AnAddChecksTheIdLevelAndDurabilityButNotTheCount)
{
    LocalItems items;
    items.add(7, ticket, 3, 0, true);
    items.add(7, ticket, 1, -1, 1, 0, true);
    EXPECT_THAT(takeErrors(), testing::HasSubstr("invalid level -1"));
    // The bad level is logged but the unit still counts: 3 + 1 = 4.
    EXPECT_EQ(items.getCount(7), 4);

    items.add(8, bomb, -2, 1, 1, 0, true);
    EXPECT_EQ(takeErrors(), "");
    EXPECT_EQ(items.getCount(8), -2);
}

TEST_F(LocalItemTest, AUseTakesAllOrNothing)
{
    LocalItems items;
    items.add(7, ticket, 3, 0, true);
    Ptr<LocalItem> item;
    EXPECT_FALSE(items.use(ticket, 4));
    EXPECT_FALSE(items.tryUseAndRemove(7, 4, item));
    // The failed call still hands out the item, with its count untouched.
    EXPECT_EQ(item->count(), 3);
    EXPECT_TRUE(items.tryUseAndRemove(7, 3, item));
    EXPECT_TRUE(item->isEmpty());
    EXPECT_EQ(items.count(), 0);

    LocalBigMoneyItem gold(1, {1, 1}, 50);
    EXPECT_FALSE(gold.use(51));
    EXPECT_TRUE(gold.use(50));
    EXPECT_TRUE(gold.isEmpty());
}

TEST_F(LocalItemTest, ExpiresAndIsToppedUpDaily)
{
    LocalItem entry(7, ticket, 1, 1, 0, 0);
    EXPECT_FALSE(entry.isExpired());
    entry.setExpireTick(Clock::now() + Clock::ticksPerSecond);
    EXPECT_FALSE(entry.isExpired());
    Clock::advance(2);
    EXPECT_TRUE(entry.isExpired());

    LocalItem clearing(9, {6, 2}, 1, 1, 0, 0);
    clearing.resetDailyTicket(5);
    entry.resetDailyTicket(5);
    // A top-up raises 1 to 5, but a later one to 3 does not lower it.
    entry.resetDailyTicket(3);
    EXPECT_EQ(std::pair(entry.count(), clearing.count()), std::pair(5L, 1L));
}

TEST_F(LocalItemTest, StoredFormsSurviveARoundTrip)
{
    // The tick is too large for a double to hold its final 1, and the count exceeds 32 bits, so a
    // narrower type on the way would show.
    const std::string items =
        R"({"m_items":[{"m_uuid":"u","m_uuid4":"tag4","m_createTick":639040752000000001,"m_id":7,)"
        R"("m_type":{"main":6,"sub":1},"m_count":5000000000,"m_level":2,"m_grade":3,)"
        R"("m_expireTick":4,"m_curDurability":5,"m_maxDurability":6}]})";
    EXPECT_EQ(JsonHelper::toJson(JsonHelper::fromJson<LocalItems>(items)), items);

    const std::string gold =
        R"({"m_id":1,"m_type":{"main":1,"sub":1},"m_count":{"m_strBigInteger":")" + std::string(60, '7') + R"("}})";
    EXPECT_EQ(JsonHelper::toJson(JsonHelper::fromJson<LocalBigMoneyItem>(gold)), gold);
}

} // namespace
} // namespace CorvaneHelper
