#pragma once

#include "data/values/Economy.h"
#include "model/LocalMember.h"

// The three stages of the mineral's way: transport ships to the dock, the shaft to the station, cargo ships to the
// cannon.

namespace orefall {

class LocalLaboratory;

/// The lift between a colony's docks and its station.
class LocalShaft : public LocalMember {
public:
    void describe(Fields& fields) override;

    void updateLastAbilities(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory);
    void updateSimulationBatchData();

    const LocalAbilities& lastAbilities() const { return m_lastAbilities; }
    const GameSimulatorBatchData& simulationBatchData() const { return m_simulationBatchData; }
    BigMoney& storedMineral() { return m_storedMineral; }
    int dockCount() const { return m_dockCount; }
    /// Counts from the next update of the abilities or the batch.
    void setDockCount(int dockCount) { m_dockCount = dockCount; }

private:
    LocalAbilities m_lastAbilities;
    GameSimulatorBatchData m_simulationBatchData;
    BigMoney m_storedMineral;
    int m_dockCount = 1;
};

/// One cargo ship and its load; its id is its place in the list.
class LocalCargoShip : public LocalMember {
public:
    void describe(Fields& fields) override;

    BigMoney& loadMineral() { return m_loadMineral; }
    void setLoadMineral(BigMoney mineral) { m_loadMineral = std::move(mineral); }

private:
    BigMoney m_loadMineral;
};

/// A cannon's cargo ships and the abilities they share. Ships are added as the abilities ask, and never removed.
class LocalCargoShips : public LocalMembers<LocalCargoShip> {
public:
    void describe(Fields& fields) override;

    void updateLastAbilities(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory);
    void updateCargoShipCount();
    void updateSimulationBatchData();
    void addCargoShip(int id);

    const LocalAbilities& lastAbilities() const { return m_lastAbilities; }
    const GameSimulatorBatchData& simulationBatchData() const { return m_simulationBatchData; }

private:
    LocalAbilities m_lastAbilities;
    GameSimulatorBatchData m_simulationBatchData;
};

/// One transport ship and its load; its id is its place in the list.
class LocalTransportShip : public LocalEntityMember {
public:
    void describe(Fields& fields) override;

    void setId(int id) { initialize(id, eEntity::TransportShip); }
    BigMoney& loadMineral() { return m_loadMineral; }
    void setLoadMineral(BigMoney mineral) { m_loadMineral = std::move(mineral); }

private:
    BigMoney m_loadMineral;
};

/// A dock's transport ships and the abilities they share. The tables give them no `Health`, so an update saves them
/// as dead: their saved health must not hide or stop them.
class LocalTransportShips : public LocalMembers<LocalTransportShip> {
public:
    void describe(Fields& fields) override;

    void updateLastAbilities(int level, const Ptr<LocalLaboratory>& laboratory, int transportHubId);
    void updateTransportShipCount();
    void updateSimulationBatchData();
    void addTransportShip(int id);

    int maxHealth() const;
    void initHealth();
    void recovery() { initHealth(); }
    void setEntityDead();
    /// The health that all ships together are missing.
    int getTotalLastHealth() const;
    /// The same dead ships in a list without abilities; none when all are alive.
    Ptr<LocalTransportShips> getRecoveryTransportShips() const;
    BigMoney getTotalLoadMineral() const;

    const LocalAbilities& lastAbilities() const { return m_lastAbilities; }
    const GameSimulatorBatchData& simulationBatchData() const { return m_simulationBatchData; }

private:
    LocalAbilities m_lastAbilities;
    GameSimulatorBatchData m_simulationBatchData;
};

} // namespace orefall
