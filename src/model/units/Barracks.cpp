/*
 * Models the player's mercenaries, their catalog entries and the barracks that holds them. A
 * mercenary's abilities are worked out from its level, its table rows and the research, anew at
 * each level gained and whenever `updateLastAbilities` is called. `draw` picks an id and hands it
 * to `addMercenary`, which builds the mercenary, enters it in the catalog, stores it and counts it
 * by id. `m_mercenaries` and `m_mercenaryCounts` have to change together, while the synthesis
 * count is refreshed only by `checkEnableSynthesisCount`.
 */
#include "model/units/Barracks.h"

#include "data/Define.h"
#include "data/tables/SystemTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/UpgradeTables.h"
#include "framework/core/Logx.h"
#include "model/GrantResults.h"
#include "model/research/Laboratory.h"

namespace orefall {

Ptr<LocalMercenary> LocalMercenary::create(int mercenaryId, const Ptr<LocalLaboratory>& laboratory)
{
    const auto row = getRow<MercenaryRow>(mercenaryId);
    return makeMember<LocalMercenary>(row->m_id, row->m_attackType, row->m_grade, row->m_kind, laboratory);
}

// An id above 0 gives a complete mercenary, abilities included, that differs only by its flag.
// Otherwise the blank is never initialized: it stays at level 0 and no table is read for it.
Ptr<LocalMercenary> LocalMercenary::empty(const Ptr<LocalLaboratory>& laboratory, int mercenaryId)
{
    const auto mercenary = mercenaryId > 0 ? create(mercenaryId, laboratory) : makePtr<LocalMercenary>();
    mercenary->m_isEmpty = true;
    return mercenary;
}

void LocalMercenary::describe(Fields& fields)
{
    LocalAbilityEntityMember::describe(fields);
    fields("m_level", m_level)("m_upgradeId", m_upgradeId)("m_attackType", m_attackType)("m_grade", m_grade);
    fields("m_isEmpty", m_isEmpty)("m_isNew", m_isNew)("m_kind", m_kind);
}

void LocalMercenary::initialize(int id, eAttackType attackType, eGrade grade, int kind,
                                const Ptr<LocalLaboratory>& laboratory)
{
    LocalEntityMember::initialize(id, eEntity::Mercenary);
    m_attackType = attackType;
    m_grade = grade;
    m_kind = kind;
    // Has to be set before `setLevel`, which finds the upgrade row through it. That call also
    // takes the level from 0 to 1, so initializing the same object again would make it level 2.
    m_upgradeId = getRow<MercenaryRow>(id)->m_upgradeId;
    setLevel(laboratory);
}

void LocalMercenary::setLevel(const Ptr<LocalLaboratory>& laboratory)
{
    ++m_level;
    updateLastAbilities(laboratory);
}

void LocalMercenary::tryLevelUp(const Ptr<LocalLaboratory>& laboratory)
{
    // The new level and its abilities are in place before the health is refilled.
    setLevel(laboratory);
    initHealth();
}

void LocalMercenary::updateLastAbilities(const Ptr<LocalLaboratory>& laboratory)
{
    setLastAbilities(getLastAbilities(m_level, laboratory));
}

bool LocalMercenary::isEnableLevelUp(const Ptr<LocalBigMoneyItem>& upgradeCost, int maxLevel) const
{
    // The price is that of the level to be reached: at level 4 it is the cost for 5. At the
    // maximum the check stops before any price is worked out.
    return !isMaxLevel(maxLevel) && upgradeCost->isEnough(getMercenaryUpgradeRow()->calcUpgradeCurrency(m_level + 1));
}

Ptr<const MercenaryUpgradeRow> LocalMercenary::getMercenaryUpgradeRow() const
{
    return getRow<MercenaryUpgradeRow>(m_upgradeId);
}

// Takes the level as a parameter and changes nothing in the mercenary, so a level not yet reached
// can be previewed.
LocalAbilities LocalMercenary::getLastAbilities(int level, const Ptr<LocalLaboratory>& laboratory) const
{
    // The research comes last, so that it also raises what the mercenary's own row adds.
    LocalAbilities abilities =
        getMercenaryUpgradeRow()->getAbilities(level, eAbilityOwner::Mercenary, nullptr, eLabAppliedEntityType::None);
    abilities.addAbilities(getRow<MercenaryRow>(id())->m_abilities);
    abilities.setLaboratoryValues(laboratory.get(), eLabAppliedEntityType::Mercenary);
    return abilities;
}

LocalAbilities LocalMercenary::getNextLastAbilities(const Ptr<LocalLaboratory>& laboratory) const
{
    return getLastAbilities(m_level + 1, laboratory);
}

void LocalCatalog::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_isNew", m_isNew)("m_objectType", m_objectType)("m_grade", m_grade);
}

