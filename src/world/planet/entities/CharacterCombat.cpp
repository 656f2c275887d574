// The fighting side of `Character`: its attacks, its targets, and its health.

#include "app/services/GamePoolHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/enums/UIMessage.h"
#include "data/settings/GameSettings.h"
#include "data/tables/UnitTables.h"
#include "framework/core/Logx.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/numbers/ProbabilityHelper.h"
#include "framework/ui/UIHelper.h"
#include "world/combat/Damage.h"
#include "world/combat/ai/AI.h"
#include "world/combat/ai/CombatGoals.h"
#include "world/combat/skills/SkillEffect.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/camera/BattleCameraShakeHelper.h"
#include "world/planet/entities/Character.h"
#include "world/planet/entities/CharacterModel.h"

namespace orefall {

namespace {

constexpr int shotgunTurretId = 1;
/// How many attackers a mercenary takes beyond an even share.
constexpr int spareAttackers = 2;
constexpr int respawnSpotCount = 20;

NormalPlanetEntityManager& registry()
{
    return *NormalPlanetEntityManager::instance();
}

} // namespace

void Character::endAttack()
{
    // Ending an attack sets the idle motion, which must not replace a death.
    if (m_isDead)
        return;
    if (const auto body = characterModel())
        body->endAttack();
    setMotion(eMotion::Idle);
}

bool Character::isEnableAttack() const
{
    const auto body = characterModel();
    return body && body->isEnableAttack();
}

bool Character::isEnableChangeAttackingTarget() const
{
    // The qualified call skips overrides on purpose: a kind that returns false from its own
    // `isEnableAttack` is still judged here by its model alone.
    return !m_isFocusingAttack && Character::isEnableAttack();
}

void Character::activeAttack(bool isLoadFireEffect)
{
    // Set before the early return, so an attack event turns the range check back on even when the
    // target is gone.
    m_isInAttackRangeCheck = true;
    const auto target = registry().getEntity<Character>(m_attackingTargetUuid);
    const auto body = characterModel();
    if (!isAlive(target) || !body)
        return;

    // A ranged body hands the damage to its shot. A melee hit lands only while the attack motion
    // is still playing, so an event that arrives after a switch to idle does nothing.
    if (body->isRange()) {
        body->fire(target, getAttackDamage(), isLoadFireEffect);
    } else if (motion() == eMotion::Attack) {
        target->setDamage(getAttackDamage());
        loadAttackHitEffect(*target);
    }
}

void Character::loadAttackHitEffect(const Character& target)
{
    if (type() == eEntity::Turret && id() == shotgunTurretId)
        GameSoundHelper::instance()->playSingle(eSfx::ShotGun_Explosion, true);
    // The model is used unchecked here; the check in `activeAttack` covers it.
    GamePoolHelper::instance()->popHitEffect(m_attackHitEffectId,
                                             target.getHitPosition(characterModel()->attackPoint()));
}

void Character::loadFireEffects()
{
    if (const auto body = characterModel())
        body->loadFireEffects();
}

void Character::setMaxAttackRange(float range)
{
    Logx::check(range >= radius(),
                "MaxAttackRange must be over radius, name {0}, Id {1}, maxAttackRange {2}, radius {3}", node().name(),
                id(), range, radius());
    m_maxAttackRange = range;
}

void Character::setOriginalAttackTime()
{
    // The ability multiplies the time, so a smaller value attacks faster: a clip of 1.2 seconds
    // with 0.5 gives 0.6. Without the ability the factor is 1. The clip's length is needed, so
    // `setModel` calls this.
    m_originalAttackTime =
        getMotionLength(eMotion::Attack) * abilities().tryGetFloatValue(eAbility::AttackSpeed).value_or(1);
    restoreAttackTime();
    Logx::trace("setAttackTime {0} : {1}", node().name(), m_attackTime);
}

void Character::restoreAttackTime()
{
    m_attackTime = m_originalAttackTime;
    setAttackSpeed(1);
}

void Character::applyAttackTimeRate(float rate)
{
    // Keeps the fastest rate so far. From 2 seconds, a rate of 0.5 gives 1 second; a later 0.8
    // would mean 1.6 and is ignored until `restoreAttackTime` resets it.
    if (m_attackTime <= m_originalAttackTime * rate)
        return;
    m_attackTime = m_originalAttackTime * rate;
    setAttackSpeed(rate);
}

void Character::setAttackSpeed(float speed)
{
    // Applies the same ability factor as `setOriginalAttackTime`, so the model's pace and
    // `m_attackTime` scale together.
    if (const auto body = characterModel())
        body->setAtttackSpeed(speed * abilities().tryGetFloatValue(eAbility::AttackSpeed).value_or(1));
}

Damage Character::getDamage(int attackCount) const
{
    // The division is in floats, so 100 over 3 hits keeps its fraction. A clip without attack
    // events counts as one hit with the whole power.
    const float share = static_cast<float>(m_attackPower) / static_cast<float>(std::max(attackCount, 1));
    const bool isCritical = calcIsCritical();
    // The second value stays the plain share. With a share of 30 and a critical percent of 0.5, a
    // critical hit carries 45 and 30.
    return {isCritical ? share + share * m_criticalDamagePercent : share, share, isCritical};
}

bool Character::calcIsCritical() const
{
    return ProbabilityHelper::isIn(m_criticalProbability);
}

Damage Character::getAttackDamage() const
{
    return getDamage(m_attackCount);
}

Damage Character::getSkillDamage() const
{
    return getDamage(1);
}

Damage Character::getBuffDamage() const
{
    return getDamage(1);
}

void Character::runSkill(Callback callback)
{
    if (const auto body = characterModel())
        body->runSkill(this, std::move(callback));
}

void Character::activeSkill()
{
    if (const auto body = characterModel())
        body->activeSkill(this, getSkillDamage());
}

void Character::setSkillSpeed(float speed)
{
    if (const auto body = characterModel())
        body->setSkillSpeed(speed);
}

void Character::setAttackingTargetUuid(Uuid uuid)
{
    m_attackingTargetUuid = uuid;
    // A real uuid leaves the flag untouched, so setting a target during an ordered attack does not
    // end the order.
    if (!uuid)
        m_isFocusingAttack = false;
}

void Character::attackToFocusTarget(Uuid targetUuid)
{
    // At 0 health the AI holds its death, which must not be cleared away.
    if (m_hp <= 0 || !m_ai)
        return;
    m_attackingTargetUuid = targetUuid;
    m_isFocusingAttack = true;
    stopNavMeshPath(true);
    m_ai->clearGoal();
    m_ai->addGoal(GoalAttack::create(), false);
}

Character::Attacker Character::findClosestAttackingMe() const
{
    const Vec2 here = position2();
    Attacker closest;
    for (const Uuid attackerUuid : m_attackingMeUuids) {
        const auto attacker = registry().getEntity<Character>(attackerUuid);
        // The set can still hold attackers that have died, left or turned to something else; they
        // are skipped here, not erased.
        if (!isAlive(attacker) || !attacker->isAttacking())
            continue;
        const Vec2 offset = attacker->position2() - here;
        // Squared distances are enough for comparing. On a tie the one met first stays.
        if (const float sqrDistance = glm::dot(offset, offset); sqrDistance < closest.sqrDistance)
            closest = {attackerUuid, sqrDistance};
    }
    return closest;
}

bool Character::isFullBeTargeted() const
{
    if (type() != eEntity::Mercenary)
        return false;
    // At least 1, because it is a divisor below.
    const int mercenaryCount = std::max(registry().getAlivingEntityCount(eEntity::Mercenary), 1);
    const int alienCount = registry().getAlivingEntityCount(eEntity::NormalAlien | eEntity::BossAlien);
    // Integer division: with 10 aliens and 4 mercenaries the even share is 2, plus 2 spare makes
    // 4, so the fifth attacker makes it full.
    return attackingMeCount() > alienCount / mercenaryCount + spareAttackers;
}

void Character::setDamage(const Damage& damage)
{
    if (m_isDead)
        return;
    // Capped at what is left, so a hit of 50 on 30 health takes 30 and the message reports 30. An
    // invincible character loses 0, yet the gauge, the message and the model's reaction still
    // follow.
    const float lost = m_isInvincibility || m_isTutorialInvincibility ? 0 : std::min(damage.value, m_hp);
    m_hp -= lost;
    // Death goes through the AI rather than straight to `setDead`. Another hit before that loses 0
    // and adds the goal again; `setDead` ignores a repeated call.
    if (m_hp <= 0)
        addGoal(GoalDead::create(), true);

    setHpGauge(m_hp);
    UIHelper::instance()->sendMessage(eUIMessage::SetDamage, team(), lost);
    if (const auto body = characterModel())
        body->setDamage(damage);
    if (damage.isCritical && team() == eTeam::_1)
        BattleCameraShakeHelper::instance()->playCriticalDamage();
}

void Character::setHpGauge(float hp)
{
    if (const auto body = characterModel())
        body->setHpGauge(hp, m_maxHp);
}

void Character::setDead()
{
    // Sets the flag and tests its old value in one step, so the death routine starts only once per
    // death.
    if (std::exchange(m_isDead, true))
        return;
    // Leaves the ground at once, so that nothing finds it there while the body stays for the death
    // motion.
    leaveGround();
    startRoutine(coDead());
}

Routine Character::coDead()
{
    loadDeadModel();
    loadDeadEffect();
    co_await seconds(GameSettings::instance()->battle.deadMotionTime);
    // Outside the planet scene the routine ends here, with no removal or respawn.
    if (!m_isInNormalPlanet)
        co_return;
    registry().addRemoveEntity(uuid());
    // The uuid picks a spot from 0 to 19, so 47 gives spot 7. The dead alien's battle power is
    // passed on to the respawn.
    if (type() == eEntity::NormalAlien)
        registry().respawnAlien(static_cast<int>(uuid().value() % respawnSpotCount), battlePower());
}

void Character::loadDeadEffect()
{
    if (const auto row = getTable<CharacterEffectTable>().findRow(type()))
        GamePoolHelper::instance()->popHitEffect(row->m_deadEffectId, position3());
}

void Character::setRecovery(float percent)
{
    // At 0 health its death is already on the way, and healing must not raise it again.
    if (m_isDead || m_hp <= 0)
        return;
    // `percent` is in whole percents: 25 of a maximum of 200 heals 50.
    doRecover(percent / 100 * m_maxHp);
    GamePoolHelper::instance()->pop<SkillEffect>(eResource::HealingEffect, bound([this](Ref<SkillEffect> effect) {
                                                     if (!effect)
                                                         return;
                                                     // The model is looked up inside the callback,
                                                     // because the character may have lost it by the time
                                                     // the effect is delivered.
                                                     if (effect->isChild() && characterModel())
                                                         GraphicHelper::setParent(&model()->node(), &effect->node());
                                                     effect->node().setPosition(position3());
                                                     effect->play();
                                                 }));
}

void Character::doRecover(float amount)
{
    // Only what is missing is healed and reported: 50 on 180 of 200 counts as 20.
    const float heal = std::min(amount, m_maxHp - m_hp);
    m_hp += heal;
    setHpGauge(m_hp);
    UIHelper::instance()->sendMessage(eUIMessage::SetRestore, team(), heal);
}

void Character::setEnergyShield(eActiveSkill skill)
{
    if (!m_isDead && node().isActive())
        startRoutine(coEnergyShield(registry().getSkillAbilityValue(skill, eActiveSkillAbility::SkillHoldingTime)));
}

Routine Character::coEnergyShield(float holdingTime)
{
    startEnergyShield();
    co_await seconds(holdingTime);
    endEnergyShield();
}

void Character::startEnergyShield()
{
    // This flag is what makes `setDamage` take nothing, so the shield protects even without a
    // model to show it.
    m_isInvincibility = true;
    if (const auto body = characterModel())
        body->expandShieldObject();
}

void Character::endEnergyShield()
{
    m_isInvincibility = false;
    if (const auto body = characterModel())
        body->releaseShieldObject();
}

void Character::renew(const LocalAbilities& abilities, float health)
{
    changeAbilities(abilities);
    // Clamped after the abilities have changed, so that the new maximum is the limit.
    m_hp = std::min(health, m_maxHp);
    setHpGauge(m_hp);
}

void Character::setRepair()
{
    // Runs while `m_isDead` is still true, so an override of `revive` sees the character as dead.
    // A living one just gets its full health.
    if (m_isDead)
        revive();
    m_isDead = false;
    m_hp = m_maxHp;
    setHpGauge(m_hp);
}

void Character::revive()
{
    // Drops the goals left from before, the death among them, so that the AI can start over.
    if (m_ai)
        m_ai->clearGoal();
}

} // namespace orefall
