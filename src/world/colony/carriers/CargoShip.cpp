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
    listen(eObjectMessage::ChangeCargoShip, [this](const Args& change) {
        if (change.get<int>(0) != m_cargoShipId)
            loadModel(change.get<int>(0));
    });
    m_loadMineralHud.setParent(data.hudParent);
    m_colonyId = data.colonyId;
    m_cargoShipIndex = data.cargoShipIndex;
    // No ability changes it: the idle income assumes this same speed.
    m_moveSpeed = GameSettings::instance()->cargoShip.moveSpeed;
    loadModel(data.cargoShipId, [this, isTutorial = data.isTutorial] { initStateFunction(isTutorial); });
}

void CargoShip::onDispose()
{
    m_loadMineralHud.Dispose();
    Carrier::onDispose();
}

void CargoShip::loadModel(int cargoShipId, std::function<void()> callback)
{
    m_cargoShipId = cargoShipId;
    swapModel(getRow<CargoShipRow>(cargoShipId)->m_modelId, [this, callback] {
        m_loadMineralHud.create(model()->loadMineralHudPosition());
        showLoad(std::nullopt);
        setActiveEngineParticles(m_isEngineOn);
        if (callback)
            callback();
    });
}

void CargoShip::showLoad(const std::optional<BigMoney>& load)
{
    model()->setActiveLoadMineral(load.has_value());
    m_loadMineralHud.showLoad(load);
}

void CargoShip::setActiveEngineParticles(bool isActive)
{
    m_isEngineOn = isActive;
    model()->setActiveEngineParticles(isActive);
}

float CargoShip::getIdleDelay() const
{
    return GameSettings::instance()->cargoShip.idleStateDelay * static_cast<float>(m_cargoShipIndex);
}

void CargoShip::initStateFunction(bool isTutorial)
{
    m_stateFunction.Dispose();
    legs().add(eState::Idle, [this] {
        parkAtCannon();
        legs().wait(getIdleDelay(), eState::MoveFromCannonToStation);
    });
    legs().add(eState::MoveFromCannonToStation, [this] {
        fly(-axis::right, ColonyObjectLayout::current().getStationLoadMineralPosition(),
            eState::LoadMineralFromStation);
    });
    legs().add(eState::LoadMineralFromStation, [this] { startRoutine(coLoadMineralToCargoShip()); });
    legs().add(eState::MoveFromStationToCannon, [this] {
        fly(axis::right, ColonyObjectLayout::current().getCannonUnloadMineralPosition(), eState::UnloadMineralToCannon);
    });
    legs().add(eState::UnloadMineralToCannon, [this] { startRoutine(coUnloadMineralToCannon()); });
    legs().addStop(eState::Stop);
    legs().add(eState::Tutorial, [this] { parkAtCannon(); });
    legs().go(isTutorial ? eState::Tutorial : eState::Idle);
}

void CargoShip::parkAtCannon()
{
    node().setPosition(ColonyObjectLayout::current().getCannonUnloadMineralPosition());
    setForward(-axis::right);
    setActiveEngineParticles(false);
}

void CargoShip::fly(Vec3 heading, Vec3 dest, eState next)
{
    setForward(heading);
    setActiveEngineParticles(true);
    legs().move(dest, m_moveSpeed, next);
}

Routine CargoShip::coLoadMineralToCargoShip()
{
    setActiveEngineParticles(false);
    const auto time = tryRequest(
        Req_GetLoadMineralTimeFromStationToCargoShip{.colonyId = m_colonyId, .cargoShipIndex = m_cargoShipIndex});
    if (!time)
        co_return;
    if (time->loadTime > 0) {
        sendObjectMessage(eObjectMessage::BeginLoadMineralFromStationToCargoShip);
        m_loadMineralHud.playLoadGauge(time->loadTime);
        co_await GameCoroutineHelper::coTurnInOppositeDirection(&node(), time->loadTime);
        sendObjectMessage(eObjectMessage::EndLoadMineralFromStationToCargoShip);
    }

    const auto res =
        tryRequest(Req_LoadMineralFromStationToCargoShip{.colonyId = m_colonyId, .cargoShipIndex = m_cargoShipIndex});
    if (!res)
        co_return;
    if (res->loadMineral > 0) {
        UIHelper::instance()->sendMessage(eUIMessage::LoadMineralFromStationToCargoShip, res->stationStoredMineral,
                                          res->loadMineral);
        showLoad(res->loadMineral);
    }
    legs().go(eState::MoveFromStationToCannon);
}

Routine CargoShip::coUnloadMineralToCannon()
{
    setActiveEngineParticles(false);
    showLoad(std::nullopt);
    const auto time = tryRequest(
        Req_GetUnloadMineralTimeFromCargoShipToCannon{.colonyId = m_colonyId, .cargoShipIndex = m_cargoShipIndex});
    if (!time)
        co_return;
    if (time->unloadTime > 0) {
        m_loadMineralHud.playLoadGauge(time->unloadTime);
        co_await seconds(time->unloadTime);
    }

    const auto res =
        tryRequest(Req_UnloadMineralFromCargoShipToCannon{.colonyId = m_colonyId, .cargoShipIndex = m_cargoShipIndex});
    if (!res)
        co_return;
    if (res->unloadMineral > 0) {
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::Main, res->gold);
        UIHelper::instance()->sendMessage(eUIMessage::UnloadMineralCargoShipToCannon, res->unloadMineral);
    }
    legs().go(eState::MoveFromCannonToStation);
}

} // namespace orefall
