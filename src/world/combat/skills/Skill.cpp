/*
 * Takes a character's skill from cool time to effect. startBattle starts a routine that fills
 * m_coolTime; once it is full, a second routine polls the trigger and adds a skill goal when it
 * fires. run plays the sound, the motion and the casting effects, and end puts the cool time back
 * to 0, so that the filling begins again. active does the harm or good itself, by skill type, on
 * targets found through the terrain's leaves. m_isRun marks a skill that has been triggered,
 * m_isPlaying one whose motion is under way.
 */
#include "world/combat/skills/Skill.h"

#include "app/services/GamePoolHelper.h"
#include "data/settings/GameSettings.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GameTable.h"
#include "data/tables/UnitTables.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/sound/SoundHelper.h"
#include "framework/ui/widgets/UIGauge.h"
#include "model/GameHelper.h"
#include "world/combat/ai/CombatGoals.h"
#include "world/combat/ai/Targeting.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/combat/skills/Buff.h"
#include "world/combat/skills/SkillEffect.h"
#include "world/combat/skills/SkillTargets.h"
#include "world/combat/weapons/BulletMachine.h"
#include "world/planet/entities/Character.h"

namespace orefall {

namespace {

/// The share of its cool time that a mercenary has behind it when it arrives.
constexpr float mercenaryHeadStart = 0.3f;

const GameSettings::Skill& skillSettings()
{
    return GameSettings::instance()->skill;
}

} // namespace

REGISTER_COMPONENT(Skill);

void Skill::describe(Fields& fields)
{
    fields("m_lineAreaDummy", m_lineAreaDummy)("m_castingPoints", m_castingPoints)("m_activePoints", m_activePoints);
    fields("m_bulletMachine", m_bulletMachine);
}

void Skill::initialize(Ref<Character> character, int skillId, std::vector<Ref<UIGauge>> coolTimeGauges)
{
    m_coolTimeGauges = std::move(coolTimeGauges);
    m_skillRow = getRow<SkillRow>(skillId);
    m_skillTrigger = SkillTrigger::create(m_skillRow->m_triggerType);
    m_isRun = false;
    m_coolTime = 0;
    // With a cool time of 10 and a tick of 0.1, a mercenary starts at 3 + 0.01 = 3.01; other kinds
    // start at 0.
    if (character->type() == eEntity::Mercenary)
        m_coolTime = m_skillRow->m_coolTime * mercenaryHeadStart + skillSettings().updateTime * 0.1f;

    character->setSkillSpeed(m_skillRow->m_skillMotionSpeed);
    if (m_bulletMachine)
        m_bulletMachine->initialize(*character, m_skillRow->m_bulletId);
    for (const Ref<UIGauge>& gauge : m_coolTimeGauges) {
        gauge->node().setActive(true);
        gauge->setValue(m_skillRow->m_coolTime, m_skillRow->m_coolTime);
    }
}

bool Skill::isEnableSkill() const
{
    return m_skillRow && m_coolTime >= m_skillRow->m_coolTime;
}

void Skill::startBattle(Ref<Character> character)
{
    endBattle();
    if (m_skillRow)
        m_coUpdate = startRoutine(coUpdateCoolTime(character));
}

Routine Skill::coUpdateCoolTime(Ref<Character> character)
{
    const float tick = skillSettings().updateTime;
    while (Character::isAlive(character)) {
        // Comparing before and after the step finds the one tick that fills the cool time, so each
        // filling starts one polling routine: from 0, with a cool time of 2 and a tick of 0.5, it
        // is the fourth. While it is full the loop only waits, until end sets it back to 0.
        if (!isEnableSkill()) {
            m_coolTime += tick;
            if (isEnableSkill())
                startRoutine(coPollTrigger(character, 0));
            for (const Ref<UIGauge>& gauge : m_coolTimeGauges) {
                if (gauge)
                    gauge->setValue(m_coolTime);
            }
        }
        co_await seconds(tick);
    }
}

Routine Skill::coPollTrigger(Ref<Character> character, float delay)
{
    if (delay > 0)
        co_await seconds(delay);
    while (Character::isAlive(character)) {
        if (m_skillTrigger->isActivated(*character, *m_skillRow)) {
            m_isRun = true;
            // The cool time is held at full until end clears it, so the counting routine starts no
            // second poll while the goal is pending.
            m_coolTime = m_skillRow->m_coolTime;
            character->addGoal(GoalSkill::create(), false);
            co_return;
        }
        co_await seconds(skillSettings().triggerUpdateTime);
    }
}

// Polls again for a skill that was triggered but not ended, without filling the cool time anew.
// Clearing the flag makes a second call do nothing.
void Skill::rearm(Ref<Character> character)
{
    if (std::exchange(m_isRun, false))
        startRoutine(coPollTrigger(character, skillSettings().triggerUpdateTime));
}

void Skill::run(Ref<Character> character, std::function<void()> callback)
{
    if (!Character::isAlive(character)) {
        SoundHelper::instance()->stop(m_skillRow->m_sfxId);
        return;
    }
    SoundHelper::instance()->playSingle(m_skillRow->m_sfxId);
    startRoutine(coRun(character, std::move(callback)));
}

Routine Skill::coRun(Ref<Character> character, std::function<void()> callback)
{
    m_isPlaying = true;
    character->setMotion(eMotion::Skill);
    loadEffect(m_skillRow->m_castingEffectId, m_castingPoints, m_castingEffects);
    const float length = character->getMotionLength(eMotion::Skill);
    Logx::trace("Skill motion length {0}", length);
    // interrupt can stop the routine during this wait; then the lines below, the callback among
    // them, do not run, and interrupt calls end itself.
    co_await seconds(length);

    character->setMotion(eMotion::Idle);
    end(&SkillEffect::Dispose);
    if (callback)
        callback();
}

void Skill::interrupt()
{
    // This stops the cool time count and the polling along with coRun. A skill that is not playing
    // keeps its cool time.
    stopAllRoutines();
    if (m_isPlaying)
        end(&SkillEffect::disposeAtOnce);
}

// The caller picks how the effects go: Dispose after a full motion, disposeAtOnce on an
// interruption.
void Skill::end(void (SkillEffect::*disposeEffect)())
{
    m_isRun = false;
    m_isPlaying = false;
    m_coolTime = 0;
    if (!SoundHelper::isNullInstance())
        SoundHelper::instance()->stop(m_skillRow->m_sfxId, true);
    for (Effects* effects : {&m_castingEffects, &m_activeEffects}) {
        // The exchange empties the member list; while that holds anything, loadEffect refuses to
        // load again.
        for (const Ref<SkillEffect>& effect : std::exchange(*effects, {})) {
            if (effect)
                (*effect.*disposeEffect)();
        }
    }
}

void Skill::loadEffect(int effectId, const std::vector<Ref<Node>>& points, Effects& keptEffects)
{
    // An id of 0 or less means no effect, and effects still kept from an earlier call are not
    // doubled.
    if (effectId <= 0 || !keptEffects.empty())
        return;
    for (const Ref<Node>& point : points) {
        const Ref<Node> place = point ? point : &node();
        // keptEffects is captured by reference, so it must be a member list that outlives the
        // pool's callback, not a local.
        GamePoolHelper::instance()->pop<SkillEffect>(effectId, bound([place, &keptEffects](Ref<SkillEffect> effect) {
                                                         if (!effect)
                                                             return;
                                                         if (effect->isChild())
                                                             GraphicHelper::setParent(place, &effect->node());
                                                         else
                                                             effect->node().setPosition(place->position());
                                                         effect->play();
                                                         if (!effect->isAutoDestroy())
                                                             keptEffects.push_back(effect);
                                                     }));
    }
}

void Skill::active(Ref<Character> character, Damage damage)
{
    loadEffect(m_skillRow->m_activeEffectId, m_activePoints, m_activeEffects);
    switch (m_skillRow->m_skillType) {
    case eSkillType::LinearRangeStrike: return activeLineArea(*character, damage);
    case eSkillType::CirculaRangeStrike: return activeCircleArea(*character, character->position2(), 1, damage);
    case eSkillType::TargetRangeStrike:
        // Each point strikes on its own with an equal part of the damage. With three points that
        // is a third, and a target reached by two of them is hit twice.
        for (const Ref<Node>& point : m_activePoints) {
            activeCircleArea(*character, GameHelper::toVector2(point->position()),
                             static_cast<int>(m_activePoints.size()), damage);
        }
        return;
    case eSkillType::FireBullet: return fireBullet(*character, damage);
    case eSkillType::Buff: return setBuff(*character);
    case eSkillType::None: return;
    }
}

std::pair<eTeam, eEntity> Skill::getFindTeamAndEntityType(const Character& caster) const
{
    if (m_skillRow->m_isUsedToAllies)
        return {caster.team(), caster.type()};
    return {GameHelper::getOppositeTeam(caster.team()), GameHelper::getOppositeEntityType(caster.team())};
}

std::vector<Ref<Character>> Skill::findTargets(const Character& caster, Vec2 center, float radius) const
{
    const auto [team, mask] = getFindTeamAndEntityType(caster);

    std::vector<Ref<Character>> targets;
    for (const Uuid uuid : TerrainManager::instance()->findEntities(team, mask, center, radius)) {
        if (const Ref<Character> target = findLiving(uuid))
            targets.push_back(target);
    }
    return targets;
}

void Skill::activeCircleArea(const Character& caster, Vec2 center, int activeCount, Damage damage) const
{
    damage.divide(activeCount);
    damage.multiply(m_skillRow->m_attackPowerPercent);
    // No distance check follows, so each living target in the leaves that the search gives is hit.
    for (const Ref<Character>& target : findTargets(caster, center, m_skillRow->m_skillRangeWidth))
        target->setDamage(damage);
}

void Skill::activeLineArea(const Character& caster, Damage damage) const
{
    const float width = m_skillRow->m_skillRangeWidth;
    const float length = m_skillRow->m_skillRangeHeight;
    const Vec2 center = GameHelper::toVector2(m_lineAreaDummy->position() + m_lineAreaDummy->forward() * length * 0.5f);

    damage.multiply(m_skillRow->m_attackPowerPercent);
    // The radius covers the strip whichever way it points: at width 2 and length 6 its corners lie
    // about 3.2 from the centre, and the search goes out 6. isTargetInLineArea then cuts away the
    // rest.
    for (const Ref<Character>& target : findTargets(caster, center, std::max(width, length))) {
        if (isTargetInLineArea(*target))
            target->setDamage(damage);
    }
}

bool Skill::isTargetInLineArea(const Character& target) const
{
    const Vec3 offset = target.position3() - m_lineAreaDummy->position();
    const float ahead = glm::dot(offset, m_lineAreaDummy->forward());
    // The width is shared by both sides: at width 2 and length 6, a target 5 ahead and 0.9 aside
    // is hit, while one 1.1 aside or behind the dummy is not.
    return ahead >= 0 && ahead <= m_skillRow->m_skillRangeHeight
        && std::abs(glm::dot(offset, m_lineAreaDummy->right())) <= m_skillRow->m_skillRangeWidth * 0.5f;
}

void Skill::fireBullet(const Character& caster, Damage damage) const
{
    // The total is split over the hits, four giving a quarter each; max keeps a count of 0 from
    // dividing by zero.
    damage.divide(std::max(m_skillRow->m_bulletAttackCount, 1));
    m_bulletMachine->fire(findCharacter(caster.attackingTargetUuid()), damage, m_skillRow->m_skillRangeWidth, true);
}

void Skill::setBuff(Character& caster) const
{
    const Ptr<const SkillBuffRow> buffRow = getRow<SkillBuffRow>(m_skillRow->m_buffId);
    const std::vector<Ref<Character>> targets =
        SkillTargetFinder::create(m_skillRow->m_targetFinderType)
            ->find(caster, m_skillRow->m_maxTargetCount,
                   findTargets(caster, caster.position2(), m_skillRow->m_skillRangeWidth));
    for (const Ref<Character>& target : targets) {
        // Each target gets a buff of its own, as a buff keeps one carrier and one clock. A kind
        // for which create gives null is skipped.
        if (const Ptr<Buff> buff = Buff::create(buffRow->m_buffType))
            buff->run(*buffRow, caster, *target);
    }
}

} // namespace orefall
