#pragma once

#include "framework/core/Disposable.h"
#include "world/colony/TransportHubs.h"

namespace orefall {

class Cannon;
class CargoShip;
class ColonyObjectLayout;
class CorePlanet;
class LocalCannon;
class LocalCargoShips;
class LocalStation;
class Shaft;
class Station;
class UpperDock;

/// Owns the world of one colony. The screen's rows ask it for their objects: the station first, then the cannon and
/// the hubs. The colony's pools deliver inside the call. Each `ui` node has a `UISyncPositionToWorldObject`.
class ColonyManager : public Disposable {
public:
    struct StationCreateData {
        Ptr<LocalStation> localStation;
        int corePlanetId = 0;
        Ref<Node> uiStationPanel;
        Ref<Node> uiShaftPanel;
    };

    struct CannonCreateData {
        Ptr<LocalCannon> localCannon;
        Ref<Node> uiCannonPanel;
        int cargoShipId = 0;
        bool isTutorial = false;
    };

    using TransportHubCreateData = orefall::TransportHubCreateData;

    /// That of the latest colony scene; empty outside one.
    static Ref<ColonyManager> instance() { return s_instance; }

    void describe(Fields& fields) override;
    /// The ships' labels are made under `hudParent`.
    void initialize(int colonyId, Ref<Node> hudParent);

    void loadStation(const StationCreateData& data);
    void loadCannon(const CannonCreateData& data);
    /// A hub that is added again gets a new dock, warp zone and ships.
    void addTransportHub(const TransportHubCreateData& data);
    /// Ends the column below the last hub's dock.
    void loadLastDock();
    /// Brings the mineral box and the ships back to a repaired hub.
    void restoreDock(const Ptr<LocalTransportHub>& transportHub);

    void setShaftAbilities(const LocalAbilities& abilities);
    // These two also launch the ships that an upgrade has added.
    void setCargoShipAbilities(int cargoShipId, const Ptr<LocalCargoShips>& cargoShips);
    void setTransportShipAbilities(int colonyId, int transportShipId, const Ptr<LocalTransportHub>& transportHub);
    void setAllRepair() { m_transportHubs.setAllRepair(); }
    /// Halts every ship; the shaft rides on.
    void stopAllEntities();

    int colonyId() const { return m_colonyId; }
    Ref<Node> hudParent() const { return m_hudParent; }
    Ref<ColonyObjectLayout> colonyObjectLayout() const { return m_colonyObjectLayout; }
    Ref<Station> station() const { return m_station; }
    Ref<Cannon> cannon() const { return m_cannon; }
    Ref<CorePlanet> corePlanet() const { return m_corePlanet; }
    Ref<CargoShip> getCargoShip(int index) const;
    // Each is empty for a hub that has not been added.
    Ptr<TransportHub> findTransportHub(int transportHubId) const;
    Ref<Dock> findDock(int transportHubId) const { return m_transportHubs.findDock(transportHubId); }
    Ref<EmptyWarpZone> findEmptyWarpZone(int transportHubId) const;

    /// Lays the column out anew on a screen of a new size, and measures again how low the view may go. Returns how far
    /// the column rose.
    float fitToScreen();
    /// Whether the station and a dock stand, so that the two boundaries mean something.
    bool hasFovBoundaries() const;
    Vec3 fovTopBoundary() const;
    float fovBottomBoundaryY() const { return m_transportHubs.fovBottomBoundaryY(); }

protected:
    void onCreate() override { s_instance = this; }
    void onUpdate() override;
    void onDispose() override;

private:
    void loadCargoShips(int cargoShipId, const LocalCargoShips& cargoShips, bool isTutorial);
    void loadCargoShip(int cargoShipId, bool isTutorial);
    void updateCargoShipCount(const LocalAbilities& abilities, int cargoShipId);
    void disposeCargoShips();

    static inline Ref<ColonyManager> s_instance;

    Ref<ColonyObjectLayout> m_colonyObjectLayout;
    int m_colonyId = 0;
    Ref<Node> m_hudParent;
    Ref<Station> m_station;
    Ref<UpperDock> m_upperDock;
    Ref<Shaft> m_shaft;
    Ref<Cannon> m_cannon;
    Ref<CorePlanet> m_corePlanet;
    TransportHubs m_transportHubs;
    std::vector<Ref<CargoShip>> m_cargoShips;
    int m_realCargoShipCount = 0; ///< Asked for so far, and so the next one's index.
};

} // namespace orefall
