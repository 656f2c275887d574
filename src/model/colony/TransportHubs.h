#pragma once

#include "data/enums/Colony.h"
#include "model/colony/Carriers.h"

namespace orefall {

/// A hub's transport ships and its stock of mineral, between the ships and the shaft. Its level is the ships'.
class LocalDock {
public:
    void describe(Fields& fields);
    void initialize(int transportHubId, int normalPlanetId, const Ptr<LocalLaboratory>& laboratory);

    void upgrade(int level, const Ptr<LocalLaboratory>& laboratory);
    void updateLastAbilities(int level, const Ptr<LocalLaboratory>& laboratory);
    void updateLastTransportShipAbilities(int level, const Ptr<LocalLaboratory>& laboratory);
    void updateLastDockAbilties();

    /// Starts the build time.
    void build();
    void setBuildCoolTime(std::int64_t ticks) { m_buildCoolTime = ticks; }
    void setBuildCompleted() { m_buildCoolTime = 0; }
    bool isBuildCoolTime() const;
    /// Starts the repair time.
    void setRecovery();

    int transportHubId() const { return m_transportHubId; }
    int normalPlanetId() const { return m_normalPlanetId; }
    int level() const { return m_level; }
    const LocalAbilities& lastDockAbilities() const { return m_lastDockAbilities; }
    const Ptr<LocalTransportShips>& transportShips() const { return m_transportShips; }
    std::int64_t buildCoolTime() const { return m_buildCoolTime; }
    std::int64_t recoveryCoolTime() const { return m_recoveryCoolTime; }
    BigMoney& storedMineral() { return m_storedMineral; }

private:
    int m_transportHubId = 0;
    int m_normalPlanetId = 0;
    int m_level = 0;
    LocalAbilities m_lastDockAbilities;
    Ptr<LocalTransportShips> m_transportShips = makePtr<LocalTransportShips>();
    std::int64_t m_buildCoolTime = 0;
    std::int64_t m_recoveryCoolTime = 0;
    BigMoney m_storedMineral;
};

/// The player's foothold on one normal planet: a dock, and where it stands between building, mining and war.
class LocalTransportHub : public LocalMember {
public:
    void describe(Fields& fields) override;
    void initialize(int transportHubId, int normalPlanetId, eTransportHubStatus status,
                    const Ptr<LocalLaboratory>& laboratory);
    /// After a load: a finished build completes, and a battle that was running counts as not won.
    void checkValid();
    /// What a battle that ended with no outcome leaves of a hub in this status: an occupation can be tried again, and
    /// a defense counts as lost. Any other status stays.
    static eTransportHubStatus statusAfterUnfinishedBattle(eTransportHubStatus status);

    /// `Repair` starts the repair time and `BuildCompleted` reports to the quest, each time they are set.
    void setStatus(eTransportHubStatus status);
    void openTransportHub() { m_isActivate = true; }
    void build();
    void setBuildCoolTime(std::int64_t ticks) { m_dock->setBuildCoolTime(ticks); }
    bool isBuildCoolTime() const { return m_dock->isBuildCoolTime(); }

    const Ptr<LocalDock>& dock() const { return m_dock; }
    eTransportHubStatus status() const { return m_status; }
    int normalPlanetId() const { return m_normalPlanetId; }
    /// Open to the player, and so listed in the colony.
    bool isActivate() const { return m_isActivate; }

    bool isBuilding() const { return m_status == eTransportHubStatus::Building; }
    bool isBuildCompleted() const { return m_status == eTransportHubStatus::BuildCompleted; }
    bool isBuilded() const { return m_status != eTransportHubStatus::NotBuild && !isBuilding(); }
    bool isOccupied() const;
    bool isInvasion() const { return m_status == eTransportHubStatus::ReadyForInvasion; }
    bool isReoccupationBattle() const;

private:
    Ptr<LocalDock> m_dock = makePtr<LocalDock>();
    eTransportHubStatus m_status = eTransportHubStatus::NotBuild;
    int m_normalPlanetId = 0;
    bool m_isActivate = false;
};

/// A colony's hubs, by rising id.
class LocalTransportHubs : public LocalMembers<LocalTransportHub> {
public:
    /// Creates every hub with its planet: the first supplying, the second open to build.
    void initialize(int colonyId, const Ptr<LocalLaboratory>& laboratory);
    void checkValid();

    /// Hubs under invasion are not among them.
    std::vector<int> getMineralSupplyTransportHubIds() const;
    int getMineralSupplyStatusCount() const;
    std::vector<int> getBuildedTransportHubIds() const;
    /// 0 without hubs.
    int getLastTransportHubId() const;
    /// The mineral that one ship of each occupied hub moves in so many seconds.
    BigInteger getSimulationTransportShipTotalLoadingMineralValue(double simulationTime) const;

private:
    Ptr<LocalTransportHub> addTransportHub(int colonyId, int transportHubId, int normalPlanetId,
                                           eTransportHubStatus status, const Ptr<LocalLaboratory>& laboratory);
    void checkTutorialEndStatus();
};

} // namespace orefall
