/*
 * Runs what sits on a character's pooled model: weapon, skill, gauge HUD, shield and hit flash.
 * Clip events reach the character through CharacterAnimator, and hits on the collider through
 * CharacterCollider; both are bound in initialize() and emptied in onDispose(). The character in
 * turn calls the model to fire, run a skill or show damage, and a part that the model lacks turns
 * its call into nothing. initHpGaugeHud() has to run before initSkill(), which hands the skill
 * whatever cooldown gauge the HUD has at that moment.
 */
#include "world/planet/entities/CharacterModel.h"

#include "data/settings/GameSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/Logx.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UIGauge.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "ui/battle/planet/CharacterHuds.h"
#include "world/combat/Damage.h"
#include "world/combat/skills/Skill.h"
#include "world/combat/weapons/BulletMachine.h"
#include "world/combat/weapons/HitRegion.h"
#include "world/planet/entities/Character.h"

namespace orefall {

REGISTER_COMPONENT(CharacterAnimator);
REGISTER_COMPONENT(CharacterCollider);
REGISTER_COMPONENT(CharacterModel);

namespace {

constexpr std::string_view flashColorName = "_BaseColor";

} // namespace

void CharacterAnimator::describe(Fields& fields)
{
    fields("m_isManualLoadFireEffect", m_isManualLoadFireEffect);
}

// Clip events carry their method's name as text. CharacterModel::onCreate() counts attack events
// by the same text, so a renamed attack method must change there and in the clips too.
void CharacterAnimator::expose(Methods& methods)
{
    methods("onAttackAnimationEvent", &CharacterAnimator::onAttackAnimationEvent);
    methods("onLoadFireEffectsAnimationEvent", &CharacterAnimator::onLoadFireEffectsAnimationEvent);
    methods("onActiveSkillAnimationEvent", &CharacterAnimator::onActiveSkillAnimationEvent);
}

void CharacterAnimator::onAttackAnimationEvent()
{
    // With the flag set this passes false, and the muzzle flash waits for
    // onLoadFireEffectsAnimationEvent(). Without it the flash is asked for along with the attack.
    if (m_character)
        m_character->activeAttack(!m_isManualLoadFireEffect);
}

void CharacterAnimator::onLoadFireEffectsAnimationEvent()
{
    if (!m_character)
        return;
    // Without the flag the attack event has already asked for the flash, and this event would ask
    // for it a second time.
    Logx::check(m_isManualLoadFireEffect, "Call onFireEffectAnimationEvent(), m_isManualLoadFireEffect must be true");
    m_character->loadFireEffects();
}

void CharacterAnimator::onActiveSkillAnimationEvent()
{
    if (m_character)
        m_character->activeSkill();
}

void CharacterCollider::initialize(Ref<Character> character)
{
    m_character = character;
    restoreLayer();
}

Uuid CharacterCollider::uuid() const
{
    return m_character ? m_character->uuid() : Uuid{};
}

// Falls back to the collider's own node, so callers get a node even while no character is bound.
Ref<Node> CharacterCollider::center() const
{
    return m_character ? m_character->center() : &node();
}

void CharacterCollider::setDamage(const Damage& damage)
{
    if (m_character)
        m_character->setDamage(damage);
}

void MaterialDamageEffecter::describe(Fields& fields)
{
    fields("m_root", m_root);
}

void MaterialDamageEffecter::awake()
{
    if (m_root) {
        // Hidden meshes are collected too, because the list is built once and a part may be shown
        // later.
        const auto meshes = m_root->findAllInChildren<MeshRenderer>(Node::eSearch::HiddenToo);
        m_renderers.assign(meshes.begin(), meshes.end());
    }
    if (m_renderers.empty())
        Logx::warn("MaterialDamageEffecter m_materialInfos count is zero");
}

void MaterialDamageEffecter::runDamageEffect(Component& owner, bool isCritical)
{
    if (m_coRunDamageEffect.isRunning() || !owner.node().isActive())
        return;
    // A flash that was cut off from outside leaves its tint and its records behind. Restoring
    // first keeps that tint from being recorded as the original colour, and each material from
    // being listed twice.
    restoreMaterialColor();
    for (const Ref<Renderer>& renderer : m_renderers) {
        const Ptr<Material> material = renderer->material();
        m_materialInfos.push_back({material, material->color(flashColorName)});
    }
    m_coRunDamageEffect =
        owner.startRoutine(coRunDamageEffect(GameSettings::instance()->battle.damageEffect.getColor(isCritical)));
}

Routine MaterialDamageEffecter::coRunDamageEffect(Color hitColor)
{
    const float duration = GameSettings::instance()->battle.damageEffect.time;
    for (float elapsed = TimeHelper::deltaTime(); elapsed < duration; elapsed += TimeHelper::deltaTime()) {
        // The share rises from 0 to 1 at half time and falls back. With a duration of 0.2, an
        // elapsed time of 0.05 gives 1 - |0.5 - 1| = 0.5, 0.1 gives 1, and 0.15 gives 0.5 again. A
        // duration of 0 never gets here, so nothing is divided by it.
        setMaterialsColor(hitColor, 1 - std::abs(2 * elapsed / duration - 1));
        co_await nextFrame();
    }
    // The last share of the loop is seldom exactly 0, so the recorded colours are written back as
    // they were.
    restoreMaterialColor();
}

void MaterialDamageEffecter::setMaterialsColor(Color hitColor, float share)
{
    // Blends from the recorded colour, not from the present one; otherwise the tint would build up
    // from frame to frame.
    for (const MaterialInfo& info : m_materialInfos)
        info.setColor(lerpClamped(info.originalColor, hitColor, share));
}

void MaterialDamageEffecter::MaterialInfo::setColor(Color color) const
{
    material->setColor(flashColorName, color);
}

// Can be called with no flash under way: the list is then empty and no material is touched.
// initialize() and onDispose() rely on that.
void MaterialDamageEffecter::restoreMaterialColor()
{
    m_coRunDamageEffect.stop();
    for (const MaterialInfo& info : m_materialInfos)
        info.restoreColor();
    m_materialInfos.clear();
}

void CharacterModel::describe(Fields& fields)
{
    EntityModel::describe(fields);
    fields("m_materialDamageEffecter", m_materialDamageEffecter)("m_gaugeHudPosition", m_gaugeHudPosition);
    fields("m_bulletMachine", m_bulletMachine)("m_hitRegion", m_hitRegion)("m_center", m_center)("m_damage", m_damage);
    fields("m_attackPoint", m_attackPoint)("m_battleVsWindowPosition", m_battleVsWindowPosition)("m_skill", m_skill);
    fields("m_characterCollider", m_characterCollider)("m_characterAnimator", m_characterAnimator);
    fields("m_effectObject", m_effectObject);
}

void CharacterModel::onCreate()
{
    EntityModel::onCreate();
    m_materialDamageEffecter.awake();
    // Counts over all clips of the animator, not only the one being played. The clips are walked
    // once here, and the number is kept through later lives in the pool.
    m_attackEventCount = getEventCount("onAttackAnimationEvent");
}

void CharacterModel::initialize(int id, Ref<Entity> entity)
{
    EntityModel::initialize(id, entity);
    m_materialDamageEffecter.restoreMaterialColor();
    // A pooled model still holds the speeds of its last wearer.
    m_attackSpeed = 1;
    m_skillSpeed = 1;
    bindRelays(entity.as<Character>());
    releaseShieldObject();
}

// The skill and the weapon are stopped first, while the relays still lead to the character. The
// base class comes last, after everything that was attached has been given back.
void CharacterModel::onDispose()
{
    if (m_skill)
        m_skill->interrupt();
    endAttack();
    // A healing glow or a muzzle flash would never finish on a hidden model.
    for (const Ref<PoolObject>& attached : node().findAllInChildren<PoolObject>()) {
        // The search can return this model as well, whose own disposal is already under way. The
        // qualified call runs PoolObject's Dispose() and not an override of it.
        if (attached != this)
            attached->PoolObject::Dispose();
    }
    // The HUD is created for the scene's HUD parent, not for this node, so it needs a disposal of
    // its own.
    disposeGaugeHud();
    m_materialDamageEffecter.restoreMaterialColor();
    releaseShieldObject();
    // From here on a late clip event or a hit on the collider finds no character and is dropped.
    bindRelays(nullptr);
    EntityModel::onDispose();
}

void CharacterModel::bindRelays(Ref<Character> character)
{
    if (m_characterCollider)
        m_characterCollider->initialize(character);
    if (m_characterAnimator)
        m_characterAnimator->initialize(character);
}

void CharacterModel::setMotion(eMotion motion)
{
    // Written before the motion changes, so that the skill's state starts at the right speed.
    setAnimatorParameters(motion);
    EntityModel::setMotion(motion);
}

void CharacterModel::crossFadeMotion(eMotion motion)
{
    setAnimatorParameters(motion);
    EntityModel::crossFadeMotion(motion);
}

void CharacterModel::playMotion(eMotion motion, float normalizedTime)
{
    setAnimatorParameters(motion);
    EntityModel::playMotion(motion, normalizedTime);
}

// setSkillSpeed() only stores its value; it reaches the animator the next time the Skill motion is
// set.
void CharacterModel::setAnimatorParameters(eMotion motion)
{
    if (motion == eMotion::Skill)
        setAnimatorParameter("skillspeed", m_skillSpeed);
}

void CharacterModel::setModelLayer()
{
    if (node().layer() != 0)
        node().setLayerRecursively(0);
    // The recursive change also overwrites the layer of a collider at or below this node, so the
    // collider's own layer is put back after it.
    if (m_characterCollider)
        m_characterCollider->restoreLayer();
}

Vec3 CharacterModel::getHitPosition(Vec3 attackPosition) const
{
    return m_hitRegion ? m_hitRegion->getHitPosition(attackPosition) : node().position();
}

// The number pops for every hit, including those that the flash ignores because one is already
// running.
void CharacterModel::setDamage(const Damage& damage)
{
    m_materialDamageEffecter.runDamageEffect(*this, damage.isCritical);
    UIDamageText::pop(m_damage ? m_damage : center(), damage);
}

void CharacterModel::showShield(bool isShown)
{
    if (m_effectObject)
        m_effectObject->setActive(isShown);
}

bool CharacterModel::isRange() const
{
    return static_cast<bool>(m_bulletMachine);
}

void CharacterModel::initFireMachine(Ref<Character> character, int bulletId)
{
    if (m_bulletMachine)
        m_bulletMachine->initialize(*character, bulletId);
}

void CharacterModel::fire(Ref<Character> target, const Damage& damage, bool isLoadFireEffect)
{
    const float maxDistance = GameSettings::instance()->battle.bulletDefaultRacycastMaxDistance;
    if (m_bulletMachine)
        m_bulletMachine->fire(target, damage, maxDistance, isLoadFireEffect);
}

void CharacterModel::loadFireEffects()
{
    if (m_bulletMachine)
        m_bulletMachine->loadFireEffects();
}

void CharacterModel::endAttack()
{
    if (m_bulletMachine)
        m_bulletMachine->endFire();
}

bool CharacterModel::isEnableSkill() const
{
    return m_skill && m_skill->isEnableSkill();
}

// False on a model without a skill, which leaves isEnableAttack() true there.
bool CharacterModel::isRunSkill() const
{
    return m_skill && m_skill->isRun();
}

void CharacterModel::initSkill(Ref<Character> character, int skillId, Uuid localUuid)
{
    // An id of 0 or less stands for no skill, and nothing is initialised.
    if (m_skill && skillId > 0)
        m_skill->initialize(character, skillId, getSkillCoolTimeGauges(localUuid));
}

// Without a skill the callback is dropped and never called.
void CharacterModel::runSkill(Ref<Character> character, std::function<void()> callback)
{
    if (m_skill)
        m_skill->run(character, std::move(callback));
}

void CharacterModel::activeSkill(Ref<Character> character, const Damage& damage)
{
    if (m_skill)
        m_skill->active(character, damage);
}

void CharacterModel::startBattle(Ref<Character> character)
{
    if (m_skill)
        m_skill->startBattle(character);
}

void CharacterModel::endBattle()
{
    if (m_skill)
        m_skill->endBattle();
}

void CharacterModel::setHpGauge(float hp, float maxHp)
{
    for (const Ref<UIGauge>& gauge : m_hpGauges) {
        if (gauge)
            gauge->setValue(hp, maxHp);
    }
}

void CharacterModel::initHpGaugeHud(float hp, float maxHp, Uuid uuid, Uuid localUuid, eEntity type)
{
    Logx::check(!m_gaugeHud, "m_gaugeHud is not null");
    // If a HUD is there in spite of the check, it is given back here; replacing the reference
    // alone would leave it on the screen with no owner.
    disposeGaugeHud();
    // Outside the normal planet scene, or on a model without the marker, no HUD is made.
    // m_gaugeHud then stays empty and the level, name and visibility calls do nothing.
    if (const auto ui = UIScene::instance<UINormalPlanetScene>(); ui && m_gaugeHudPosition)
        m_gaugeHud = UICharacterGaugeHud::create(ui->hudParent(), m_gaugeHudPosition, uuid, hp, maxHp, type);
    // Must follow the creation, because getHpGauges() reads m_gaugeHud.
    m_hpGauges = getHpGauges(localUuid);
}

// The uuid is there for overrides; this version returns the HUD's one gauge, or an empty list
// without a HUD.
CharacterModel::Gauges CharacterModel::getHpGauges(Uuid) const
{
    return m_gaugeHud ? Gauges{m_gaugeHud->hpGauge()} : Gauges{};
}

CharacterModel::Gauges CharacterModel::getSkillCoolTimeGauges(Uuid) const
{
    return m_gaugeHud ? Gauges{m_gaugeHud->skillCoolTimeGauge()} : Gauges{};
}

void CharacterModel::setLevelHud(int level)
{
    if (m_gaugeHud)
        m_gaugeHud->setLevel(level);
}

void CharacterModel::setNameHud(const std::string& name)
{
    if (m_gaugeHud)
        m_gaugeHud->setName(name);
}

void CharacterModel::setModelHUDVisible(bool isVisible)
{
    if (!m_gaugeHud)
        return;
    if (isVisible)
        m_gaugeHud->setHUDVisible();
    else
        m_gaugeHud->setHUDInvisible();
}

void CharacterModel::fadeOutHud()
{
    if (m_gaugeHud)
        m_gaugeHud->fadeOut();
}

void CharacterModel::disposeGaugeHud()
{
    // These gauges belong to the HUD, so they are let go before it is. The exchange empties the
    // member before Dispose() runs, and a second call finds nothing to do.
    m_hpGauges.clear();
    if (const Ref<UICharacterGaugeHud> hud = std::exchange(m_gaugeHud, nullptr))
        hud->Dispose();
}

} // namespace orefall
