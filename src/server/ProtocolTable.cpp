/*
 * Registers the handler class of each request the game adds to its records, and with it whether
 * the records are saved once the handler has answered. The template argument picks the handler and
 * the flag picks the saving; the handlers themselves know nothing of the flag. All changes go to
 * the same records in memory, so a saving request also writes what earlier noSave requests left
 * there. Choose saves for a new row when losing the change in a kill would matter, and noSave for
 * plain reads and for changes that can wait.
 */
#include "server/LocalGameServer.h"
#include "server/handlers/ActiveSkillHandlers.h"
#include "server/handlers/BattleHandlers.h"
#include "server/handlers/CannonHandlers.h"
#include "server/handlers/ColonyHandlers.h"
#include "server/handlers/CurrencyHandlers.h"
#include "server/handlers/DefenseResultHandlers.h"
#include "server/handlers/DockHandlers.h"
#include "server/handlers/ExploreHandlers.h"
#include "server/handlers/IncomeHandlers.h"
#include "server/handlers/InvasionHandlers.h"
#include "server/handlers/LaboratoryHandlers.h"
#include "server/handlers/LoginHandlers.h"
#include "server/handlers/MercenaryHandlers.h"
#include "server/handlers/PlanetHandlers.h"
#include "server/handlers/PlayerHandlers.h"
#include "server/handlers/QuestHandlers.h"
#include "server/handlers/RepairHandlers.h"
#include "server/handlers/ShaftHandlers.h"
#include "server/handlers/ShopHandlers.h"
#include "server/handlers/UpgradeHandlers.h"

