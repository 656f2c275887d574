/*
 * Drives the four fighting kinds through one shared path: a kind turns its table row into a Kind,
 * and Fighter takes the models, attack range and attack sound from that copy. loadModel fills the
 * copy, so it has to run before the steps that read it. Mercenaries, drones and turrets also take
 * their own values out of the entity data before the common initialize runs. On top of this,
 * mercenaries get timed walks, and a turret's direction is passed on to its gun.
 */
#include "world/planet/entities/Fighters.h"

#include "app/services/GameSoundHelper.h"
#include "data/tables/UnitTables.h"
#include "framework/routines/CoroutineHelper.h"
#include "world/combat/ai/DefaultGoals.h"
#include "world/planet/camera/BattleCameraShakeHelper.h"
#include "world/planet/entities/FighterModels.h"

namespace orefall {

REGISTER_COMPONENT(Alien);
REGISTER_COMPONENT(Mercenary);
REGISTER_COMPONENT(Drone);
REGISTER_COMPONENT(Turret);

namespace {

constexpr float rushSpeedFactor = 1.5f;
constexpr float landingShare = 0.2f;

} // namespace

void Fighter::loadModel(int id, Callback callback)
{
    // Filled before the model is requested, because setModel, startAttack and loadDeadModel read
    // it. Until then the ids and the range are 0.
    m_kind = readKind(id);
    popModel(m_kind.modelId, std::move(callback));
}

void Fighter::setModel(int modelId, Ref<EntityModel> model)
{
    Character::setModel(modelId, model);
    setMaxAttackRange(m_kind.attackRange);
}

void Fighter::startAttack()
{
    GameSoundHelper::instance()->playSingle(m_kind.attackSfxId);
    Character::startAttack();
}

void Fighter::setDead()
{
    // The sound is chosen by team, not by class: team 2 gets the alien's death, and any other team
    // the destroyed unit's.
    GameSoundHelper::instance()->playSingle(team() == eTeam::_2 ? eSfx::AlienDeath : eSfx::Unit_destroyed);
    Character::setDead();
}

void Fighter::loadDeadModel()
{
    changeModel(m_kind.deadModelId);
    Character::loadDeadModel();
}

Fighter::Kind Alien::readKind(int id) const
{
    const auto row = getRow<AlienRow>(id);
    // Aliens and mercenaries keep their range among the row's abilities, while drones and turrets
    // have a field of their own for it.
    return {row->m_modelId, row->m_deadModelId, row->m_abilities.getFloatValue(eAbility::AttackRange),
            row->m_attackSfxId};
}

Ptr<Goal> Alien::createDefaultGoal() const
{
    return GoalAlien::create();
}

void Alien::setMoveSpeedForRush()
{
    // Worked out from the ability and not from the current speed, so repeated calls do not add up:
    // an ability of 2 gives 3 each time, and setBackMoveSpeedToOrigial returns to 2.
    setMoveSpeed(getAbilityValueFloat(eAbility::MoveSpeed) * rushSpeedFactor);
    Fighter::setMoveSpeedForRush();
}

void Alien::setBackMoveSpeedToOrigial()
{
    setMoveSpeed(getAbilityValueFloat(eAbility::MoveSpeed));
    Fighter::setBackMoveSpeedToOrigial();
}

void Mercenary::initialize(const EntityData& entityData)
{
    // The cast is to a reference, so data of another kind throws std::bad_cast. The slot is stored
    // first, so that it is already right during the common initialize.
    m_deplotSlotNum = dynamic_cast<const MercenaryData&>(entityData).deplotSlotNum;
    Fighter::initialize(entityData);
}

Fighter::Kind Mercenary::readKind(int id) const
{
    const auto row = getRow<MercenaryRow>(id);
    return {row->m_modelId, row->m_deadModelId, row->m_abilities.getFloatValue(eAbility::AttackRange),
            row->m_attackSfxId};
}

Ptr<Goal> Mercenary::createDefaultGoal() const
{
    return GoalMercenary::create();
}

void Mercenary::setModel(int modelId, Ref<EntityModel> model)
{
    Fighter::setModel(modelId, model);
    // mercenaryModel() goes through model(), so the grade is applied after the base class has
    // taken the new model.
    mercenaryModel()->setGrade(getRow<MercenaryRow>(id())->m_grade);
    setActiveGroundMark(false);
}

void Mercenary::setDead()
{
    Fighter::setDead();
    BattleCameraShakeHelper::instance()->playDeadMercenary();
}

Ref<MercenaryModel> Mercenary::mercenaryModel() const
{
    return model().as<MercenaryModel>();
}

void Mercenary::setMercenaryModelBattleScale()
{
    // The scale goes to the model's parent, not to the model. Without a model or its marker the
    // present scale stays.
    if (const auto body = mercenaryModel(); body && body->mercenaryBattlePosition())
        setModelParentLocalScale(body->mercenaryBattlePosition()->localScale());
}

void Mercenary::setActiveGroundMark(bool isActive)
{
    if (const auto body = mercenaryModel())
        body->setActiveGroundMark(isActive);
}

void Mercenary::setStartMoveMercenary(Vec3 target, float waitTime, Callback callback)
{
    startRoutine(coWalk(target, 1, waitTime, std::move(callback)));
}

void Mercenary::setStartLandMercenary(Vec3 target, float waitTime, Callback callback)
{
    // The walk still lasts the whole waitTime: with a target 10 away it covers 2, at a fifth of
    // the full walk's speed.
    startRoutine(coWalk(target, landingShare, waitTime, std::move(callback)));
}

// The arguments are taken by value because the routine goes on after the caller has returned. The
// lambda may refer to them, since they live in the routine's frame while it waits.
Routine Mercenary::coWalk(Vec3 target, float share, float waitTime, Callback callback)
{
    const Vec3 start = position3();
    setForward(target - start);
    co_await CoroutineHelper::coChangeValue(0, share, CoroutineHelper::createTimeType(waitTime),
                                            [&](float covered, bool) {
                                                // Only an idle mercenary is switched to Move, so a
                                                // walk neither cuts off another motion nor restarts
                                                // Move at each step.
                                                if (motion() == eMotion::Idle)
                                                    playMotion(eMotion::Move, 0);
                                                // Each step is measured from the fixed start, so
                                                // rounding does not build up: covered 0.5 is exactly
                                                // halfway.
                                                setPosition3(glm::mix(start, target, covered));
                                            });
    // Reached only once the whole time has run; an empty callback is allowed.
    if (callback)
        callback();
}

void Drone::initialize(const EntityData& entityData)
{
    m_droneIndex = dynamic_cast<const DroneData&>(entityData).droneIndex;
    Fighter::initialize(entityData);
}

Fighter::Kind Drone::readKind(int id) const
{
    const auto row = getRow<DroneRow>(id);
    return {row->m_modelId, row->m_deadModelId, row->m_attackRange, row->m_attackSfxId};
}

Ptr<Goal> Drone::createDefaultGoal() const
{
    return GoalDrone::create();
}

void Turret::initialize(const EntityData& entityData)
{
    const auto& data = dynamic_cast<const TurretData&>(entityData);
    // createDefaultGoal passes this type on, so it is set before the common initialize.
    m_turretType = data.turretType;
    m_turretIndex = data.turretIndex;
    Fighter::initialize(data);
}

Fighter::Kind Turret::readKind(int id) const
{
    const auto row = getRow<TurretRow>(id);
    return {row->m_modelId, row->m_deadModelId, row->m_attackRange, row->m_attackSfxId};
}

Ptr<Goal> Turret::createDefaultGoal() const
{
    return GoalTurret::create(m_turretType);
}

Ref<TurretModel> Turret::turretModel() const
{
    return model().as<TurretModel>();
}

Vec3 Turret::forward() const
{
    const auto body = turretModel();
    // Until there is a turret model, the entity's own direction stands in for the gun's.
    return body ? body->targetRotatorForward() : Fighter::forward();
}

void Turret::setForward(Vec3 forward)
{
    // Without a turret model the direction is dropped, and forward() goes on giving the entity's
    // own.
    if (const auto body = turretModel())
        body->setTargetRotatorForward(forward);
}

} // namespace orefall
