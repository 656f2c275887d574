/*
 * Runs the battle skills: their locks, ability levels and the making of bombs. The collection
 * creates one skill per type, each skill creates its abilities from the table, and the first skill
 * is opened once all exist. Manufacture moves an ability from Available to Building to Complete
 * and back to Available, and coolTime changes its meaning on the way, from a duration in seconds
 * to an end tick. Read it together with the status for that reason.
 */
#include "model/research/ActiveSkills.h"

#include "data/tables/ResearchTables.h"
#include "framework/time/TimeHelper.h"
#include "model/records/ProgressRecords.h"

namespace orefall {

void LocalActiveSkillAbility::describe(Fields& fields)
{
    fields("activeSkillAbilityId", activeSkillAbilityId)("activeSkillType", activeSkillType);
    fields("activeSkillAbilityType", activeSkillAbilityType)("level", level)("showAdCount", showAdCount);
    fields("isLock", isLock)("maxLevel", maxLevel)("coolTime", coolTime)("itemBuildStatus", itemBuildStatus);
}

// The lock is not touched, so a new ability stays locked until setUnlock.
void LocalActiveSkillAbility::initialize(const ActiveSkillRow& row)
{
    activeSkillAbilityId = row.m_id;
    activeSkillType = row.m_activeSkillType;
    activeSkillAbilityType = row.m_activeSkillAbilityType;
    level = 1;
    maxLevel = row.m_maxLevel;
    itemBuildStatus = eActiveSkillItemStatus::Available;
    // Needs the types set above. Passing 0 takes the build time from the table, and the call does
    // nothing for abilities other than OpenLock.
    if (activeSkillType == eActiveSkill::Nuclear)
        setManufacture(0);
}

void LocalActiveSkillAbility::upgrade()
{
    // Stops at the maximum: level 4 of 5 becomes 5, and 5 stays 5.
    level = std::min(level + 1, maxLevel);
}

void LocalActiveSkillAbility::checkEnoughUnlockActiveSkillAbility(const Ptr<const ActiveSkillRow>& row)
{
    if (!isLock)
        return;
    const auto skill = recordOf<LocalActiveSkillData>()->activeSkills()->findLocalActiveSkill(row->m_activeSkillType);
    const auto awaited = skill->findAbility(row->m_unlockAbility);
    // A locked ability never unlocks another, whatever its level.
    if (!awaited || awaited->isLock)
        return;
    // One unlock type is content with the awaited ability being open, the other also wants a
    // level: with 3 required, level 2 keeps the lock and level 3 lifts it. Any other type leaves
    // it locked.
    if (row->m_unlockType == eActiveSkillUnlockType::UnLockActiveSkill
        || (row->m_unlockType == eActiveSkillUnlockType::ActiveSkillAbilityLevelUp
            && awaited->level >= row->m_unlockLevel))
        setUnlock();
}

void LocalActiveSkillAbility::setManufacture(float seconds)
{
    if (!isOpenLock())
        return;
    if (seconds == 0)
        seconds = getTable<ActiveSkillTable>().findAbilityRow(activeSkillType, eActiveSkillAbility::BuildTime)->m_value;
    // Still a duration, with the fraction dropped: 90.5 is kept as 90.
    coolTime = static_cast<std::int64_t>(seconds);
}

void LocalActiveSkillAbility::setCoolTime(float seconds)
{
    if (!isOpenLock())
        return;
    // From here on the field is an end tick, so the status has to change along with it.
    coolTime = TimeHelper::getCoolTime(seconds);
    itemBuildStatus = eActiveSkillItemStatus::Building;
}

void LocalActiveSkillAbility::saveCoolTime(std::int64_t savedTicks)
{
    if (!isOpenLock())
        return;
    // Blocks a second advert for this bomb, until completeCoolTime clears the flag.
    showAdCount = true;
    // With the end at 1000 and now at 900, saving 60 gives 940, while saving 300 gives 900 and the
    // bomb is due at once.
    coolTime = std::max(coolTime - savedTicks, Clock::now());
}

void LocalActiveSkillAbility::endCoolTime()
{
    // Other states are left alone, so a repeated call does no harm to a bomb already complete or
    // collected.
    if (isOpenLock() && itemBuildStatus == eActiveSkillItemStatus::Building)
        itemBuildStatus = eActiveSkillItemStatus::Complete;
}

void LocalActiveSkillAbility::completeCoolTime(std::int64_t seconds)
{
    showAdCount = false;
    // Back to a duration, to match the status Available.
    coolTime = seconds;
    itemBuildStatus = eActiveSkillItemStatus::Available;
}

bool LocalActiveSkillAbility::isManufactureCoolTime() const
{
    return itemBuildStatus == eActiveSkillItemStatus::Building && TimeHelper::isCoolTime(coolTime);
}

bool LocalActiveSkillAbility::isCompleteManufacturing() const
{
    // Also true while the status is still Building but the time has run out, so it does not depend
    // on endCoolTime having been called.
    return itemBuildStatus != eActiveSkillItemStatus::Available && !isManufactureCoolTime();
}

void LocalActiveSkill::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_isLock", m_isLock)("m_skillType", m_skillType)("m_activeSkillAbilities", m_activeSkillAbilities);
    fields("m_soundEffect", m_soundEffect);
}

