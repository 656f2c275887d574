/*
 * Runs a visit from entry to disposal. initialize() takes the mode and ids from the load data,
 * readies the shared helpers and asks the server to enter a planet or a wormhole. Only a
 * successful answer reaches startVisit(), which prepares the terrain, the entity manager and the
 * look, then starts the state machine. From there the states drive the visit and call back into
 * the scene for the nav mesh, entity updates, delays and the landing effect.
 */
#include "world/planet/scene/NormalPlanetScene.h"

#include "app/services/GameOptionHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "data/enums/UIMessage.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTable.h"
#include "data/tables/PlanetTables.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Lighting.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/routines/CoroutineHelper.h"
#include "server/Requests.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "ui/common/GameUIHelper.h"
#include "world/combat/ground/CollaborativeDiffusion.h"
#include "world/combat/ground/GameTerrainManager.h"
#include "world/combat/skills/Buff.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/camera/BattleCameraShakeHelper.h"
#include "world/planet/camera/NormalPlanetCamera.h"
#include "world/planet/effects/BattleShip.h"
#include "world/planet/entities/Props.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"
#include "world/planet/scene/NormalPlanetGround.h"
#include "world/planet/states/NormalPlanetStateMachine.h"

namespace orefall {

REGISTER_COMPONENT(NormalPlanetScene);

void NormalPlanetScene::describe(Fields& fields)
{
    GameScene::describe(fields);
    fields("m_light", m_light)("m_ui", m_ui)("m_normalPlanetCameraController", m_normalPlanetCameraController);
    fields("m_panningZoomingCamera", m_panningZoomingCamera)("m_entityManagement", m_entityManagement);
}

void NormalPlanetScene::initialize()
{
    GameScene::initialize();
    const auto data = loadData<NormalPlanetSceneLoadData>();
    // These three are stored before anything else is set up, because the camera controller, the
    // entity management and the choice of request below read them.
    m_transportHubId = data->transportHubId;
    m_stageId = data->stageId;
    setNormalPlanetMode(data->normalPlanetMode);

    CollaborativeDiffusionPathFinder::instance()->initialize();
    m_normalPlanetCameraController->initialize(m_normalPlanetMode);
    m_entityManagement.initialize(m_normalPlanetMode, m_transportHubId);
    // This value is static, so it would otherwise carry over from the visit before.
    Buff::s_uuid = {};
    GameOptionHelper::instance()->initialize();
    BattleCameraShakeHelper::instance()->initialize();

    if (m_normalPlanetMode == eNormalPlanetMode::WormHole)
        requestEnterWormHole();
    else
        requestEnterNormalPlanet();
}

void NormalPlanetScene::onDispose()
{
    // The manager is a shared instance, not a child of this scene, so it is disposed by hand.
    NormalPlanetEntityManager::instance()->Dispose();
    // It hangs under a marker, which outlasts the scene.
    destroy(m_landingEffect);
    GameScene::onDispose();
}

// Keeps the stored mode and the UI's in step; setting the field alone would leave the UI on the
// old one.
void NormalPlanetScene::setNormalPlanetMode(eNormalPlanetMode normalPlanetMode)
{
    m_normalPlanetMode = normalPlanetMode;
    gameUI().sendMessage(eUIMessage::SetNormalPlanetMode, normalPlanetMode);
}

void NormalPlanetScene::requestEnterNormalPlanet()
{
    const auto res =
        tryRequest(Req_EnterNormalPlanet{.transportHubId = m_transportHubId, .normalPlanetMode = m_normalPlanetMode});
    if (!res)
        return;

    // A mining visit starts no battle, so the saved planet is left as it is.
    if (m_normalPlanetMode != eNormalPlanetMode::Mining)
        res->normalPlanet->setStartBattle(m_normalPlanetMode);
    // The ids and the mineral status are set before startVisit(), because the states read them
    // back from the scene: requestLoadMiner(), for one, looks up the mine count by
    // normalPlanetId().
    const auto hubRow = getRow<TransportHubRow>(m_transportHubId);
    m_colonyId = hubRow->m_colonyId;
    m_normalPlanetId = hubRow->m_normalPlanetId;
    m_mineralStatus = res->normalPlanet->mineralStatus();
    m_ui->initializeLazy(m_transportHubId, res->mercenaries, m_normalPlanetMode);
    startVisit(hubRow->m_normalPlanetEnvironmentId, res->normalPlanet);
}

void NormalPlanetScene::requestEnterWormHole()
{
    const auto res = tryRequest(Req_EnterWormHole{.stageId = m_stageId, .normalPlanetMode = m_normalPlanetMode});
    if (!res)
        return;

    res->wormHole->setStartBattle();
    // The first argument is a stage id here, where the planet's path passes a hub id.
    m_ui->initializeLazy(m_stageId, res->mercenaries, m_normalPlanetMode);
    // The environment follows from the stage id in the answer, not from m_stageId.
    startVisit(getRow<WormHoleRow>(res->wormHole->stageId())->m_normalPlanetEinvironmentId, res->wormHole);
}

// The order matters. initNormalPlanet() comes before the markers are asked for, the entity manager
// needs those markers, and setCustomize() loads the ground that buildNavMesh() uses. The state
// machine comes last because its states rely on all of these. In Mining, for example, it starts in
// MiningInit with the planet as argument 0 and MiningEntitySpawn as argument 1.
template <class Place>
void NormalPlanetScene::startVisit(int environmentId, Ptr<Place> place)
{
    const auto terrain = GameTerrainManager::instance();
    terrain->initNormalPlanet();
    NormalPlanetEntityManager::instance()->initialize(terrain->entityPositions(), m_normalPlanetMode);
    setCustomize(*getRow<NormalPlanetEnvironmentRow>(environmentId));
    initStateMachine<NormalPlanetStateMachine>(getNormalPlanetDefaultState(m_normalPlanetMode),
                                               Args::of(place, getNormalPlanetEntitySpawnState(m_normalPlanetMode)));
}

// A mode without a case of its own runs as a mining visit, here and in
// getNormalPlanetEntitySpawnState().
eNormalPlanetState NormalPlanetScene::getNormalPlanetDefaultState(eNormalPlanetMode normalPlanetMode)
{
    switch (normalPlanetMode) {
    case eNormalPlanetMode::Occupation: return eNormalPlanetState::OccupationInit;
    case eNormalPlanetMode::Defense: return eNormalPlanetState::DefenseInit;
    case eNormalPlanetMode::WormHole: return eNormalPlanetState::WormHoleInit;
    default: return eNormalPlanetState::MiningInit;
    }
}

// Has to stay paired with getNormalPlanetDefaultState(): a Defense visit starts in DefenseInit,
// which is handed DefenseEntitySpawn and passes it on to NavMeshBuild. A new mode needs a case in
// both.
eNormalPlanetState NormalPlanetScene::getNormalPlanetEntitySpawnState(eNormalPlanetMode normalPlanetMode)
{
    switch (normalPlanetMode) {
    case eNormalPlanetMode::Occupation: return eNormalPlanetState::OccupationEntitySpawn;
    case eNormalPlanetMode::Defense: return eNormalPlanetState::DefenseEntitySpawn;
    case eNormalPlanetMode::WormHole: return eNormalPlanetState::WormHoleEntitySpawn;
    default: return eNormalPlanetState::MiningEntitySpawn;
    }
}

void NormalPlanetScene::setCustomize(const NormalPlanetEnvironmentRow& row)
{
    m_light->setColor(row.m_lightEmissionColor);
    m_light->setIntensity(row.m_lightEmissionIntensity);
    Lighting& lighting = Lighting::scene();
    lighting.sky = row.m_environmentSkyColor;
    lighting.equator = row.m_environmentEquatorColor;
    lighting.ground = row.m_environmentGroundColor;
    // Fog is switched on for every environment; the row chooses only its colour here.
    lighting.hasFog = true;
    lighting.fogColor = row.m_fogColor;

    // The ground is kept because buildNavMesh() needs it later; the prop is not used again after
    // its setup.
    m_ground = loadGround(row);
    loadGroundProp(row);
}

template <class T>
Ref<T> NormalPlanetScene::loadObject(int resourceId)
{
    const Ref<T> object = GameResourceHelper::instance()->instantiate<T>(resourceId);
    // Hangs the object under the scene's own node, unlike the landing effect, which sits under a
    // marker and has to be destroyed in onDispose().
    GraphicHelper::setParent(&node(), &object->node());
    return object;
}

Ref<NormalPlanetGround> NormalPlanetScene::loadGround(const NormalPlanetEnvironmentRow& row)
{
    const Ref<NormalPlanetGround> ground = loadObject<NormalPlanetGround>(row.m_groundId);
    setGroundCustomize(row, *ground);
    return ground;
}

void NormalPlanetScene::setGroundCustomize(const NormalPlanetEnvironmentRow& row, NormalPlanetGround& ground)
{
    ground.setTexture(row.m_groundTextureId);
    ground.setTextureColor(row.m_groundTextureColor);
    ground.setLavaEmission(row.m_groundLavaEmissionColor, row.m_groundLavaEmissionIntensity);
}

void NormalPlanetScene::loadGroundProp(const NormalPlanetEnvironmentRow& row)
{
    const Ref<GroundProp> prop = loadObject<GroundProp>(row.m_propId);
    prop->setColor(row.m_propColor);
    prop->setLavaEmission(row.m_propLavaEmissionColor, row.m_propLavaEmissionIntensity);
}

// Needs the ground that setCustomize() loads, so it can run only after startVisit() has got that
// far. The ground's resource must carry a NavMeshSurface.
void NormalPlanetScene::buildNavMesh()
{
    m_ground->node().find<NavMeshSurface>()->build();
}

// The caller names the state to update for; the scene does not look up the current one. This lets
// the defense result states share the method.
void NormalPlanetScene::updateEntities(eNormalPlanetState normalPlanetState)
{
    NormalPlanetEntityManager::instance()->update(Time::delta(), normalPlanetState);
}

// The wait belongs to the scene, not to the state that asked for it. A callback that must not run
// after its state has ended needs whileCurrent() around it, as in startAutoFollow().
void NormalPlanetScene::doDelay(float delayTime, std::function<void()> callback)
{
    startRoutine(CoroutineHelper::coWait(delayTime, std::move(callback)));
}

void NormalPlanetScene::setLandingEffect()
{
    m_landingEffect = GameResourceHelper::instance()->instantiate<BattleShipEffect>(eResource::BattleshipLandingEffect);
    GraphicHelper::setParent(NormalPlanetEntityManager::instance()->getStorageSpawnPosition(),
                             &m_landingEffect->node());
    // Stopped at once, so that nothing shows until one of the play methods is called.
    m_landingEffect->StopAllEffect();
}

bool NormalPlanetScene::isVaildLandingEffect() const
{
    return m_landingEffect != nullptr;
}

void NormalPlanetScene::playLaningPoint()
{
    if (m_landingEffect)
        m_landingEffect->playLandingPoint();
}

void NormalPlanetScene::stopLaningPoint()
{
    if (m_landingEffect)
        m_landingEffect->stopLandingPoint();
}

void NormalPlanetScene::playDustEffect()
{
    if (m_landingEffect)
        m_landingEffect->playDust();
}

void NormalPlanetScene::stopDustEffect()
{
    if (m_landingEffect)
        m_landingEffect->stopDust();
}

void NormalPlanetScene::destroyLandingEffect()
{
    doDelay(1, [this] { destroyEffect(); });
}

// Tests the effect when the second is over, not when destroyLandingEffect() was called, so one
// that has gone in the meantime is passed over.
void NormalPlanetScene::destroyEffect()
{
    if (m_landingEffect)
        m_landingEffect->onDestroyEffect();
}

} // namespace orefall
