/*
 * Sets up a mining visit or a defense in steps, each state handing over to the next. The init
 * states place the storage and mines from the saved planet, then pass the spawn state on to
 * NavMeshBuild. The spawn states add miners, turrets, drones and transport ships, partly from
 * local data and partly by request. Mining then runs until the scene ends, while a defense goes on
 * through its invaders, the versus window and the camera's approach, with mining updated all the
 * while.
 */
#include "world/planet/states/BaseCampCases.h"

#include "app/services/GameSoundHelper.h"
#include "data/enums/UIMessage.h"
#include "data/settings/GameSettings.h"
#include "data/tables/GameTable.h"
#include "data/tables/PlanetTables.h"
#include "engine/core/Time.h"
#include "server/Requests.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "ui/common/GameUIHelper.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/camera/NormalPlanetCamera.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

void NormalPlanetStateBaseCampCase::loadStorageAndMines(const LocalNormalPlanet& planet)
{
    registry().loadStorageFacility(planet.storageFacility());
    // The number of mines comes from the planet's table row, not from the saved planet.
    registry().loadMines(getRow<NormalPlanetRow>(planet.id())->m_mineCount);
}

void NormalPlanetStateBaseCampCase::loadTurretsAndDrones()
{
    registry().loadTurretsFromLocalData(scene().transportHubId());
    registry().loadDronesFromLocalData(scene().transportHubId());
}

// Asks for the planet afresh, since the spawn states do not use the one given to the init state.
// If the request fails, no miners are placed and the caller carries on.
void NormalPlanetStateBaseCampCase::requestLoadMiner()
{
    if (const auto res = tryRequest(Req_GetNormalPlanet{.transportHubId = scene().transportHubId()})) {
        registry().loadMiners(res->normalPlanet->miners(), res->normalPlanet->abilityStatusEffect(),
                              getRow<NormalPlanetRow>(scene().normalPlanetId())->m_mineCount);
    }
}

// As with the miners, a failed request leaves the ships out and does not hold up the visit.
void NormalPlanetStateBaseCampCase::requestLoadTransportShips()
{
    const int hubId = scene().transportHubId();
    if (const auto res = tryRequest(Req_GetDock{.transportHubId = hubId}))
        registry().loadTransportShips(scene().colonyId(), hubId, res->dock->transportShips(), res->transportShipId);
}

void NormalPlanetStateMiningInitCase::begin(const Args& args)
{
    loadStorageAndMines(*args.get<Ptr<LocalNormalPlanet>>(0));
    registry().setLevelHud(eEntity::StorageFacility);
    GameSoundHelper::instance()->playBgm(eBgm::Main);
    // The buildings and mines already stand when the mesh is built; the miners come after it, in
    // the spawn state.
    setCase(eNormalPlanetState::NavMeshBuild, Args::of(args.get<eNormalPlanetState>(1)));
}

void NormalPlanetStateMiningEntitySpawnCase::begin(const Args&)
{
    requestLoadMiner();
    registry().loadTurretsBase();
    loadTurretsAndDrones();
    requestLoadTransportShips();
    // Nothing here is waited for, unlike in the defense, where loadMercenaries() is given the next
    // state.
    setCase(eNormalPlanetState::MiningRun);
}

void NormalPlanetStateMiningRunCase::begin(const Args&)
{
    scene().initPanningZoomingCamera();
    gameUI().sendMessage(eUIMessage::SetStorageMineral, scene().transportHubId(), eNormalPlanetMode::Mining);
    gameUI().sendMessage(eUIMessage::ShowNormalPlanetBaseUI, eNormalPlanetMode::Mining);
}

void NormalPlanetStateMiningRunCase::update()
{
    scene().updateEntities(eNormalPlanetState::MiningRun);
    scene().panningZoomingCamera().update();
}

void NormalPlanetStateDefenseInitCase::begin(const Args& args)
{
    // The cover goes up first, so that the player does not see the buildings being placed.
    ui().showBattleTextInfo();
    loadStorageAndMines(*args.get<Ptr<LocalNormalPlanet>>(0));
    GameSoundHelper::instance()->fadeInBgm();
    setCase(eNormalPlanetState::NavMeshBuild, Args::of(args.get<eNormalPlanetState>(1)));
}

void NormalPlanetStateDefenseEntitySpawnCase::begin(const Args&)
{
    loadTurretsAndDrones();
    requestLoadMiner();
    requestLoadTransportShips();
    loadMercenaries(0, eNormalPlanetState::DefenseSpawnAlien);
}

void NormalPlanetStateDefenseEntitySpawnCase::update()
{
    // The state stays current until the mercenaries are in, and the miners would stand still
    // meanwhile without this.
    registry().updateMining(Time::delta());
}

void NormalPlanetStateDefenseSpawnAlienCase::begin(const Args&)
{
    const auto goOn = [this] {
        gameUI().sendMessage(eUIMessage::SetStorageMineral, scene().transportHubId(), eNormalPlanetMode::Defense);
        setCase(eNormalPlanetState::DefenseBattleVs);
    };
    // The load reports back later; whileCurrent() keeps a late report from changing the state once
    // this one has been left.
    registry().loadAliens(eNormalPlanetMode::Defense, scene().transportHubId(), whileCurrent(goOn));
}

void NormalPlanetStateDefenseSpawnAlienCase::update()
{
    registry().updateMining(Time::delta());
}

void NormalPlanetStateDefenseBattleVsCase::update()
{
    registry().updateMining(Time::delta());
}

void NormalPlanetStateDefenseApproachCase::update()
{
    registry().updateMining(Time::delta());
    // The aliens are updated as if the battle were on, although the state is still an approach, so
    // they are already moving when it begins.
    registry().updateAlien(Time::delta(), eNormalPlanetState::DefenseBattle);
}

void NormalPlanetStateDefenseScreenFadeInCase::begin(const Args&)
{
    const float fadeTime = GameSettings::instance()->battle.occupation.screenFadeInTime;
    // The camera gets a twentieth of the fade time: a setting of 2 gives 0.1.
    scene().normalPlanetCameraController()->setAlienRushCameraLocation(fadeTime / 20);
    GameSoundHelper::instance()->playShare(eSfx::start_battle);
    fadeIntoBattle([this] { setCase(eNormalPlanetState::DefenseLookWarpZone); });
}

void NormalPlanetStateDefenseLookWarpZoneCase::begin(const Args&)
{
    scene().normalPlanetCameraController()->playCamLookAt(GameSettings::instance()->battle.defense.warningWaitTime,
                                                          eNormalPlanetMode::Defense);
}

} // namespace orefall
