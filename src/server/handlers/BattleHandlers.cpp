/*
 * Settles the end of a battle in two steps, first the outcome and later the pay. A won occupation,
 * defense or worm hole updates the game records and leaves an unclaimed victory in the game data;
 * the reward handler takes that record out again and only then grants items. Handlers look up what
 * the request names and refuse before they change anything, and a ticket is spent as the last
 * check. Rewards for offline defenses take a separate path that works from a list of hubs.
 */
#include "server/handlers/BattleHandlers.h"

#include "data/tables/BattleTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/UnitTables.h"
#include "model/Battlefield.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/GameFirebaseHelper.h"

namespace orefall {

namespace {

using Rules = GameLocalProtocol;

// Spends one clearing ticket and tells whether there was one to spend. Callers make this their
// last check, because a refusal after it would cost the player the ticket.
bool tryUseClearingTicket()
{
    return bool(
        recordOf<LocalItemData>()->items().use(LocalItem::Type{toInt(eItem::Ticket), toInt(eTicket::Clearing)}, 1));
}

/// Of the mercenaries, only the dead.
void restoreAllies(const LocalTransportHub& hub)
{
    const Ptr<LocalNormalPlanet> planet = Rules::getNormalPlanetByTransportHubId(hub.id());
    planet->storageFacility()->recovery();
    planet->miners()->setAllRecovery();
    planet->turrets()->setAllRecovery();
    planet->drones()->setAllRecovery();
    hub.dock()->transportShips()->recovery();
    for (const Uuid uuid : DeployedMercenaryHelper::e_uuids()) {
        if (const Ptr<LocalMercenary> mercenary = Rules::getMercenary(uuid); mercenary && mercenary->isDead())
            mercenary->recovery();
    }
}

// Turns a hub won for the first time into a supplying one and opens the stage's worm hole and the
// next hub. The caller has already checked that stageId has a row in WormHoleTable.
void completeFirstOccupation(const Ptr<LocalTransportHub>& hub, int stageId)
{
    const auto hubRow = getRow<TransportHubRow>(hub->id());
    hub->setStatus(eTransportHubStatus::MineralSupply);
    Rules::getNormalPlanetByTransportHubId(hub->id())->setFirstOccupyNormalPlanetMiningStatus();

    const Ptr<LocalStation> station = Rules::getStation(hubRow->m_colonyId);
    station->shaft()->setDockCount(Rules::getTransportHubs(hubRow->m_colonyId)->memberCount());
    station->updateLastAbilities(hubRow->m_colonyId, station->level(), Rules::getLaboratory());

    Rules::openWormHole(stageId);
    if (const Ptr<LocalTransportHub> next = Rules::findTransportHub(hubRow->m_nextId))
        next->openTransportHub();
    restoreAllies(*hub);
}

void grant(const std::vector<IdCount>& rewards, bool isDouble, LocalAddItemResult& result)
{
    for (const IdCount& reward : rewards)
        Rules::addItem(reward.id, BigInteger(reward.count), isDouble, result);
}

void grantOccupationRewards(int transportHubId, bool isDouble, LocalAddItemResult& result)
{
    grant(BattleLocalProtocol::getOccupationRewards(transportHubId), isDouble, result);
    if (isDouble)
        GameFirebaseHelper::logGetOccupyDoubleReward();
}

int getDefenseLevel(int transportHubId)
{
    return Rules::getNormalPlanetByTransportHubId(transportHubId)->getDefenseLevel(getTable<DefenseTable>().rowCount());
}

/// At the level that the defense was fought at, which its alarm and window named; without one, at the planet's level.
void grantDefenseRewards(int transportHubId, int level, bool isDouble, LocalAddItemResult& result)
{
    const auto& table = getTable<DefenseTable>();
    if (level <= 0)
        level = getDefenseLevel(transportHubId);
    // Levels past the end of the table pay as its last one: with 20 rows, level 25 is looked up as
    // 20, while level 7 stays 7.
    grant(table.findRowByLevels(std::min(level, table.rowCount()))->m_defenseVictoryRewardItems, isDouble, result);
    if (isDouble)
        GameFirebaseHelper::logGetDefenseDoubleReward();
}

// Pays the stage's clear rewards, then gems for its missions. The stage is used without a null
// check, so the caller verifies it first.
void grantWormHoleRewards(int stageId, bool isDouble, LocalAddItemResult& result)
{
    for (const IdCount& reward : getTable<WormHoleRewardTable>().getRowByStageId(stageId)->m_clearRewardItems)
        Rules::addItemByWormHole(reward.id, reward.count, isDouble, result);

    const Ptr<LocalWormHole> stage = Rules::getWormHoleByStageId(stageId);
    // The count is read before setMissionRewradGet marks these rewards as taken. Three missions at
    // 5 gems each ask for 15 gems; with a count of 0 the gem step is skipped.
    if (const int missionCount = stage->getClearMisssionsRewardCount(); missionCount > 0) {
        stage->setMissionRewradGet();
        const int gems = missionCount * getRow<WormHoleSettingRow>(1)->m_getGemCountPerMission;
        Rules::addItemByWormHole(Define::GEM_ITEM_ID, gems, isDouble, result);
    }
    if (isDouble)
        GameFirebaseHelper::logGetWormHoleDoubleReward();
}

} // namespace

// Handles a won occupation along one of two paths: a reoccupied hub goes to Repair, while a first
// occupation starts supplying at once. No items are granted here; LocalProtocolGetBattleRewardItem
// pays the kept victory later.
Res_SuccessOccupy LocalProtocolSuccessOccupy::answer(const Req_SuccessOccupy& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);
    const bool isReoccupation = hub->isReoccupationBattle();
    // Only a first occupation uses the stage, to open its worm hole, so the stageId of a
    // reoccupation is not checked.
    if (!isReoccupation && !getTable<WormHoleTable>().existRow(req.stageId))
        return refuse(eLocalProtocolError::FailedFindRow);
    if (req.isClearing && !tryUseClearingTicket())
        return refuse(eLocalProtocolError::NotEnoughItem);

