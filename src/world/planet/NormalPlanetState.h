#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

/// The steps of a visit to a planet, mode by mode.
ENUM(eNormalPlanetState, NavMeshBuild, MiningInit, MiningEntitySpawn, MiningRun, OccupationInit, OccupationEntitySpawn,
     OccupationScreenFadeIn, OccupationLookWarpZone, OccupationSpawnMercenary, OccupationBattleVs, OccupationBattle,
     OccupationSuccess, OccupationFail, WormHoleInit, WormHoleEntitySpawn, WormHoleScreenFadeIn, WormHoleLookWarpZone,
     WormHoleSpawnMercenary, WormHoleBattleVs, WormHoleBattle, WormHoleSuccess, WormHoleFail, DefenseInit,
     DefenseWarning, DefenseEntitySpawn, DefenseSpawnAlien, DefenseBattleVs, DefenseScreenFadeIn, DefenseLookWarpZone,
     DefenseBattle, DefenseSuccess, DefenseFail, AlienFlockingRush);

} // namespace orefall
