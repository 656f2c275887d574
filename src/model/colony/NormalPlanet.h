#pragma once

#include "data/enums/Colony.h"
#include "model/LocalMember.h"

namespace orefall {

class LocalBarracks;
class LocalLaboratory;
struct StorageFacilityUpgradeRow;

/// One of a planet's mineral slots. It holds nothing, but a save lists five.
struct LocalMineral {
    void describe(Fields&) {}
};

/// One miner; its id is its place in the list.
class LocalMiner : public LocalEntityMember {};

/// A planet's miners and the abilities they share.
class LocalMiners {
public:
    void describe(Fields& fields);
    void initMiners();

    int maxHealth() const;
    void setAllRecovery();
    void setAllDead();
    std::vector<Ptr<LocalMiner>> getRecoveryMiners() const { return findDead(miners()); }

    const LocalAbilities& lastAbilities() const { return m_lastAbilities; }
    const std::vector<Ptr<LocalMiner>>& miners() const { return m_miners.members(); }
    int count() const { return m_miners.memberCount(); }
    Ptr<LocalMiner> findMember(Uuid uuid) const { return m_miners.findMember(uuid); }
    Ptr<LocalMiner> getMiner(int slotIndex) const { return m_miners.getMember(slotIndex); }
    /// Also true for the slot just past the last miner.
    bool isExistMiner(int slotIndex) const { return count() >= slotIndex; }

private:
    LocalAbilities m_lastAbilities{eAbilityOwner::Miner};
    LocalMembers<LocalMiner> m_miners;
};

/// One drone; its level is the planet's.
class LocalDrone : public LocalEntityMember {
public:
    void describe(Fields& fields) override;
    void initialize(int id, int layoutIndex);

    int level() const { return m_level; }
    void upgradeLevel(int upgradeLevel) { m_level = upgradeLevel; }
    int layoutIndex() const { return m_layoutIndex; }

private:
    int m_level = 1;
    int m_layoutIndex = 0;
};

/// A planet's drones, in slot order, and the abilities they share.
class LocalDrones {
public:
    void describe(Fields& fields);
    /// Fills the slots that are open from level 1.
    void initialize();

    /// The new drone has one point of health until the next recovery.
    Ptr<LocalDrone> addDrone(int layoutIndex, int level);
    void updateLastAbilities(int planetLevel, const Ptr<const StorageFacilityUpgradeRow>& upgradeRow,
                             const Ptr<LocalLaboratory>& laboratory);

    int maxHealth() const;
    void setAllRecovery();
    void setAllDead();
    /// Whether any drone is dead.
    bool isAllEnableRecovery() const { return !findDead(m_drones).empty(); }
    /// The dead count too.
    std::int64_t getTotalBattlePower() const;

    const LocalAbilities& lastAbilities() const { return m_lastAbilities; }
    const std::vector<Ptr<LocalDrone>>& drones() const { return m_drones; }
    int count() const { return static_cast<int>(m_drones.size()); }
    Ptr<LocalDrone> getDrone(int layoutIndex) const { return itemAt(m_drones, layoutIndex); }

private:
    LocalAbilities m_lastAbilities;
    std::vector<Ptr<LocalDrone>> m_drones;
};

/// A turret in one of a planet's slots; its id is its kind.
class LocalTurret : public LocalAbilityEntityMember {
public:
    void describe(Fields& fields) override;
    void initialize(int id, int slotIndex, const Ptr<LocalLaboratory>& laboratory);

    /// Also restores its health.
    void setLevelUp(int level, const Ptr<LocalLaboratory>& laboratory);
    void updateLastAbilities(const Ptr<LocalLaboratory>& laboratory);

    int level() const { return m_level; }
    bool isMaxLevel(int maxLevel) const { return m_level >= maxLevel; }
    int slotIndex() const { return m_slotIndex; }

private:
    int m_level = 0;
    int m_slotIndex = 0;
};

/// A planet's turrets, in order of purchase.
class LocalTurrets {
public:
    void describe(Fields& fields);

    Ptr<LocalTurret> addTurret(int turretId, int turretSlotIndex, const Ptr<LocalLaboratory>& laboratory);
    void updateLastAbilities(const Ptr<LocalLaboratory>& laboratory);
    void setAllRecovery();
    void setAllDead();
    /// The dead count too.
    std::int64_t getTotalBattlePower() const;

    const std::vector<Ptr<LocalTurret>>& turrets() const { return m_turrets; }
    int count() const { return static_cast<int>(m_turrets.size()); }
    Ptr<LocalTurret> getTurret(int index) const { return itemAt(m_turrets, index); }
    Ptr<LocalTurret> findTurret(int turretSlotIndex) const;
    Ptr<LocalTurret> findSpecificTurret(int turretId) const;
    /// The highest level among the turrets, or among those of one kind; 0 without any.
    int getTurretMaxLevel() const;
    int getSpecificTurretMaxLevel(int targetId) const;

private:
    std::vector<Ptr<LocalTurret>> m_turrets;
};

/// The building that a defense protects; its level is the planet's.
class LocalStorageFacility : public LocalAbilityEntityMember {
public:
    void describe(Fields& fields) override;

