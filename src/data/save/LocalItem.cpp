/*
 * Holds countable items, big-number currencies and the inventory list that searches, fills and
 * spends them. Lookups by type, id or uuid all go through `position`, which gives the first match
 * in list order, and the spending methods build on it. Items are shared by pointer, so changing
 * one that a search returned changes the inventory as well. Failed `Logx::check` calls mostly just
 * log, and the bad value is still used. Spending is all or nothing: a count is reduced only after
 * `isEnough` agrees.
 */
#include "data/save/LocalItem.h"

#include "engine/core/Time.h"
#include "framework/core/SystemHelper.h"
#include "framework/time/TimeHelper.h"

namespace CorvaneHelper {
namespace {

constexpr int tagLength = 4;
constexpr int entryTicketSubType = 1;

// One overload for each alternative of `LocalItems::Key`; `position` picks among them through
// `std::visit`, so a new alternative needs its own here.
bool matches(const LocalItem& item, LocalItem::Type type)
{
    return item.isEqual(type);
}

bool matches(const LocalItem& item, int id)
{
    return item.id() == id;
}

bool matches(const LocalItem& item, const std::string& uuid)
{
    // An empty uuid matches nothing, not even an item whose own uuid is empty.
    return !uuid.empty() && item.uuid() == uuid;
}

} // namespace

LocalItem::LocalItem()
    : m_uuid(SystemHelper::getNewUuid())
    , m_uuid4(SystemHelper::getNewUuid2(tagLength, false))
    , m_createTick(Clock::now())
{
}

// Copies an item built by `create`, which uses the default constructor, so the uuid and the create
// tick come from there. The checks run once the members are set, and a bad value is kept.
LocalItem::LocalItem(int id, Type type, std::int64_t count, int level, int durability, int grade)
    : LocalItem(*create(id, type, count, level, durability, grade))
{
    Logx::check(id > 0, "invalid item id {0}", id);
    Logx::check(count >= 0, "invalid count {0}", count);
    Logx::check(level >= 0, "invalid level {0}", level);
    Logx::check(durability >= 0, "invalid durability {0}", durability);
}

Ptr<LocalItem> LocalItem::create(int id, Type type, std::int64_t count, int level, int durability, int grade)
{
    auto item = makePtr<LocalItem>();
    item->m_id = id;
    item->m_type = type;
    item->m_count = count;
    item->m_level = level;
    item->m_grade = grade;
    // Both start equal: 50 gives 50 of 50. The expire tick stays 0, so a new item does not expire.
    item->m_curDurability = item->m_maxDurability = durability;
    return item;
}

void LocalItem::describe(Fields& fields)
{
    // The strings are the keys in the save, so they have to stay the same even if a member is
    // renamed.
    fields("m_uuid", m_uuid)("m_uuid4", m_uuid4)("m_createTick", m_createTick)("m_id", m_id)("m_type", m_type);
    fields("m_count", m_count)("m_level", m_level)("m_grade", m_grade)("m_expireTick", m_expireTick);
    fields("m_curDurability", m_curDurability)("m_maxDurability", m_maxDurability);
}

Ptr<LocalItem> LocalItem::clone() const
{
    // The copy keeps the uuid, so a search by uuid finds it in a cloned list as it did in the old
    // one.
    const auto copy = makePtr<LocalItem>(*this);
    copy->m_uuid4 = SystemHelper::getNewUuid2(tagLength, false);
    return copy;
}

bool LocalItem::isEnough(std::int64_t count) const
{
    Logx::check(count >= 0, "invalid count {0}", count);
    return m_count >= count;
}

bool LocalItem::use(std::int64_t count)
{
    // With 10 held, using 4 leaves 6; using 7 after that fails and still leaves 6.
    if (!isEnough(count))
        return false;
    m_count -= count;
    return true;
}

void LocalItem::resetDailyTicket(std::int64_t dailyChargeTicketCnt)
{
    // Looks at `sub` alone, not at `main`. With a daily charge of 5, a count of 2 becomes 5 and a
    // count of 8 stays 8.
    if (m_type.sub == entryTicketSubType)
        m_count = std::max(m_count, dailyChargeTicketCnt);
}

bool LocalItem::isExpired() const
{
    // 0 is tested first, so an item without a limit never gets as far as the time check.
    return m_expireTick != 0 && !TimeHelper::isCoolTime(m_expireTick);
}

void LocalItem::setCurDurability(int durability)
{
    Logx::check(durability >= 0, "Invalid cur durability {0}", durability);
    // Not capped at the maximum; `LocalItems::repair` relies on that.
    m_curDurability = durability;
}

float LocalItem::getDurabilityPercent() const
{
    // A maximum of 0 gives 0 instead of a division by zero. 30 of 40 gives 75, and an item
    // repaired beyond its maximum gives more than 100.
    return m_maxDurability == 0 ? 0 : static_cast<float>(m_curDurability) / static_cast<float>(m_maxDurability) * 100;
}

bool LocalBigMoneyItem::isEmpty() const
{
    return m_count == BigMoney(0);
}

bool LocalBigMoneyItem::isEnough(const BigMoney& count) const
{
    // Tested here rather than with `Logx::check`, so the text is built only for a negative count.
    if (count < BigMoney(0))
        Logx::error("invalid count {0}", count.value().toString());
    return m_count >= count;
}

bool LocalBigMoneyItem::use(const BigMoney& count)
{
    if (!isEnough(count))
        return false;
    m_count -= count;
    return true;
}

void LocalItems::describe(Fields& fields)
{
    fields("m_items", m_items);
    // The searches dereference every entry without a test, so a null from a save is refused while
    // reading.
    if (fields.isReading() && std::ranges::any_of(m_items, [](const Ptr<LocalItem>& item) { return !item; }))
        throw DataError("an item is null");
}

LocalItems LocalItems::clone() const
{
    LocalItems copy;
    // `false` makes `add` refuse a repeated id and log an error for it: ids 5, 5, 7 become 5, 7.
    for (const Ptr<LocalItem>& item : m_items)
        copy.add(item->clone(), false);
    return copy;
}

LocalItems::AddResult LocalItems::add(int id, LocalItem::Type type, std::int64_t count, int level, int durability,
                                      int grade, bool isStack)
{
    Logx::check(id > 0, "invalid item id {0}", id);
    Logx::check(level >= 0, "invalid level {0}", level);
    Logx::check(durability >= 0, "invalid durability {0}", durability);
    AddResult added;
    const auto addNew = [&](std::int64_t itemCount) {
        m_items.push_back(LocalItem::create(id, type, itemCount, level, durability, grade));
        added.results.push_back({m_items.back(), itemCount, true});
    };

    if (!isStack) {
        // A count of 3 makes three items of 1 and three results; zero or less makes none.
        for (std::int64_t i = 0; i < count; ++i)
            addNew(1);
    } else if (const Ptr<LocalItem> stack = find(id)) {
        // Only the count changes: the type, level, durability and grade passed in are ignored for
        // an existing stack. Adding 5 to 10 stores 15 and reports 5.
        stack->setCount(stack->count() + count);
        added.results.push_back({stack, count, false});
    } else {
        addNew(count);
    }
    return added;
}

LocalItems::AddResult LocalItems::add(int id, LocalItem::Type type, std::int64_t count, int grade, bool isStack)
{
    // Level and durability both default to 1.
    return add(id, type, count, 1, 1, grade, isStack);
}

void LocalItems::add(const Ptr<LocalItem>& item, bool isStack)
{
    if (!Logx::check(item != nullptr, "item is null"))
        return;
    // Here `isStack` only permits a second item with the same id; the counts are not merged. The
    // list shares the item with the caller.
    if (!isStack && find(item->id()))
        Logx::error("Failed add item, Already exist item {0}", item->id());
    else
        m_items.push_back(item);
}

Ptr<LocalItem> LocalItems::repair(int id, LocalItem::Type type, int level, int durability, int grade)
{
    // Searched by type, so `id`, `level` and `grade` matter only when a new item is made.
    const Ptr<LocalItem> item = find(type);
    if (!item)
        return m_items.emplace_back(makePtr<LocalItem>(id, type, 1, level, durability, grade));
    // A negative durability counts as 0: -5 repaired by 20 gives 20. 30 of 100 repaired by 100
    // gives 130, and the maximum stays 100.
    item->setCurDurability(std::max(item->curDurability(), 0) + durability);
    return item;
}

void LocalItems::remove(const Key& key)
{
    // Removes the first match only, also for a type; `removeAll` takes every item of a type.
    if (const auto found = position(key); found != end())
        m_items.erase(found);
}

void LocalItems::removeAll(LocalItem::Type type)
{
    std::erase_if(m_items, [type](const Ptr<LocalItem>& item) { return item->isEqual(type); });
}

void LocalItems::sortById()
{
    // Stable, so items with the same id keep their order.
    std::ranges::stable_sort(m_items, {}, [](const Ptr<LocalItem>& item) { return item->id(); });
}

LocalItems::List::const_iterator LocalItems::position(const Key& key) const
{
    return std::ranges::find_if(m_items, [&key](const Ptr<LocalItem>& item) {
        return std::visit([&item](const auto& wanted) { return matches(*item, wanted); }, key);
    });
}

Ptr<LocalItem> LocalItems::find(const Key& key) const
{
    const auto found = position(key);
    return found == end() ? nullptr : *found;
}

Ptr<LocalItem> LocalItems::find(const Predicate& predicate) const
{
    const auto found = std::ranges::find_if(m_items, [&](const Ptr<LocalItem>& item) { return predicate(*item); });
    return found == end() ? nullptr : *found;
}

LocalItems::List LocalItems::findList(LocalItem::Type type) const
{
    return findList([type](const LocalItem& item) { return item.isEqual(type); });
}

LocalItems::List LocalItems::findList(const Predicate& predicate) const
{
    List found;
    for (const Ptr<LocalItem>& item : m_items) {
        if (predicate(*item))
            found.push_back(item);
    }
    return found;
}

std::int64_t LocalItems::getCount(const Key& key) const
{
    // Counts the first match only. With stacks of 3 and 4 of one type, this gives 3 and
    // `getAllCount` gives 7.
    const Ptr<LocalItem> item = find(key);
    return item ? item->count() : 0;
}

std::int64_t LocalItems::getAllCount(LocalItem::Type type) const
{
    std::int64_t total = 0;
    for (const Ptr<LocalItem>& item : findList(type))
        total += item->count();
    return total;
}

bool LocalItems::isEnough(const Key& key, std::int64_t needCount) const
{
    Logx::check(needCount >= 0, "invalid item need count {0}", needCount);
    const Ptr<LocalItem> item = find(key);
    // Stacks are not added up: 3 and 4 of one type do not cover a need of 5. A missing item fails
    // even for a need of 0.
    return item && item->isEnough(needCount);
}

Ptr<LocalItem> LocalItems::use(const Key& key, std::int64_t useCount)
{
    Ptr<LocalItem> item;
    // `tryUse` sets `item` even when it holds too little, so its result decides what is returned.
    return tryUse(key, useCount, item) ? item : nullptr;
}

bool LocalItems::tryUse(const Key& key, std::int64_t useCount, Ptr<LocalItem>& item)
{
    Logx::check(useCount > 0, "invalid item useCount {0}", useCount);
    item = find(key);
    return item && item->use(useCount);
}

bool LocalItems::tryUseAndRemove(int itemId, std::int64_t useCount, Ptr<LocalItem>& item)
{
    if (!tryUse(itemId, useCount, item))
        return false;
    // The caller's `item` still points to the used-up item after it has left the list.
    if (item->isEmpty())
        std::erase(m_items, item);
    return true;
}

bool LocalItems::isEqual(const std::string& uuid, int index) const
{
    // The range test also covers `isLast` on an empty list, which passes -1.
    return index >= 0 && index < count() && m_items[index]->uuid() == uuid;
}

Ptr<LocalItem> LocalItems::neighbour(const std::string& uuid, int offset) const
{
    const auto found = position(uuid);
    const std::ptrdiff_t index = found - begin() + offset;
    // An unknown uuid needs its own test: in a list of 3 its index is 3, and an offset of -1 would
    // give 2, a valid item. There is no wrapping, so the last item has no next.
    return found == end() || index < 0 || index >= count() ? nullptr : m_items[index];
}

} // namespace CorvaneHelper
