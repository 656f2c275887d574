/*
 * Builds, updates and tears down the levels of the colony. The collection keeps its hubs in a map
 * by id and, beside it, a list of ids in the order of adding; the two are filled and cleared
 * together. Adding a hub disposes of what it held, then asks for its dock, its warp zone and, if
 * it is occupied, its ships. Ships are counted when they are asked for but listed when they
 * arrive. Stop, repair and update pass from the collection to each hub and on to its ships.
 */
#include "world/colony/TransportHubs.h"

#include "app/services/GameMsgHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/tables/ColonyTables.h"
#include "model/colony/TransportHubs.h"
#include "world/colony/ColonyManager.h"
#include "world/colony/ColonyPoolHelper.h"
#include "world/colony/carriers/TransportShip.h"
#include "world/colony/objects/Docks.h"
#include "world/colony/objects/WarpZones.h"

namespace orefall {

void TransportHub::loadDock(const TransportHubCreateData& data, std::function<void()> callback)
{
    // Kept for loadTransportShip, which puts it into each ship's data, so loadDock has to run
    // before ships are loaded.
    m_transportHubIndex = data.transportHubIndex;
    ColonyPoolHelper::popDock(data.transportHub->id(), data.transportHubIndex, data.transportHub->status(),
                              data.uiLeftSync, data.isShowEffect, [this, callback](Ref<Dock> dock) {
                                  // Set before the callback runs, because the callback reads it
                                  // back through dock().
                                  m_dock = dock;
                                  callback();
                              });
}

void TransportHub::loadEmptyWarpZone(int transportHubIndex, Ref<Node> uiSyncObject)
{
    ColonyPoolHelper::popEmptyWarpZone(transportHubIndex, uiSyncObject,
                                       [this](Ref<EmptyWarpZone> zone) { m_emptyWarpZone = zone; });
}

void TransportHub::loadTransportShips(int transportShipId, const LocalTransportHub& hub, bool isTutorial)
{
    // The loop ends because loadTransportShip raises the count itself. With 2 ships asked for and
    // 5 members in the record, it launches indices 2, 3 and 4.
    while (m_realTransportShipCount < hub.dock()->transportShips()->memberCount())
        loadTransportShip(transportShipId, hub, isTutorial);
}

void TransportHub::loadTransportShip(int transportShipId, const LocalTransportHub& hub, bool isTutorial)
{
    const LocalTransportShips& ships = *hub.dock()->transportShips();
    TransportShipData data;
    data.id = transportShipId;
    data.type = eEntity::TransportShip;
    data.abilities = ships.lastAbilities();
    // Takes the present count as the index and raises it at once, not on arrival, so the next call
    // gets a fresh index and a fresh member even if the pool has yet to answer.
    data.transportShipIndex = m_realTransportShipCount++;
    data.localUuid = ships.getMember(data.transportShipIndex)->uuid();
    data.transportHubId = hub.id();
    data.transportHubIndex = m_transportHubIndex;
    data.colonyId = getRow<TransportHubRow>(hub.id())->m_colonyId;
    data.hudParent = ColonyManager::instance()->hudParent();
    data.isTutorial = isTutorial;

    // The ship hangs under the dock's node, so m_dock must be set by now.
    ColonyPoolHelper::popTransportShip(&m_dock->node(), data,
                                       [this](Ref<TransportShip> ship) { m_transportShips.push_back(ship); });
}

void TransportHub::loadRestoreTransportShip(int transportShipId, const LocalTransportHub& hub)
{
    if (m_realTransportShipCount == 0)
        loadTransportShips(transportShipId, hub, false);
}

void TransportHub::setTransportShipAbilities(int transportShipId, const LocalTransportHub& hub)
{
    // An unoccupied hub is left before its record's ships are read.
    if (!hub.isOccupied())
        return;
    for (const Ref<TransportShip>& ship : m_transportShips)
        ship->setAbilities(hub.dock()->transportShips()->lastAbilities(), nullptr);
    // Picks up members that the record has gained. They need no setAbilities, since
    // loadTransportShip reads the last abilities itself.
    loadTransportShips(transportShipId, hub, false);
}

void TransportHub::stop()
{
    for (const Ref<TransportShip>& ship : m_transportShips)
        ship->stop();
}

void TransportHub::setRepair()
{
    for (const Ref<TransportShip>& ship : m_transportShips)
        ship->setRepair();
}

void TransportHub::update(float dt)
{
    for (const Ref<TransportShip>& ship : m_transportShips)
        ship->update(dt);
}

void TransportHub::Dispose()
{
    disposeTransportShips();
    release(m_dock);
    release(m_emptyWarpZone);
}

void TransportHub::disposeTransportShips()
{
    // The member is emptied before the first ship is disposed of, so the loop walks a list that
    // nothing else can reach or change.
    for (const Ref<TransportShip>& ship : std::exchange(m_transportShips, {}))
        ship->Dispose();
    // Indices start from 0 again, and loadRestoreTransportShip will launch ships once more.
    m_realTransportShipCount = 0;
}

void TransportHubs::addTransportHub(const TransportHubCreateData& data)
{
    const Ptr<TransportHub> hub = addTransportHub(data.transportHub->id());
    // Has to be read before Dispose releases the old dock. A hub just created has no dock and
    // gives false; a rebuilt one that ended the column gets its bottom dock back below.
    const bool endedTheColumn = hub->dock() && hub->dock()->hasBottomDock();
    hub->Dispose();
    hub->loadDock(data, [this, hub, endedTheColumn] {
        if (endedTheColumn)
            hub->dock()->loadBottomDock();
        // Adding can only lower the boundary: from the largest float, docks at -12, -20 and -15
        // take it to -12, then -20, and leave it there. It is updated before the message goes out.
        m_fovBottomBoundaryY = std::min(m_fovBottomBoundaryY, hub->dock()->fovBottomBoundary().y);
        postMsg<CheckPanPositionBounaryMsg>();
    });
    hub->loadEmptyWarpZone(data.transportHubIndex, data.uiRightSync);
    if (data.transportHub->isOccupied())
        hub->loadTransportShips(data.transportShipId, *data.transportHub, data.isTutorial);
}

void TransportHubs::measureFovBottomBoundary()
{
    // Starting afresh lets the boundary rise as well as fall. Hubs whose dock is not there are
    // passed over, and with no dock at all the largest float remains.
    m_fovBottomBoundaryY = std::numeric_limits<float>::max();
    for (const auto& [id, hub] : m_transportHubs) {
        if (const Ref<Dock> dock = hub->dock())
            m_fovBottomBoundaryY = std::min(m_fovBottomBoundaryY, dock->fovBottomBoundary().y);
    }
}

Ptr<TransportHub> TransportHubs::addTransportHub(int transportHubId)
{
    // For an unknown id the map inserts an empty entry, which is filled through the reference. The
    // id joins the list only then, so adding a hub again keeps its place and makes no duplicate.
    Ptr<TransportHub>& hub = m_transportHubs[transportHubId];
    if (!hub) {
        hub = makePtr<TransportHub>();
        m_transportHubIds.push_back(transportHubId);
    }
    return hub;
}

Ptr<TransportHub> TransportHubs::findTransportHub(int transportHubId) const
{
    // Uses find and not the index operator, which would insert an empty hub for an unknown id; the
    // loops over the map call each hub without a check.
    const auto found = m_transportHubs.find(transportHubId);
    return found != m_transportHubs.end() ? found->second : nullptr;
}

Ref<Dock> TransportHubs::findDock(int transportHubId) const
{
    const auto hub = findTransportHub(transportHubId);
    return hub ? hub->dock() : nullptr;
}

Ref<Dock> TransportHubs::findLastDock() const
{
    // Last means added last, not highest id: after adding 7 and then 3, this gives the dock of 3,
    // though the map ends with 7.
    return m_transportHubIds.empty() ? nullptr : findDock(m_transportHubIds.back());
}

void TransportHubs::setAllRepair()
{
    for (const auto& [id, hub] : m_transportHubs)
        hub->setRepair();
}

void TransportHubs::stop()
{
    for (const auto& [id, hub] : m_transportHubs)
        hub->stop();
}

void TransportHubs::update(float dt)
{
    for (const auto& [id, hub] : m_transportHubs)
        hub->update(dt);
}

void TransportHubs::Dispose()
{
    for (const auto& [id, hub] : std::exchange(m_transportHubs, {}))
        hub->Dispose();
    m_transportHubIds.clear();
}

} // namespace orefall