void LocalCatalog::initialize(int id, eGrade grade, eCatalog entity)
{
    LocalMember::initialize(id);
    m_isNew = true;
    m_objectType = entity;
    m_grade = grade;
}

bool LocalCatalogs::add(int id, eGrade grade, eCatalog catalogType)
{
    // Relies on the grades of one mercenary having consecutive ids, rising from grade D. For
    // example, id 14 at two grades above D gives the key 14 - 2 = 12, and so does id 12 at grade D
    // itself. Other catalog types keep their id as the key.
    const int key = catalogType == eCatalog::Mercenary ? id - (toInt(grade) - toInt(eGrade::D)) : id;
    return !isExistMember(key) && addMember(makeMember<LocalCatalog>(key, grade, catalogType));
}

void LocalBarracks::describe(Fields& fields)
{
    fields("m_maxMercenarySlot", m_maxMercenarySlot)("m_mercenaries", m_mercenaries);
    fields("m_mercenaryCounts", m_mercenaryCounts)("m_enableSynthesisCount", m_enableSynthesisCount);
}

// Replaces the limit rather than adding to it, so a call after `expandMercenarySlot` drops the
// extra slots.
void LocalBarracks::setDefaultMaxMercenarySlot()
{
    m_maxMercenarySlot = getTable<GameSettingTable>().getValueInt(GameSettingRow::eType::DefaultMaxMercenarySlot);
}

Ptr<LocalMercenary> LocalBarracks::addMercenary(int mercenaryId, const Ptr<LocalCatalogs>& mercenaryCatalogs,
                                                const Ptr<LocalLaboratory>& laboratory,
                                                Ptr<LocalAddMercenaryResult>& result)
{
    const auto mercenary = LocalMercenary::create(mercenaryId, laboratory);
    mercenary->initHealth();
    // The catalog key ignores the grade, so a mercenary already met at another grade is not new
    // here.
    mercenary->setNew(mercenaryCatalogs->add(mercenaryId, mercenary->grade(), eCatalog::Mercenary));
    m_mercenaries.push_back(mercenary);

    // Unlike the catalog, this counts by exact id, so two grades of one mercenary have separate
    // counts.
    if (const auto entry = std::ranges::find(m_mercenaryCounts, mercenaryId, &MercenaryCount::id);
        entry != m_mercenaryCounts.end())
        ++entry->count;
    else
        m_mercenaryCounts.push_back({mercenaryId, 1});

    result = makePtr<LocalAddMercenaryResult>();
    result->mercenaryId = mercenaryId;
    result->mercenaryUuid = mercenary->uuid();
    result->isNew = mercenary->isNew();
    return mercenary;
}

Ptr<LocalMercenary> LocalBarracks::draw(const Ptr<LocalCatalogs>& mercenaryCatalogs,
                                        const Ptr<LocalLaboratory>& laboratory, Ptr<LocalAddMercenaryResult>& result)
{
    // The chance is decided in two steps: first the grade, then a mercenary within that grade.
    const eGrade grade = getTable<MercenaryProbabilityTable>().draw();
    return addMercenary(getTable<MercenaryTable>().draw(grade)->m_id, mercenaryCatalogs, laboratory, result);
}

