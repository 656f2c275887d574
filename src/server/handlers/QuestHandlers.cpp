/*
 * Answers requests about purification and the quest chain, and gathers the colony's data for one
 * combined answer. Firing the cannon moves purification forward by one step and reports the new
 * percentage to the quest; the reward of a step is claimed separately. Claiming a quest reward
 * grants the item and then turns the same quest object into the next quest, or ends the chain. The
 * next quest starts with a value computed from the saved state, so earlier progress counts.
 */
#include "server/handlers/QuestHandlers.h"

#include "data/tables/ColonyTables.h"
#include "data/tables/QuestTables.h"
#include "data/tables/ResearchTables.h"
#include "server/GameFirebaseHelper.h"

namespace orefall {

namespace {

// Lets a lookup that found nothing count as level 0, so the quest cases below need no null test of
// their own.
template <class Levelled>
int levelOf(const Ptr<Levelled>& levelled)
{
    return levelled ? levelled->level() : 0;
}

/// Over all planets, of one kind or of any; 0 without such a turret.
int getTurretMaxLevel(std::optional<int> turretId)
{
    int level = 0;
    // Keeps the highest level seen so far while it visits the planets. Without a turretId it asks
    // each planet for its best turret of any kind.
    GameLocalProtocol::forEachAllNormalPlanet([&](const Ptr<LocalNormalPlanet>& planet) {
        const Ptr<LocalTurrets>& turrets = planet->turrets();
        level =
            std::max(level, turretId ? turrets->getSpecificTurretMaxLevel(*turretId) : turrets->getTurretMaxLevel());
    });
    return level;
}

// Goes from the id to its table row, from the row's skill type to the player's skill, and from
// there to the ability. A miss on the way gives null, which callers must test.
Ptr<LocalActiveSkillAbility> findActiveSkillAbility(int activeSkillId)
{
    const auto row = tryGetRow<ActiveSkillRow>(activeSkillId);
    const auto skill =
        row ? GameLocalProtocol::getActiveSkills()->findLocalActiveSkill(row->m_activeSkillType) : nullptr;
    return skill ? skill->findAbility(row->m_activeSkillAbilityType) : nullptr;
}

} // namespace

Res_GetPurification LocalProtocolGetPurification::answer(const Req_GetPurification& req)
{
    Res_GetPurification res;
    // The resolved id is put in the response, so a caller that left the colony open learns which
    // one was used.
    res.colonyId = orPlayingColonyId(req.colonyId);
    res.purification = getPurification(res.colonyId);
    return res;
}

Res_FirePurificationCannon LocalProtocolFirePurificationCannon::answer(const Req_FirePurificationCannon& req)
{
    const int colonyId = orPlayingColonyId(req.colonyId);
    const Ptr<LocalPurification> purification = getPurification(colonyId);
    if (!purification)
        return refuse(eLocalProtocolError::FailedFindColony);
    const auto& steps = getTable<PurificationTable>();
    // Looks up the step that the collected mineral has reached, while firedStep is the last one
    // fired. The cannon may fire only while the first is ahead of the second.
    const auto reached = steps.findRow(colonyId, purification->purificationMineral());
    const int firedStep = purification->firePurificationStep();
    if (purification->isLastPurificationStep() || !reached || reached->m_purificationStep <= firedStep)
        return refuse(eLocalProtocolError::FailedFirePurificationCannon);

    // One call fires one step, even when more are reached. With step 2 fired and step 4 reached,
    // this call fires 3, the next fires 4, and a third is refused because 4 <= 4.
    purification->setFirePurificationStep(firedStep + 1);
    // Needs a row for firedStep + 1. The check above shows only that some higher step exists, so
    // the table's steps must be numbered without gaps.
    purification->setLastPurificationStep(steps.findRow(colonyId, firedStep + 1)->m_isLastStep);

    Res_FirePurificationCannon res;
    // Must follow the two setters, so that the percentage reported to the quest includes this
    // shot.
    res.isUpdateQuest = checkQuest(eQuest::Purification, colonyId, purification->getFirePurificationPercent(colonyId));
    res.colonyId = colonyId;
    res.oldFirePurificationStep = firedStep;
    res.curFirePurificationStep = firedStep + 1;
    return res;
}

Res_ClaimPurificationReward LocalProtocolClaimPurificationReward::answer(const Req_ClaimPurificationReward& req)
{
    const int colonyId = getPlayingColonyId();
    const Ptr<LocalPurification> purification = getPurification(colonyId);
    if (!purification)
        return refuse(eLocalProtocolError::FailedFindColony);
    if (purification->isReceivedReward(req.purificationStep))
        return refuse(eLocalProtocolError::AlreadyGetReward);
    // A step that does not exist would count towards "all rewards taken".
    if (!getTable<PurificationTable>().findRow(colonyId, req.purificationStep))
        return refuse(eLocalProtocolError::FailedFindRow);
    // The last check before anything changes: a refusal up to here leaves both the items and the
    // list of claimed steps untouched.
    if (const auto error = checkGrant(req.rewardItemId, req.rewardItemCount))
        return refuse(*error);

    Res_ClaimPurificationReward res;
    res.addItemResult = grantItem(req.rewardItemId, req.rewardItemCount, req.isDouble);
    // This record makes a second claim of the same step fail at isReceivedReward above.
    purification->addReceivedRewardStep(req.purificationStep);
    GameFirebaseHelper::logGetPurificationReward(colonyId, req.purificationStep);
    if (req.isDouble)
        GameFirebaseHelper::logGetPurificationDoubleReward();
    return res;
}

Res_GetTotalGameData LocalProtocolGetTotalGameData::answer(const Req_GetTotalGameData&)
{
    const int colonyId = getPlayingColonyId();
    Res_GetTotalGameData res;
    res.colony = getColony(colonyId);
    res.purification = getPurification(colonyId);
    res.normalPlanets = getNormalPlanets(colonyId);
    res.explores = getExploreData()->explores();
    res.invasion = getInvasion();
    return res;
}

Res_GetQuest LocalProtocolGetQuest::answer(const Req_GetQuest&)
{
    Res_GetQuest res;
    res.quest = getQuest();
    return res;
}

Res_GetQuestPanelStatus LocalProtocolGetQuestPanelOpenStatus::answer(const Req_GetQuestPanelStatus&)
{
    Res_GetQuestPanelStatus res;
    res.isQuestPannelOpen = getGameData()->isQuestPannelOpen();
    return res;
}

Res_SetQuestPanelStatus LocalProtocolSetQuestPanelOpenStatus::answer(const Req_SetQuestPanelStatus& req)
{
    getGameData()->setQuestPannelOpen(req.isQuestPannelOpen);
    return {};
}

Res_ReceiveQuestReward LocalProtocolReceiveQuestReward::answer(const Req_ReceiveQuestReward&)
{
    const Ptr<LocalQuest> quest = getQuest();
    if (!quest->isClear())
        return refuse(eLocalProtocolError::QuestWasNotCleared);
    // A quest id without a row has no reward to give, so it is refused even though the quest
    // counts as clear.
    const auto row = tryGetRow<QuestRow>(quest->questId());
    if (!row)
        return refuse(eLocalProtocolError::NoMoreRewardToReceived);

    Res_ReceiveQuestReward res;
    // The response points to the same quest object that is changed below, so the caller sees the
    // next quest, or the ended chain, and not the one just rewarded.
    res.quest = quest;
    res.result = grantItem(row->m_rewardId, BigMoney::toValue(row->m_rewardValue));
    // A next id without a row marks the end of the chain. The reward is taken from the old row,
    // which stays valid while the quest object is overwritten.
    if (const auto next = tryGetRow<QuestRow>(row->m_nextId)) {
        const auto typeRow = getRow<QuestTypeRow>(next->m_questTypeId);
        quest->initialize(next, typeRow, getQuestCurrentValue(typeRow->m_type, next->m_typeArg));
    } else {
        quest->setEndAllQuiest();
    }
    return res;
}

// The meaning of typeArg depends on the quest type: it can be a hub, colony, turret, skill or
// stage id, and some types ignore it. Yes-or-no quests return a bool as 1 or 0, the others a level
// or a percentage. A target that is not found gives 0.
int LocalProtocolReceiveQuestReward::getQuestCurrentValue(eQuest questType, int typeArg)
{
    switch (questType) {
    case eQuest::BuildDock: {
        const auto hub = findTransportHub(typeArg);
        return hub && hub->isBuilded();
    }
    case eQuest::Occupation: {
        // A hub lost again reports its retaking to the quest, but the repair that follows reports to none.
        const auto hub = findTransportHub(typeArg);
        return hub && (hub->isOccupied() || hub->status() == eTransportHubStatus::Repair);
    }
    case eQuest::UpgradeTransportShip: {
        const auto hub = findTransportHub(typeArg);
        return hub ? hub->dock()->level() : 0;
    }
    case eQuest::UpgradeShaft: return levelOf(getStation(typeArg));
    // The cargo ship's level is the level of the object that getCannon returns.
    case eQuest::UpgradeCargoShip: return levelOf(getCannon(typeArg));
    case eQuest::UpgradeStorageFacility: return levelOf(getNormalPlanetByTransportHubId(typeArg));
    case eQuest::Purification: {
        const auto purification = getPurification(typeArg);
        // The same percentage that firing the cannon reports to checkQuest, so the start value and
        // later updates share one scale.
        return purification ? purification->getFirePurificationPercent(typeArg) : 0;
    }
    // Owning a turret is read from its level: a highest level of 0 means there is none, so a level
    // of 7 becomes 1 here, while the upgrade cases below return the 7 itself.
    case eQuest::BuyTurret: return getTurretMaxLevel(std::nullopt) > 0;
    case eQuest::BuySpecificTurret: return getTurretMaxLevel(typeArg) > 0;
    case eQuest::UpgradeTurret: return getTurretMaxLevel(std::nullopt);
    case eQuest::UpgradeSpecificTurret: return getTurretMaxLevel(typeArg);
    case eQuest::UnlockLaboratorySkill: return levelOf(getLaboratory()->findMember(typeArg)) > 0;
    case eQuest::UpgradeLaboratorySkill: return levelOf(getLaboratory()->findMember(typeArg));
    case eQuest::UnlockActiveSkill: {
        const auto ability = findActiveSkillAbility(typeArg);
        // An ability that exists but is still locked counts as 0.
        return ability && !ability->isLock;
    }
    case eQuest::UpgradeActiveSkill: {
        const auto ability = findActiveSkillAbility(typeArg);
        return ability ? ability->level : 0;
    }
    case eQuest::ClearWormHole: {
        const auto stage = getWormHoleByStageId(typeArg);
        return stage && stage->isClearDungeon();
    }
    case eQuest::UpgradeMercenary: {
        // A level reached before the quest began counts, as the level of each later level-up does.
        int highest = 0;
        for (const auto& mercenary : getBarracks()->getAllMercenaries())
            highest = std::max(highest, mercenary->level());
        return highest;
    }
    // A type not listed above starts at 0, whatever the player did before.
    default: return 0;
    }
}

Res_HideQuestClearNotification LocalProtocolHideQuestClearNotification::answer(const Req_HideQuestClearNotification&)
{
    getQuest()->hideClearNotification();
    return {};
}

} // namespace orefall
