#pragma once

#include "engine/core/Fields.h"
#include "framework/numbers/BigMoney.h"

namespace CorvaneHelper {

/// A stack of something countable: tickets, bombs, boosters.
class LocalItem {
public:
    /// A category and the kind within it.
    struct Type {
        int main = 0;
        int sub = 0;

        bool operator==(const Type&) const = default;
        void describe(Fields& fields) { fields("main", main)("sub", sub); }
    };

    LocalItem();
    /// Logs a negative count, level or durability, and an id below 1.
    LocalItem(int id, Type type, std::int64_t count, int level, int durability, int grade);
    /// The same item, without those checks.
    static Ptr<LocalItem> create(int id, Type type, std::int64_t count, int level, int durability, int grade);

    void describe(Fields& fields);
    /// Equal in all but its short tag.
    Ptr<LocalItem> clone() const;

    const std::string& uuid() const { return m_uuid; }
    /// A short random tag.
    const std::string& uuid4() const { return m_uuid4; }
    std::int64_t createTick() const { return m_createTick; }
    int id() const { return m_id; }
    Type type() const { return m_type; }
    bool isEqual(Type type) const { return m_type == type; }
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int grade() const { return m_grade; }
    void setGrade(int grade) { m_grade = grade; }

    std::int64_t count() const { return m_count; }
    void setCount(std::int64_t count) { m_count = count; }
    bool isEmpty() const { return m_count == 0; }
    bool isEnough(std::int64_t count) const;
    /// Takes nothing unless there is enough.
    bool use(std::int64_t count);
    /// Tops an entry ticket up to the daily charge; other kinds and higher counts stay.
    void resetDailyTicket(std::int64_t dailyChargeTicketCnt);

    /// 0 means never.
    std::int64_t expireTick() const { return m_expireTick; }
    void setExpireTick(std::int64_t tick) { m_expireTick = tick; }
    bool isExpired() const;

    int curDurability() const { return m_curDurability; }
    void setCurDurability(int durability);
    int maxDurability() const { return m_maxDurability; }
    float getDurabilityPercent() const;
    void repair() { m_curDurability = m_maxDurability; }

private:
    std::string m_uuid;
    std::string m_uuid4;
    std::int64_t m_createTick = 0;
    int m_id = 0;
    Type m_type;
    std::int64_t m_count = 0;
    int m_level = 0;
    int m_grade = 0;
    std::int64_t m_expireTick = 0;
    int m_curDurability = 0;
    int m_maxDurability = 0;
};

/// A currency: an item whose count outgrows 64 bits.
class LocalBigMoneyItem {
public:
    LocalBigMoneyItem() = default;
    LocalBigMoneyItem(int id, LocalItem::Type type, BigMoney count) : m_id(id), m_type(type), m_count(std::move(count))
    {
    }

    void describe(Fields& fields) { fields("m_id", m_id)("m_type", m_type)("m_count", m_count); }

    int id() const { return m_id; }
    LocalItem::Type type() const { return m_type; }
    bool isEqual(LocalItem::Type type) const { return m_type == type; }

    const BigMoney& count() const { return m_count; }
    void setCount(BigMoney count) { m_count = std::move(count); }
    bool isEmpty() const;
    bool isEnough(const BigMoney& count) const;
    /// Takes nothing unless there is enough.
    bool use(const BigMoney& count);

private:
    int m_id = 0;
    LocalItem::Type m_type;
    BigMoney m_count;
};

/// An inventory, in the order its items were added. A search gives the first match, or nothing.
class LocalItems {
public:
    using List = std::vector<Ptr<LocalItem>>;
    using Predicate = std::function<bool(const LocalItem&)>;

    /// The items that one `add` created or increased.
    struct AddResult {
        struct Result {
            Ptr<LocalItem> item;
            std::int64_t addCount = 0;
            bool isNew = false;
        };
        std::vector<Result> results;
    };

    /// Picks an item by its type, its id or its uuid.
    using Key = std::variant<LocalItem::Type, int, std::string>;

    LocalItems() = default;
    explicit LocalItems(List items) : m_items(std::move(items)) {}

    void describe(Fields& fields);
    /// Clones the items too, leaving out any whose id came before.
    LocalItems clone() const;

    int count() const { return static_cast<int>(m_items.size()); }
    List::const_iterator begin() const { return m_items.begin(); }
    List::const_iterator end() const { return m_items.end(); }

    /// With `isStack` the count goes onto the item of that id; without it each unit becomes an item of its own. An id
    /// below 1 and a negative level or durability are logged; the count is not checked.
    AddResult add(int id, LocalItem::Type type, std::int64_t count, int level, int durability, int grade, bool isStack);
    AddResult add(int id, LocalItem::Type type, std::int64_t count, int grade, bool isStack);
    /// Without `isStack`, an item whose id is present is refused.
    void add(const Ptr<LocalItem>& item, bool isStack);
    /// Adds durability to the item of that type, beyond its maximum too, or adds such an item.
    Ptr<LocalItem> repair(int id, LocalItem::Type type, int level, int durability, int grade);
    void remove(const Key& key);
    void removeAll(LocalItem::Type type);
    void sortById();

    Ptr<LocalItem> find(const Key& key) const;
    Ptr<LocalItem> find(const Predicate& predicate) const;
    /// These share their items with this list.
    LocalItems finds(LocalItem::Type type) const { return LocalItems(findList(type)); }
    List findList(LocalItem::Type type) const;
    List findList(const Predicate& predicate) const;

    std::int64_t getCount(const Key& key) const;
    std::int64_t getAllCount(LocalItem::Type type) const;
    bool isEnough(const Key& key, std::int64_t needCount) const;
    /// The item, if the use succeeded.
    Ptr<LocalItem> use(const Key& key, std::int64_t useCount);
    /// `item` is set to the one found, also when it holds too little.
    bool tryUse(const Key& key, std::int64_t useCount, Ptr<LocalItem>& item);
    /// Also removes the item once it is used up.
    bool tryUseAndRemove(int itemId, std::int64_t useCount, Ptr<LocalItem>& item);

    bool isEqual(const std::string& uuid, int index) const;
    bool isFirst(const std::string& uuid) const { return isEqual(uuid, 0); }
    bool isLast(const std::string& uuid) const { return isEqual(uuid, count() - 1); }
    Ptr<LocalItem> getNext(const std::string& uuid) const { return neighbour(uuid, 1); }
    Ptr<LocalItem> getPrev(const std::string& uuid) const { return neighbour(uuid, -1); }

private:
    List::const_iterator position(const Key& key) const;
    Ptr<LocalItem> neighbour(const std::string& uuid, int offset) const;

    List m_items;
};

} // namespace CorvaneHelper
