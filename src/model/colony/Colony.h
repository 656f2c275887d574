#pragma once

#include "model/colony/Carriers.h"

namespace orefall {

/// The planet that a colony purifies.
class LocalCorePlanet : public LocalMember {};

/// A colony that the player has reached.
class LocalColony {
public:
    void describe(Fields& fields);
    void initialize(int colonyId);

    int id() const { return m_id; }
    const Ptr<LocalCorePlanet>& corePlanet() const { return m_corePlanet; }
    bool isOpen() const { return m_isOpen; }
    /// The player has moved on to the next colony.
    bool isClear() const { return m_isClear; }
    void setClear(bool isClear) { m_isClear = isClear; }

private:
    int m_id = 0;
    Ptr<LocalCorePlanet> m_corePlanet = makePtr<LocalCorePlanet>();
    bool m_isClear = false;
    bool m_isOpen = false;
};

/// A colony's stock between the shaft and the cargo ships. Its level is the shaft's.
class LocalStation : public LocalMember {
public:
    void describe(Fields& fields) override;
    void initialize(int colonyId, int stationId, int shaftId, const Ptr<LocalLaboratory>& laboratory);

    void upgrade(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory);
    void updateLastAbilities(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory);
    /// The mineral that the shaft moves in so many seconds.
    BigInteger getSimulationShaftMoveGoldValue(double simulationTime) const;

    int level() const { return m_level; }
    BigMoney& storedMineral() { return m_storedMineral; }
    const Ptr<LocalShaft>& shaft() const { return m_shaft; }

private:
    int m_level = 0;
    BigMoney m_storedMineral;
    Ptr<LocalShaft> m_shaft = makePtr<LocalShaft>();
};

/// Where mineral becomes gold. Its level is the cargo ships'.
class LocalCannon : public LocalMember {
public:
    void describe(Fields& fields) override;
    void initialize(int colonyId, int cannonId, const Ptr<LocalLaboratory>& laboratory);

    void upgrade(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory);
    void updateLastAbilities(int colonyId, int level, const Ptr<LocalLaboratory>& laboratory);
    /// The mineral that one cargo ship moves in so many seconds.
    BigInteger getSimulationCargoShipMoveGoldValue(double simulationTime) const;

    int level() const { return m_level; }
    const Ptr<LocalCargoShips>& cargoShips() const { return m_cargoShips; }

private:
    int m_level = 0;
    Ptr<LocalCargoShips> m_cargoShips = makePtr<LocalCargoShips>();
};

/// How far a colony has purified its core planet, and which steps' rewards were taken.
class LocalPurification {
public:
    void describe(Fields& fields);

    /// All mineral delivered so far.
    BigMoney& purificationMineral() { return m_purificationMineral; }
    int firePurificationStep() const { return m_firePurificationStep; }
    void setFirePurificationStep(int step) { m_firePurificationStep = step; }
    bool isLastPurificationStep() const { return m_isLastPurificationStep; }
    void setLastPurificationStep(bool isLast) { m_isLastPurificationStep = isLast; }

    bool isReceivedReward(int purificationStep) const;
    void addReceivedRewardStep(int purificationStep);
    int receivedRewardCount() const { return static_cast<int>(m_receivedRewardSteps.size()); }
    bool isAllReceivedReward(int colonyId) const;

    /// 0 to 100, by the steps fired.
    int getFirePurificationPercent(int colonyId) const;
    /// 0 to 1, on the way from the step fired to the next; `needMineral` is the length of that way.
    float getCurrentPurificationStepPercent(int colonyId, BigMoney& needMineral) const;
    /// The mineral delivered beyond the step fired, as shown.
    std::string getCurrentPurificationMineralValue(int colonyId) const;

private:
    BigMoney getFiredStepNeedMineral(int colonyId) const;

    BigMoney m_purificationMineral;
    std::vector<int> m_receivedRewardSteps;
    int m_firePurificationStep = 0;
    bool m_isLastPurificationStep = false;
};

} // namespace orefall
