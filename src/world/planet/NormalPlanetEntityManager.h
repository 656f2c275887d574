#pragma once

#include "data/enums/Colony.h"
#include "data/enums/SceneState.h"
#include "framework/core/NonMonoSingleton.h"
#include "model/Battlefield.h"
#include "world/planet/entities/Entity.h"

#include <set>

namespace engine {
class Label;
}

namespace orefall {

class Alien;
class Character;
class LocalDrone;
class LocalMercenary;
class LocalMiners;
class LocalStorageFacility;
class LocalTransportShips;
class LocalTurret;
class Mercenary;
class Mine;
class NormalPlanetEntityPositions;
class NormalPlanetTransportShipPosition;
class StorageFacility;
class TurretBaseSpot;
class TurretFactory;
struct AlienSpawnDatas;
struct Damage;
struct MarkerPose;

/// The registry of everything that lives on the planet on screen: it creates the entities, steps them, removes them at
/// one safe point of the frame, and decides when a battle is over. Every walk goes in order of creation.
class NormalPlanetEntityManager : public NonMonoSingleton<NormalPlanetEntityManager>, public Battlefield {
public:
    using Callback = std::function<void()>;
    template <class T>
    using Loaded = std::function<void(Ref<T>)>;

    static constexpr eEntity aliens = eEntity::BossAlien | eEntity::NormalAlien;
    static constexpr eEntity defenders = eEntity::Mercenary | eEntity::Turret | eEntity::Drone;

    struct BattlePower {
        std::int64_t total = 0;
        std::int64_t alive = 0;
        std::int64_t max = 0; ///< Of one mercenary or boss, dead or alive.
    };

    ~NormalPlanetEntityManager() override;

    /// From here until `Dispose` it is the current `Battlefield`.
    void initialize(Ref<NormalPlanetEntityPositions> entityPositions, eNormalPlanetMode normalPlanetMode);
    void Dispose();

    /// Takes an entity from the pool of `data.resourceId`. It is registered, and then `callback` runs, once it is
    /// initialised and has its model.
    template <class T, class Data>
    void createEntity(const Data& data, std::type_identity_t<Loaded<T>> callback = {})
    {
        createEntity(makePtr<Data>(data), [callback = std::move(callback)](Ref<Entity> entity) {
            if (callback)
                callback(entity.cast<T>());
        });
    }

    // The player's base.
    /// Brings the turret factory with it.
    void loadStorageFacility(const Ptr<LocalStorageFacility>& storageFacility);
    /// The standing facility takes the abilities and the health of its saved level, as an upgrade leaves them.
    void updateStorageFacility(int transportHubId);
    void loadTransportShips(int colonyId, int transportHubId, const Ptr<LocalTransportShips>& transportShips,
                            int transportShipId);
    void loadMines(int mineCount);
    void loadMiners(const Ptr<LocalMiners>& miners, const LocalAbilityStatusEffect& abilityStatusEffect, int mineCount);
    void loadTurretsBase();
    void loadTurretsFromLocalData(int transportHubId);
    /// Places the turret that was just bought for a slot.
    void updateTurretsModel(int transportHubId, int slotNum);
    void loadDronesFromLocalData(int transportHubId);
    /// The standing turret of the slot takes the abilities and the health of its saved level.
    void updateTurret(int transportHubId, int slotIndex);
    void loadDestroyedBaseCamp(int transportHubId);
    void setBrokenTurretFactory();

    // Aliens. `callback` runs once, when the plan's bosses are there.
    void loadAliens(eNormalPlanetMode normalPlanetMode, int transportHubId, Callback callback);
    void loadAliensOfWormHole(eNormalPlanetMode normalPlanetMode, int stageId, Callback callback);
    /// Spawns a plan, and keeps it for the respawns.
    void loadAliens(Ptr<AlienSpawnDatas> plan, Callback callback);
    void loadAlien(int alienCustomId, const LocalAbilities& abilities, eEntity entityType, Vec3 position, Quat rotation,
                   Loaded<Alien> callback = {});
    /// Brings a normal alien of the second region back, while three bosses or more are left.
    void respawnAlien(int normalAlienIndex, std::int64_t battlePower);
    int getBossAlienCount() const { return m_alienCnt; }

    // Mercenaries.
    /// Never calls back when no living mercenary is deployed.
    void loadMercenariesFromLocalData(int transportHubId, int stageId,
                                      std::function<void(Ref<Mercenary>, bool isLast)> callback);
    void loadMercenary(int mercenaryIndex, const Ptr<LocalMercenary>& mercenary, Loaded<Mercenary> callback = {});
    void hideMercenariesInMaps();
    /// Calls back as soon as every walk out of the ship has begun.
    void startLandMercenary(Callback callback);
    Vec3 findFollowCamMercenaryPosition();

