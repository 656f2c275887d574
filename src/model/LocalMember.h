#pragma once

#include "data/enums/Unit.h"
#include "data/values/LocalAbilities.h"
#include "engine/core/Fields.h"
#include "engine/core/Ptr.h"
#include "framework/core/Uuid.h"

namespace orefall {

/// A saved object with a table or type id and a uuid that is unique in the whole save.
class LocalMember {
public:
    virtual ~LocalMember() = default;
    virtual void describe(Fields& fields);

    /// For a new member only: it draws a uuid. A loaded one has both numbers from the save.
    void initialize(int id);
    int id() const { return m_id; }
    Uuid uuid() const { return m_uuid; }
    /// The caller keeps the ids of a list unique.
    void changeId(int id) { m_id = id; }

private:
    int m_id = 0;
    Uuid m_uuid;
};

/// A member that appears on a planet and can be hurt.
class LocalEntityMember : public LocalMember {
public:
    void describe(Fields& fields) override;

    using LocalMember::initialize;
    void initialize(int id, eEntity entityType);
    eEntity entityType() const { return m_entityType; }

    int health() const { return m_health; }
    void setHealth(int health) { m_health = health; }
    bool isDead() const { return m_health <= 0; }
    void recovery(int maxHealth) { m_health = maxHealth; }
    void setEntityDead() { m_health = 0; }

private:
    int m_health = 1;
    eEntity m_entityType = eEntity::None;
};

/// An entity member with abilities of its own, which give its maximum health and its battle power.
class LocalAbilityEntityMember : public LocalEntityMember {
public:
    void describe(Fields& fields) override;

    const LocalAbilities& lastAbilities() const { return m_lastAbilities; }
    void setLastAbilities(LocalAbilities abilities) { m_lastAbilities = std::move(abilities); }
    int maxHealth() const;
    std::int64_t getBattlePower() const;

    void initHealth() { setHealth(maxHealth()); }
    void recovery() { initHealth(); }
    /// Leaves the health of a member without a `Health` ability alone.
    void restoreHealth();

private:
    LocalAbilities m_lastAbilities;
};

/// The first of `items` that `predicate` accepts, or none.
template <class T, class Predicate>
Ptr<T> findFirst(const std::vector<Ptr<T>>& items, Predicate predicate)
{
    for (const Ptr<T>& item : items) {
        if (predicate(item))
            return item;
    }
    return nullptr;
}

template <class T, class Predicate>
std::vector<Ptr<T>> findAll(const std::vector<Ptr<T>>& items, Predicate predicate)
{
    std::vector<Ptr<T>> found;
    for (const Ptr<T>& item : items) {
        if (predicate(item))
            found.push_back(item);
    }
    return found;
}

/// None for an index outside the list.
template <class T>
Ptr<T> itemAt(const std::vector<Ptr<T>>& items, int index)
{
    return index >= 0 && index < std::ssize(items) ? items[static_cast<std::size_t>(index)] : nullptr;
}

template <class T>
std::vector<Ptr<T>> findDead(const std::vector<Ptr<T>>& entities)
{
    return findAll(entities, [](const Ptr<T>& entity) { return entity->isDead(); });
}

/// Members in order of arrival, each id at most once. A lookup that finds nothing gives none, or -1.
template <class T>
class LocalMembers {
public:
    virtual ~LocalMembers() = default;
    virtual void describe(Fields& fields) { fields("m_members", m_members); }

    const std::vector<Ptr<T>>& members() const { return m_members; }
    int memberCount() const { return static_cast<int>(m_members.size()); }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    bool isExistMember(int id) const { return findMemberIndex(id) >= 0; }
    Ptr<T> findMember(int id) const { return getMember(findMemberIndex(id)); }
    Ptr<T> findMember(Uuid uuid) const
    {
        return findFirst(m_members, [uuid](const Ptr<T>& member) { return member->uuid() == uuid; });
    }
    template <class Predicate>
    Ptr<T> findMemberLinq(Predicate predicate) const
    {
        return findFirst(m_members, predicate);
    }
    template <class Predicate>
    std::vector<Ptr<T>> findMembersLinq(Predicate predicate) const
    {
        return findAll(m_members, predicate);
    }
    int findMemberIndex(int id) const
    {
        for (int index = 0; index < memberCount(); ++index) {
            if (m_members[static_cast<std::size_t>(index)]->id() == id)
                return index;
        }
        return -1;
    }
    Ptr<T> getMember(int index) const { return itemAt(m_members, index); }
    Ptr<T> getFirstMember() const { return getMember(0); }
    Ptr<T> getLastMember() const { return getMember(memberCount() - 1); }

    /// Refuses a second member of the same id.
    bool addMember(Ptr<T> member)
    {
        if (isExistMember(member->id()))
            return false;
        m_members.push_back(std::move(member));
        return true;
    }
    bool removeMember(int id) { return removeMemberAt(findMemberIndex(id)); }
    bool removeMemberAt(int index)
    {
        if (index < 0 || index >= memberCount())
            return false;
        m_members.erase(m_members.begin() + index);
        return true;
    }
    void clearMembers() { m_members.clear(); }

private:
    std::vector<Ptr<T>> m_members;
};

/// A new member, initialised with `args`.
template <class T, class... Args>
Ptr<T> makeMember(Args&&... args)
{
    Ptr<T> member = makePtr<T>();
    member->initialize(std::forward<Args>(args)...);
    return member;
}

} // namespace orefall
