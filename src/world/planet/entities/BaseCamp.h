#pragma once

#include "world/planet/entities/Character.h"
#include "world/planet/entities/CharacterModel.h"

namespace orefall {

class TerrainPathNodeObstacle;

/// A miner's model, with the piece that it carries and the sparks of its digging.
class MinerModel : public CharacterModel {
public:
    void describe(Fields& fields) override;
    void initialize(int id, Ref<Entity> entity) override;

    void setActiveMineral(bool isActive) { m_mineralParent->setActive(isActive); }
    void setActiveMiningEffect(bool isActive) { m_miningEffects->setActive(isActive); }

private:
    Ref<Node> m_mineralParent;
    Ref<Node> m_miningEffects;
    Ref<Node> m_mineral;
};

struct MinerData : CharacterData {
    Vec3 unloadPosition{0};
    Vec3 miningPosition{0};
    int minerIndex = 0;
};

/// Walks between its mine and the storage facility.
class Miner : public Character {
public:
    void initialize(const EntityData& entityData) override;
    void setAbilities(const LocalAbilities& abilities,
                      Ptr<const LocalAbilityStatusEffect> abilityStatusEffect) override;
    bool isEnableAttack() const override { return false; }
    void setDead() override;

    bool isLoadingMineral() const { return m_isLoadingMineral; }
    /// Picks a piece up or puts it down, and faces where it goes next.
    void loadingMineral(bool isLoading);
    void setActiveMiningEffect(bool isActive);

    int minerIndex() const { return m_minerIndex; }
    Vec3 unloadPosition3() const { return m_unloadPosition3; }
    Vec3 miningPosition3() const { return m_miningPosition3; }
    Vec2 unloadPosition2() const { return {m_unloadPosition3.x, m_unloadPosition3.z}; }
    Vec2 miningPosition2() const { return {m_miningPosition3.x, m_miningPosition3.z}; }
    Ref<MinerModel> minerModel() const { return model().as<MinerModel>(); }

protected:
    Ptr<Goal> createDefaultGoal() const override;
    void loadModel(int id, Callback callback) override;
    void loadDeadModel() override;

private:
    bool m_isLoadingMineral = false;
    Vec3 m_unloadPosition3{0};
    Vec3 m_miningPosition3{0};
    int m_minerIndex = 0;
};

/// The storage facility's model, with the places where a transport ship touches down and lifts off.
class StorageFacilityModel : public CharacterModel {
public:
    void describe(Fields& fields) override;

    Ref<Node> landing() const { return m_landing; }
    Ref<Node> takeOff() const { return m_takeOff; }

private:
    Ref<Node> m_landing;
    Ref<Node> m_takeOff;
};

struct StorageFacilityData : CharacterData {};

/// The heart of the base: a defense is lost when it falls.
class StorageFacility : public Character {
public:
    void describe(Fields& fields) override;
    void initialize(const EntityData& entityData) override;
    bool isEnableAttack() const override { return false; }
    void setDead() override;

    /// Empty once it has fallen.
    Ref<StorageFacilityModel> storageFacilityModel() const { return model().as<StorageFacilityModel>(); }
    Ref<Node> landing() const { return storageFacilityModel()->landing(); }
    Ref<Node> takeOff() const { return storageFacilityModel()->takeOff(); }

protected:
    void onDispose() override;
    Ptr<Goal> createDefaultGoal() const override;
    void loadModel(int id, Callback callback) override;
    void loadDeadModel() override;

private:
    Ref<TerrainPathNodeObstacle> m_obstacle;
};

/// The workshop beside the storage facility, which breaks with it.
class TurretFactory : public Entity {
public:
    void setBroken();

protected:
    void loadModel(int id, Callback callback) override;
};

} // namespace orefall
