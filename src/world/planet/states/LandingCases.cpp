/*
 * Takes an occupation or a wormhole stage from its opening text to its battle: spawning, fade, the
 * ship's landing and the aliens' advance. Loading, fade and flight all end frames later, so their
 * callbacks pass through whileCurrent and do nothing after a give-up. States that both modes share
 * go on to m_next; the two spawn states name their successor, because each belongs to one mode.
 * Times and speeds come from the occupation settings in both modes.
 */
#include "world/planet/states/LandingCases.h"

#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/settings/GameSettings.h"
#include "engine/core/Time.h"
#include "framework/routines/CoroutineHelper.h"
#include "server/Requests.h"
#include "server/protocols/DockProtocols.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "world/combat/ground/GameTerrainManager.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/camera/NormalPlanetCamera.h"
#include "world/planet/effects/BattleShip.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

namespace {

GameSettings::Battle::Occupation timing()
{
    return GameSettings::instance()->battle.occupation;
}

} // namespace

void NormalPlanetStateLandingInitCase::begin(const Args&)
{
    ui().showBattleTextInfo();
    GameSoundHelper::instance()->fadeInBgm();
    setCase(m_next);
}

void NormalPlanetStateOccupationEntitySpawnCase::begin(const Args&)
{
    checkIsReoccupy();
    // The mercenaries are loaded only from the aliens' callback, so the versus state cannot begin
    // before both are there. A give-up in between stops the chain at the guard.
    registry().loadAliens(eNormalPlanetMode::Occupation, scene().transportHubId(),
                          whileCurrent([this] { loadMercenaries(0, eNormalPlanetState::OccupationBattleVs); }));
}

void NormalPlanetStateOccupationEntitySpawnCase::checkIsReoccupy()
{
    const auto res = tryRequest(Req_GetTransportHubs{.colonyId = scene().colonyId()});
    // If the request fails there is no hub, and the battle is set up without ruins.
    const auto hub = res ? res->transportHubs->findMember(scene().transportHubId()) : nullptr;
    if (hub && hub->isReoccupationBattle())
        registry().loadDestroyedBaseCamp(scene().transportHubId());
}

void NormalPlanetStateWormHoleEntitySpawnCase::begin(const Args&)
{
    const int stageId = scene().stageId();
    registry().loadAliensOfWormHole(eNormalPlanetMode::WormHole, stageId, whileCurrent([this, stageId] {
                                        loadMercenaries(stageId, eNormalPlanetState::WormHoleBattleVs);
                                    }));
}

void NormalPlanetStateLandingScreenFadeInCase::begin(const Args&)
{
    // The camera gets a twentieth of the fade time: for a fade of 2 seconds, 0.1.
    scene().normalPlanetCameraController()->setBattleShipLandingCameraLocation(timing().screenFadeInTime / 20);
    registry().hideMercenariesInMaps();
    scene().setLandingEffect();
    fadeIntoBattle([this] {
        scene().playLaningPoint();
        setCase(m_next);
    });
}

void NormalPlanetStateLandMercenaryCase::begin(const Args&)
{
    const auto walkOut = [this] {
        registry().startLandMercenary([this] {
            scene().stopLaningPoint();
            setCase(m_next);
        });
    };
    scene().startRoutine(coBringBattleShip(whileCurrent(walkOut)));
}

// The arguments are taken by value because the routine outlives the call that starts it. Flight
// and landing are awaited in turn, so dust and sound begin only when the ship has arrived.
Routine NormalPlanetStateLandMercenaryCase::coBringBattleShip(Callback callback)
{
    const auto battleShip = GameResourceHelper::instance()->instantiate<BattleShip>(eResource::BattleShip);
    const auto [start, end] = GameTerrainManager::instance()->entityPositions()->getBattleShipPositions();
    battleShip->node().setRotation(lookRotation(end - start));
    co_await coMoveBattleShipToLandingPoint(battleShip, start, end);

    scene().playDustEffect();
    GameSoundHelper::instance()->playShare(eSfx::start_battle);
    co_await coLandBattleShip(battleShip);
    scene().stopDustEffect();
    callback();
}

Routine NormalPlanetStateLandMercenaryCase::coMoveBattleShipToLandingPoint(Ref<BattleShip> battleShip, Vec3 start,
                                                                           Vec3 end)
{
    return CoroutineHelper::coChangeVector(
        start, end, ChangeType::timeType(timing().battleShipMovingTime),
        [battleShip](Vec3 position, bool) { battleShip->node().setPosition(position); });
}

Routine NormalPlanetStateLandMercenaryCase::coLandBattleShip(Ref<BattleShip> battleShip)
{
    const auto sink = [battleShip](float share, bool) {
        // The share scales the present height, not the one at the start: from 8, two shares of 0.5
        // give 4 and then 2. The factors of 1 keep the ship over the same spot.
        battleShip->node().setPosition(battleShip->node().position() * Vec3(1, share, 1));
    };
    return CoroutineHelper::coAnimationCurve(battleShip->animationCurve(),
                                             ChangeType::timeType(timing().battleShipLandingTime), sink);
}

Routine NormalPlanetStateLandMercenaryCase::coMoveBattleShip(Ref<BattleShip> battleShip, Callback callback)
{
    const auto [start, end] = GameTerrainManager::instance()->entityPositions()->getBattleShipPositions();
    const float length = glm::distance(start, end);
    battleShip->node().setRotation(lookRotation(end - start));
    for (float travelled = 0;; co_await nextFrame()) {
        // The step is added before the test, so the ship is never placed at the end itself. With a
        // length of 10 and 4 per frame it stands at 4, then at 8, and is disposed in the third
        // frame.
        travelled += timing().battleShipMoveSpeed * Time::delta();
        if (travelled >= length)
            break;
        battleShip->node().setPosition(glm::mix(start, end, travelled / length));
    }
    battleShip->Dispose();
    callback();
}

void NormalPlanetStateLandingLookWarpZoneCase::begin(const Args&)
{
    registry().readyAlienToBattle();
    scene().normalPlanetCameraController()->playCamLookAt(timing().screenFadeInTime, scene().normalPlanetMode());
}

void NormalPlanetStateLandingLookWarpZoneCase::update()
{
    // This state never calls setCase itself; it only hands on the state that is to follow.
    registry().updateAlien(Time::delta(), m_next);
}

} // namespace orefall
