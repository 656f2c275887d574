/*
 * Keeps the researched nodes of the laboratory and turns their levels into bonuses. A node
 * computes its values from its table row and level whenever it is set up or upgraded, and readers
 * use those stored values. The laboratory starts with the nodes of the table's first line and adds
 * others on request. Bonuses are read in two ways: collected by ability over all nodes for one
 * kind of entity, or taken from the first node that has the ability.
 */
#include "model/research/Laboratory.h"

#include "data/tables/ItemTables.h"
#include "data/tables/ResearchTables.h"

namespace orefall {

void LocalLaboratoryAbility::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_level", m_level)("m_values", m_values);
}

void LocalLaboratoryAbility::initialize(const Ptr<const LaboratoryRow>& laboratoryRow)
{
    LocalMember::initialize(laboratoryRow->m_id);
    // Must come after the id is set, since the values are read from the row with that id.
    initValues();
}

void LocalLaboratoryAbility::initValues()
{
    const int abilityCount = getRow<LaboratoryRow>(id())->abilityCount();
    // The list is rebuilt whole, so old values do not pile up beside the new ones after an
    // upgrade.
    m_values.clear();
    for (int index = 0; index < abilityCount; ++index)
        m_values.push_back(createValue(m_level, index));
}

void LocalLaboratoryAbility::upgrade()
{
    if (isMaxLevel())
        return;
    ++m_level;
    // The values depend on the level, so any change of the level has to be followed by this call.
    initValues();
}

bool LocalLaboratoryAbility::isMaxLevel() const
{
    return getRow<LaboratoryRow>(id())->isMaxLevel(m_level);
}

LocalLaboratoryValue LocalLaboratoryAbility::createValue(int level, int abilityIndex) const
{
    const auto row = getRow<LaboratoryRow>(id());
    const LaboratoryRow::LaboratoryAbility& ability = row->getAbility(abilityIndex);
    // The value grows in a straight line from zero: 5 per level gives 15 at level 3. The
    // multiplication works on a local copy, and takes the level as text.
    LocalValue value = row->getValuePerLevel(abilityIndex);
    value.multiply(std::to_string(level));
    return {ability.valueApplyType, ability.abilityType, value.value()};
}

bool LocalLaboratoryAbility::isExistAbility(eLaboratoryAbility abilityType) const
{
    return std::ranges::count(m_values, abilityType, &LocalLaboratoryValue::abilityType) > 0;
}

std::optional<LocalValue> LocalLaboratoryAbility::getLocalValue(eLaboratoryAbility abilityType) const
{
    const auto value = std::ranges::find(m_values, abilityType, &LocalLaboratoryValue::abilityType);
    // If a node lists the ability twice, the first entry counts.
    return value == m_values.end() ? std::nullopt : value->getApplyLocalValue();
}

void LocalLaboratoryAbility::addValuesTo(LocalLaboratoryValuesByAbility& valuesByAbility) const
{
    // Adds to what the caller has collected already, which lets findValues gather several nodes in
    // one result.
    for (const LocalLaboratoryValue& value : m_values)
        valuesByAbility.add(toAbility(value.abilityType()), value);
}

LocalLaboratoryValuesByAbility LocalLaboratoryAbility::createValuesByAbility() const
{
    LocalLaboratoryValuesByAbility valuesByAbility;
    addValuesTo(valuesByAbility);
    return valuesByAbility;
}

void LocalLaboratory::describe(Fields& fields)
{
    LocalMembers::describe(fields);
    fields("m_incPuficationValue", m_incPuficationValue)("m_incMainBoostMultiple", m_incMainBoostMultiple);
}

void LocalLaboratory::initialize()
{
    for (const int rootId : getTable<LaboratoryTable>().getLine(0).rowIds)
        createAbility(rootId);
}

Ptr<LocalLaboratoryAbility> LocalLaboratory::createAbility(int laboratoryId)
{
    // Asking again for a node returns the one that exists, with its level kept.
    if (!isExistMember(laboratoryId))
        addMember(makeMember<LocalLaboratoryAbility>(getRow<LaboratoryRow>(laboratoryId)));
    return findMember(laboratoryId);
}

LocalLaboratoryValuesByAbility LocalLaboratory::findAbilityValues(eLabAppliedEntityType appliedEntityType) const
{
    LocalLaboratoryValuesByAbility valuesByAbility;
    findValues(getTable<LaboratoryTable>().findRows(appliedEntityType), valuesByAbility);
    return valuesByAbility;
}

void LocalLaboratory::findValues(const std::vector<Ptr<const LaboratoryRow>>& laboratoryRows,
                                 LocalLaboratoryValuesByAbility& valuesByAbility) const
{
    for (const auto& row : laboratoryRows) {
        // Rows whose node has not been created add nothing.
        if (const auto node = findMember(row->m_id))
            node->addValuesTo(valuesByAbility);
    }
}

std::optional<LocalValue> LocalLaboratory::getFirstLocalValue(eLaboratoryAbility abilityType) const
{
    // Values are not summed here: if two nodes have the ability, the later one is ignored. Use
    // findAbilityValues to collect them all.
    const auto node = findMemberLinq([=](const auto& member) { return member->isExistAbility(abilityType); });
    return node ? node->getLocalValue(abilityType) : std::nullopt;
}

int LocalLaboratory::incMainBoostTime() const
{
    const auto extraTime = getFirstLocalValue(eLaboratoryAbility::IncMainBoostTime);
    // Without such a node there is no extra time, so the boost keeps its plain duration.
    return extraTime ? extraTime->toInt() : 0;
}

int LocalLaboratory::mainBoostDuration() const
{
    // A table duration of 60 with 30 from research gives 90.
    return getTable<BoostTable>().getMainBoostRow()->m_duration + incMainBoostTime();
}

} // namespace orefall
