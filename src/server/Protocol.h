/*
 * Lists the kinds of requests and the reasons for refusing them, and gives game answers their
 * common base. A handler either fills in an answer or calls refuse with an eLocalProtocolError.
 * Neither list sets explicit values, so a number follows from the place: None is 0, FailedFindRow
 * 1, NotEnoughDNA 5. A new reason put in the middle would shift the numbers after it, and the
 * player would see another number for the same refusal; put at the end, it leaves them alone.
 */
#pragma once

#include "data/save/LocalDataPacket.h"
#include "engine/core/Fields.h"

namespace orefall {

// The names here are not always those of the handler classes: the list has GetAllWormHoles and
// UpdateAlienCatalogs, while the table registers LocalProtocolGetWormHoles and
// LocalProtocolUpdateAlienCatalog. Search for both forms before renaming or removing an entry.
// Order counts as well: Login is 0 and GetGameOption 1, and an entry put between two others moves
// the later ones up by one. An entry alone does not make a request work; its handler must also be
// registered, in LocalGameServer::initProtocols or in the base's version of it.
ENUM(eLocalProtocol, Login, GetGameOption, SetGameOption, EnterColony, MoveNextColony, GetPlayingColony, GetLastColony,
     GetColony, GetTransportHubs, UpgradeTransportShip, UpgradeShaft, UpgradeCargoShip, UpgradeNormalPlanet, GetStation,
     GetCannon, GetDock, GetFirstOccupiedDock, GetLastOccupiedDock, GetNextOrPrevDock, GetBarracks, GetMercenary,
     GetDeployedMercenaries, DeployMercenary, AutoDeployMercenaries, UndeployMercenaries, LevelUpMercenary,
     LoadMineralFromDockToShaft, GetLoadMineralTimeFromDockToShaft, UnloadMineralFromShaftToStation,
     GetUnloadMineralTimeFromShaftToStation, GetShaftAbilities, LoadMineralFromStationToCargoShip,
     GetLoadMineralTimeFromStationToCargoShip, UnloadMineralFromCargoShipToCannon,
     GetUnloadMineralTimeFromCargoShipToCannon, GetNormalPlanet, GetCargoShipAbilities, GetCargoShipId,
     GetTransportShipId, GetSimpleNormalPlanet, EnterNormalPlanet, LeaveNormalPlanet, SuccessOccupy, GetCurrency,
     UseCurrency, BuyCurrency, BuyTicket, AddRewardItems, AddCurrency, LoadMineralFromNormalPlanetToTransportShip,
     UnloadMineralFromTransportShipToDock, GetUnloadMineralTimeFromTransportShipToDock, GetTransportShipAbilities,
     GetLaboratory, GetLaboratoryAbility, GetLaboratoryAbilityValues, UpgradeLaboratoryAbility,
     GetLaboratoryUnlockConditions, BuildTransportHub, ReadyForFirstOccupation, GetNextVisitDockIndex,
     SetTransportHubStatus, GetBattleRewardItem, GetOfflineBattleRewardItem, SuccessDefense, FailedDefense, GetInvasion,
     SetInvasionVaild, SetInvasionReadyStatus, SetInvasionBattleStatus, ClearInvasion, GetInvasionSimulationResult,
     GetBattleRewardItems, SetMercnearyHp, GetPurification, FirePurificationCannon, ClaimPurificationReward,
     StartExplore, GetExploreReward, RefreshExploreReward, GetExplores, SetOfflineTime, GetOfflineGold, CalcOfflineGold,
     CalcOfflineTime, CalcShopGoldCost, CalcSimulationGoldInColony, GetPlayingColonySimulationGolds, GetSimulationGolds,
     SetSimulationGolds, GetAndResetIsOfflineBattle, GetTotalGameData, GetInvasionVaild, BuyTurret, UpgradeTurret,
     GetTurret, GetShop, GetAdData, BuyShopItemByAds, GetPackageShopData, DrawMercenaryShopItem, DrawBoosterShopItem,
     BuyPakageShopItem, GetAllItems, GetPlayerInfo, SetPlayerThumbnail, GetMercenarySlot, ExpandMercenarySlot,
     GetNewCatalogReward, GetMercenaryCatalog, GetCatalogs, UpdateAlienCatalogs, SynthesisMercenary,
     IsEnableSynthesisMercenary, GetEnableSynthesisMercenaryCount, UnsetNewMercenaryStatus, RepairAllEntities,
     GetAllEntitiesRepairCost, RecoveryAllMercenaries, GetAllMercenariesRecoveryCost, GetDefenseBattleResults,
     DeleteAllFailDefenseBattle, ReceiveAllDefenseBattleRewards, ReceiveDefenseBattleReward,
     RecoveryAllFailDefenseBattle, GetBoost, ActiveMainBoost, ActiveItemBoost, UpdateBoost, SellBarracksItems,
     GetMercenaryRepairCost, RecoveryMercenary, GetMaxMercenaryLevel, GetRegionTotalBattlePower, GetQuest,
     GetQuestPanelStatus, SetQuestPanelStatus, ReceiveQuestReward, HideQuestClearNotification, RecoveryDock,
     GetRecoveryCoolTime, GetLoginGift, GetPlayTimeGift, ReceiveLoginGift, ReceivePlayTimeGift,
     GetIsShowSkillButtonClickHandAndHide, GetNoAds, SetNoAds, FailedOccupy, SetTurretHp, GetColonies,
     OperatActiveSkill, GetActiveSkillItem, AddActiveSkillItem, GetActiveSkill, UpgradeActiveSkillAbility,
     ManufactureActiveSkillItem, ClearWormHole, FailedWormHole, EnterWormHole, SetWormHoleTicket, GetWormHole,
     GetAllWormHoles, SaveManufacturingTime, GetUnclaimedVictories, GetUnseenDraw, SeenDraw,
     GetUnseenSynthesis, SeenSynthesis);

/// Why a request was refused. The player is shown the number.
ENUM(eLocalProtocolError, None, FailedFindRow, NotEnoughItem, NotEnoughGold, NotEnoughGem, NotEnoughDNA,
     NotEnoughEnergyCore, NotEnoughBuyCount, NotEnoughRecoveryDailyFreeCount, IsCoolTime, FailedFindColony,
     MaxUpgradeLevel, MaxBarracksSlot, NotExistCard, FailedUpgradeCard, FailedFindTransportHub, FailedDrawCard,
     InvalidBarracksSlot, FailedFindCardAbility, InvalidDeployMercenarySlot, DontLevelUpAnymore, NotEnoughCount,
     AlreadyBuilding, FailedMercenaryDeployToNormalPlanet, FailedMercenaryUndeployOnNormalPlanet, FailedFindExplore,
     AlreadyExploring, NotExploring, NotOverYetExplore, LastColony, AlreadyGetReward,
     NotEnoughPlanetPruficiationPercent, AlreadyBuyTurret, NotExistTurret, FailedBuyMercenarySpecialShopItem,
     DontExpandMercenarySlotAnymore, DontHaveMercenaryCatalog, NotEnoughMercenarySlot, CannotBeRecovery,
     NotInvasionReadyStatus, NotEnoughUnlockCondition, FailedFirePurificationCannon, QuestWasNotCleared, NotExistItem,
     NoLongerActiveItemBoost, isFullShowDailyTicketChargeAd, NoMoreRewardToReceived);

/// The base of the answers that can report progress of the current quest.
struct Res_GameData : Res_LocalData {
    // Handlers set it from checkQuest and join several results with |=, so one quest that moved is
    // enough. LocalGameServer::onAnswered reads it only on a successful answer and then calls
    // onQuestUpdated. Left at false it raises no notice, so a handler that touches no quest can
    // ignore it.
    bool isUpdateQuest = false;
};

} // namespace orefall
