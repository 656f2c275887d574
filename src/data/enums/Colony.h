#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

/// The life of a transport hub. It counts as occupied from `MineralSupply` to `DefenseBattle`.
ENUM(eTransportHubStatus, None, NotBuild, Building, BuildCompleted, ReadyForFirstOccupation, FirstOccupationBattle,
     MineralSupply, ReadyForInvasion, DefenseBattle, ReadyForReoccupation, ReoccupationBattle, Repair);

ENUM(eNormalPlanetMode, Mining, Occupation, Defense, WormHole);

ENUM(eMineralStatus, Mining, EmergencyStop);

ENUM(eObjectUpgradeType, None, TransportShip, Shaft, CargoShip);

ENUM(eUpgradeRewardType, None, Gem, CargoShip, TransportShip);

} // namespace orefall
