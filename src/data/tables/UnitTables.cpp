/*
 * Fills the rows for units, abilities, catalogue entries and death effects, and adds the lookups
 * and random draws that some of their tables offer. Each `parse` lets its base class read first
 * and then takes its own cells in column order; moving a call could put numbers into the wrong
 * fields without an error. The mercenary draws split in two: one table draws a grade by weight,
 * the other a row of a given grade.
 */
#include "data/tables/UnitTables.h"

#include "framework/core/Logx.h"
#include "framework/numbers/ProbabilityHelper.h"

namespace orefall {

// `types` must stand in the order of the columns, as each pass takes the next cell whatever name
// it asks for.
void parseAbilities(Cells& cells, std::string_view prefix, std::initializer_list<eAbility> types,
                    LocalAbilities& abilities)
{
    for (const eAbility type : types) {
        std::string column = std::string(prefix) + enumName(type);
        // An empty prefix leaves the ability's capital in front, so "MoveSpeed" becomes
        // "moveSpeed"; after the prefix "boss" the first letter is small already.
        column.front() = static_cast<char>(std::tolower(column.front()));
        // Handed on as text, so the value is not cut to two decimals as `toFloat` would do.
        abilities.addAbility(type, cells.toNumberText(column));
    }
}

void addCriticalAbilities(LocalAbilities& abilities)
{
    abilities.addAbility(eAbility::CriticalProbability, "0");
    abilities.addAbility(eAbility::CriticalDamagePercent, "0");
}

void ObjectRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("spriteId", m_spriteId)("modelId", m_modelId)("deadModelId", m_deadModelId);
}

void DroneRow::parse(Cells& cells)
{
    ObjectRow::parse(cells);
    cells("attackRange", m_attackRange)("attackId", m_attackId)("attackSfxId", m_attackSfxId);
}

void StorageFacilityRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("spriteId", m_spriteId)("modelId", m_modelId)("brokenModelId", m_brokenModelId);
    cells("brokenEffectId", m_brokenEffectId);
}

void TurretFactoryRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("modelId", m_modelId)("brokenModelId", m_brokenModelId)("brokenEffectId", m_brokenEffectId);
}

void TurretRow::parse(Cells& cells)
{
    // The type cell stands between the id and the name, so `ObjectRow::parse`, which takes the
    // name right after the id, does not fit this row.
    TableRow::parse(cells);
    cells("type", m_type)("nameId", m_nameId)("spriteId", m_spriteId)("modelId", m_modelId);
    cells("deadModelId", m_deadModelId)("attackRange", m_attackRange)("attackId", m_attackId);
    cells("attackTypeIconId", m_attackTypeIconId)("attackTypeNameId", m_attackTypeNameId);
    cells("thumbnailId", m_thumbnailId)("attackSfxId", m_attackSfxId);
}

void MercenaryRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("name", m_name)("upgradeId", m_upgradeId)("kind", m_kind)("attackType", m_attackType)("grade", m_grade);
    cells("attackRangeType", m_attackRangeType);
    // The set needs its owner before abilities go in. `addCriticalAbilities` below reads no cell,
    // so it does not disturb the order of the columns.
    m_abilities = LocalAbilities(eAbilityOwner::Mercenary);
    parseAbilities(cells, "", {eAbility::AttackRange, eAbility::MoveSpeed, eAbility::AttackSpeed}, m_abilities);
    addCriticalAbilities(m_abilities);
    cells("spriteId", m_spriteId)("modelId", m_modelId)("deadModelId", m_deadModelId)("attackId", m_attackId);
    cells("skillId", m_skillId)("attackSfxId", m_attackSfxId);
}

Ptr<const MercenaryRow> MercenaryTable::draw(eGrade grade, const std::set<int>& exceptMercenaryIds) const
{
    const Rows candidates =
        findRows([&](const Row& row) { return row.m_grade == grade && !exceptMercenaryIds.contains(row.m_id); });
    if (candidates.empty()) {
        Logx::error("Failed draw Mercenary count is zero, grade {0}", grade);
        return nullptr;
    }
    return ProbabilityHelper::getRand(candidates);
}

MercenaryTable::Rows MercenaryTable::sortByDescendingGrade() const
{
    return sortBy(rows(), &Row::m_grade, std::greater<>());
}

void MercenaryProbabilityRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("grade", m_grade);
    // `toFloat` cuts the percent before it becomes a fraction: 12.345 is read as 12.34 and stored
    // as about 0.1234.
    m_probability = cells.toFloat("probability") * 0.01f;
}

eGrade MercenaryProbabilityTable::draw() const
{
    ProbabilityHelper::Selector selector;
    // Grades go in as their numbers, so the id that comes out can be cast straight back to a
    // grade.
    for (const RowPtr& row : rows())
        selector.add(toInt(row->m_grade), row->m_probability);
    return static_cast<eGrade>(selector.selectId());
}

void DefaultMercenariesRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("mercenaryId", m_mercenaryId);
}

void AlienRow::parse(Cells& cells)
{
    ObjectRow::parse(cells);
    cells("alienType", m_alienType)("attackRangeType", m_attackRangeType);
    m_abilities = LocalAbilities(eAbilityOwner::Alien);
    parseAbilities(cells, "", {eAbility::AttackRange, eAbility::MoveSpeed}, m_abilities);
    addCriticalAbilities(m_abilities);
    cells("attackId", m_attackId)("skillId", m_skillId)("attackSfxId", m_attackSfxId);
}

void AlienCustomRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("alienId", m_alienId)("alienColor", m_alienColor)("alienScale", m_alienScale);
}

void CatalogRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("catalogType", m_catalogType)("objectId", m_objectId)("spriteId", m_spriteId)("modelId", m_modelId);
    cells("storyId", m_storyId);
}

Ptr<const CatalogRow> CatalogTable::getRow(eCatalog catalog, int objectId) const
{
    // Object ids come from a separate table for each type, so one id can occur under several types
    // and both values must match.
    return findRow([&](const Row& row) { return row.m_catalogType == catalog && row.m_objectId == objectId; });
}

CatalogTable::Rows CatalogTable::sortById(eCatalog catalog) const
{
    return sortBy(findRowsBy(&Row::m_catalogType, catalog), &Row::m_objectId);
}

void AbilityRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    // Flags are whole numbers: 0 is false and any other is true, while a word such as "true" is
    // logged and reads as false.
    cells("type", m_type)("nameId", m_nameId)("iconId", m_iconId)("isShowUI", m_isShowUI)("isPercent", m_isPercent);
    cells("isShowUINextLevelAbility", m_isShowUINextLevelAbility);
}

Ptr<const AbilityRow> AbilityTable::findRow(eAbility type) const
{
    RowPtr row = findRowBy(&Row::m_type, type);
    if (!row)
        Logx::error("Failed find ability row type {0}", type);
    return row;
}

bool AbilityTable::isShowUI(eAbility type) const
{
    // Searches for a row that hides the ability, so finding none means shown. `Table::` is needed
    // because this class's own `findRow` hides the base's, and that one would also log a missing
    // row.
    return !Table::findRow([&](const Row& row) { return row.m_type == type && !row.m_isShowUI; });
}

void CharacterEffectRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("entityType", m_entityType)("deadEffectId", m_deadEffectId);
}

Ptr<const CharacterEffectRow> CharacterEffectTable::findRow(eEntity entityType) const
{
    // A type without a row is not logged here, unlike in `AbilityTable::findRow`.
    return findRowBy(&Row::m_entityType, entityType);
}

} // namespace orefall
