/*
 * Flies a cargo ship round between the cannon and the station as a ring of states. At either end
 * it makes two requests: the first asks how long the transfer takes, and the second, sent after
 * that time, carries it out and leads to the next flight. A refused request starts nothing
 * further, so the ship stays in its state. The states act on the model, so they are set up only
 * once the first model has loaded; later models are swapped in without disturbing the round.
 */
#include "world/colony/carriers/CargoShip.h"

#include "app/services/GameCoroutineHelper.h"
#include "app/services/GameMsgHelper.h"
#include "data/enums/UIMessage.h"
#include "data/settings/GameSettings.h"
#include "data/tables/UnitTables.h"
#include "framework/ui/UIHelper.h"
#include "server/Requests.h"
#include "server/protocols/CannonProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "world/colony/scene/ColonyObjectLayout.h"

namespace orefall {

REGISTER_COMPONENT(CargoShip);
REGISTER_COMPONENT(CargoShipModel);

void CargoShipModel::describe(Fields& fields)
{
    fields("m_loadMineral", m_loadMineral)("m_loadMineralHudPosition", m_loadMineralHudPosition);
    fields("m_engineParticles", m_engineParticles);
}

void CargoShipModel::setActiveEngineParticles(bool isActive)
{
    for (const Ref<Node>& exhaust : m_engineParticles)
        exhaust->setActive(isActive);
}

void CargoShip::initialize(const CargoShipData& data)
{
    listen(eObjectMessage::ChangeCargoShip, [this](const Args& change) { changeCargoShipCallback(change); });
    m_loadMineralHud.setParent(data.hudParent);
    m_colonyId = data.colonyId;
    // Must be set before loadModel, whose callback enters Idle, where the index decides the delay.
    m_cargoShipIndex = data.cargoShipIndex;
    // No ability changes it: the idle income assumes this same speed.
    m_moveSpeed = GameSettings::instance()->cargoShip.moveSpeed;
    // The tutorial flag is copied into the lambda, as data is only a reference and may be gone
    // when the model is ready.
    loadModel(data.cargoShipId, [this, isTutorial = data.isTutorial] { initStateFunction(isTutorial); });
}

void CargoShip::onDispose()
{
    // The label is not part of the model but stands under the HUD parent, so it is disposed of
    // separately.
    disposeLoadMineralHud();
    Carrier::onDispose();
}

void CargoShip::changeCargoShipCallback(const Args& data)
{
    // A message that names the present model's row is ignored. For another row no callback is
    // given, so the ship changes its look and goes on in the state it is in.
    if (data.get<int>(0) != m_cargoShipId)
        loadModel(data.get<int>(0));
}

void CargoShip::loadModel(int cargoShipId, std::function<void()> callback)
{
    // Recorded before the swap, so a repeated message for the same row does not start a second
    // one.
    m_cargoShipId = cargoShipId;
    swapModel(getRow<CargoShipRow>(cargoShipId)->m_modelId, [this, callback] {
        // The label follows a node of the old model, so it is made anew on the new one. The engine
        // state is put back from m_isEngineOn, and the callback comes last because the states use
        // both.
        createLoadMineralHud();
        setActiveEngineParticles(m_isEngineOn);
        if (callback)
            callback();
    });
}

void CargoShip::createLoadMineralHud()
{
    m_loadMineralHud.create(model()->loadMineralHudPosition());
    setActiveLoadMineralHud(std::nullopt);
}

void CargoShip::setActiveLoadMineralHud(const std::optional<BigMoney>& load)
{
    model()->setActiveLoadMineral(load.has_value());
    m_loadMineralHud.showLoad(load);
}

void CargoShip::setActiveEngineParticles(bool isActive)
{
    // Remembered on the ship because a swapped-in model knows nothing of it.
    m_isEngineOn = isActive;
    model()->setActiveEngineParticles(isActive);
}

float CargoShip::getIdleDelay() const
{
    // Staggers the ships at the start: with a delay of 1.5 seconds, indices 0, 1 and 2 leave after
    // 0, 1.5 and 3 seconds.
    return GameSettings::instance()->cargoShip.idleStateDelay * static_cast<float>(m_cargoShipIndex);
}

void CargoShip::initPosition()
{
    m_transform->setPosition(ColonyObjectLayout::current().getCannonUnloadMineralPosition());
}

void CargoShip::parkAtCannon()
{
    initPosition();
    setForward(-axis::right);
    setActiveEngineParticles(false);
}

void CargoShip::initStateFunction(bool isTutorial)
{
    // Drops the cases of an earlier initialize before they are added again.
    m_stateFunction.Dispose();
    legs().add(eState::Idle, [this] { beginIdle(); });
    legs().add(eState::MoveFromCannonToStation, [this] { beginMoveFromCannonToStation(); });
    legs().add(eState::LoadMineralFromStation, [this] { beginLoadMineralFromStation(); });
    legs().add(eState::MoveFromStationToCannon, [this] { beginMoveFromStationToCannon(); });
    legs().add(eState::UnloadMineralToCannon, [this] { beginUnloadMineralToCannon(); });
    legs().add(eState::Stop, [this] { beginStop(); });
    legs().add(eState::Tutorial, [this] { beginTutorialEnter(); });
    // Tutorial parks the ship without starting a routine, so it stays until endFirstEnterState
    // sends it to load. Idle parks it too, but leaves by itself after its delay.
    legs().go(isTutorial ? eState::Tutorial : eState::Idle);
}

void CargoShip::beginIdle()
{
    parkAtCannon();
    startRoutine(coBeginIdle());
}

Routine CargoShip::coBeginIdle()
{
    co_await seconds(getIdleDelay());
    legs().go(eState::MoveFromCannonToStation);
}

void CargoShip::beginMoveFromCannonToStation()
{
    fly(-axis::right, ColonyObjectLayout::current().getStationLoadMineralPosition(), eState::LoadMineralFromStation);
}

void CargoShip::beginLoadMineralFromStation()
{
    setActiveEngineParticles(false);
    requestGetLoadMineralTimeFromStationToCargoShip();
}

void CargoShip::beginMoveFromStationToCannon()
{
    fly(axis::right, ColonyObjectLayout::current().getCannonUnloadMineralPosition(), eState::UnloadMineralToCannon);
}

void CargoShip::beginUnloadMineralToCannon()
{
    setActiveEngineParticles(false);
    // The load disappears on arrival, before the server has answered; the label itself stays for
    // the gauge.
    setActiveLoadMineralHud(std::nullopt);
    requestGetUnloadMineralTimeFromCargoShipToCannon();
}

void CargoShip::fly(Vec3 heading, Vec3 dest, eState next)
{
    // The ship is turned here, at the start of the flight, and heading is passed in rather than
    // derived from dest, so callers must keep the two in agreement.
    setForward(heading);
    setActiveEngineParticles(true);
    legs().move(dest, m_moveSpeed, next);
}

void CargoShip::requestGetLoadMineralTimeFromStationToCargoShip()
{
    if (const auto res = tryRequest(
            Req_GetLoadMineralTimeFromStationToCargoShip{.colonyId = m_colonyId, .cargoShipIndex = m_cargoShipIndex}))
        startRoutine(coLoadMineralToCargoShip(res->loadTime));
}

Routine CargoShip::coLoadMineralToCargoShip(float loadTime)
{
    // With a time of 0 there is no gauge and neither message, and the load is requested at once.
    // Otherwise the Begin message is followed by its End.
    if (loadTime > 0) {
        sendObjectMessage(eObjectMessage::BeginLoadMineralFromStationToCargoShip);
        m_loadMineralHud.playLoadGauge(loadTime);
        // Awaiting the turn takes the place of the plain wait used for unloading: the ship swings
        // round while it loads.
        co_await GameCoroutineHelper::coTurnInOppositeDirection(m_transform, loadTime);
        sendObjectMessage(eObjectMessage::EndLoadMineralFromStationToCargoShip);
    }
    requestLoadMineralFromStationToCargoShip();
}

void CargoShip::requestLoadMineralFromStationToCargoShip()
{
    const auto res =
        tryRequest(Req_LoadMineralFromStationToCargoShip{.colonyId = m_colonyId, .cargoShipIndex = m_cargoShipIndex});
    if (!res)
        return;
    // An empty load shows nothing and sends no message, but the ship still flies back, so the ring
    // goes on.
    if (res->loadMineral > 0) {
        UIHelper::instance()->sendMessage(eUIMessage::LoadMineralFromStationToCargoShip, res->stationStoredMineral,
                                          res->loadMineral);
        setActiveLoadMineralHud(res->loadMineral);
    }
    legs().go(eState::MoveFromStationToCannon);
}

void CargoShip::requestGetUnloadMineralTimeFromCargoShipToCannon()
{
    if (const auto res = tryRequest(
            Req_GetUnloadMineralTimeFromCargoShipToCannon{.colonyId = m_colonyId, .cargoShipIndex = m_cargoShipIndex}))
        startRoutine(coUnloadMineralToCannon(res->unloadTime));
}

Routine CargoShip::coUnloadMineralToCannon(float unloadTime)
{
    if (unloadTime > 0) {
        m_loadMineralHud.playLoadGauge(unloadTime);
        // The ship does not turn here; fly sets its heading when it leaves.
        co_await seconds(unloadTime);
    }
    requestUnloadMineralCargoShipToCannon();
}

void CargoShip::requestUnloadMineralCargoShipToCannon()
{
    const auto res =
        tryRequest(Req_UnloadMineralFromCargoShipToCannon{.colonyId = m_colonyId, .cargoShipIndex = m_cargoShipIndex});
    if (!res)
        return;
    // The gold total is passed on only when something was unloaded.
    if (res->unloadMineral > 0) {
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::Main, res->gold);
        UIHelper::instance()->sendMessage(eUIMessage::UnloadMineralCargoShipToCannon, res->unloadMineral);
    }
    // Goes straight to the flight and not through Idle, so the starting delay is not served again
    // on each round.
    legs().go(eState::MoveFromCannonToStation);
}

} // namespace orefall