    /// Also restores its health.
    void updateLastAbilities(int level, const Ptr<LocalLaboratory>& laboratory);
    int level() const { return m_level; }

private:
    int m_level = 1;
};

/// The planet behind a hub: what mines and defends it, and how its defenses have gone.
class LocalNormalPlanet : public LocalMember {
public:
    using eMineralStatus = orefall::eMineralStatus;

    void describe(Fields& fields) override;
    void initialize(int transportHubId, int normalPlanetId, const Ptr<LocalLaboratory>& laboratory);

    /// Revives the storage facility, miners and drones, but not the turrets.
    void upgrade(int level, const Ptr<LocalLaboratory>& laboratory);
    void updateLastStorageFacilityAbilities(const Ptr<LocalLaboratory>& laboratory);
    void updateLastDroneAbilities(const Ptr<const StorageFacilityUpgradeRow>& upgradeRow,
                                  const Ptr<LocalLaboratory>& laboratory);
    void updateTurretLastAbilities(const Ptr<LocalLaboratory>& laboratory);
    void updateLastNormalPlanetAbilities();
    void setDroneHealthIsFull() { m_drones->setAllRecovery(); }

    std::int64_t getBattlePower(std::int64_t deployedMercenaryBattlePower) const;
    /// Defenses won less defenses lost, held to 1..`maxLevel`.
    int getDefenseLevel(int maxLevel) const;

    void setMineralStatus(eMineralStatus status) { m_mineralStatus = status; }
    /// An occupation stops the mining.
    void setStartBattle(eNormalPlanetMode mode);
    void setEndBattle(eMineralStatus status) { m_mineralStatus = status; }
    void setNeedRestore() { m_mineralStatus = eMineralStatus::EmergencyStop; }
    void setEndRestore(eMineralStatus status) { m_mineralStatus = status; }
    void setEndGetVictoryReward() { m_mineralStatus = eMineralStatus::Mining; }
    void setFirstOccupyNormalPlanetMiningStatus() { m_mineralStatus = eMineralStatus::Mining; }

    /// Both return the new count.
    int addDefenseSuccessCnt() { return ++m_defenseSuccessCnt; }
    int addDefenseFailedCnt(const Ptr<LocalBarracks>& barracks);
    /// A lost occupation is a defeat that no counter keeps.
    void addOccupyFailedCnt(const Ptr<LocalBarracks>& barracks);
    /// Stops the mining, then as `setDefeatResult`.
    void setDefeatBattle(eNormalPlanetMode mode, const Ptr<LocalBarracks>& barracks);
    /// The deployed mercenaries die; after a defense, so does everything on the planet.
    void setDefeatResult(eNormalPlanetMode mode, const Ptr<LocalBarracks>& barracks);
    static void setDeployedMercenairesDead(const Ptr<LocalBarracks>& barracks);

    const Ptr<LocalMiners>& miners() const { return m_miners; }
    const Ptr<LocalDrones>& drones() const { return m_drones; }
    const Ptr<LocalTurrets>& turrets() const { return m_turrets; }
    const Ptr<LocalStorageFacility>& storageFacility() const { return m_storageFacility; }
    const Ptr<LocalStorageFacility>& getStorage() const { return m_storageFacility; }
    int level() const { return m_level; }
    int transportHubId() const { return m_transportHubId; }
    const LocalAbilities& lastNormalPlanetAbilities() const { return m_lastNormalPlanetAbilities; }
    LocalAbilityStatusEffect& abilityStatusEffect() { return m_abilityStatusEffect; }
    const std::vector<Ptr<LocalMineral>>& minerals() const { return m_minerals; }
    Ptr<LocalMineral> getMineral(int index) const { return itemAt(m_minerals, index); }
    eMineralStatus mineralStatus() const { return m_mineralStatus; }
    int defenseSuccessCnt() const { return m_defenseSuccessCnt; }
    int defenseFailCnt() const { return m_defenseFailCnt; }

private:
    void initMinerals();

    Ptr<LocalMiners> m_miners = makePtr<LocalMiners>();
    Ptr<LocalDrones> m_drones = makePtr<LocalDrones>();
    Ptr<LocalTurrets> m_turrets = makePtr<LocalTurrets>();
    int m_level = 1;
    int m_transportHubId = 0;
    LocalAbilities m_lastNormalPlanetAbilities;
    LocalAbilityStatusEffect m_abilityStatusEffect;
    std::vector<Ptr<LocalMineral>> m_minerals;
    Ptr<LocalStorageFacility> m_storageFacility = makePtr<LocalStorageFacility>();
    eMineralStatus m_mineralStatus = eMineralStatus::Mining;
    int m_defenseSuccessCnt = 0;
    int m_defenseFailCnt = 0;
};

} // namespace orefall
