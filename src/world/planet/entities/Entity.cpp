/*
 * Ties a pooled entity to a pooled model, and passes motion, scale and HUD calls on to it.
 * initialize() copies the record and asks for the model through loadModel(); popModel() and
 * changeModel() both go through takeFromPool(), which numbers the requests and lets only the
 * latest one deliver. AbilityEntity adds abilities, a battle power worked out from them, and the
 * percentage of a status effect while it runs.
 */
#include "world/planet/entities/Entity.h"

#include "app/services/GamePoolHelper.h"
#include "data/settings/GameSettings.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/time/TimeHelper.h"
#include "model/GameHelper.h"

namespace orefall {

REGISTER_COMPONENT(Entity);

void Entity::describe(Fields& fields)
{
    PoolObject::describe(fields);
    fields("m_modelParent", m_modelParent);
}

void Entity::pushRestore()
{
    PoolObject::pushRestore();
    // At a scene's end the pools take entity and model back separately, without a disposal.
    m_model = nullptr;
    // Makes a request that is still on its way outdated, so that takeFromPool() disposes its model
    // instead of handing it over.
    ++m_modelRequest;
}

void Entity::initialize(const EntityData& entityData)
{
    if (entityData.parent)
        GraphicHelper::setParent(entityData.parent, &node());
    m_id = entityData.id;
    m_uuid = entityData.uuid;
    m_localUuid = entityData.localUuid;
    m_type = entityData.type;
    m_team = entityData.team;
    setPosition3(entityData.position);
    setRotation(entityData.rotation);
    // The model may arrive inside this call, so id, type, team and position are set before it.
    // State cases that the callback adds in that case are lost, since initStateFunction() drops
    // them right after.
    loadModel(m_id, entityData.loadModelCallback);
    initStateFunction();
}

void Entity::onDispose()
{
    disposeModel();
    m_stateFunction.Dispose();
    PoolObject::onDispose();
}

Vec3 Entity::forward() const
{
    return m_model ? node().forward() : Vec3(0);
}

void Entity::setForward(Vec3 forward)
{
    faceAlong(node(), forward);
}

void Entity::setPositionAndRotation(const Node& source)
{
    setPosition3(source.position());
    setRotation(source.rotation());
}

void Entity::takeFromPool(int modelId, std::function<void(Ref<EntityModel>)> callback)
{
    // If request 4 is still waiting when request 5 is made, the model of 4 is disposed on arrival
    // and only that of 5 reaches its callback, in whichever order they come.
    const int request = ++m_modelRequest;
    GamePoolHelper::instance()->pop<EntityModel>(
        modelId, [self = Ref<Entity>(this), request, callback = std::move(callback)](Ref<EntityModel> model) {
            // When the pool has nothing to give, the callback is not called and the entity keeps
            // the model it has.
            if (!model)
                return;
            if (self && self->m_modelRequest == request)
                callback(model);
            else
                model->Dispose();
        });
}

void Entity::popModel(int modelId, Callback callback)
{
    // The plain `this` holds because takeFromPool() calls this only after it has found the entity
    // alive and the request current.
    takeFromPool(modelId, [this, modelId, callback = std::move(callback)](Ref<EntityModel> model) {
        setModel(modelId, model);
        if (callback)
            callback();
    });
}

void Entity::setModel(int modelId, Ref<EntityModel> model)
{
    // The old model goes only now that its successor is here, so the entity is not left bare while
    // it waits.
    disposeModel();
    m_model = model;
    // Before the move, so that the radius ignores the model parent's scale.
    model->initialize(modelId, this);
    GraphicHelper::setParent(m_modelParent, &model->node());
}

// As initialize() is skipped, modelId() afterwards gives the id that the model already holds, not
// the one passed in. changedModel() runs last, with the new model in place.
void Entity::changeModel(int modelId)
{
    takeFromPool(modelId, [this](Ref<EntityModel> model) {
        disposeModel();
        m_model = model;
        GraphicHelper::setParent(m_modelParent, &model->node());
        changedModel();
    });
}

void Entity::disposeModel()
{
    // The member is emptied first, so anything that asks for the model during its disposal finds
    // none.
    if (const Ref<EntityModel> model = std::exchange(m_model, nullptr))
        model->Dispose();
}

void Entity::setActiveModel(bool isActive)
{
    if (m_model)
        m_model->setActive(isActive);
}

void Entity::setModelScale(float scale)
{
    if (m_model)
        m_model->setScale(scale);
}

void Entity::lerpModelDir(Vec3 dir, float t)
{
    if (m_model)
        m_model->lerpModelDir(dir, t);
}

void Entity::fadeOutHud()
{
    if (m_model)
        m_model->fadeOutHud();
}

// A motion set before the model arrives is not remembered: setModel() initialises the model, which
// starts it in Idle.
void Entity::setMotion(eMotion motion)
{
    if (m_type == eEntity::Mercenary)
        playMotion(motion, 0);
    else if (m_model)
        m_model->setMotion(motion);
}

void Entity::crossFadeMotion(eMotion motion)
{
    if (m_model)
        m_model->crossFadeMotion(motion);
}

void Entity::playMotion(eMotion motion, float normalizedTime)
{
    if (m_model)
        m_model->playMotion(motion, normalizedTime);
}

void Entity::setAnimSpeed(float speed)
{
    if (m_model)
        m_model->setAnimSpeed(speed);
}

void Entity::initStateFunction()
{
    m_stateFunction.Dispose();
    m_stateFunction.initialize();
}

void Entity::addStateFunctionCase(EnumKey state, StateFunctionCase stateCase)
{
    m_stateFunction.addCase(state, std::move(stateCase));
}

void AbilityEntity::initialize(const EntityData& entityData)
{
    // Throws std::bad_cast when the record is not an AbilityEntityData.
    const auto& data = dynamic_cast<const AbilityEntityData&>(entityData);
    setAbilities(data.abilities, data.abilityStatusEffect);
    // Takes the type from the record, because type() still holds that of an earlier life until
    // Entity::initialize() has run. Abilities and power come before that call, as the model and
    // its callback may arrive inside it.
    calcBattlePower(data.type);
    Entity::initialize(data);
}

void AbilityEntity::setAbilities(const LocalAbilities& abilities,
                                 Ptr<const LocalAbilityStatusEffect> abilityStatusEffect)
{
    m_abilities = abilities;
    m_abilityStatusEffect = std::move(abilityStatusEffect);
}

void AbilityEntity::changeAbilities(const LocalAbilities& abilities)
{
    setAbilities(abilities, m_abilityStatusEffect);
    calcBattlePower(type());
}

void AbilityEntity::calcBattlePower(eEntity type)
{
    m_battlePower = GameHelper::getBattlePower(m_abilities);
    if (type != eEntity::BossAlien)
        return;
    // Despite the setting's name it is the bosses that are weighted, here as in the spawn plans.
    const GameSettings::Battle& battle = GameSettings::instance()->battle;
    const float weight = battle.isApplyWeightOnlyNormalAline ? battle.alienBattlePowerWeight : 1;
    // The cast drops the fraction: a power of 1001 with a weight of 1.5 gives 1501.5 and is stored
    // as 1501.
    m_battlePower = static_cast<std::int64_t>(static_cast<float>(m_battlePower) * weight);
}

bool AbilityEntity::isAbilityStatusEffectCoolTime() const
{
    return m_abilityStatusEffect && TimeHelper::isCoolTime(m_abilityStatusEffect->coolTime());
}

// Does not look at the time, so it still gives the value of an effect that has run out.
// runningEffectPercent() is what turns that into 0.
int AbilityEntity::getAbilityStatusEffectValue(eAbility ability) const
{
    return m_abilityStatusEffect ? m_abilityStatusEffect->getValue(ability) : 0;
}

int AbilityEntity::runningEffectPercent(eAbility ability, bool isNegated) const
{
    const int percent = isAbilityStatusEffectCoolTime() ? getAbilityStatusEffectValue(ability) : 0;
    return isNegated ? -percent : percent;
}

float AbilityEntity::applyAbilityStatusEffect(float abilityValue, eAbility ability,
                                              bool nagativeAbilityStatusEffectIsBuff) const
{
    const int percent = runningEffectPercent(ability, nagativeAbilityStatusEffectIsBuff);
    // With a value of 200 and a running effect of 15 percent the result is 200 + 15 * 200 / 100 =
    // 230; negated it is 170.
    return abilityValue + static_cast<float>(percent) * abilityValue / 100;
}

BigMoney AbilityEntity::getAbilityBigMoney(eAbility ability, bool nagativeAbilityStatusEffectIsBuff) const
{
    const BigMoney amount(m_abilities.getBigIntegerValue(ability));
    // Multiplies before dividing, so that small amounts keep their share: 50 at 10 percent adds
    // 500 / 100 = 5.
    return amount + amount * runningEffectPercent(ability, nagativeAbilityStatusEffectIsBuff) / 100;
}

} // namespace orefall