namespace orefall {

void LocalGameServer::initProtocols()
{
    // What a handler changes without saving is written at the next save.
    constexpr bool saves = true;
    // These two names stand in for a bare true or false, so that each row below shows its choice.
    // The wrong one still compiles and shows up only after a restart.
    constexpr bool noSave = false;

    // This override hides the base's table, so the base has to be called for its own handlers to
    // be registered too.
    GameRecords::initProtocols();

    // Colonies
    addProtocol<LocalProtocolEnterColony>(saves);
    addProtocol<LocalProtocolMoveNextColony>(saves);
    // The remaining rows of this group are noSave, so the colony can be asked for as often as a
    // scene likes without a write each time.
    addProtocol<LocalProtocolGetPlayingColony>(noSave);
    addProtocol<LocalProtocolGetLastColony>(noSave);
    addProtocol<LocalProtocolGetColony>(noSave);
    addProtocol<LocalProtocolGetColonies>(noSave);

    // Shaft and station
    addProtocol<LocalProtocolGetNextVisitDockIndex>(noSave);
    addProtocol<LocalProtocolGetLoadMineralTimeFromDockToShaft>(noSave);
    // Mineral moves are noSave here and in the groups below. A load or an unload changes the
    // records in memory and waits for the next saving request; a kill before that loses the moves
    // made since the last save.
    addProtocol<LocalProtocolLoadMineralFromDockToShaft>(noSave);
    addProtocol<LocalProtocolGetUnloadMineralTimeFromShaftToStation>(noSave);
    addProtocol<LocalProtocolUnloadMineralFromShaftToStation>(noSave);
    addProtocol<LocalProtocolGetShaftAbilities>(noSave);
    addProtocol<LocalProtocolGetStation>(noSave);

    // Cargo ships and cannon
    addProtocol<LocalProtocolGetCannon>(noSave);
    addProtocol<LocalProtocolGetCargoShipAbilities>(noSave);
    addProtocol<LocalProtocolGetCargoShipId>(noSave);
    addProtocol<LocalProtocolGetLoadMineralTimeFromStationToCargoShip>(noSave);
    addProtocol<LocalProtocolLoadMineralFromStationToCargoShip>(noSave);
    addProtocol<LocalProtocolGetUnloadMineralTimeFromCargoShipToCannon>(noSave);
    // The same waiting applies at the cannon: what the unloading changes is written with the next
    // save, not by this row.
    addProtocol<LocalProtocolUnloadMineralFromCargoShipToCannon>(noSave);

    // Transport ships, docks and hubs
    addProtocol<LocalProtocolLoadMineralFromNormalPlanetToTransportShip>(noSave);
    addProtocol<LocalProtocolUnloadMineralFromTransportShipToDock>(noSave);
    addProtocol<LocalProtocolGetUnloadMineralTimeFromTransportShipToDock>(noSave);
    addProtocol<LocalProtocolGetTransportShipAbilities>(noSave);
    addProtocol<LocalProtocolGetTransportShipId>(noSave);
    addProtocol<LocalProtocolGetDock>(noSave);
    addProtocol<LocalProtocolGetFirstOccupiedDock>(noSave);
    addProtocol<LocalProtocolGetLastOccupiedDock>(noSave);
    addProtocol<LocalProtocolGetNextOrPrevDock>(noSave);
    addProtocol<LocalProtocolGetTransportHubs>(noSave);
    // From here on the hub rows save, unlike the transport ship and dock rows above them.
    addProtocol<LocalProtocolBuildTransportHub>(saves);
    addProtocol<LocalProtocolReadyForFirstOccupation>(saves);
    addProtocol<LocalProtocolSetTransportHubStatus>(saves);

    // Upgrades
    addProtocol<LocalProtocolUpgradeTransportShip>(saves);
    // Upgrades and purchases save at once, so by the time request returns to the caller the result
    // is on record. The lookup of a turret at the end of the group changes nothing that has to be
    // kept.
    addProtocol<LocalProtocolUpgradeShaft>(saves);
    addProtocol<LocalProtocolUpgradeCargoShip>(saves);
    addProtocol<LocalProtocolUpgradeNormalPlanet>(saves);
    addProtocol<LocalProtocolBuyTurret>(saves);
    addProtocol<LocalProtocolUpgradeTurret>(saves);
    addProtocol<LocalProtocolGetTurret>(noSave);

    // Planets and wormholes
    addProtocol<LocalProtocolGetNormalPlanet>(noSave);
    addProtocol<LocalProtocolGetSimpleNormalPlanet>(noSave);
    addProtocol<LocalProtocolEnterNormalPlanet>(noSave);
    // Leaving a planet saves while entering one does not, which differs from colonies, where
    // entering saves. Whatever entering changes is written at the latest with the leaving, if no
    // other save comes first.
    addProtocol<LocalProtocolLeaveNormalPlanet>(saves);
    addProtocol<LocalProtocolGetRegionTotalBattlePower>(noSave);
    addProtocol<LocalProtocolEnterWormHole>(noSave);
    addProtocol<LocalProtocolSetWormHoleTicket>(saves);
    addProtocol<LocalProtocolGetWormHole>(noSave);
    addProtocol<LocalProtocolGetWormHoles>(noSave);

    // Battle results
    addProtocol<LocalProtocolSuccessOccupy>(saves);
    addProtocol<LocalProtocolFailedOccupy>(saves);
    addProtocol<LocalProtocolSuccessDefense>(saves);
    addProtocol<LocalProtocolFailedDefense>(saves);
    addProtocol<LocalProtocolClearWormHole>(saves);
    addProtocol<LocalProtocolFailedWormHole>(saves);
    // A name with Get is no promise of noSave. This row and several below it, such as
    // GetOfflineBattleRewardItem and GetExplores, write the records on each answer, so they should
    // not be called in every frame.
    addProtocol<LocalProtocolGetBattleRewardItem>(saves);
    addProtocol<LocalProtocolGetUnclaimedVictories>(noSave);
    addProtocol<LocalProtocolGetOfflineBattleRewardItem>(saves);
    addProtocol<LocalProtocolUpdateAlienCatalog>(saves);
    addProtocol<LocalProtocolGetBattleRewardItems>(saves);
    // Hit points are left to the next save, for instance that of a battle result registered above.
    addProtocol<LocalProtocolSetMercenaryHp>(noSave);

    // Invasions
    addProtocol<LocalProtocolGetInvasion>(noSave);
    addProtocol<LocalProtocolSetInvasionReadyStatus>(saves);
    addProtocol<LocalProtocolSetInvasionBattleStatus>(saves);
    addProtocol<LocalProtocolClearInvasion>(saves);
    // Another Get that saves, unlike GetInvasion at the head of this group.
    addProtocol<LocalProtocolGetInvasionSimulationResult>(saves);

    // Defense results
    addProtocol<LocalProtocolGetDefenseBattleResults>(noSave);
    addProtocol<LocalProtocolDeleteAllFailDefenseBattle>(saves);
    addProtocol<LocalProtocolReceiveAllDefenseBattleRewards>(saves);
    addProtocol<LocalProtocolReceiveDefenseBattleReward>(saves);
    addProtocol<LocalProtocolRecoveryAllFailDefenseBattle>(saves);

    // Repair
    addProtocol<LocalProtocolGetAllEntitiesRepairCost>(noSave);
    addProtocol<LocalProtocolGetAllMercenariesRecoveryCost>(noSave);
    // The three price requests are noSave and may be repeated while a panel is open; the
    // recoveries that follow save.
    addProtocol<LocalProtocolGetMercenaryRepairCost>(noSave);
    addProtocol<LocalProtocolRecoveryAllMercenaries>(saves);
    addProtocol<LocalProtocolRecoveryMercenary>(saves);
    addProtocol<LocalProtocolRecoveryDock>(saves);
    addProtocol<LocalProtocolGetRecoveryCoolTime>(saves);

    // Active skills
    addProtocol<LocalProtocolGetActiveSkills>(noSave);
    // A pure read. GetActiveSkills above it can also create abilities that are newer than the
    // save; they wait for the next save, and if that never comes the next run creates them again
    // by the same test.
    addProtocol<LocalProtocolGetActiveSkillItem>(noSave);
    // The handler takes the DNA and raises the level before the one save that follows, so the
    // price and the gain are written together.
    addProtocol<LocalProtocolUpgradeActiveSkillAbility>(saves);
    addProtocol<LocalProtocolManufactureActiveSkillItem>(saves);
    // The class answers Req_SaveManufacturingTime, so the request and its handler have different
    // names here.
    addProtocol<LocalProtocolSaveSkillItemManufacturingTime>(saves);
    addProtocol<LocalProtocolAddActiveSkillItem>(saves);
    // Saved because the handler takes bombs out of the stock; without the save a kill would bring
    // them back.
    addProtocol<LocalProtocolOperateActiveSkill>(saves);

    // Login, idle and offline income
    addProtocol<ProtocolLogin>(saves);
    // The stamp has to outlive the program, since the length of the next absence is counted from
    // it. While no absence is open, GameSimulator sends this every five seconds.
    addProtocol<LocalProtocolSetOfflineTime>(saves);
    addProtocol<LocalProtocolGetOfflineGold>(saves);
    addProtocol<LocalProtocolCalcOfflineGold>(saves);
    // Unlike CalcOfflineGold just above, this one is noSave, although both names start with Calc.
    addProtocol<LocalProtocolCalcOfflineTime>(noSave);
    addProtocol<LocalProtocolCalcGoldShopItemCost>(noSave);
    addProtocol<LocalProtocolCalcSimulationGoldInColony>(noSave);
    addProtocol<LocalProtocolGetPlayingColonySimulationGolds>(noSave);
    // GameSimulator keeps the answered rates itself and sends them back with each tick, so reading
    // them needs no save.
    addProtocol<LocalProtocolGetSimulationGolds>(noSave);
    // Sent by each idle tick once the rates are loaded. Its save also carries along what noSave
    // handlers have left in memory, so during play such changes mostly wait about five seconds and
    // not until the next purchase.
    addProtocol<LocalProtocolSetSimulationGolds>(saves);
    // Reading also resets, and the reset must be written: otherwise a restart would report the
    // same thing a second time.
    addProtocol<LocalProtocolGetAndResetIsOfflineBattle>(saves);

    // Currencies, items and tickets
    addProtocol<LocalProtocolGetCurrency>(noSave);
    addProtocol<LocalProtocolUseCurrency>(saves);
    addProtocol<LocalProtocolBuyCurrency>(saves);
    addProtocol<LocalProtocolBuyTicket>(saves);
    addProtocol<LocalProtocolAddRewardItems>(saves);
    addProtocol<LocalProtocolAddCurrency>(saves);
    addProtocol<LocalProtocolGetAllItems>(noSave);
    // As above, the answer and the change it makes belong together, hence the save.
    addProtocol<LocalProtocolGetIsShowSkillButtonClickHandAndHide>(saves);

    // Mercenaries
    addProtocol<LocalProtocolGetBarracks>(noSave);
    addProtocol<LocalProtocolGetMercenary>(noSave);
    addProtocol<LocalProtocolGetDeployedMercenaries>(noSave);
    addProtocol<LocalProtocolDeployMercenary>(saves);
    addProtocol<LocalProtocolAutoDeployMercenaries>(saves);
    addProtocol<LocalProtocolUndeployMercenaries>(saves);
    addProtocol<LocalProtocolLevelUpMercenary>(saves);
    addProtocol<LocalProtocolGetMercenarySlot>(noSave);
    addProtocol<LocalProtocolExpandMercenarySlot>(noSave);
    addProtocol<LocalProtocolGetNewCatalogReward>(saves);
    addProtocol<LocalProtocolGetCatalogs>(noSave);
    addProtocol<LocalProtocolSynthesisMercenary>(saves);
    addProtocol<LocalProtocolGetUnseenSynthesis>(noSave);
    // Asking and marking are two requests, and only the marking saves. Asking again before it
    // costs no write.
    addProtocol<LocalProtocolSeenSynthesis>(saves);
    addProtocol<LocalProtocolIsEnableSynthesisMercenary>(noSave);
    addProtocol<LocalProtocolGetEnableSynthesisMercenaryCount>(noSave);
    addProtocol<LocalProtocolUnsetNewMercenaryStatus>(saves);
    addProtocol<LocalProtocolSellBarracksItem>(saves);
    addProtocol<LocalProtocolGetMaxMercenaryLevel>(noSave);

    // Shop and draws
    addProtocol<LocalProtocolGetShop>(noSave);
    addProtocol<LocalProtocolGetAdData>(noSave);
    addProtocol<LocalProtocolBuyShopItemByAds>(saves);
    addProtocol<LocalProtocolGetPackageShopData>(saves);
    addProtocol<LocalProtocolDrawMercenaryShopItem>(saves);
    addProtocol<LocalProtocolDrawBoosterShopItem>(saves);
    addProtocol<LocalProtocolGetUnseenDraw>(noSave);
    // The same pair as for the synthesis: the question is noSave, the mark is saved.
    addProtocol<LocalProtocolSeenDraw>(saves);
    addProtocol<LocalProtocolBuyPackageShopItem>(saves);
    addProtocol<LocalProtocolGetNoAds>(noSave);
    addProtocol<LocalProtocolSetNoAds>(saves);

    // Laboratory
    addProtocol<LocalProtocolGetLaboratory>(noSave);
    addProtocol<LocalProtocolGetLaboratoryAbility>(noSave);
    addProtocol<LocalProtocolGetLaboratoryAbilityValues>(noSave);
    // The only row of this group that saves; the others can be asked freely.
    addProtocol<LocalProtocolUpgradeLaboratoryAbility>(saves);
    addProtocol<LocalProtocolGetLaboratoryUnlockConditions>(noSave);

    // Purification and quests
    addProtocol<LocalProtocolGetPurification>(noSave);
    addProtocol<LocalProtocolFirePurificationCannon>(saves);
    addProtocol<LocalProtocolClaimPurificationReward>(saves);
    addProtocol<LocalProtocolGetTotalGameData>(noSave);
    addProtocol<LocalProtocolGetQuest>(noSave);
    addProtocol<LocalProtocolGetQuestPanelOpenStatus>(noSave);
    // The panel's state is kept across runs by this save; the question before it is noSave.
    addProtocol<LocalProtocolSetQuestPanelOpenStatus>(saves);
    addProtocol<LocalProtocolReceiveQuestReward>(saves);
    addProtocol<LocalProtocolHideQuestClearNotification>(saves);

    // Exploration and boosts
    addProtocol<LocalProtocolStartExplore>(saves);
    addProtocol<LocalProtocolGetExploreReward>(saves);
    addProtocol<LocalProtocolRefreshExploreReward>(saves);
    addProtocol<LocalProtocolGetExplores>(saves);
    addProtocol<LocalProtocolGetBoost>(noSave);
    addProtocol<LocalProtocolActiveMainBoost>(noSave);
    addProtocol<LocalProtocolActiveItemBoost>(noSave);
    // Its save also writes whatever the two boost requests above it have left in memory.
    addProtocol<LocalProtocolUpdateBoost>(saves);

    // Gifts, options and the player
    addProtocol<LocalProtocolGetLoginGift>(noSave);
    addProtocol<LocalProtocolGetPlayTimeGift>(noSave);
    addProtocol<LocalProtocolReceiveLoginGift>(saves);
    addProtocol<LocalProtocolReceivePlayTimeGift>(saves);
    addProtocol<LocalProtocolGetGameOption>(noSave);
    // Options and the two setters below are saved as soon as they are set, while their getters are
    // noSave.
    addProtocol<LocalProtocolSetGameOption>(saves);
    addProtocol<LocalProtocolGetInvasionVaild>(noSave);
    addProtocol<LocalProtocolSetInvasionVaild>(saves);
    addProtocol<LocalProtocolGetPlayerInfo>(noSave);
    addProtocol<LocalProtocolSetPlayerThumbnail>(saves);
}

} // namespace orefall
