/*
 * Names the scenes and the states that the colony and planet scenes can be in. The states are
 * numbered by position, so one inserted in the middle shifts all that follow.
 */
#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

namespace orefall {

/// Each name is also that of the scene's asset.
ENUM(eScene, Logo, InitializeApp, Start, Colony, Restart, NormalPlanet);

ENUM(eColonyState, Default, OccupationSuccessEvent, OccupationStartEvent, PurificationEvent);

// The occupation and wormhole blocks list the same nine steps in the same order; the defense block
// has its own.
ENUM(eNormalPlanetState, NavMeshBuild, MiningInit, MiningEntitySpawn, MiningRun, OccupationInit, OccupationEntitySpawn,
     OccupationScreenFadeIn, OccupationLookWarpZone, OccupationSpawnMercenary, OccupationBattleVs, OccupationBattle,
     OccupationSuccess, OccupationFail, WormHoleInit, WormHoleEntitySpawn, WormHoleScreenFadeIn, WormHoleLookWarpZone,
     WormHoleSpawnMercenary, WormHoleBattleVs, WormHoleBattle, WormHoleSuccess, WormHoleFail, DefenseInit,
     DefenseWarning, DefenseEntitySpawn, DefenseSpawnAlien, DefenseBattleVs, DefenseScreenFadeIn, DefenseLookWarpZone,
     DefenseBattle, DefenseSuccess, DefenseFail, AlienFlockingRush);

} // namespace orefall
