/*
 * Answers the requests about active skills: listing, upgrading, making bombs and using a skill in
 * battle. ActiveSkillRow gives prices, values and unlock conditions, while the saved abilities
 * hold level and lock; the helpers match the two by skill and ability type. Manufacture is kept on
 * a skill's OpenLock ability: one request starts the cooling time, one saves some of it, and one
 * completes it and adds a bomb. Each handler makes its checks before its first change to a skill
 * or the stock, so a refusal leaves those as they were.
 */
#include "server/handlers/ActiveSkillHandlers.h"

#include "data/Define.h"
#include "data/tables/ResearchTables.h"
#include "data/values/Economy.h"
#include "engine/core/Time.h"
#include "model/Battlefield.h"
#include "server/GameFirebaseHelper.h"

namespace orefall {

namespace {

using Abilities = std::vector<Ptr<LocalActiveSkillAbility>>;

Ptr<LocalActiveSkill> findSkill(eActiveSkill skillType)
{
    return GameLocalProtocol::getActiveSkills()->findLocalActiveSkill(skillType);
}

// Null for a missing skill as well as for a missing ability, so callers need a single test.
Ptr<LocalActiveSkillAbility> findAbility(eActiveSkill skillType, eActiveSkillAbility abilityType)
{
    const Ptr<LocalActiveSkill> skill = findSkill(skillType);
    return skill ? skill->findAbility(abilityType) : nullptr;
}

/// At the ability's present level.
float getAbilityValue(eActiveSkill skillType, eActiveSkillAbility abilityType)
{
    // The ability must exist, as the pointer is not tested here. The handlers below call
    // findManufacture first, which confirms both BuildTime and MaxCount.
    const auto ability = findAbility(skillType, abilityType);
    return getRow<ActiveSkillRow>(ability->activeSkillAbilityId)->getAbilityValue(ability->level);
}

/// The ability that keeps a skill's manufacture; none for a skill that makes no items.
Ptr<LocalActiveSkillAbility> findManufacture(eActiveSkill skillType)
{
    const bool makesItems =
        findAbility(skillType, eActiveSkillAbility::BuildTime) && findAbility(skillType, eActiveSkillAbility::MaxCount);
    return makesItems ? findAbility(skillType, eActiveSkillAbility::OpenLock) : nullptr;
}

Ptr<LocalItem> findBombs()
{
    return GameLocalProtocol::getItems()->find(Define::NUCLEAR_ITEM_ID);
}

std::int64_t getBombCount()
{
    const Ptr<LocalItem> bombs = findBombs();
    return bombs ? bombs->count() : 0;
}

void setBombCount(std::int64_t count)
{
    // Sets the total and does not add to it. With no bomb record yet the stock counts as 0, so
    // granting the whole count gives the same total.
    if (const Ptr<LocalItem> bombs = findBombs())
        bombs->setCount(count);
    else
        GameLocalProtocol::grantItem(Define::NUCLEAR_ITEM_ID, count);
}

/// Whether the ability that the row waits for is there and far enough, be it locked or not.
bool isEnoughUnlockActiveSkillAbility(const ActiveSkillRow& row)
{
    // Such rows wait for no other ability, so there is nothing to look up.
    if (row.m_unlockType == eActiveSkillUnlockType::UnLockContent)
        return true;
    const auto awaited = findAbility(row.m_activeSkillType, row.m_unlockAbility);
    // For UnLockActiveSkill it is enough that the awaited ability exists. For the other types its
    // level counts too: with m_unlockLevel 3, level 2 is not enough and level 3 is.
    return awaited
        && (row.m_unlockType == eActiveSkillUnlockType::UnLockActiveSkill || awaited->level >= row.m_unlockLevel);
}

void setUnlockActiveSkillAbility(const ActiveSkillRow& row, LocalActiveSkillAbility& ability)
{
    // The awaited ability must itself be open, so a lock passes down a chain of abilities. The
    // order of the two tests matters: the second lookup is used without a null test, which holds
    // only because the first has already found the ability. UnLockContent rows keep the lock they
    // have.
    if (row.m_unlockType != eActiveSkillUnlockType::UnLockContent)
        ability.isLock =
            !isEnoughUnlockActiveSkillAbility(row) || findAbility(row.m_activeSkillType, row.m_unlockAbility)->isLock;
}

/// For a row that is newer than the save. None when the ability is there already, or not due yet.
Ptr<LocalActiveSkillAbility> createAbilityIfDue(const ActiveSkillRow& row)
{
    if (findAbility(row.m_activeSkillType, row.m_activeSkillAbilityType) || !isEnoughUnlockActiveSkillAbility(row))
        return nullptr;
    return GameLocalProtocol::getActiveSkills()->createAbility(row.m_activeSkillType, row.m_activeSkillAbilityType);
}

/// Returns every ability that is open now, and those just created.
Abilities refreshUnlocks()
{
    Abilities unlocked;
    // One pass in table order. A row sees the awaited ability as it is at that moment: with its
    // new lock if its row came earlier, with its old one if it comes later.
    for (const auto& row : getRows<ActiveSkillRow>()) {
        if (const auto ability = findAbility(row->m_activeSkillType, row->m_activeSkillAbilityType)) {
            setUnlockActiveSkillAbility(*row, *ability);
            if (!ability->isLock)
                unlocked.push_back(ability);
        } else if (const auto created = createAbilityIfDue(*row)) {
            unlocked.push_back(created);
        }
    }
    return unlocked;
}

void openSkill(LocalActiveSkill& skill)
{
    skill.openActiveSkill();
    if (skill.skillType() == eActiveSkill::Nuclear)
        setBombCount(tables().getGameSettingValueInt(GameSettingRow::eType::DefaultNuclearBomb));
}

} // namespace

Res_GetActiveSkills LocalProtocolGetActiveSkills::answer(const Req_GetActiveSkills&)
{
    // Creating comes before reading, so that abilities added to the table after the save was made
    // are already in this answer. One created here can make a later row due in the same pass.
    for (const auto& row : getRows<ActiveSkillRow>())
        createAbilityIfDue(*row);

    Res_GetActiveSkills res;
    res.activeSkills = getActiveSkills();
    res.dna = getCurrency(eCurrency::DNA);
    res.item = findBombs();
    return res;
}

Res_GetActiveSkillItem LocalProtocolGetActiveSkillItem::answer(const Req_GetActiveSkillItem&)
{
    Res_GetActiveSkillItem res;
    res.nuclearBombCount = getBombCount();
    res.item = findBombs();
    return res;
}

Res_UpgradeActiveSkillAbility LocalProtocolUpgradeActiveSkillAbility::answer(const Req_UpgradeActiveSkillAbility& req)
{
    const auto row = tryGetRow<ActiveSkillRow>(req.activeSkillAilityId);
    if (!row)
        return refuse(eLocalProtocolError::FailedFindRow);
    const auto ability = findAbility(row->m_activeSkillType, row->m_activeSkillAbilityType);
    if (!ability || !isEnoughUnlockActiveSkillAbility(*row))
        return refuse(eLocalProtocolError::NotEnoughUnlockCondition);
    const Ptr<LocalActiveSkill> skill = findSkill(row->m_activeSkillType);
    // Buying OpenLock while the skill is locked opens the skill instead of raising the level, and
    // is therefore exempt from the maximum level. Once the skill is open, OpenLock is upgraded
    // like the others.
    const bool isOpening = row->m_activeSkillAbilityType == eActiveSkillAbility::OpenLock && skill->isLock();
    if (!isOpening && ability->isMaxLevel())
        return refuse(eLocalProtocolError::MaxUpgradeLevel);
    // This is the last check because it already spends. The price is that of the level to be
    // reached: an ability at level 2 pays for level 3.
    const auto dna =
        tryUseCurrency(eCurrency::DNA, Economy::calcUpgradeCurrency(row->m_initialUpgradeDNA, row->m_increaseUpgradeDNA,
                                                                    ability->level + 1));
    if (!dna)
        return refuse(eLocalProtocolError::NotEnoughDNA);

    if (isOpening)
        openSkill(*skill);
    else
        ability->upgrade();

    Res_UpgradeActiveSkillAbility res;
    // Both quests are told of every purchase. With |= the second call is made even if the first
    // has already returned true, which || would skip.
    res.isUpdateQuest |= checkQuest(eQuest::UnlockActiveSkill, row->m_id, 1);
    res.isUpdateQuest |= checkQuest(eQuest::UpgradeActiveSkill, row->m_id, ability->level);
    res.activeSkillAbility = ability;
    // Must follow the upgrade, since the new level or the opened skill may be what other abilities
    // wait for.
    res.unlockActiveSkillAbilities = refreshUnlocks();
    res.dna = dna;
    return res;
}

Res_ManufactureActiveSkillItem
LocalProtocolManufactureActiveSkillItem::answer(const Req_ManufactureActiveSkillItem& req)
{
    const auto manufacture = findManufacture(req.activeSkillType);
    if (!manufacture)
        return refuse(eLocalProtocolError::FailedFindRow);

    // The time comes from the present level of BuildTime, so a later upgrade does not change what
    // is set here.
    manufacture->setCoolTime(getAbilityValue(req.activeSkillType, eActiveSkillAbility::BuildTime));
    GameFirebaseHelper::logManufactureNuclearItemCount();

    Res_ManufactureActiveSkillItem res;
    res.ability = manufacture;
    res.coolTime = manufacture->coolTime;
    // Only reported; starting a manufacture takes no DNA.
    res.dna = getCurrency(eCurrency::DNA);
    return res;
}

Res_SaveManufacturingTime LocalProtocolSaveSkillItemManufacturingTime::answer(const Req_SaveManufacturingTime& req)
{
    const auto manufacture = findManufacture(req.activeSkillType);
    if (!manufacture)
        return refuse(eLocalProtocolError::FailedFindRow);

    // While no bomb is under way `coolTime` is a duration, which must not turn into a tick.
    if (manufacture->itemBuildStatus != eActiveSkillItemStatus::Available) {
        const int seconds = tables().getGameSettingValueInt(GameSettingRow::eType::AdMaufactureSaveCoolTime);
        // The setting is in seconds and the record counts in ticks, so a setting of 60 is passed
        // as 60 times ticksPerSecond.
        manufacture->saveCoolTime(seconds * Clock::ticksPerSecond);
    }
    GameFirebaseHelper::logReduceNuclearManufacturingTimeByAd();

    // This is a success even when nothing was under way; the answer then carries coolTime
    // unchanged.
    Res_SaveManufacturingTime res;
    res.ability = manufacture;
    res.coolTime = manufacture->coolTime;
    return res;
}

Res_AddActiveSkillItem LocalProtocolAddActiveSkillItem::answer(const Req_AddActiveSkillItem& req)
{
    const auto manufacture = findManufacture(req.skillType);
    if (!manufacture)
        return refuse(eLocalProtocolError::FailedFindRow);

    // The cast drops a fraction, so a build time of 90.5 is passed as 90.
    manufacture->completeCoolTime(
        static_cast<std::int64_t>(getAbilityValue(req.skillType, eActiveSkillAbility::BuildTime)));
    // Rewards may have taken the stock beyond the maximum; it stays there.
    if (getBombCount() < static_cast<std::int64_t>(getAbilityValue(req.skillType, eActiveSkillAbility::MaxCount)))
        setBombCount(getBombCount() + 1);

    // A full stock is no refusal. With a maximum of 3, a stock of 2 becomes 3, while 3 or 5 stays
    // as it is and the cooling time is completed all the same.
    Res_AddActiveSkillItem res;
    res.ability = manufacture;
    res.item = findBombs();
    res.dna = getCurrency(eCurrency::DNA);
    return res;
}

Res_OperateActiveSkills LocalProtocolOperateActiveSkill::answer(const Req_OperateActiveSkills& req)
{
    if (!findSkill(req.skillType))
        return refuse(eLocalProtocolError::FailedFindRow);
    const bool isNuclear = req.skillType == eActiveSkill::Nuclear;
    // Only Nuclear uses up items, so useValue is not looked at for other skills. Zero or less is
    // turned away before it can reach the stock.
    if (isNuclear && req.useValue <= 0)
        return refuse(eLocalProtocolError::NotEnoughCount);

    Battlefield& battlefield = Battlefield::current();
    // A battle whose stage id matches no wormhole skips this step.
    if (const auto stage = getWormHoleByStageId(battlefield.wormHoleStageId()))
        stage->updateActiveSkill(req.skillType);
    // For Nuclear the bombs are taken first, and the skill is staged only if that succeeded. Other
    // skills skip the stock and are staged directly.
    if (!isNuclear || getItems()->use(Define::NUCLEAR_ITEM_ID, req.useValue))
        battlefield.stageActiveSkill(req.skillType, req.target);

    Res_OperateActiveSkills res;
    // Read after the use, so the caller gets the remaining number, whichever skill was used.
    res.nuclearBombCount = getBombCount();
    return res;
}

} // namespace orefall