    // Each frame.
    void update(float dt, eNormalPlanetState normalPlanetState);
    /// Miners and transport ships only; it removes nothing.
    void updateMining(float dt);
    void updateAlien(float dt, eNormalPlanetState normalPlanetState);

    // Removal: these only queue, and the next update removes.
    void addRemoveEntity(Uuid uuid);
    void unloadEntity(eEntity entityType);
    void unloadMercenary(Uuid mercenaryLocalUuid);
    void disposeAliens();

    // The battle.
    static bool isBattle(eNormalPlanetState normalPlanetState);
    void startBattle();
    void endBattle();
    bool isGoBattle() const { return m_isBatttle; }
    void startBattleMove();
    void setCharacterModelLayer();
    void setAlienRushSpeed();
    void readyAlienToBattle();
    void setAllEntitiesMotion(eMotion motion);
    void returnToCreatePosition(eTeam team);
    void setAllMinerIdle();
    void setAllRepair();
    void updateBattleTime();
    float battleTime() const { return m_battleTime; }
    float getBattleTime() const override { return std::max(m_battleTime, 0.0f); }
    void ResetBattleTime() override { m_battleTime = 0; }

    // Lookups. An entity that is no `T` counts as absent.
    template <class T = Entity>
    Ref<T> getEntity(Uuid uuid) const
    {
        return lookUp(uuid).as<T>();
    }
    template <class T = Entity>
    std::vector<Ref<T>> getAllEntities(eTeam team) const
    {
        return lookUpAll<T>(uuidsOf(team));
    }
    /// Of one kind or several.
    template <class T = Entity>
    std::vector<Ref<T>> getAllEntities(eEntity kinds) const
    {
        return lookUpAll<T>(uuidsOf(kinds));
    }
    template <class T = Entity>
    Ref<T> findEntity(eEntity entityType, Uuid entityUuid) const
    {
        const Ref<Entity> entity = lookUp(entityUuid);
        return entity && entity->type() == entityType ? entity.as<T>() : nullptr;
    }
    template <class T = Entity>
    Ref<T> findEntityByLocalUuid(Uuid localUuid) const
    {
        return lookUpByLocalUuid(localUuid).as<T>();
    }
    Ref<Mercenary> findMercenaryByLocalUuid(Uuid mercenaryLocalUuid) const;
    const std::map<Uuid, Ref<Entity>>& entities() const { return m_entities; }
    bool isExist(Uuid uuid) const { return m_entities.contains(uuid); }
    Ref<StorageFacility> storageFacility() const { return m_storageFacility; }
    Ref<NormalPlanetTransportShipPosition> transportShipPosition() const;
    Ref<Node> getStorageSpawnPosition() const;

    // Counts. The dead count until they are removed, except in `getAliveEntityCount` and `isAllyAllDead`.
    int entityCount() const { return static_cast<int>(m_entities.size()); }
    int getEntityCount(eEntity kinds) const override;
    int getAliveEntityCount(eEntity kinds) const override;
    int getDeadEntityCount(eEntity kinds) const override;
    int getAlivingEntityCount(eEntity kinds) const { return getEntityCount(kinds); }
    /// False for a side that never had anybody: that must not end a battle.
    bool isAllDead(eTeam team) const;
    bool isAllDead(eEntity entityType) const { return getEntityCount(entityType) == 0; }
    /// Whether a mercenary, turret or drone is left.
    bool isStillAliveAlly() const;
    bool isAllyAllDead() const;
    BattlePower getTotalBattlePower(eTeam team) const;
    std::int64_t getTotalAliveBattlePower(eTeam team) const { return getTotalBattlePower(team).alive; }
    float getTotalAliveHealth(eTeam team) const;

    // Labels and marks. Levels are shown only on a mining visit.
    void setLevelHud(eEntity type);
    void setLevelHud(eEntity type, int level) override;
    void setLevelHudTurret(eEntity type, int level, int slotIndex) override;
    void setActiveMercenaryGroundMark(Uuid mercenaryLocalUuid);
    void fadeOutHuds();
    /// The numbers on the pads of the empty turret slots, which the labels over the base keep clear of.
    std::vector<Ref<Label>> turretPadNumbers() const;

    // What the player taps.
    void attackToFocusTarget(Uuid targetUuid);
    void selectToBuffTarget(Uuid targetUuid);
    void pickToObject(Uuid targetUuid, int transportHubId);
    static void pickStorage(int transportHubId);

