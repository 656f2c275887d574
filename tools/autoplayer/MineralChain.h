#pragma once

#include "autoplayer/Chronicle.h"

namespace orefall {
class LocalDock;
}

namespace autoplay {

/// A colony's carriers without their models: they send the same requests as on screen, and take as long for each leg.
class MineralChain {
public:
    explicit MineralChain(int colonyId);

    void run(double seconds);

    // Mineral per second, when there is always enough to carry.
    double getCapacity(eStage stage) const;
    static double getCapacity(const LocalDock& dock);

private:
    using Leg = std::function<void()>;

    void after(double seconds, Leg leg) { m_legs.emplace(m_now + seconds, std::move(leg)); }
    void launchNewShips();
    void flyTransportShip(int hubId, int shipIndex);
    void flyCargoShip(int shipIndex);
    void unloadCargoShip(int shipIndex);
    /// Docks are counted from 0 downwards; -1 is the station.
    void lowerShaft(int fromDock);
    void loadShaft(int dock);
    void raiseShaft(int fromDock);
    double getShaftTime(int docks) const;

    int m_colonyId = 0;
    std::vector<Ptr<LocalTransportHub>> m_hubs;
    double m_now = 0;
    std::multimap<double, Leg> m_legs;
    std::map<int, int> m_transportShipCounts;
    int m_cargoShipCount = 0;
};

} // namespace autoplay
