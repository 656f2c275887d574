/*
 * Carries out the fighting side of a character's goals: seeking an enemy, attacking, casting a
 * skill, being pushed back and dying. Attack and skill goals look their enemy up anew and, when it
 * is out of reach, queue a walk over themselves; once that ends they are resumed and judge the
 * range again. The goals share state through the character, chiefly its status and attacking
 * target. An attack also reaches into its victim's AI, which may be given a counterattack or a
 * push.
 */
#include "world/combat/ai/CombatGoals.h"

#include "data/enums/UIMessage.h"
#include "data/settings/AISettings.h"
#include "data/tables/GameTable.h"
#include "data/tables/PlanetTables.h"
#include "data/tables/UnitTables.h"
#include "framework/numbers/MathHelper.h"
#include "framework/ui/UIHelper.h"
#include "world/combat/ai/Targeting.h"
#include "world/combat/ground/CollaborativeDiffusion.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/combat/skills/Skill.h"
#include "world/planet/entities/Character.h"
#include "world/planet/entities/CharacterModel.h"

namespace orefall {

using namespace Targeting;
using eCharacterStatus = Character::eStatus;

namespace {

// Cosine of about 8 degrees: within that angle the attacker counts as facing its target.
constexpr float facingCosine = 0.99f;
constexpr int attacksPerKnockBack = 3;

/// Whether a character that `source` attacks turns on it.
bool isProvoked(Character& target, const Character& source)
{
    if (!target.isAttacking())
        return target.isEnableAttack() && target.status() != eCharacterStatus::Moving;
    const Ref<Character> current = findLiving(target.attackingTargetUuid());
    // Squared distances, so 0.5 means about 0.71 of the distance: with its current target 10 away
    // (100), it turns only on a source nearer than about 7.07 (50).
    return current && target.isEnableChangeAttackingTarget()
        && sqrDistance(target, source) < 0.5f * sqrDistance(target, *current);
}

void addAttackGoal(Character& character)
{
    const bool isLaser =
        character.type() == eEntity::Turret && getRow<TurretRow>(character.id())->m_type == eTurret::Laser;
    character.addGoal(isLaser ? GoalLaserAttack::create() : GoalAttack::create(), false);
}

void setCharacterStatus(Uuid uuid, eCharacterStatus status)
{
    if (const Ref<Character> character = findLiving(uuid))
        character->setStatus(status);
}

} // namespace

void GoalAttack::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::initialize(ai, entityUuid, isEnd);
    m_lookAtTargetSpeed = AISettings::instance()->attackGoal.lookAtTargetSpeedForAttack;
    initDatas(isEnd);
}

// Runs on initialize and on resume, so after a walk the timer is primed again and the first blow
// need not wait a full interval.
void GoalAttack::initDatas(bool& isEnd)
{
    const Ref<Character> character = livingCharacter();
    isEnd = !character;
    if (isEnd)
        return;
    m_isStand = character->getAbilityValueFloat(eAbility::MoveSpeed) <= 0;
    character->setStatus(eCharacterStatus::Attacking);
    character->setInAttackRangeCheck(true);
    initUpdateTimer(character->attackTime(), true);
}

// initDatas comes first because it switches the range check on, which the slack test at the end
// may switch off. With the check off, step queues no walk and strikes from where the character
// stands.
void GoalAttack::resume(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::resume(ai, entityUuid, isEnd);
    initDatas(isEnd);
    if (isEnd)
        return;

    Character& character = *livingCharacter();
    if (character.attackingTargetUuid())
        setClosestAttackingTarget(character);
    else
        findClosestOppositeEntity(character);

    // A target that has only just slipped out of range gets one more blow before the chase goes on.
    const Ref<Character> target = findLiving(character.attackingTargetUuid());
    const float slack = AISettings::instance()->attackGoal.expandAttackMaxSqrtRangePercentForResume;
    if (target && isInAttackRange(character, *target, slack))
        character.setInAttackRangeCheck(false);
}

