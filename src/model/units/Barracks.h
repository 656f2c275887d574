#pragma once

#include "model/LocalMember.h"

#include <span>

namespace CorvaneHelper {
class LocalBigMoneyItem;
}

namespace orefall {

class LocalLaboratory;
struct LocalAddMercenaryResult;
struct MercenaryUpgradeRow;

/// One of the player's mercenaries; its id is its table row.
class LocalMercenary : public LocalAbilityEntityMember {
public:
    /// At level 1, with one point of health.
    static Ptr<LocalMercenary> create(int mercenaryId, const Ptr<LocalLaboratory>& laboratory);
    /// A placeholder: a preview of that mercenary, or a blank for an empty slot when the id is 0.
    static Ptr<LocalMercenary> empty(const Ptr<LocalLaboratory>& laboratory = nullptr, int mercenaryId = 0);

    void describe(Fields& fields) override;
    void initialize(int id, eAttackType attackType, eGrade grade, int kind, const Ptr<LocalLaboratory>& laboratory);

    /// One level up; the health stays.
    void setLevel(const Ptr<LocalLaboratory>& laboratory);
    /// One level up at full health. Price and maximum are the caller's to check.
    void tryLevelUp(const Ptr<LocalLaboratory>& laboratory);
    void updateLastAbilities(const Ptr<LocalLaboratory>& laboratory);
    bool isMaxLevel(int maxLevel) const { return m_level >= maxLevel; }
    bool isEnableLevelUp(const Ptr<LocalBigMoneyItem>& upgradeCost, int maxLevel) const;

    Ptr<const MercenaryUpgradeRow> getMercenaryUpgradeRow() const;
    LocalAbilities getLastAbilities(int level, const Ptr<LocalLaboratory>& laboratory) const;
    LocalAbilities getNextLastAbilities(const Ptr<LocalLaboratory>& laboratory) const;

    int level() const { return m_level; }
    int upgradeId() const { return m_upgradeId; }
    eAttackType attackType() const { return m_attackType; }
    eGrade grade() const { return m_grade; }
    int kind() const { return m_kind; }
    bool isEmpty() const { return m_isEmpty; }
    /// The first of its kind, and not looked at yet.
    bool isNew() const { return m_isNew; }
    void setNew(bool isNew) { m_isNew = isNew; }

private:
    int m_level = 0;
    int m_upgradeId = 0;
    eAttackType m_attackType = eAttackType::None;
    eGrade m_grade = eGrade::None;
    bool m_isEmpty = false;
    bool m_isNew = false;
    int m_kind = 0;
};

using LocalMercenaries = std::vector<Ptr<LocalMercenary>>;

/// Something that the player has met. It is new until its reward is taken.
class LocalCatalog : public LocalMember {
public:
    void describe(Fields& fields) override;
    void initialize(int id, eGrade grade, eCatalog entity);

    bool isNew() const { return m_isNew; }
    void setNew(bool isNew) { m_isNew = isNew; }
    eCatalog objectType() const { return m_objectType; }
    void setObjectType(eCatalog objectType) { m_objectType = objectType; }
    eGrade grade() const { return m_grade; }

private:
    bool m_isNew = false;
    eCatalog m_objectType = eCatalog::None;
    eGrade m_grade = eGrade::None;
};

/// One page of the catalog. All grades of a mercenary share the entry of its grade D.
class LocalCatalogs : public LocalMembers<LocalCatalog> {
public:
    /// Returns whether the entry is new.
    bool add(int id, eGrade grade, eCatalog catalogType);
};

/// The player's mercenaries, in order of arrival.
class LocalBarracks {
public:
    void describe(Fields& fields);

    void setDefaultMaxMercenarySlot();
    void expandMercenarySlot(int slot) { m_maxMercenarySlot += slot; }
    int maxMercenarySlot() const { return m_maxMercenarySlot; }

    /// The slot limit is the caller's to check.
    Ptr<LocalMercenary> addMercenary(int mercenaryId, const Ptr<LocalCatalogs>& mercenaryCatalogs,
                                     const Ptr<LocalLaboratory>& laboratory, Ptr<LocalAddMercenaryResult>& result);
    /// Adds a random one, by the weights of the grades.
    Ptr<LocalMercenary> draw(const Ptr<LocalCatalogs>& mercenaryCatalogs, const Ptr<LocalLaboratory>& laboratory,
                             Ptr<LocalAddMercenaryResult>& result);
    bool removeMercenary(Uuid mercenaryUuid);

    int mercenaryCount() const { return static_cast<int>(m_mercenaries.size()); }
    const LocalMercenaries& getAllMercenaries() const { return m_mercenaries; }
    LocalMercenaries getMercenaries() const { return m_mercenaries; }
    LocalMercenaries getMercenaries(eAttackType attackType) const;
    LocalMercenaries getAliveMercenaries(eAttackType attackType) const;
    /// One entry for each slot: a blank mercenary for an empty one, none for a uuid that is not here.
    LocalMercenaries getMercenaries(std::span<const Uuid> uuids) const;
    Ptr<LocalMercenary> findMember(Uuid mercenaryUuid) const;
    template <class Predicate>
    Ptr<LocalMercenary> findMemberLinq(Predicate predicate) const
    {
        return findFirst(m_mercenaries, predicate);
    }
    template <class Predicate>
    LocalMercenaries findMembersLinq(Predicate predicate) const
    {
        return findAll(m_mercenaries, predicate);
    }
    /// Among the living; of equals, the later.
    Ptr<LocalMercenary> findHighestBattlePowerMercenary(eAttackType attackType) const;
    /// The strongest first; equals by rising kind, then as they came.
    static LocalMercenaries sortOrderByBattlePower(LocalMercenaries mercenaries);
    /// -1 when the barracks holds none.
    int findMercenaryCount(int mercenaryId) const;
    bool isExistDeadMercenary() const { return !findDead(m_mercenaries).empty(); }

    /// Recounts the triples of living mercenaries of one kind and grade that could be synthesised.
    void checkEnableSynthesisCount();
    /// As last counted.
    int enableSynthesisCount() const { return m_enableSynthesisCount; }

private:
    struct MercenaryCount {
        int id = 0;
        int count = 0;

        void describe(Fields& fields) { fields("id", id)("count", count); }
    };

    int m_maxMercenarySlot = 0;
    LocalMercenaries m_mercenaries;
    std::vector<MercenaryCount> m_mercenaryCounts;
    int m_enableSynthesisCount = 0;
};

} // namespace orefall
