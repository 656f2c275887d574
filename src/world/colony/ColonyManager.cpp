/*
 * Fills one colony with its world objects, keeps them and gives them back. The load calls ask a
 * pool or the resource helper and store what arrives in members, so that later calls can build on
 * it: the shaft and the cargo ships are placed below the station's node, which makes loadStation a
 * precondition for loadCannon. Work on hubs and their docks is handed on to m_transportHubs, which
 * also gets its frame time from here. Disposal takes the children of the station before the
 * station itself.
 */
#include "world/colony/ColonyManager.h"

#include "app/services/GameMsgHelper.h"
#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/tables/ColonyTables.h"
#include "engine/core/Time.h"
#include "model/colony/Colony.h"
#include "model/colony/TransportHubs.h"
#include "server/Requests.h"
#include "server/protocols/ColonyProtocols.h"
#include "world/colony/ColonyPoolHelper.h"
#include "world/colony/carriers/CargoShip.h"
#include "world/colony/carriers/Shaft.h"
#include "world/colony/objects/Cannon.h"
#include "world/colony/objects/CorePlanet.h"
#include "world/colony/objects/DockParts.h"
#include "world/colony/objects/Docks.h"
#include "world/colony/objects/Station.h"
#include "world/colony/scene/ColonyObjectLayout.h"