    // Must run before the branch below, which overwrites the status tested here.
    if (hub->status() == eTransportHubStatus::FirstOccupationBattle)
        GameFirebaseHelper::logFirstSuccessOccupy(hub->normalPlanetId());
    getDefenseBattleResults()->deleteFailResultBuyTransportHubId(hub->id());
    if (isReoccupation) {
        hub->setStatus(eTransportHubStatus::Repair);
        getNormalPlanetByTransportHubId(hub->id())->setNeedRestore();
    } else {
        completeFirstOccupation(hub, req.stageId);
    }

    getGameData()->keepVictory({eNormalPlanetMode::Occupation, hub->id()});

    Res_SuccessOccupy res;
    res.isUpdateQuest = checkQuest(eQuest::Occupation, hub->id(), 1) || checkQuest(eQuest::VictoryOccupation, 0, 1);
    res.isReoccupation = isReoccupation;
    return res;
}

// Sends the hub back to the ready state that matches its battle, so it can be attacked again. In
// any other state the hub keeps its status and an error is logged, yet the request still succeeds.
Res_FailedOccupy LocalProtocolFailedOccupy::answer(const Req_FailedOccupy& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    getNormalPlanetByTransportHubId(hub->id())->addOccupyFailedCnt(getBarracks());
    GameFirebaseHelper::logFailedOccupy(hub->normalPlanetId());
    if (hub->status() == eTransportHubStatus::ReoccupationBattle)
        hub->setStatus(eTransportHubStatus::ReadyForReoccupation);
    else if (hub->status() == eTransportHubStatus::FirstOccupationBattle)
        hub->setStatus(eTransportHubStatus::ReadyForFirstOccupation);
    else
        Logx::error("Failed setTransportHubStats after failed occupy, {0}", enumName(hub->status()));
    getBarracks()->checkEnableSynthesisCount();
    return {};
}