bool LocalBarracks::removeMercenary(Uuid mercenaryUuid)
{
    const auto mercenary = findMember(mercenaryUuid);
    // An unknown uuid is searched for as id 0, which leads to the failure branch below as long as
    // no mercenary has that id. The iterator stays valid through the next line, which erases from
    // the other list.
    const auto entry = std::ranges::find(m_mercenaryCounts, mercenary ? mercenary->id() : 0, &MercenaryCount::id);
    std::erase(m_mercenaries, mercenary);
    if (entry == m_mercenaryCounts.end()) {
        Logx::trace("Failed removeMercenary, failed find {0}", mercenaryUuid);
        return false;
    }
    // An entry goes with its last mercenary, so `findMercenaryCount` then answers -1 and not 0.
    if (--entry->count == 0)
        m_mercenaryCounts.erase(entry);
    return true;
}

LocalMercenaries LocalBarracks::getMercenaries(eAttackType attackType) const
{
    return findMembersLinq([=](const auto& mercenary) { return mercenary->attackType() == attackType; });
}

LocalMercenaries LocalBarracks::getAliveMercenaries(eAttackType attackType) const
{
    return findAll(getMercenaries(attackType), [](const auto& mercenary) { return !mercenary->isDead(); });
}

LocalMercenaries LocalBarracks::getMercenaries(std::span<const Uuid> uuids) const
{
    // Positions follow `uuids`, so the result can be read by slot index; an unknown uuid leaves a
    // null pointer in its place.
    LocalMercenaries slots;
    for (const Uuid uuid : uuids)
        slots.push_back(uuid ? findMember(uuid) : LocalMercenary::empty());
    return slots;
}

Ptr<LocalMercenary> LocalBarracks::findMember(Uuid mercenaryUuid) const
{
    return findMemberLinq([=](const auto& mercenary) { return mercenary->uuid() == mercenaryUuid; });
}

// Null when no living mercenary has this attack type.
Ptr<LocalMercenary> LocalBarracks::findHighestBattlePowerMercenary(eAttackType attackType) const
{
    Ptr<LocalMercenary> best;
    for (const auto& mercenary : getAliveMercenaries(attackType)) {
        // With powers 50, 70 and 70 the third wins, because an equal power replaces the earlier
        // choice.
        if (!best || mercenary->getBattlePower() >= best->getBattlePower())
            best = mercenary;
    }
    return best;
}

// Sorts its own copy, so the caller's list keeps its order. No entry may be null, since each is
// asked for its power.
LocalMercenaries LocalBarracks::sortOrderByBattlePower(LocalMercenaries mercenaries)
{
    // A battle power is parsed from texts each time, so it is asked for once.
    std::unordered_map<const LocalMercenary*, std::int64_t> powers;
    for (const auto& mercenary : mercenaries)
        powers[mercenary.get()] = mercenary->getBattlePower();
    // The negated power puts the strongest first while kinds still rise: power 300 of kind 2, 500
    // of kind 7 and 300 of kind 1 come out as 500, then 300 of kind 1, then 300 of kind 2.
    std::ranges::stable_sort(
        mercenaries, {}, [&](const auto& mercenary) { return std::pair(-powers[mercenary.get()], mercenary->kind()); });
    return mercenaries;
}

int LocalBarracks::findMercenaryCount(int mercenaryId) const
{
    const auto entry = std::ranges::find(m_mercenaryCounts, mercenaryId, &MercenaryCount::id);
    return entry == m_mercenaryCounts.end() ? -1 : entry->count;
}

void LocalBarracks::checkEnableSynthesisCount()
{
    std::map<std::pair<eGrade, int>, int> groups;
    for (const auto& mercenary : m_mercenaries) {
        if (!mercenary->isDead() && mercenary->grade() != eGrade::SSS)
            ++groups[{mercenary->grade(), mercenary->kind()}];
    }
    // Starts from zero, or repeated calls would add up.
    m_enableSynthesisCount = 0;
    // Each group is divided by itself, so leftovers never combine: in triples, groups of 7 and 2
    // give 2 + 0 = 2, although they hold 9 together.
    for (const auto& [group, size] : groups)
        m_enableSynthesisCount += size / Define::SYNTHESIS_COUNT;
}

} // namespace orefall