namespace orefall {

REGISTER_COMPONENT(ColonyManager);

void ColonyManager::describe(Fields& fields)
{
    fields("m_colonyObjectLayout", m_colonyObjectLayout);
}

void ColonyManager::initialize(int colonyId, Ref<Node> hudParent)
{
    m_colonyId = colonyId;
    m_hudParent = hudParent;
    m_colonyObjectLayout->initialize();
}

void ColonyManager::loadStation(const StationCreateData& data)
{
    GamePoolHelper& pools = *GamePoolHelper::instance();
    pools.pop<Station>(eResource::Station, [this, data](Ref<Station> station) {
        station->initialize(data.localStation->id(), m_colonyObjectLayout->getStationTransform(), data.uiStationPanel);
        m_station = station;
        // Posted after m_station is set, so that a handler asking for the station finds it.
        postMsg<CheckPanPositionBounaryMsg>();
    });
    pools.pop<UpperDock>(eResource::DockUpper, m_colonyObjectLayout->getUpperDockTransform(),
                         [this](Ref<UpperDock> upperDock) { m_upperDock = upperDock; });

    m_corePlanet = GameResourceHelper::instance()->instantiate<CorePlanet>(eResource::CorePlanet);
    m_corePlanet->initialize(m_colonyId, m_colonyObjectLayout->getCorePlanetTransform(), true, true,
                             getRow<CorePlanetRow>(data.corePlanetId)->m_modelId);

    // Reads m_station straight after asking for it, which works only because the pool has called
    // back by now.
    pools.pop<Shaft>(eResource::Shaft, &m_station->node(), [this, data](Ref<Shaft> shaft) {
        m_shaft = shaft;
        shaft->initialize(m_colonyId, *data.localStation->shaft(), data.uiShaftPanel);
    });
}

void ColonyManager::loadCannon(const CannonCreateData& data)
{
    GamePoolHelper::instance()->pop<Cannon>(eResource::Cannon, [this, data](Ref<Cannon> cannon) {
        cannon->initialize({.cannonId = data.localCannon->id(),
                            .colonyId = m_colonyId,
                            .parent = m_colonyObjectLayout->getCannonTransform(),
                            .uiCannonPanel = data.uiCannonPanel});
        m_cannon = cannon;
        postMsg<CheckPanPositionBounaryMsg>();
    });
    loadCargoShips(data.cargoShipId, *data.localCannon->cargoShips(), data.isTutorial);
}

void ColonyManager::loadCargoShips(int cargoShipId, const LocalCargoShips& cargoShips, bool isTutorial)
{
    disposeCargoShips();
    // loadCargoShip raises the count, which ends the loop. After the reset above, three members
    // give the indexes 0, 1 and 2.
    while (m_realCargoShipCount < cargoShips.memberCount())
        loadCargoShip(cargoShipId, isTutorial);
}

void ColonyManager::loadCargoShip(int cargoShipId, bool isTutorial)
{
    // The count goes up when a ship is asked for, not when it arrives, so the loops that compare
    // it with a target end without looking at m_cargoShips.
    const CargoShipData data{.colonyId = m_colonyId,
                             .cargoShipIndex = m_realCargoShipCount++,
                             .cargoShipId = cargoShipId,
                             .isTutorial = isTutorial,
                             .hudParent = m_hudParent};
    ColonyPoolHelper::popCargoShip(&m_station->node(), data,
                                   [this](Ref<CargoShip> ship) { m_cargoShips.push_back(ship); });
}

void ColonyManager::addTransportHub(const TransportHubCreateData& data)
{
    m_transportHubs.addTransportHub(data);
}

void ColonyManager::loadLastDock()
{
    if (const Ref<Dock> dock = m_transportHubs.findLastDock())
        dock->loadBottomDock();
}

void ColonyManager::restoreDock(const Ptr<LocalTransportHub>& transportHub)
{
    // Before initialize the id is still 0, and the hub's own row tells the colony.
    const int colonyId = m_colonyId != 0 ? m_colonyId : getRow<TransportHubRow>(transportHub->id())->m_colonyId;
    const auto res = tryRequest(Req_GetColony{.colonyId = colonyId});
    const Ref<CompletedDock> dock = findDock(transportHub->id()).as<CompletedDock>();
    // Without an answer, or where no completed dock is found for the hub, the method leaves before
    // it has changed the dock or the ships.
    if (!res || !dock)
        return;
    dock->loadRestoreDock();
    findTransportHub(transportHub->id())->loadRestoreTransportShip(res->transportShipId, *transportHub);
}

void ColonyManager::setShaftAbilities(const LocalAbilities& abilities)
{
    m_shaft->setAbilities(abilities);
}

void ColonyManager::setCargoShipAbilities(int cargoShipId, const Ptr<LocalCargoShips>& cargoShips)
{
    // Only their number shows: loads and times come with each answer, and their speed never changes.
    updateCargoShipCount(cargoShips->lastAbilities(), cargoShipId);
}

void ColonyManager::updateCargoShipCount(const LocalAbilities& abilities, int cargoShipId)
{
    // Only adds: with 2 ships and an ability value of 4 it launches those with indexes 2 and 3,
    // and with a value of 2 or less none.
    while (m_realCargoShipCount < abilities.getIntValue(eAbility::CargoShipCount))
        loadCargoShip(cargoShipId, false);
}

void ColonyManager::setTransportShipAbilities(int, int transportShipId, const Ptr<LocalTransportHub>& transportHub)
{
    if (const auto hub = findTransportHub(transportHub->id()))
        hub->setTransportShipAbilities(transportShipId, *transportHub);
}

void ColonyManager::stopAllEntities()
{
    for (const Ref<CargoShip>& ship : m_cargoShips)
        ship->stop();
    m_transportHubs.stop();
}

Ref<CargoShip> ColonyManager::getCargoShip(int index) const
{
    // Counts the ships that have arrived, not those asked for: with two, 0 and 1 are valid, and
    // any other index is logged and gives null.
    const bool exists = index >= 0 && index < std::ssize(m_cargoShips);
    if (!Logx::check(exists, "Failed getCargoShip, invalid cargoshipIndex {0}", index))
        return nullptr;
    return m_cargoShips[index];
}

Ptr<TransportHub> ColonyManager::findTransportHub(int transportHubId) const
{
    return m_transportHubs.findTransportHub(transportHubId);
}

Ref<EmptyWarpZone> ColonyManager::findEmptyWarpZone(int transportHubId) const
{
    const auto hub = findTransportHub(transportHubId);
    return hub ? hub->emptyWarpZone() : nullptr;
}

float ColonyManager::fitToScreen()
{
    const Ref<Node> station = m_colonyObjectLayout->getStationTransform();
    const float before = station->position().y;
    m_colonyObjectLayout->fitToScreen();
    // Measured after the layout has been fitted, so that the boundary matches the new places. If
    // the station went from y 2 to 3.5, the result is 1.5; a column that sank gives a negative
    // one.
    m_transportHubs.measureFovBottomBoundary();
    return station->position().y - before;
}

bool ColonyManager::hasFovBoundaries() const
{
    // The largest float stands for a bottom that no dock has set yet; the station also needs its
    // model.
    return m_station && m_station->model() && fovBottomBoundaryY() < std::numeric_limits<float>::max();
}

// Needs a station, so ask hasFovBoundaries first.
Vec3 ColonyManager::fovTopBoundary() const
{
    return m_station->fovTopBoundary();
}

void ColonyManager::onUpdate()
{
    m_transportHubs.update(Time::delta());
}

void ColonyManager::onDispose()
{
    // The shaft and the cargo ships hang below the station.
    disposeCargoShips();
    release(m_shaft);
    release(m_station);
    release(m_cannon);
    release(m_corePlanet);
    release(m_upperDock);
    m_transportHubs.Dispose();
}

void ColonyManager::disposeCargoShips()
{
    // The list is emptied before the first ship is disposed, and the count goes back to 0 so that
    // the next load numbers its ships from the start.
    for (const Ref<CargoShip>& ship : std::exchange(m_cargoShips, {}))
        ship->Dispose();
    m_realCargoShipCount = 0;
}

} // namespace orefall