void GoalAttack::finalize(Uuid entityUuid)
{
    Goal::finalize(entityUuid);
    if (const Ref<Character> character = livingCharacter()) {
        character->setStatus(eCharacterStatus::None);
        character->endAttack();
    }
}

void GoalAttack::update(eTeam /*team*/, float dt, bool& isEnd)
{
    step(dt, true, isEnd);
}

// Passes a row of gates: a living target, a place to strike from, facing, and the timer. A failed
// facing test short-circuits the timer, so no attack time runs while the character turns.
void GoalAttack::step(float dt, bool isTimerRestarted, bool& isEnd)
{
    const Ref<Character> character = livingCharacter();
    const Ref<Character> target = character ? findLiving(character->attackingTargetUuid()) : nullptr;
    if (!target) {
        // Forgotten here, so that a GoalSearchTarget that follows need not spend an interval on
        // clearing a dead target.
        if (character)
            character->setAttackingTargetUuid({});
        isEnd = true;
        return;
    }

    const bool isInRange = isInAttackRange(*character, *target);
    const bool mustWalk = !m_isStand && !isInRange && character->isInAttackRangeCheck();
    // False means a walk was queued, so the blow waits. True means the attacker already stands in
    // the leaf of its chosen spot, and it goes on although the range test failed.
    if (mustWalk && !addMoveGoalForAttack(*character, *target))
        return;
    if (!tryLookAtTarget(*character, *target, dt) || !m_updateTimer.update(dt))
        return;
    if (isTimerRestarted)
        initUpdateTimer(character->attackTime(), false);
    if (isInRange || !m_isStand)
        attack(*character, *target);
}

Vec3 GoalAttack::getLookDirection(const Character& character, const Character& target) const
{
    return MathHelper::getDir(character.position3(), target.position3());
}

// The angle is taken before the turn, so the call that completes a turn still returns false. A
// zero direction leaves nothing to turn to and counts as facing.
bool GoalAttack::tryLookAtTarget(Character& character, const Character& target, float dt) const
{
    Vec3 direction = getLookDirection(character, target);
    if (direction == Vec3(0))
        return true;
    const Vec3 forward = character.forward();
    const float cosine = glm::dot(direction, forward);
    // Blending towards the exact opposite would never turn.
    if (cosine < -facingCosine)
        direction = glm::cross(axis::up, forward);
    character.setForward(lerpClamped(forward, direction, m_lookAtTargetSpeed * dt));
    return cosine >= facingCosine;
}

void GoalAttack::attack(Character& source, Character& target)
{
    source.startAttack();
    if (isProvoked(target, source)) {
        switchTarget(target, source.uuid());
        addAttackGoal(target);
    }

    // Counts 1, 2, 0, so the third attack pushes. The count lives on across targets and resumes,
    // and a target that cannot be pushed still uses up its turn.
    m_knockBackCount = (m_knockBackCount + 1) % attacksPerKnockBack;
    if (m_knockBackCount == 0 && target.isEnableKnockBack())
        target.addGoal(GoalKnockBack::create(normalized(target.position2() - source.position2())), false);
}

void GoalLaserAttack::initDatas(bool& isEnd)
{
    GoalAttack::initDatas(isEnd);
    initUpdateTimer(1, true);
}

Vec3 GoalLaserAttack::getLookDirection(const Character& character, const Character& target) const
{
    return MathHelper::getDir(*character.center(), *target.center());
}

void GoalLaserAttack::update(eTeam team, float dt, bool& isEnd)
{
    GoalAttack::update(team, dt, isEnd);
    // The second step passes false, so a shot in it does not restart the timer. With dt 0.02, a
    // turret that faces its target advances the timer by 0.04 a frame.
    if (!isEnd)
        step(dt, false, isEnd);
}

void GoalSearchTarget::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::initialize(ai, entityUuid, isEnd);
    initUpdateTimer(AISettings::instance()->searchTargetGoal.updateTime, true);
}

