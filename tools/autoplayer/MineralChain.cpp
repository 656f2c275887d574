/*
 * Plays a colony's mineral transport as a queue of timed callbacks. run() takes the legs in order
 * of their due time; each sends its requests and queues the next leg of the same carrier, so ships
 * and shaft keep going round. getCapacity() does not use that queue and computes the flow from the
 * current abilities. The callbacks hold a pointer to the chain, so it must not be copied or moved
 * once constructed.
 */
#include "autoplayer/MineralChain.h"

#include "model/GameHelper.h"
#include "model/colony/Colony.h"
#include "model/colony/TransportHubs.h"
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/ShaftProtocols.h"

namespace autoplay {

namespace {

constexpr int stationStop = -1;
constexpr double distanceBetweenDocks = 2.7;

double getPayLoad(const LocalAbilities& carrier)
{
    return carrier.getBigIntegerValue(eAbility::PayLoad).toDouble();
}

/// A round trip, with the time to take a full load in and to hand it over.
double getTripCapacity(const LocalAbilities& carrier, double oneWaySeconds)
{
    // A load of 100 at a speed of 50 takes 2 s; with 8 s each way, that makes 100 / (2 * (8 + 2))
    // = 5 per second.
    const double loadSeconds = getPayLoad(carrier) / carrier.getBigIntegerValue(eAbility::LoadSpeed).toDouble();
    return getPayLoad(carrier) / (2 * (oneWaySeconds + loadSeconds));
}

Ptr<LocalCargoShips> getCargoShips(int colonyId)
{
    return demand(Req_GetCargoShipAbilities{.colonyId = colonyId})->cargoShips;
}

Ptr<LocalShaft> getShaft(int colonyId)
{
    return demand(Req_GetStation{.colonyId = colonyId})->station->shaft();
}

} // namespace

MineralChain::MineralChain(int colonyId) : m_colonyId(colonyId), m_hubs(hubsOf(colonyId))
{
    // Queues the first leg. Every branch of the shaft's cycle queues another, so m_legs has an
    // entry whenever run() looks at its beginning.
    lowerShaft(stationStop);
}

void MineralChain::run(double seconds)
{
    launchNewShips();
    const double end = m_now + seconds;
    while (m_legs.begin()->first <= end) {
        // The leg leaves the queue before it is called, since it adds new ones. The clock is set
        // to its due time first, so that after() counts from there and not from the end of the
        // step. Legs due after the end wait for the next run().
        const auto due = m_legs.extract(m_legs.begin());
        m_now = due.key();
        due.mapped()();
    }
    m_now = end;
}

double MineralChain::getCapacity(const LocalDock& dock)
{
    // Three ships with 50 each and 5 s one way bring 150 in 10 s, or 15 per second.
    const LocalTransportShips& ships = *dock.transportShips();
    return ships.memberCount() * getPayLoad(ships.lastAbilities())
         / (2 * double{GameHelper::getTransportShipDockToWarpZoneMoveTime()});
}

double MineralChain::getCapacity(eStage stage) const
{
    if (stage == eStage::CargoShips) {
        const auto ships = getCargoShips(m_colonyId);
        return ships->memberCount()
             * getTripCapacity(ships->lastAbilities(), GameHelper::getCargoShipStationToCannonMoveTime());
    }
    double dockCapacity = 0;
    // The shaft has to reach the deepest occupied dock, so the docks it passes count too: with the
    // first and the third occupied, depth is 3. Starting at 1 keeps the trip from having no length
    // while none is occupied.
    int depth = 1;
    for (int dock = 0; const auto& hub : m_hubs) {
        ++dock;
        if (hub->isOccupied()) {
            dockCapacity += getCapacity(*hub->dock());
            depth = dock;
        }
    }
    return stage == eStage::Docks ? dockCapacity
                                  : getTripCapacity(getShaft(m_colonyId)->lastAbilities(), getShaftTime(depth));
}

void MineralChain::launchNewShips()
{
    for (const auto& hub : m_hubs) {
        const int wanted = hub->isOccupied() ? hub->dock()->transportShips()->memberCount() : 0;
        // A launched ship queues its own next flight, so it must be launched once. The count never
        // goes down, not even when a hub is no longer occupied.
        for (int& count = m_transportShipCounts[hub->id()]; count < wanted; ++count)
            flyTransportShip(hub->id(), count);
    }
    for (const int wanted = getCargoShips(m_colonyId)->memberCount(); m_cargoShipCount < wanted; ++m_cargoShipCount)
        flyCargoShip(m_cargoShipCount);
}

void MineralChain::flyTransportShip(int hubId, int shipIndex)
{
    // The whole round trip is one leg, with loading and unloading at its end. While the hub is not
    // occupied the ship circles without a load, and it takes up work again without a new launch.
    after(2 * GameHelper::getTransportShipDockToWarpZoneMoveTime(), [this, hubId, shipIndex] {
        if (demand(Req_GetDock{.transportHubId = hubId})->transportHub->isOccupied()) {
            demand(Req_LoadMineralFromNormalPlanetToTransportShip{
                .colonyId = m_colonyId, .transportHubId = hubId, .transportShipIndex = shipIndex});
            demand(Req_UnloadMineralFromTransportShipToDock{
                .colonyId = m_colonyId, .transportHubId = hubId, .transportShipIndex = shipIndex});
        }
        flyTransportShip(hubId, shipIndex);
    });
}

void MineralChain::flyCargoShip(int shipIndex)
{
    const double oneWay = GameHelper::getCargoShipStationToCannonMoveTime();
    // The cycle begins with the flight to the station, and the loading time is asked for on
    // arrival.
    after(oneWay, [this, shipIndex, oneWay] {
        const auto time =
            demand(Req_GetLoadMineralTimeFromStationToCargoShip{.colonyId = m_colonyId, .cargoShipIndex = shipIndex});
        after(time->loadTime, [this, shipIndex, oneWay] {
            demand(Req_LoadMineralFromStationToCargoShip{.colonyId = m_colonyId, .cargoShipIndex = shipIndex});
            after(oneWay, [this, shipIndex] { unloadCargoShip(shipIndex); });
        });
    });
}

void MineralChain::unloadCargoShip(int shipIndex)
{
    const auto time =
        demand(Req_GetUnloadMineralTimeFromCargoShipToCannon{.colonyId = m_colonyId, .cargoShipIndex = shipIndex});
    after(time->unloadTime, [this, shipIndex] {
        demand(Req_UnloadMineralFromCargoShipToCannon{.colonyId = m_colonyId, .cargoShipIndex = shipIndex});
        flyCargoShip(shipIndex);
    });
}

void MineralChain::lowerShaft(int fromDock)
{
    const int dock =
        demand(Req_GetNextVisitDockIndex{.colonyId = m_colonyId, .curVisitDockIndex = fromDock})->nextVisitDockIndex;
    // With no further dock, the shaft goes up with what it has, or asks again after 1 s if it is
    // still at the station. A wait of zero would hold run() at the same moment for ever.
    if (dock != stationStop)
        after(getShaftTime(dock - fromDock), [this, dock] { loadShaft(dock); });
    else if (fromDock != stationStop)
        raiseShaft(fromDock);
    else
        after(1, [this] { lowerShaft(stationStop); });
}

void MineralChain::loadShaft(int dock)
{
    const int hubId = itemAt(m_hubs, dock)->id();
    const auto time = demand(Req_GetLoadMineralTimeFromDockToShaft{.colonyId = m_colonyId, .transportHubId = hubId});
    after(time->loadTime, [this, dock, hubId] {
        // A full shaft skips the deeper docks.
        if (demand(Req_LoadMineralFromDockToShaft{.colonyId = m_colonyId, .transportHubId = hubId})->isFull)
            raiseShaft(dock);
        else
            lowerShaft(dock);
    });
}

void MineralChain::raiseShaft(int fromDock)
{
    // As the station is -1, dock 2 is 3 steps below it.
    after(getShaftTime(fromDock - stationStop), [this] {
        after(demand(Req_GetUnloadMineralTimeFromShaftToStation{.colonyId = m_colonyId})->unloadTime, [this] {
            demand(Req_UnloadMineralFromShaftToStation{.colonyId = m_colonyId});
            lowerShaft(stationStop);
        });
    });
}

double MineralChain::getShaftTime(int docks) const
{
    // The speed is asked for at each leg, so an upgrade takes effect from the next one. Three
    // steps make 8.1, which takes 3 s at a speed of 2.7.
    return docks * distanceBetweenDocks
         / double{getShaft(m_colonyId)->lastAbilities().getFloatValue(eAbility::ShaftMoveSpeed)};
}

} // namespace autoplay
