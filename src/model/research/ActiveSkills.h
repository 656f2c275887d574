#pragma once

#include "data/enums/Ability.h"
#include "data/enums/Sound.h"
#include "model/LocalMember.h"

namespace orefall {

struct ActiveSkillRow;

/// One ability of an active skill. The nuclear skill's `OpenLock` ability also keeps the manufacture of its bombs.
struct LocalActiveSkillAbility {
    int activeSkillAbilityId = 0;
    eActiveSkill activeSkillType = eActiveSkill::None;
    eActiveSkillAbility activeSkillAbilityType = eActiveSkillAbility::None;
    int level = 0;
    bool showAdCount = false; ///< An advert has shortened the running manufacture.
    bool isLock = true;
    int maxLevel = 0;
    std::int64_t coolTime = 0; ///< Seconds while `Available`, otherwise an end tick.
    eActiveSkillItemStatus itemBuildStatus = eActiveSkillItemStatus::Building;

    void describe(Fields& fields);
    void initialize(const ActiveSkillRow& row);

    void upgrade();
    bool isMaxLevel() const { return level >= maxLevel; }
    void setLock() { isLock = true; }
    void setUnlock() { isLock = false; }
    /// Unlocks this ability once the ability that `row` waits for is far enough.
    void checkEnoughUnlockActiveSkillAbility(const Ptr<const ActiveSkillRow>& row);

    /// Notes how long the next bomb takes; 0 means the table's first level.
    void setManufacture(float seconds);
    /// Starts a bomb.
    void setCoolTime(float seconds);
    /// Brings the end forward, but not before now.
    void saveCoolTime(std::int64_t savedTicks);
    void endCoolTime();
    /// The bomb is collected, and the next will take `seconds`.
    void completeCoolTime(std::int64_t seconds);
    bool isManufactureCoolTime() const;
    bool isCompleteManufacturing() const;
    bool isPossibleShowAd() const { return !showAdCount; }

private:
    bool isOpenLock() const { return activeSkillAbilityType == eActiveSkillAbility::OpenLock; }
};

/// A battle skill and its abilities; its id is its `eActiveSkill`.
class LocalActiveSkill : public LocalMember {
public:
    void describe(Fields& fields) override;
    void initialize(eActiveSkill skillType);

    eActiveSkill skillType() const { return m_skillType; }
    bool isLock() const { return m_isLock; }
    void setLock(bool isLock) { m_isLock = isLock; }
    void openActiveSkill();
    void setSFXType(eSfx sound) { m_soundEffect = sound; }

    const std::vector<Ptr<LocalActiveSkillAbility>>& abilities() const { return m_activeSkillAbilities; }
    Ptr<LocalActiveSkillAbility> findAbility(eActiveSkillAbility abilityType) const;
    /// 0 for an ability that the skill lacks.
    int getdAbilityLevel(eActiveSkillAbility abilityType) const;
    Ptr<LocalActiveSkillAbility> createAbility(eActiveSkillAbility abilityType);
    /// Creates the ability first if it is missing.
    void upgrade(eActiveSkillAbility abilityType);

private:
    void initActiveSkillAbilities();

    bool m_isLock = true;
    eActiveSkill m_skillType = eActiveSkill::None;
    std::vector<Ptr<LocalActiveSkillAbility>> m_activeSkillAbilities;
    eSfx m_soundEffect = eSfx::None;
};

/// The four battle skills.
class LocalActiveSkills : public LocalMembers<LocalActiveSkill> {
public:
    /// Only the quantum bomb starts open.
    void initialize();

    void add(eActiveSkill skillType);
    Ptr<LocalActiveSkill> findLocalActiveSkill(eActiveSkill skillType) const { return findMember(toInt(skillType)); }
    Ptr<LocalActiveSkillAbility> createAbility(eActiveSkill skillType, eActiveSkillAbility abilityType);
    void openAirStrike();
};

} // namespace orefall