// A tick does one thing: it ends on a living target, forgets a dead one, or searches. A dead
// target therefore delays the search by an interval.
void GoalSearchTarget::update(eTeam /*team*/, float dt, bool& isEnd)
{
    if (!m_updateTimer.update(dt))
        return;
    const Ref<Character> character = livingCharacter();
    if (!character || findLiving(character->attackingTargetUuid()))
        isEnd = true;
    else if (character->attackingTargetUuid())
        character->setAttackingTargetUuid({});
    else
        isEnd = findClosestOppositeEntity(*character) != Uuid();
}

void GoalDead::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::initialize(ai, entityUuid, isEnd);
    if (const Ref<Character> character = livingCharacter()) {
        character->setDead();
        character->collaborativeDiffusionAgent().releaseDiffusion(character->team());
        UIHelper::instance()->sendMessage(eUIMessage::DeadEntity, entityUuid, character->team(),
                                          character->battlePower(), character->localUuid());
    }
    // Last, because it drops the stack that owns this goal. The goals below go without being
    // finalized.
    ai.clearGoal();
}

void GoalSkill::initialize(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::initialize(ai, entityUuid, isEnd);
    if (const Ref<Character> character = livingCharacter()) {
        character->setStatus(eCharacterStatus::Attacking);
        UIHelper::instance()->sendMessage(eUIMessage::OperateSkill, entityUuid, character->localUuid());
    }
}

void GoalSkill::resume(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::resume(ai, entityUuid, isEnd);
    setCharacterStatus(entityUuid, eCharacterStatus::Attacking);
}

void GoalSkill::finalize(Uuid entityUuid)
{
    Goal::finalize(entityUuid);
    setCharacterStatus(entityUuid, eCharacterStatus::None);
    abandon(entityUuid);
}

// Uses the uuid passed in, as m_entityUuid is still unset if the AI is cleared before this goal
// has started. Only a skill that has not run is rearmed.
void GoalSkill::abandon(Uuid entityUuid)
{
    const Ref<Character> character = findLiving(entityUuid);
    if (m_status != eStatus::Ready || !character)
        return;
    if (const Ref<Skill> skill = character->characterModel()->skill())
        skill->rearm(character);
}

void GoalSkill::update(eTeam /*team*/, float /*dt*/, bool& isEnd)
{
    const Ref<Character> character = livingCharacter();
    isEnd = !character || m_status == eStatus::End;
    if (isEnd || m_status == eStatus::Run)
        return;

    const Ref<Character> target = findLiving(findClosestOppositeEntity(*character));
    isEnd = !target;
    // A walk is queued only when out of range; a caster already in its spot's leaf casts anyway.
    // Ending for want of an enemy leaves the status Ready, so finalize rearms the skill.
    if (isEnd || !(isInAttackRange(*character, *target) || addMoveGoalForAttack(*character, *target)))
        return;

    // A move that this goal covers would slide the caster along.
    character->stopNavMeshPath(true);
    // Set before the call, so that a callback made at once would not have its End overwritten. The
    // captured self keeps this goal alive until then, even if the AI drops it.
    m_status = eStatus::Run;
    character->runSkill([this, self = shared_from_this()] { m_status = eStatus::End; });
}

void GoalKnockBack::resume(AI& ai, Uuid entityUuid, bool& isEnd)
{
    Goal::resume(ai, entityUuid, isEnd);
    m_elapsedLen = 0;
}

void GoalKnockBack::update(eTeam /*team*/, float dt, bool& isEnd)
{
    const Ref<Character> character = livingCharacter();
    const AISettings::KnockBack& settings = AISettings::instance()->knockBack;
    const float rest = settings.len - m_elapsedLen;
    // The last step is cut to the rest, which makes the equality below exact: with len 1, v 4 and
    // dt 0.1 the steps are 0.4, 0.4 and 0.2.
    const float step = std::min(settings.v * dt, rest);
    isEnd = !character || step == rest;
    if (!character)
        return;
    // Counts the step asked for, not the ground gained, so a wall does not prolong the push.
    m_elapsedLen += step;
    character->setPosition2(
        TerrainManager::instance()->checkWall(m_knockBackDir * step, character->position2(), character->radius()));
}

} // namespace orefall
