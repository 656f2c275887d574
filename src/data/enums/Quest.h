#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

ENUM(eQuest, None = 0, BuildDock = 1, Occupation = 2, UpgradeTransportShip = 3, UpgradeShaft = 4, UpgradeCargoShip = 5,
     UpgradeStorageFacility = 6, Purification = 7, BuyTurret = 101, BuySpecificTurret = 102, UpgradeTurret = 103,
     UpgradeSpecificTurret = 104, UnlockLaboratorySkill = 201, UpgradeLaboratorySkill = 202, UnlockActiveSkill = 301,
     UpgradeActiveSkill = 302, VictoryOccupation = 401, VictoryDefense = 402, GetMercenary = 501,
     GetSpecificMercenary = 502, UpgradeMercenary = 503, SynthesisMercenary = 504, ClearWormHole = 601,
     GetBoosterItem = 701, UseBoosterItem = 702, Exploration = 801);

/// How an event moves a quest on: not at all, by one, or up to the event's value.
ENUM(eQuestClearValueApplyType, None, IncCount, SetCurrentValue);

ENUM(eMission, None, TimeLimit, DestroyedCount, UseNuclear, NoneUseNuclear, UseActiveSkill, NoneUseAnytActiveSkill,
     InclucdeSpecificTypeOfMercenary, ExclucdeSpecificTypeOfMercenary, InclucdeSpecificMercenary);

/// A row of the tutorial table; only the steps that the code refers to have names.
ENUM(eTutorialId, None = 0, StartOccupation = 8, EndOccupation = 9, ReturnToColony = 10);

ENUM(eTutorialCompleteType, None, OpenMsgBox, ShowToast);

} // namespace orefall
