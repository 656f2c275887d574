/*
 * Builds the table of states for all modes of a planet visit and decides which switches are let
 * through. Each mode has its own chain of keys, while the mesh building and the alien rush are
 * entered once and shared. The chains themselves are linked by the cases, through constructor
 * arguments or their own setCase calls; the order of the entries here does not link them.
 */
#include "world/planet/states/NormalPlanetStateMachine.h"

#include "world/planet/states/BaseCampCases.h"
#include "world/planet/states/BattleCases.h"
#include "world/planet/states/LandingCases.h"

namespace orefall {

using enum eNormalPlanetState;

namespace {

bool isSuccess(EnumKey state)
{
    return state == OccupationSuccess || state == WormHoleSuccess || state == DefenseSuccess;
}

bool isFail(EnumKey state)
{
    return state == OccupationFail || state == WormHoleFail || state == DefenseFail;
}

} // namespace

void NormalPlanetStateMachine::initialize()
{
    add<NormalPlanetStateNavMeshBuildCase>(NavMeshBuild);
    add<NormalPlanetStateAlienRushCase>(AlienFlockingRush);

    add<NormalPlanetStateMiningInitCase>(MiningInit);
    add<NormalPlanetStateMiningEntitySpawnCase>(MiningEntitySpawn);
    add<NormalPlanetStateMiningRunCase>(MiningRun);

    // The second key is passed to the case's constructor as its m_next. That is how one class
    // serves two modes: here it leads to OccupationEntitySpawn, further down to
    // WormHoleEntitySpawn.
    add<NormalPlanetStateLandingInitCase>(OccupationInit, OccupationEntitySpawn);
    add<NormalPlanetStateOccupationEntitySpawnCase>(OccupationEntitySpawn);
    add<NormalPlanetStateBattleVsCase>(OccupationBattleVs);
    add<NormalPlanetStateLandingScreenFadeInCase>(OccupationScreenFadeIn, OccupationSpawnMercenary);
    add<NormalPlanetStateLandMercenaryCase>(OccupationSpawnMercenary, OccupationLookWarpZone);
    add<NormalPlanetStateLandingLookWarpZoneCase>(OccupationLookWarpZone, OccupationBattle);
    add<NormalPlanetStateOccupationBattleCase>(OccupationBattle);
    add<NormalPlanetStateOccupationSuccessCase>(OccupationSuccess);
    add<NormalPlanetStateOccupationFailCase>(OccupationFail);

    add<NormalPlanetStateLandingInitCase>(WormHoleInit, WormHoleEntitySpawn);
    add<NormalPlanetStateWormHoleEntitySpawnCase>(WormHoleEntitySpawn);
    add<NormalPlanetStateBattleVsCase>(WormHoleBattleVs);
    add<NormalPlanetStateLandingScreenFadeInCase>(WormHoleScreenFadeIn, WormHoleSpawnMercenary);
    add<NormalPlanetStateLandMercenaryCase>(WormHoleSpawnMercenary, WormHoleLookWarpZone);
    add<NormalPlanetStateLandingLookWarpZoneCase>(WormHoleLookWarpZone, WormHoleBattle);
    add<NormalPlanetStateWormHoleBattleCase>(WormHoleBattle);
    add<NormalPlanetStateWormHoleSuccessCase>(WormHoleSuccess);
    add<NormalPlanetStateWormHoleFailCase>(WormHoleFail);

    add<NormalPlanetStateDefenseInitCase>(DefenseInit);
    add<NormalPlanetStateDefenseEntitySpawnCase>(DefenseEntitySpawn);
    add<NormalPlanetStateDefenseSpawnAlienCase>(DefenseSpawnAlien);
    add<NormalPlanetStateDefenseBattleVsCase>(DefenseBattleVs);
    add<NormalPlanetStateDefenseScreenFadeInCase>(DefenseScreenFadeIn);
    add<NormalPlanetStateDefenseLookWarpZoneCase>(DefenseLookWarpZone);
    add<NormalPlanetStateDefenseBattleCase>(DefenseBattle);
    add<NormalPlanetStateDefenseSuccessCase>(DefenseSuccess);
    add<NormalPlanetStateDefenseFailCase>(DefenseFail);
}

bool NormalPlanetStateMachine::allowsSwitchTo(int key) const
{
    // A victory can only turn into a defeat, and only once allowGiveUp has been called. A switch
    // from OccupationSuccess to OccupationBattle is refused even then.
    if (isSuccess(curCaseKey()))
        return m_isGiveUpAllowed && isFail(key);
    // Nothing leads out of a defeat, not even another defeat. From every other state all switches
    // pass, whatever the key.
    return !isFail(curCaseKey());
}

} // namespace orefall
