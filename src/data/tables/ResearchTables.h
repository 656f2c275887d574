#pragma once

#include "data/enums/Ability.h"
#include "data/tables/GameTable.h"
#include "data/values/LocalValue.h"

#include <optional>

namespace orefall {

/// One ability of an active skill: its curve, its price and what unlocks it.
struct ActiveSkillRow : TableRow {
    static constexpr eTable key = eTable::ActiveSkill;

    eActiveSkill m_activeSkillType{};
    eActiveSkillAbility m_activeSkillAbilityType{};
    int m_iconSpriteId = 0;
    int m_nameId = 0;
    float m_value = 0;       ///< At level 1.
    float m_changedRate = 0; ///< Percent of that for each further level.
    int m_maxLevel = 0;
    BigMoney m_initialUpgradeDNA;
    BigMoney m_increaseUpgradeDNA;
    eActiveSkillUnlockType m_unlockType{};
    eActiveSkillAbility m_unlockAbility{};
    int m_unlockLevel = 0;
    float m_lastValue = 0; ///< At the highest level, and the bound of the curve.
    int m_infoScriptId = 0;
    int m_descId = 0;

    void parse(Cells& cells) override;
    float getAbilityValue(int level) const;
};

/// The abilities of the four active skills.
class ActiveSkillTable : public Table<ActiveSkillRow> {
public:
    /// The row that unlocks the skill.
    RowPtr findRowBySkillType(eActiveSkill skill) const;
    RowPtr findAbilityRow(eActiveSkill skill, eActiveSkillAbility ability) const;
    Rows findAbilityRows(eActiveSkill skill) const;
    /// Those that the skill's information panel shows.
    Rows getRowsForAbilityInfo(eActiveSkill skill) const;
};

/// A node of the research tree.
struct LaboratoryRow : TableRow {
    struct LaboratoryAbility {
        eLaboratoryAbility abilityType{};
        eLabValueApplyType valueApplyType{};
        int valuePerLevel = 0;
    };

    static constexpr eTable key = eTable::Laboratory;

    int m_nameId = 0;
    int m_descId = 0;
    int m_iconId = 0;
    eLabAppliedEntityType m_appliedEntityType{};
    int m_valueStringId = 0;
    std::vector<LaboratoryAbility> m_abilities;
    int m_maxLevel = 0;
    BigMoney m_initialUpgradeDNA;
    BigMoney m_increaseUpgradeDNA;
    std::vector<int> m_nextIds;
    std::vector<int> m_prevIds;
    bool m_isHealthAbility = false;

    void parse(Cells& cells) override;

    int abilityCount() const { return static_cast<int>(m_abilities.size()); }
    const LaboratoryAbility& getAbility(int index) const;
    LocalValue getValuePerLevel(int index) const;
    int getFirstAbilityValuePerLevel() const { return getAbility(0).valuePerLevel; }
    std::optional<LaboratoryAbility> findChangeResourceAbility() const;
    bool isExistAbility(eLaboratoryAbility type) const;

    int nextIdCount() const { return static_cast<int>(m_nextIds.size()); }
    int prevIdCount() const { return static_cast<int>(m_prevIds.size()); }
    // 0 beyond the last.
    int getNextId(int index) const;
    int getPrevId(int index) const;
    bool isInPrevId(int id) const;

    /// The DNA that reaching `level` costs.
    BigInteger getUpgradeCurrency(int level) const;
    std::string getValueString(int level) const;
    bool isMaxLevel(int level) const { return level >= m_maxLevel; }
};

/// The research tree, laid out in lines from its roots down.
class LaboratoryTable : public Table<LaboratoryRow> {
public:
    struct Line {
        std::vector<int> rowIds;
    };

    int lineCount() const { return static_cast<int>(m_lines.size()); }
    const Line& getLine(int lineIndex) const { return m_lines.at(static_cast<std::size_t>(lineIndex)); }
    int getLineRowCount(int lineIndex) const;

    // Both by id.
    Rows findRows(eLabAppliedEntityType appliedEntityType) const;
    Rows findRowsWithPrevId(int rowId) const;

private:
    void loadDone() override;
    void placeChildren(const Row& parent, std::size_t lineIndex, std::set<int>& placed);

    std::vector<Line> m_lines;
};

} // namespace orefall
