#pragma once

#include "data/enums/Unit.h"
#include "data/values/LocalAbilities.h"
#include "framework/state/StateMachine.h"
#include "world/planet/entities/EntityModel.h"

namespace orefall {

/// What an entity is made from. Each kind has a record of its own, derived from this one.
struct EntityData {
    virtual ~EntityData() = default;

    Ref<Node> parent; ///< Empty leaves it where the pool put it.
    int id = 0;       ///< Its row in its kind's table.
    Uuid uuid;        ///< Unique in the scene.
    Uuid localUuid;   ///< Of the saved object that it shows, if any.
    int resourceId = 0;
    eEntity type = eEntity::None;
    Vec3 position{0};
    Quat rotation = noRotation;
    eTeam team = eTeam::None;
    std::function<void()> loadModelCallback;
};

/// A pooled thing that stands on a planet. Its model is pooled too, and may arrive inside `initialize` or frames
/// later; until then the calls that need one do nothing.
class Entity : public PoolObject {
public:
    using Callback = std::function<void()>;

    void describe(Fields& fields) override;
    void pushRestore() override;

    /// `entityData` must be the record of this kind.
    virtual void initialize(const EntityData& entityData);
    virtual void update(float dt) { m_stateFunction.update(dt); }
    virtual void startBattle() {}
    virtual void endBattle() { setMotion(eMotion::Idle); }
    virtual void setModelLayer() {}
    virtual void setMoveSpeedForRush() {}
    virtual void setBackMoveSpeedToOrigial() {}

    int id() const { return m_id; }
    void changeId(int id) { m_id = id; }
    Uuid uuid() const { return m_uuid; }
    Uuid localUuid() const { return m_localUuid; }
    eEntity type() const { return m_type; }
    eTeam team() const { return m_team; }

    /// Zero without a model.
    virtual Vec3 forward() const;
    /// Turns whatever part of it aims.
    virtual void setForward(Vec3 forward);
    virtual Vec3 position3() const { return node().position(); }
    virtual void setPosition3(Vec3 position) { node().setPosition(position); }
    virtual Vec3 localPosition3() const { return node().localPosition(); }
    virtual void setLocalPosition3(Vec3 position) { node().setLocalPosition(position); }
    Quat transformRotation() const { return node().rotation(); }
    void setRotation(Quat rotation) { node().setRotation(normalized(rotation)); }
    void setPositionAndRotation(const Node& source);

    Ref<EntityModel> model() const { return m_model; }
    int modelId() const { return m_model ? m_model->id() : 0; }
    float radius() const { return m_model ? m_model->radius() : 0; }
    float sqrtRadius() const { return radius() * radius(); }
    /// Swaps in a model that is not initialised: a wreck or a ruin.
    void changeModel(int modelId);
    void disposeModel();
    void setActiveModel(bool isActive);
    virtual void setModelScale(float scale);
    void setModelParentLocalScale(float scale) { setModelParentLocalScale(Vec3(scale)); }
    void setModelParentLocalScale(Vec3 scale) { m_modelParent->setLocalScale(scale); }
    void lerpModelDir(Vec2 dir, float t) { lerpModelDir(Vec3(dir.x, 0, dir.y), t); }
    void lerpModelDir(Vec3 dir, float t);
    /// Makes the HUD appear.
    void fadeOutHud();

    eMotion motion() const { return m_model ? m_model->motion() : eMotion::None; }
    /// A mercenary starts the motion anew even while it plays.
    void setMotion(eMotion motion);
    void crossFadeMotion(eMotion motion);
    void playMotion(eMotion motion, float normalizedTime);
    void setAnimSpeed(float speed);
    float getMotionLength(eMotion motion) const { return m_model ? m_model->getMotionLength(motion) : 0; }

    void addStateFunctionCase(EnumKey state, StateFunctionCase stateCase);
    void setStateFunctionCase(EnumKey state, Args args = {}) { m_stateFunction.setCase(state, std::move(args)); }

protected:
    void onDispose() override;

    /// Looks up the model of row `id`, and passes it to `popModel`.
    virtual void loadModel(int /*id*/, Callback /*callback*/) {}
    /// Takes a model from its pool, calls `setModel` and then `callback`; neither if this life is over by then.
    void popModel(int modelId, Callback callback);
    virtual void setModel(int modelId, Ref<EntityModel> model);
    virtual void changedModel() {}
    /// Drops the cases of an earlier life; an override then adds its own.
    virtual void initStateFunction();

    StateFunction& stateFunction() { return m_stateFunction; }
    const StateFunction& stateFunction() const { return m_stateFunction; }

private:
    void takeFromPool(int modelId, std::function<void(Ref<EntityModel>)> callback);

    Ref<Node> m_modelParent;
    int m_id = 0;
    Uuid m_uuid;
    Uuid m_localUuid;
    eEntity m_type = eEntity::None;
    StateFunction m_stateFunction;
    eTeam m_team = eTeam::None;
    Ref<EntityModel> m_model;
    int m_modelRequest = 0; ///< Only the latest request's model is wanted.
};

struct AbilityEntityData : EntityData {
    LocalAbilities abilities;
    Ptr<const LocalAbilityStatusEffect> abilityStatusEffect;
};

/// An entity with abilities, and so with a battle power.
class AbilityEntity : public Entity {
public:
    void initialize(const EntityData& entityData) override;
    virtual void setAbilities(const LocalAbilities& abilities, Ptr<const LocalAbilityStatusEffect> abilityStatusEffect);
    /// Keeps the status effect; the battle power follows.
    void changeAbilities(const LocalAbilities& abilities);

    std::int64_t battlePower() const { return m_battlePower; }
    const LocalAbilities& abilities() const { return m_abilities; }
    int getAbilityValueInt(eAbility ability) const { return m_abilities.getIntValue(ability); }
    float getAbilityValueFloat(eAbility ability) const { return m_abilities.getFloatValue(ability); }
    std::optional<std::string> getAbilityValue(eAbility ability) const { return m_abilities.getValue(ability); }
    bool isExistAbility(eAbility ability) const { return m_abilities.isExistAbility(ability); }

    bool isAbilityStatusEffectCoolTime() const;
    int getAbilityStatusEffectValue(eAbility ability) const;
    /// Changes the value by the percentage of a status effect that is still running.
    float applyAbilityStatusEffect(float abilityValue, eAbility ability, bool nagativeAbilityStatusEffectIsBuff) const;
    BigMoney getAbilityBigMoney(eAbility ability, bool nagativeAbilityStatusEffectIsBuff) const;

private:
    void calcBattlePower(eEntity type);
    int runningEffectPercent(eAbility ability, bool isNegated) const;

    std::int64_t m_battlePower = 0;
    LocalAbilities m_abilities;
    Ptr<const LocalAbilityStatusEffect> m_abilityStatusEffect;
};

} // namespace orefall
