/*
 * Reads the upgrades of active skills and the nodes of the laboratory, and works out their values,
 * costs and links. Active skill rows are found by skill and ability, and each computes its value
 * for a given level. Laboratory rows name their parents and children; once the table is read,
 * `loadDone` follows those links from the nodes without parents and arranges all it reaches in
 * lines for display.
 */
#include "data/tables/ResearchTables.h"

#include "data/values/Economy.h"
#include "framework/core/Logx.h"
#include "framework/text/StringHelper.h"

namespace orefall {

namespace {

// Empty slots are left out, so an index into the result is not a slot number: with slots 1 and 3
// in use, slot 3 ends up at index 1.
std::vector<LaboratoryRow::LaboratoryAbility> parseLaboratoryAbilities(Cells& cells)
{
    constexpr int slotCount = 3;
    std::vector<LaboratoryRow::LaboratoryAbility> abilities;
    for (int slot = 1; slot <= slotCount; ++slot) {
        LaboratoryRow::LaboratoryAbility ability;
        cells(fmt::format("abilityType{}", slot), ability.abilityType);
        cells(fmt::format("valueApplyType{}", slot), ability.valueApplyType);
        cells(fmt::format("valuePerLevel{}", slot), ability.valuePerLevel);
        if (ability.abilityType != eLaboratoryAbility::None)
            abilities.push_back(ability);
    }
    return abilities;
}

/// A cell of 0 stands for no links.
std::vector<int> parseLinks(Cells& cells, std::string_view column)
{
    std::vector<int> ids = cells.toList<int>(column);
    // `loadDone` takes a node without parents as a root, so a list holding just 0 has to become
    // empty or the node would not start a tree.
    if (!ids.empty() && ids.front() == 0)
        ids.clear();
    return ids;
}

// Decides the direction in which levels move a value. A shorter cool time is better for any skill,
// while a shorter holding or build time is better for `Nuclear` alone.
bool isBetterWhenLower(eActiveSkill skill, eActiveSkillAbility ability)
{
    using enum eActiveSkillAbility;
    return ability == CoolTime
        || (skill == eActiveSkill::Nuclear && (ability == SkillHoldingTime || ability == BuildTime));
}

} // namespace

void ActiveSkillRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("activeSkillType", m_activeSkillType)("activeSkillAbilityType", m_activeSkillAbilityType);
    cells("iconSpriteId", m_iconSpriteId)("nameId", m_nameId)("value", m_value)("changedRate", m_changedRate);
    cells("maxLevel", m_maxLevel)("initialUpgradeDNA", m_initialUpgradeDNA);
    cells("increaseUpgradeDNA", m_increaseUpgradeDNA)("unlockType", m_unlockType)("unlockAbility", m_unlockAbility);
    cells("unlockLevel", m_unlockLevel)("lastValue", m_lastValue)("infoScriptId", m_infoScriptId)("descId", m_descId);
}

// Level 1 gives `m_value`, and each further level adds the same share of that base, not of the
// previous level. With a value of 10 and a rate of 100, level 3 gives 10 + 1 * 10 * 2 = 30, or 25
// if that is the last value.
float ActiveSkillRow::getAbilityValue(int level) const
{
    // The top level takes its value straight from the table, so it is exact even where the steps
    // do not add up to it.
    if (level == m_maxLevel)
        return m_lastValue;

    const float rate =
        (isBetterWhenLower(m_activeSkillType, m_activeSkillAbilityType) ? -m_changedRate : m_changedRate) / 100;
    const float value = m_value + rate * m_value * static_cast<float>(level - 1);
    // The last value is a floor when the value falls and a ceiling when it rises. The sign of the
    // rate picks the side, so it also fits a negative rate in the table. At a rate of 0 no limit
    // applies.
    if (rate < 0)
        return std::max(value, m_lastValue);
    return rate > 0 ? std::min(value, m_lastValue) : value;
}

// The `OpenLock` row stands for the skill as a whole; a skill needs one to be found here.
Ptr<const ActiveSkillRow> ActiveSkillTable::findRowBySkillType(eActiveSkill skill) const
{
    return findAbilityRow(skill, eActiveSkillAbility::OpenLock);
}

Ptr<const ActiveSkillRow> ActiveSkillTable::findAbilityRow(eActiveSkill skill, eActiveSkillAbility ability) const
{
    return findRow(
        [&](const Row& row) { return row.m_activeSkillType == skill && row.m_activeSkillAbilityType == ability; });
}

ActiveSkillTable::Rows ActiveSkillTable::findAbilityRows(eActiveSkill skill) const
{
    return findRowsBy(&Row::m_activeSkillType, skill);
}

ActiveSkillTable::Rows ActiveSkillTable::getRowsForAbilityInfo(eActiveSkill skill) const
{
    using enum eActiveSkillAbility;
    // The third figure depends on the skill: these two show how long they hold, the others their
    // range.
    const bool lasts = skill == eActiveSkill::EnergyShield || skill == eActiveSkill::Restore;
    const std::set shown{Power, CoolTime, lasts ? SkillHoldingTime : Range};
    return findRows(
        [&](const Row& row) { return row.m_activeSkillType == skill && shown.contains(row.m_activeSkillAbilityType); });
}

void LaboratoryRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("descId", m_descId)("iconId", m_iconId)("appliedEntityType", m_appliedEntityType);
    cells("valueStringId", m_valueStringId);
    m_abilities = parseLaboratoryAbilities(cells);
    cells("maxLevel", m_maxLevel)("initialUpgradeDNA", m_initialUpgradeDNA);
    cells("increaseUpgradeDNA", m_increaseUpgradeDNA);
    m_nextIds = parseLinks(cells, "nextIds");
    m_prevIds = parseLinks(cells, "prevIds");
    // Must follow the reading of `m_abilities`, which it searches.
    m_isHealthAbility = isExistAbility(eLaboratoryAbility::IncHealth);
}

const LaboratoryRow::LaboratoryAbility& LaboratoryRow::getAbility(int index) const
{
    // Logs the bad index before `at` throws, as the exception need not name it. The returned
    // reference points into this row and is valid only as long as the row is.
    if (index >= abilityCount())
        Logx::error("Invalid getAbility index {0}", index);
    return m_abilities.at(static_cast<std::size_t>(index));
}

LocalValue LaboratoryRow::getValuePerLevel(int index) const
{
    const LaboratoryAbility& ability = getAbility(index);
    // The number travels as text, with a tag that says how to read it: percentages as float,
    // everything else as int.
    const bool isFloat = ability.valueApplyType == eLabValueApplyType::IncPercentage;
    return {std::to_string(ability.valuePerLevel), isFloat ? LocalValue::eValue::Float : LocalValue::eValue::Int};
}

// Returns a copy of the first match, so the result does not depend on the row's lifetime.
std::optional<LaboratoryRow::LaboratoryAbility> LaboratoryRow::findChangeResourceAbility() const
{
    const auto found =
        std::ranges::find(m_abilities, eLaboratoryAbility::ChangeResource, &LaboratoryAbility::abilityType);
    return found == m_abilities.end() ? std::nullopt : std::optional(*found);
}

bool LaboratoryRow::isExistAbility(eLaboratoryAbility type) const
{
    return std::ranges::find(m_abilities, type, &LaboratoryAbility::abilityType) != m_abilities.end();
}

// 0 stands for no link, so callers can ask for a fixed number of links without checking the count
// first.
int LaboratoryRow::getNextId(int index) const
{
    return index < nextIdCount() ? m_nextIds.at(static_cast<std::size_t>(index)) : 0;
}

int LaboratoryRow::getPrevId(int index) const
{
    return index < prevIdCount() ? m_prevIds.at(static_cast<std::size_t>(index)) : 0;
}

bool LaboratoryRow::isInPrevId(int id) const
{
    return std::ranges::find(m_prevIds, id) != m_prevIds.end();
}

BigInteger LaboratoryRow::getUpgradeCurrency(int level) const
{
    return Economy::calcUpgradeCurrency(m_initialUpgradeDNA, m_increaseUpgradeDNA, level);
}

// The amount grows in equal steps: at 5 per level, level 3 shows 15. The other abilities of the
// node do not appear in the text.
std::string LaboratoryRow::getValueString(int level) const
{
    return StringHelper::get(m_valueStringId, level * getFirstAbilityValuePerLevel());
}

int LaboratoryTable::getLineRowCount(int lineIndex) const
{
    return lineIndex < lineCount() ? static_cast<int>(getLine(lineIndex).rowIds.size()) : 0;
}

LaboratoryTable::Rows LaboratoryTable::findRows(eLabAppliedEntityType appliedEntityType) const
{
    return sortIdByAscending(findRowsBy(&Row::m_appliedEntityType, appliedEntityType));
}

// Finds children through their own `m_prevIds`, whereas `placeChildren` follows `m_nextIds`. The
// two columns must describe the same links, or the lines and this lookup disagree.
LaboratoryTable::Rows LaboratoryTable::findRowsWithPrevId(int rowId) const
{
    return sortIdByAscending(Table::findRows([&](const Row& row) { return row.isInPrevId(rowId); }));
}

void LaboratoryTable::loadDone()
{
    // Starts over with one empty line, so `front` is valid even for a table without rows.
    m_lines = {Line()};
    std::set<int> placed;
    // The order of ids settles the order within a line, and also which parent reaches a shared
    // child first.
    for (const RowPtr& row : sortIdByAscending(rows())) {
        if (row->m_prevIds.empty()) {
            m_lines.front().rowIds.push_back(row->m_id);
            placeChildren(*row, 1, placed);
        }
    }
}

// Depth first: a node with several parents sits one line below the first that reaches it.
void LaboratoryTable::placeChildren(const Row& parent, std::size_t lineIndex, std::set<int>& placed)
{
    for (const int id : parent.m_nextIds) {
        // `insert` tests and marks in one step. Marking before the descent keeps a shared child
        // from appearing twice and stops links that run in a circle from recursing without end.
        if (id <= 0 || !placed.insert(id).second)
            continue;
        const RowPtr child = tryGetRow(id);
        if (!child)
            throw DataError(fmt::format("row {} leads to row {}, which does not exist", parent.m_id, id));
        // An earlier branch may have gone deeper already, so the size is never reduced; that would
        // drop lines already filled.
        m_lines.resize(std::max(m_lines.size(), lineIndex + 1));
        m_lines[lineIndex].rowIds.push_back(id);
        placeChildren(*child, lineIndex + 1, placed);
    }
}

} // namespace orefall