    // Active skills.
    void stageActiveSkill(eActiveSkill skill, Vec3 target) override;
    int wormHoleStageId() const override;
    void doNuclearBomb(Vec3 target);
    void doQuantumBomb(Vec3 target);
    void doRecoverSkill(Vec3 target);
    void doExpandEnergyShield(Vec3 target);
    /// At the player's level of that ability; 0 when the skill has no such ability.
    static float getSkillAbilityValue(eActiveSkill skill, eActiveSkillAbility ability);
    static Damage getSkillValue(eActiveSkill skill);
    static float getSkillRadius(eActiveSkill skill);

private:
    using Uuids = std::set<Uuid>;

    void createEntity(Ptr<EntityData> data, Loaded<Entity> callback);
    void registerEntity(Ref<Entity> entity);
    Ref<Entity> lookUp(Uuid uuid) const;
    Ref<Entity> lookUpByLocalUuid(Uuid localUuid) const;
    std::vector<Uuid> uuidsOf(eTeam team) const;
    std::vector<Uuid> uuidsOf(eEntity kinds) const;
    template <class T>
    std::vector<Ref<T>> lookUpAll(const std::vector<Uuid>& uuids) const
    {
        std::vector<Ref<T>> found;
        for (const Uuid uuid : uuids) {
            if (const Ref<T> entity = getEntity<T>(uuid))
                found.push_back(entity);
        }
        return found;
    }

    void loadTurretFactory();
    void loadMine(Ref<Node> parent, int mineId);
    void loadTurret(const LocalTurret& turret);
    void loadDrone(const LocalDrone& drone, const LocalAbilities& abilities, int positionIndex);
    void loadBrokenStorageFacility();
    void loadBrokenTurretFactory();
    void loadBrokenTurrets(int transportHubId);
    void loadBrokenModel(int modelId, MarkerPose pose);
    bool isTurretSlotTaken(int slotIndex) const;
    void disposeTurretBase(int slotIndex);
    void disposeMines();

    void loadNormalAliens(int alienCustomId, int alienCount, const LocalAbilities& abilities, int alienPositionIndex);
    void loadBossAlien(int alienCustomId, const LocalAbilities& abilities, int alienPositionIndex, Callback callback);
    /// One of the respawn region's kind at one of its spots; the new one's health, or none where the region spawns
    /// none.
    std::optional<float> respawnNormalAlien(int normalAlienIndex);
    void moveMercenary(Ref<Mercenary> mercenary, int index);

    void removeEntities(eNormalPlanetState normalPlanetState);
    void removeEntity(Entity& entity);
    void addEntityUuidByTeamType(eTeam team, Uuid uuid) { m_entityUuidsByTeamType[team].insert(uuid); }
    void addEntityUuidByEntityType(eEntity type, Uuid uuid) { m_entityUuidsByEntityType[type].insert(uuid); }
    void removeEntityUuidByTeamType(eTeam team, Uuid uuid);
    void removeEntityUuidByEntityType(eEntity type, Uuid uuid);
    void checkEndBattle();

    void showLevelHud(Character& character, int level) const;
    void setFocusedEntity(Ref<Character> target);
    void inactiveFocusedEntity();
    void activeSkillCircleAreaToEntity(Vec3 target, eTeam team, eEntity kinds, eActiveSkill skill);
    void activeSkillBuffToEntity(eEntity kinds, eActiveSkill skill);
    void applySkillToEntity(Uuid uuid, const Damage& value, eActiveSkill skill);

    UUID m_uuid;
    std::map<Uuid, Ref<Entity>> m_entities;
    std::map<eTeam, Uuids> m_entityUuidsByTeamType;
    std::map<eEntity, Uuids> m_entityUuidsByEntityType;
    std::vector<Uuid> m_removeEntities;
    std::map<eEntity, int> m_removedDeadCounts; ///< Since the visit began.
    Ref<StorageFacility> m_storageFacility;     ///< Also once it has fallen and been removed.
    Ref<TurretFactory> m_turretFactory;
    std::vector<Ref<Mine>> m_mines;
    std::vector<Ref<TurretBaseSpot>> m_turretBaseModel; ///< By slot; empty where a turret stands.
    Ref<NormalPlanetEntityPositions> m_entityPositions;
    eNormalPlanetMode m_normalPlanetMode = eNormalPlanetMode::Mining;
    Uuid m_focusedUuid;
    Ptr<AlienSpawnDatas> m_alienSpawnDatas;
    int m_alienCnt = 0;
    float m_battleTime = 0;
    bool m_isBatttle = false;
};

} // namespace orefall
