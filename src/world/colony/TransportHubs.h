#pragma once

#include "data/values/LocalAbilities.h"
#include "engine/scene/Node.h"
#include "framework/Framework.h"

#include <map>

namespace orefall {

class Dock;
class EmptyWarpZone;
class LocalTransportHub;
class TransportShip;

/// What a hub's row hands over to have its part of the world built.
struct TransportHubCreateData {
    int transportShipId = 0;
    Ptr<LocalTransportHub> transportHub;
    int transportHubIndex = 0; ///< Of the row, from 0.
    bool isTutorial = false;
    Ref<Node> uiLeftSync;  ///< Follows the dock.
    Ref<Node> uiRightSync; ///< Follows the warp zone.
    bool isShowEffect = false;
};

/// One level of the colony: a dock, its warp zone and the ships between them.
class TransportHub {
public:
    Ref<Dock> dock() const { return m_dock; }
    Ref<EmptyWarpZone> emptyWarpZone() const { return m_emptyWarpZone; }
    Ref<TransportShip> getTransportShip(int index) const { return m_transportShips.at(index); }

    void loadDock(const TransportHubCreateData& data, std::function<void()> callback);
    void loadEmptyWarpZone(int transportHubIndex, Ref<Node> uiSyncObject);
    /// Launches those of the record's ships that are not out yet.
    void loadTransportShips(int transportShipId, const LocalTransportHub& hub, bool isTutorial);
    /// Launches the ships of a hub that was added before it mined. Ships already asked for are left as they are, also
    /// when a second repair of the hub comes while they fly.
    void loadRestoreTransportShip(int transportShipId, const LocalTransportHub& hub);
    void setTransportShipAbilities(int transportShipId, const LocalTransportHub& hub);

    void stop();
    void setRepair();
    void update(float dt);
    void Dispose();

private:
    void loadTransportShip(int transportShipId, const LocalTransportHub& hub, bool isTutorial);
    void disposeTransportShips();

    Ref<Dock> m_dock;
    Ref<EmptyWarpZone> m_emptyWarpZone;
    std::vector<Ref<TransportShip>> m_transportShips;
    int m_realTransportShipCount = 0; ///< Asked for so far, and so the next one's index.
    int m_transportHubIndex = 0;
};

/// The hubs of the colony on screen, in the order they were added.
class TransportHubs {
public:
    void addTransportHub(const TransportHubCreateData& data);

    Ptr<TransportHub> findTransportHub(int transportHubId) const;
    Ref<Dock> findDock(int transportHubId) const;
    Ref<Dock> findLastDock() const;
    /// The lowest that the camera may see; the largest float until a dock stands.
    float fovBottomBoundaryY() const { return m_fovBottomBoundaryY; }
    /// Takes the lowest from the docks that stand now, which have moved with the column.
    void measureFovBottomBoundary();

    void setAllRepair();
    void stop();
    void update(float dt);
    void Dispose();

private:
    Ptr<TransportHub> addTransportHub(int transportHubId);

    std::map<int, Ptr<TransportHub>> m_transportHubs;
    std::vector<int> m_transportHubIds;
    float m_fovBottomBoundaryY = std::numeric_limits<float>::max();
};

} // namespace orefall