// Ends a defense that was fought and won. The victory is kept together with its level, so a later
// claim pays by that level and not by the planet's level at that time.
Res_SuccessDefense LocalProtocolSuccessDefense::answer(const Req_SuccessDefense& req)
{
    if (!findTransportHub(req.transportHubId))
        return refuse(eLocalProtocolError::FailedFindTransportHub);
    if (req.isClearing && !tryUseClearingTicket())
        return refuse(eLocalProtocolError::NotEnoughItem);

    // Taken before setDefenseVictory adds to the planet's success count, so the level kept is the
    // one from before this win.
    const int level = getDefenseLevel(req.transportHubId);
    setDefenseVictory(req.transportHubId);
    clearInvasion();
    getGameData()->keepVictory({eNormalPlanetMode::Defense, req.transportHubId, level});

    Res_SuccessDefense res;
    res.isUpdateQuest = checkQuest(eQuest::VictoryDefense, 0, 1);
    return res;
}

// Unlike a defeat decided by simulateDefense, a fought one also sets the hub's transport ships
// dead.
Res_FailedDefense LocalProtocolFailedDefense::answer(const Req_FailedDefense& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    hub->dock()->transportShips()->setEntityDead();
    setDefenseDefeat(hub->id());
    // A result is made from the invasion, so there is none without one.
    if (getInvadedTransportHub() == hub)
        getDefenseBattleResults()->addResult(getInvasion(), false);
    clearInvasion();
    getBarracks()->checkEnableSynthesisCount();
    return {};
}

// The entry ticket is charged here, on winning; the handler for a failed worm hole takes none.
Res_ClearWormHole LocalProtocolClearWormHole::answer(const Req_ClearWormHole& req)
{
    const Ptr<LocalWormHole> stage = getWormHoleByStageId(req.stageId);
    if (!stage)
        return refuse(eLocalProtocolError::FailedFindRow);
    Ptr<LocalItem> ticket;
    if (!recordOf<LocalItemData>()->items().tryUse(Define::STAGE_WORMHOLE_TICEKT, stage->enterTicketCount(), ticket))
        return refuse(eLocalProtocolError::NotEnoughItem);

    // The battle time is cut to a whole number, so 83.9 is recorded as 83. It has to be read
    // before the reset on the next line.
    getWormHoleData()->updateDungeonClear(req.stageId, static_cast<int>(Battlefield::current().getBattleTime()));
    Battlefield::current().ResetBattleTime();
    GameFirebaseHelper::logSuccessStageDungeon(req.stageId);
    getGameData()->keepVictory({eNormalPlanetMode::WormHole, req.stageId});

    Res_ClearWormHole res;
    res.isUpdateQuest = checkQuest(eQuest::ClearWormHole, req.stageId, 1);
    res.wormHole = stage;
    res.ticket = ticket;
    res.stageId = req.stageId;
    return res;
}

Res_FailedWormHole LocalProtocolFailedWormHole::answer(const Req_FailedWormHole& req)
{
    const Ptr<LocalWormHole> stage = getWormHoleByStageId(req.stageId);
    if (!stage)
        return refuse(eLocalProtocolError::FailedFindRow);

    getWormHoleData()->updateDungeonFailed(req.stageId);
    Battlefield::current().ResetBattleTime();
    GameFirebaseHelper::logFailedStageDungeon(req.stageId);

    Res_FailedWormHole res;
    res.wormHole = stage;
    return res;
}

