/*
 * Runs a transport ship's round as a chain of cases that start a wait, a flight or a server
 * request and name the case to follow. initStateFunction sets up one of two chains by the ship's
 * status: dock and warp zone in the colony, warp zone and storage facility on the planet. The ship
 * shows the load that the server answers with. When a request fails or the facility is gone, no
 * next case is chosen and the ship stays where it is.
 */
#include "world/colony/carriers/TransportShip.h"

#include "app/services/GameCoroutineHelper.h"
#include "data/enums/UIMessage.h"
#include "data/settings/GameSettings.h"
#include "data/tables/UnitTables.h"
#include "framework/ui/UIHelper.h"
#include "model/GameHelper.h"
#include "model/colony/TransportHubs.h"
#include "server/Requests.h"
#include "server/protocols/DockProtocols.h"
#include "world/colony/scene/ColonyObjectLayout.h"
#include "world/combat/ai/DefaultGoals.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/BaseCamp.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"

namespace orefall {

REGISTER_COMPONENT(TransportShip);
REGISTER_COMPONENT(TransportShipModel);

namespace {

/// Within this distance of the warp zone a ship dwindles into it.
constexpr float warpDepth = 1.1f;

const GameSettings::TransportShip& settings()
{
    return GameSettings::instance()->transportShip;
}

Ref<Node> planetWarpZone()
{
    return NormalPlanetEntityManager::instance()->transportShipPosition()->warpZonePosition();
}

/// Empty once the facility has fallen.
Ref<StorageFacilityModel> storage()
{
    // Looked up afresh for each flight, so a facility that falls during a round is noticed at the
    // next one. Callers must test for an empty result.
    const Ref<StorageFacility> facility = NormalPlanetEntityManager::instance()->storageFacility();
    return Character::isAlive(facility) ? facility->storageFacilityModel() : nullptr;
}

} // namespace

void TransportShipModel::describe(Fields& fields)
{
    CharacterModel::describe(fields);
    fields("m_loadMineral", m_loadMineral)("m_loadMineralHudPosition", m_loadMineralHudPosition);
}

void TransportShip::NormalPlanetData::setBoost(const NormalPlanetData& ori, float boostWeight)
{
    // Worked out from `ori`, so a second boost replaces the first and does not multiply it. A
    // weight of 2 turns a 6 second load into 3 seconds and doubles the turning speed. The weight
    // must be above zero.
    loadMineralTime = ori.loadMineralTime / boostWeight;
    dockToWarpZoneMoveTime = ori.dockToWarpZoneMoveTime / boostWeight;
    warpZoneToStorageMoveTime = ori.warpZoneToStorageMoveTime / boostWeight;
    landingTime = ori.landingTime / boostWeight;
    forwardingSpeed = ori.forwardingSpeed * boostWeight;
}

void TransportShip::initialize(const EntityData& entityData)
{
    // A copy, because the health is overwritten below. The cast is to a reference, so a record of
    // another type throws std::bad_cast.
    TransportShipData data = dynamic_cast<const TransportShipData&>(entityData);
    m_transportShipIndex = data.transportShipIndex;
    m_transportShipStatus = data.transportShipStatus;
    m_transportHubId = data.transportHubId;
    m_transportHubIndex = data.transportHubIndex;
    m_colonyId = data.colonyId;
    m_isTutorial = data.isTutorial;
    m_loadMineralHud.setParent(data.hudParent);
    if (isInColony())
        registMessages();

    // Ships have no health among their abilities, so most saves hold 0 for them.
    data.health = 1;
    m_isHidden = false;
    Character::initialize(data);
}

void TransportShip::pushRestore()
{
    Character::pushRestore();
    // initialize subscribes on each use, so a subscription left here would make a reused ship
    // answer a message twice.
    m_subscriptions.removeAll(ObjectMsgComponent::bus());
}

void TransportShip::onCreate()
{
    Character::onCreate();
    m_trans = &node();
}

void TransportShip::onDispose()
{
    disposeLoadMineralHud();
    Character::onDispose();
}

void TransportShip::setAbilities(const LocalAbilities& abilities,
                                 Ptr<const LocalAbilityStatusEffect> abilityStatusEffect)
{
    Character::setAbilities(abilities, std::move(abilityStatusEffect));
    // Colony flights go by the speed in the settings instead. On the planet, a flight or load
    // under way keeps its old time.
    if (isInColony())
        return;
    const auto& planet = settings().normalPlanet;
    m_normalPlanetData = {.loadMineralTime = getAbilityValueFloat(eAbility::LoadTime),
                          .dockToWarpZoneMoveTime = GameHelper::getTransportShipDockToWarpZoneMoveTime(),
                          .warpZoneToStorageMoveTime = planet.warpZoneToStorageFacilityMoveTime,
                          .landingTime = planet.landingMoveTime,
                          .forwardingSpeed = planet.forwardingSpeed};
}

void TransportShip::update(float dt)
{
    Character::update(dt);
    // The scale runs from 0.02 in the warp zone to 1 at warpDepth and beyond; half way, at 0.55,
    // it is 0.5 * 0.98 + 0.02 = 0.51. A tutorial ship stands in the warp zone and would be a speck
    // there.
    if (isInColony() && !m_isTutorial) {
        const float distance = glm::distance(position3(), getWarpZonePosition());
        setModelParentLocalScale(glm::smoothstep(0.0f, warpDepth, distance) * 0.98f + 0.02f);
    }
}

Ptr<Goal> TransportShip::createDefaultGoal() const
{
    return GoalTransportShip::create();
}

void TransportShip::loadModel(int id, Callback callback)
{
    // The model may come after this call has returned, so dressModel looks at the ship's state
    // then and not now.
    popModel(getRow<TransportShipRow>(id)->m_modelId, [this, callback] {
        dressModel();
        if (callback)
            callback();
    });
}

void TransportShip::changedModel()
{
    dressModel();
}

void TransportShip::dressModel()
{
    // What was set on the old model must be set again on a new one: the planet's scale, or being
    // switched off while the hub is lost.
    if (!isInColony())
        setModelScale(settings().normalPlanet.inNormalPlanetScale);
    else if (m_isHidden)
        setActiveModel(false);

    createLoadMineralHud();
}

void TransportShip::createLoadMineralHud()
{
    // A wreck's model is no ship model.
    if (!shipModel())
        return;
    m_loadMineralHud.create(shipModel()->loadMineralHudPosition());
    setActiveLoadMineralHud(std::nullopt);
}

void TransportShip::loadDeadModel()
{
    changeModel(getRow<TransportShipRow>(id())->m_deadModelId);
    Character::loadDeadModel();
}

void TransportShip::setDead()
{
    disposeLoadMineralHud();
    Character::setDead();
    // This also ends the routine that would remove it: the wreck stays until it is repaired.
    if (!isInColony())
        legs().go(ePlanetCase::Dead);
}

void TransportShip::revive()
{
    // Cleared before loading, or dressModel would switch the new model off again. A hidden ship
    // still has its model, while a wreck has to load one.
    m_isHidden = false;
    if (!shipModel())
        loadModel(id(), {});
    setActiveModel(true);
    // An old wait or flight would otherwise still finish and push the ship into its own next case.
    stopAllRoutines();
    // The two case enums are different types, and a conditional expression needs a common one,
    // hence EnumKey on both sides.
    legs().go(isInColony() ? EnumKey(eColonyCase::Idle) : EnumKey(ePlanetCase::Idle));
}

void TransportShip::setActiveLoadMineral(bool isActive)
{
    if (const auto ship = shipModel())
        ship->setActiveLoadMineral(isActive);
}

void TransportShip::setActiveLoadMineralHud(const std::optional<BigMoney>& load)
{
    setActiveLoadMineral(load.has_value());
    m_loadMineralHud.showLoad(load);
}

float TransportShip::getIdleDelay() const
{
    // Spreads out a hub's ships: with a delay of 2 seconds, index 0 leaves at once and index 3
    // after 6 seconds. The colony uses this planet setting too.
    return settings().normalPlanet.idleStateDelay * static_cast<float>(m_transportShipIndex);
}

bool TransportShip::requestLoadMineralFromNormalPlanetToTransportShip()
{
    const auto res = tryRequest(Req_LoadMineralFromNormalPlanetToTransportShip{
        .colonyId = m_colonyId, .transportHubId = m_transportHubId, .transportShipIndex = m_transportShipIndex});
    if (res)
        setActiveLoadMineralHud(res->loadMineral);
    return res != nullptr;
}

Ptr<const Res_UnloadMineralFromTransportShipToDock> TransportShip::requestUnloadMineralFromTransportShipToDock() const
{
    return tryRequest(Req_UnloadMineralFromTransportShipToDock{
        .colonyId = m_colonyId, .transportHubId = m_transportHubId, .transportShipIndex = m_transportShipIndex});
}

void TransportShip::initStateFunction()
{
    Character::initStateFunction();
    // Added for both worlds, since stop() uses this key without asking which chain runs.
    legs().addStop(stopCase);
    if (isInColony()) {
        addColonyCases();
        legs().go(m_isTutorial ? eColonyCase::Tutorial : eColonyCase::Idle);
    } else {
        addPlanetCases();
        legs().go(ePlanetCase::Idle);
    }
}

// In the colony.

void TransportShip::registMessages()
{
    MessageBus& bus = *ObjectMsgComponent::bus();
    m_subscriptions.add(bus, eObjectMessage::UpgradeDock, bound([this](const Args& data) {
                            if (data.get<int>(1) != m_transportHubId)
                                return;
                            changeId(data.get<int>(2));
                            loadModel(id(), {});
                        }));
    // There is no test for the hub here. The ship's own id stays as it was, so a later revival or
    // wreck goes by that one.
    m_subscriptions.add(bus, eObjectMessage::ChangeTransportShip,
                        bound([this](const Args& data) { loadModel(data.get<int>(0), {}); }));
    m_subscriptions.add(bus, eObjectMessage::SetDefenseSimulationBattleResult, bound([this](const Args& data) {
                            if (data.get<Ptr<LocalTransportHub>>(0)->id() == m_transportHubId && !data.get<bool>(1))
                                legs().go(eColonyCase::Hide);
                        }));
}

void TransportShip::addColonyCases()
{
    using enum eColonyCase;
    // Not part of the repeating round: Unload leads back to MoveToWarpZone, so the delay is not
    // paid again.
    legs().add(Idle, [this] {
        initPositionInColony();
        legs().wait(getIdleDelay(), MoveToWarpZone);
    });
    legs().add(MoveToWarpZone, [this] { flyInColony(axis::right, getWarpZonePosition(), Load); });
    // The model stays off until MoveToDock switches it on, so a failed request leaves the ship out
    // of sight.
    legs().add(Load, [this] {
        setActiveModel(false);
        if (requestLoadMineralFromNormalPlanetToTransportShip())
            legs().go(MoveToDock);
    });
    legs().add(MoveToDock, [this] {
        setActiveModel(true);
        flyInColony(-axis::right, getDockUnloadMineralPosition(), Unload);
    });
    legs().add(Unload, [this] { unloadAtDock(); });
    // The flag keeps a model that arrives later switched off. The routines must stop, or a flight
    // under way would go on to its next case and MoveToDock would show the ship again.
    legs().add(Hide, [this] {
        m_isHidden = true;
        stopAllRoutines();
        hide();
    });
    legs().add(Tutorial, [this] {
        m_trans->setPosition(getWarpZonePosition());
        setForward(-axis::right);
    });
}

void TransportShip::initPositionInColony()
{
    m_trans->setPosition(getDockUnloadMineralPosition());
    setForward(axis::right);
}

Vec3 TransportShip::getWarpZonePosition() const
{
    return ColonyObjectLayout::current().getWarpZonePosition(m_transportHubIndex);
}

Vec3 TransportShip::getDockUnloadMineralPosition() const
{
    return ColonyObjectLayout::current().getDockUnloadMineralPosition(m_transportHubIndex);
}

void TransportShip::flyInColony(Vec3 heading, Vec3 dest, eColonyCase next)
{
    setForward(heading);
    legs().move(dest, settings().moveSpeed, next);
}

void TransportShip::unloadAtDock()
{
    // After a failure the ship waits at the dock with its load still on show, and the UI is told
    // nothing.
    const auto res = requestUnloadMineralFromTransportShipToDock();
    if (!res)
        return;
    UIHelper::instance()->sendMessage(eUIMessage::UnloadMineralFromTransportShipToDock, res->dockStoredMineral,
                                      res->unloadMineral, m_transportHubId);
    setActiveLoadMineralHud(std::nullopt);
    legs().go(eColonyCase::MoveToWarpZone);
}

void TransportShip::hide()
{
    setActiveModel(false);
    setActiveLoadMineralHud(std::nullopt);
}

// On the planet.

void TransportShip::addPlanetCases()
{
    using enum ePlanetCase;
    legs().add(Idle, [this] {
        hide();
        initDeadPosition();
        legs().wait(getIdleDelay(), EnterFromWarpZone);
    });
    legs().add(EnterFromWarpZone, [this] {
        setActiveModel(true);
        // A returning ship still faces the way it flew in, so its rotation is reset along with its
        // position.
        setPositionAndRotation(*planetWarpZone());
        legs().go(MoveToStorage);
    });
    // The approach ends at the take-off point. Landing goes from there to the pad, and TakeOff
    // flies that stretch back with the same curve and time.
    legs().add(MoveToStorage, [this] {
        if (const auto pad = storage()) {
            flyOnPlanet(pad->takeOff(), settings().normalPlanet.curveToLeaveWarpZone,
                        m_normalPlanetData.warpZoneToStorageMoveTime, true, Landing);
        }
    });
    legs().add(Landing, [this] {
        if (const auto pad = storage())
            flyOnPlanet(pad->landing(), settings().normalPlanet.curveToLanding, m_normalPlanetData.landingTime, false,
                        Load);
    });
    legs().add(Load, [this] { startRoutine(coLoadAtStorage()); });
    legs().add(TakeOff, [this] {
        if (const auto pad = storage()) {
            flyOnPlanet(pad->takeOff(), settings().normalPlanet.curveToLanding, m_normalPlanetData.landingTime, false,
                        MoveToWarpZone);
        }
    });
    legs().add(MoveToWarpZone, [this] { flyToWarpZone(); });
    legs().add(ExitThroughWarpZone, [this] { startRoutine(coVisitDock()); });
    legs().addStop(Dead);
}

void TransportShip::initDeadPosition()
{
    setPositionAndRotation(*planetWarpZone());
}

void TransportShip::flyOnPlanet(Ref<Node> target, const Curve& curve, float moveTime, bool isTurning, ePlanetCase next)
{
    // `next` is entered from the routine's callback, so stopping the routine also keeps the ship
    // from moving on. The curve is held by reference and should outlive the flight, as those in
    // the settings do.
    startRoutine(GameCoroutineHelper::coMoveToTarget(&node(), target, curve, moveTime, false, isTurning,
                                                     m_normalPlanetData.forwardingSpeed, {},
                                                     [this, next] { legs().go(next); }));
}

void TransportShip::flyToWarpZone()
{
    // TakeOff is flown without turning, so the ship is first pointed at the warp zone here.
    setForward(normalized(planetWarpZone()->position() - position3()));
    flyOnPlanet(planetWarpZone(), settings().normalPlanet.curveToEnterWarpZone,
                m_normalPlanetData.warpZoneToStorageMoveTime, true, ePlanetCase::ExitThroughWarpZone);
}

Routine TransportShip::coLoadAtStorage()
{
    co_await seconds(m_normalPlanetData.loadMineralTime);
    if (requestLoadMineralFromNormalPlanetToTransportShip())
        legs().go(ePlanetCase::TakeOff);
}

Routine TransportShip::coVisitDock()
{
    hide();
    // Covers the way to the dock and back: at 5 seconds each way, the ship is gone for 10. The
    // unloading is requested after the whole trip.
    co_await seconds(2 * m_normalPlanetData.dockToWarpZoneMoveTime);
    if (requestUnloadMineralFromTransportShipToDock())
        legs().go(ePlanetCase::EnterFromWarpZone);
}

} // namespace orefall