void LocalActiveSkill::initialize(eActiveSkill skillType)
{
    // The type serves as member id, which is what findLocalActiveSkill searches by.
    LocalMember::initialize(toInt(skillType));
    m_skillType = skillType;
    initActiveSkillAbilities();
}

void LocalActiveSkill::initActiveSkillAbilities()
{
    for (const auto& row : getTable<ActiveSkillTable>().findAbilityRows(m_skillType))
        createAbility(row->m_activeSkillAbilityType);
}

void LocalActiveSkill::openActiveSkill()
{
    // There are two locks, the skill's own and that of its OpenLock ability; both are lifted
    // together here.
    m_isLock = false;
    if (const auto openLock = findAbility(eActiveSkillAbility::OpenLock))
        openLock->setUnlock();
}

Ptr<LocalActiveSkillAbility> LocalActiveSkill::findAbility(eActiveSkillAbility abilityType) const
{
    return findFirst(m_activeSkillAbilities,
                     [=](const auto& ability) { return ability->activeSkillAbilityType == abilityType; });
}

int LocalActiveSkill::getdAbilityLevel(eActiveSkillAbility abilityType) const
{
    const auto ability = findAbility(abilityType);
    return ability ? ability->level : 0;
}

Ptr<LocalActiveSkillAbility> LocalActiveSkill::createAbility(eActiveSkillAbility abilityType)
{
    // The table must have a row for this skill and ability, as the result is used untested. An
    // ability already present is not looked for, so callers check first.
    const auto row = getTable<ActiveSkillTable>().findAbilityRow(m_skillType, abilityType);
    return m_activeSkillAbilities.emplace_back(makeMember<LocalActiveSkillAbility>(*row));
}

void LocalActiveSkill::upgrade(eActiveSkillAbility abilityType)
{
    // A missing ability is created at level 1 and then raised, so it ends at level 2 if its
    // maximum allows.
    const auto ability = findAbility(abilityType);
    (ability ? ability : createAbility(abilityType))->upgrade();
}

void LocalActiveSkills::initialize()
{
    for (const eActiveSkill skillType : enumValues<eActiveSkill>()) {
        if (skillType != eActiveSkill::None)
            add(skillType);
    }
    // Has to follow the loop, because it looks up a skill that the loop adds.
    openAirStrike();
}

void LocalActiveSkills::add(eActiveSkill skillType)
{
    addMember(makeMember<LocalActiveSkill>(skillType));
}

Ptr<LocalActiveSkillAbility> LocalActiveSkills::createAbility(eActiveSkill skillType, eActiveSkillAbility abilityType)
{
    return findLocalActiveSkill(skillType)->createAbility(abilityType);
}

void LocalActiveSkills::openAirStrike()
{
    findLocalActiveSkill(eActiveSkill::QuantumBomb)->openActiveSkill();
}

} // namespace orefall
