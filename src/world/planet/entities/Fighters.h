#pragma once

#include "world/planet/entities/Character.h"

namespace orefall {

class MercenaryModel;
class TurretModel;

/// What the four fighting kinds share: a table row names their models, their range and the sound of their attack.
class Fighter : public Character {
public:
    void startAttack() override;
    void setDead() override;

protected:
    struct Kind {
        int modelId = 0;
        int deadModelId = 0;
        float attackRange = 0;
        int attackSfxId = 0;
    };

    virtual Kind readKind(int id) const = 0;

    void loadModel(int id, Callback callback) override;
    void setModel(int modelId, Ref<EntityModel> model) override;
    void loadDeadModel() override;

private:
    Kind m_kind;
};

struct AlienData : CharacterData {};

/// A boss or a normal alien.
class Alien : public Fighter {
public:
    void setMoveSpeedForRush() override;
    void setBackMoveSpeedToOrigial() override;

protected:
    Kind readKind(int id) const override;
    Ptr<Goal> createDefaultGoal() const override;
};

struct MercenaryData : CharacterData {
    int deplotSlotNum = 0;
};

/// One of the player's deployed mercenaries.
class Mercenary : public Fighter {
public:
    void initialize(const EntityData& entityData) override;
    void setDead() override;

    int deplotSlotNum() const { return m_deplotSlotNum; }
    Ref<MercenaryModel> mercenaryModel() const;
    void setMercenaryModelBattleScale();
    /// Showing a mark that is shown hides it.
    void setActiveGroundMark(bool isActive);

    /// Walks straight to `target` in `waitTime` seconds.
    void setStartMoveMercenary(Vec3 target, float waitTime, Callback callback);
    /// The same, but only a fifth of the way.
    void setStartLandMercenary(Vec3 target, float waitTime, Callback callback);

protected:
    Kind readKind(int id) const override;
    Ptr<Goal> createDefaultGoal() const override;
    void setModel(int modelId, Ref<EntityModel> model) override;

private:
    Routine coWalk(Vec3 target, float share, float waitTime, Callback callback);

    int m_deplotSlotNum = 0;
};

struct DroneData : CharacterData {
    int droneIndex = 0;
};

/// A drone that hovers in one place by the base.
class Drone : public Fighter {
public:
    void initialize(const EntityData& entityData) override;

    int droneIndex() const { return m_droneIndex; }

protected:
    Kind readKind(int id) const override;
    Ptr<Goal> createDefaultGoal() const override;

private:
    int m_droneIndex = 0;
};

struct TurretData : CharacterData {
    eTurret turretType = eTurret::Riple;
    int turretIndex = 0; ///< Its slot.
};

/// A turret: its body stands still, and its forward is its gun's.
class Turret : public Fighter {
public:
    void initialize(const EntityData& entityData) override;
    Vec3 forward() const override;
    void setForward(Vec3 forward) override;

    eTurret turretType() const { return m_turretType; }
    int turretIndex() const { return m_turretIndex; }
    Ref<TurretModel> turretModel() const;

protected:
    Kind readKind(int id) const override;
    Ptr<Goal> createDefaultGoal() const override;

private:
    eTurret m_turretType = eTurret::Riple;
    int m_turretIndex = 0;
};

} // namespace orefall