// Answers with an empty result, not a refusal, when there is nothing to pay. A lost battle or a
// victory already claimed is turned into Mining, for which no grant runs. The isShowAd flag asks
// for double rewards.
Res_GetBattleRewardItem LocalProtocolGetBattleRewardItem::answer(const Req_GetBattleRewardItem& req)
{
    using enum eNormalPlanetMode;
    eNormalPlanetMode won = req.isVictory ? req.normalPlanetMode : Mining;
    // These lookups come before takeVictory, so a refused claim leaves the recorded victory in
    // place for another try.
    if ((won == Occupation || won == Defense) && !findTransportHub(req.transportHubId))
        return refuse(eLocalProtocolError::FailedFindTransportHub);
    if (won == WormHole && !getWormHoleByStageId(req.stageId))
        return refuse(eLocalProtocolError::FailedFindRow);
    // Only a recorded victory pays, and only once: a second claim gets nothing.
    std::optional<UnclaimedVictory> victory;
    if (won != Mining)
        victory = getGameData()->takeVictory({won, won == WormHole ? req.stageId : req.transportHubId});
    if (!victory)
        won = Mining;

    Res_GetBattleRewardItem res;
    res.addItemResult = makePtr<LocalAddItemResult>();
    if (won == Occupation)
        grantOccupationRewards(req.transportHubId, req.isShowAd, *res.addItemResult);
    else if (won == Defense)
        grantDefenseRewards(req.transportHubId, victory->level, req.isShowAd, *res.addItemResult);
    else if (won == WormHole)
        grantWormHoleRewards(req.stageId, req.isShowAd, *res.addItemResult);
    return res;
}

Res_GetUnclaimedVictories LocalProtocolGetUnclaimedVictories::answer(const Req_GetUnclaimedVictories&)
{
    Res_GetUnclaimedVictories res;
    res.victories = getGameData()->unclaimedVictories();
    return res;
}

Res_GetOfflineBattleRewardItem
LocalProtocolGetOfflineBattleRewardItem::answer(const Req_GetOfflineBattleRewardItem& req)
{
    // All ids are checked before the first grant, so one unknown hub refuses the whole list
    // instead of leaving it half paid.
    if (std::ranges::any_of(req.victoryTrnasportHubIds, [](int hubId) { return !findTransportHub(hubId); }))
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    Res_GetOfflineBattleRewardItem res;
    res.addItemResult = makePtr<LocalAddItemResult>();
    for (const int hubId : req.victoryTrnasportHubIds) {
        // Level 0 stands for no recorded level, which makes grantDefenseRewards use the planet's
        // present one.
        grantDefenseRewards(hubId, 0, false, *res.addItemResult);
        getNormalPlanetByTransportHubId(hubId)->setEndGetVictoryReward();
    }
    return res;
}

// Collects the rows of all spawning regions first and adds them to the catalog afterwards. One
// missing row refuses the request before anything is added, so the catalog is never partly
// updated.
Res_SetAlienCatalogs LocalProtocolUpdateAlienCatalog::answer(const Req_SetAlienCatalogs& req)
{
    if (!req.alienSpawnDatas)
        return refuse(eLocalProtocolError::FailedFindRow);
    std::vector<Ptr<const AlienCustomRow>> aliens;
    for (const AlienSpawnDatas::Data& region : req.alienSpawnDatas->datas) {
        if (!region.isSpawn)
            continue;
        // The boss row is needed only when the region has bosses, the normal row in each spawning
        // region. A region with 2 bosses gives two rows, not three.
        if (region.bossAlienCount > 0)
            aliens.push_back(tryGetRow<AlienCustomRow>(region.bossAlienCustomId));
        aliens.push_back(tryGetRow<AlienCustomRow>(region.normalAlienCustomId));
    }
    if (std::ranges::any_of(aliens, [](const auto& alien) { return !alien; }))
        return refuse(eLocalProtocolError::FailedFindRow);

    for (const auto& alien : aliens)
        recordOf<LocalCatalogData>()->alienCatalogs()->add(alien->m_alienId, eGrade::None, eCatalog::Alien);
    return {};
}

} // namespace orefall
