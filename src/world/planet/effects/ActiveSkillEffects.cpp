/*
 * Moves and shows what is seen of the bomb skills: the aiming mark, the air strike's craft and the
 * nuclear missile. Craft and missile each show themselves, move by a routine of fixed duration and
 * call back at the overflight or the hit, so the caller learns that moment from them and needs no
 * clock of its own.
 */
#include "world/planet/effects/ActiveSkillEffects.h"

#include "data/Define.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/routines/CoroutineHelper.h"
#include "world/planet/NormalPlanetEntityManager.h"

namespace orefall {

REGISTER_COMPONENT(NuclearEffect);
REGISTER_COMPONENT(QuantumBombEffect);
REGISTER_COMPONENT(HealingEffect);
REGISTER_COMPONENT(ActiveSkillBombTarget);
REGISTER_COMPONENT(AirStrikeCraft);
REGISTER_COMPONENT(NuclearMissile);

void ActiveSkillBombTarget::describe(Fields& fields)
{
    fields("m_objectTransform", m_objectTransform)("m_particles", m_particles);
}

void ActiveSkillBombTarget::setRadius(eActiveSkill skillType)
{
    // A radius of 0 or less leaves the mark at its present size, and the vertical scale is kept in
    // either case.
    if (const float radius = NormalPlanetEntityManager::getSkillRadius(skillType); radius > 0)
        m_objectTransform->setLocalScale({radius, m_objectTransform->localScale().y, radius});
}

void ActiveSkillBombTarget::playParticles()
{
    for (const Ref<ParticleSystem>& particles : m_particles)
        particles->play();
}

void ActiveSkillBombTarget::StopAllEffect()
{
    for (const Ref<ParticleSystem>& particles : m_particles)
        particles->stop();
}

void ActiveSkillBombTarget::onDestroyEffect()
{
    // An empty list counts as finished. While something still plays, nothing is scheduled, so the
    // caller has to ask again later.
    if (std::ranges::none_of(m_particles, [](const Ref<ParticleSystem>& particles) { return particles->isPlaying(); }))
        destroy(this);
}

void AirStrikeCraft::describe(Fields& fields)
{
    fields("m_craftStartPoint", m_craftStartPoint)("m_craftEndPoint", m_craftEndPoint)("m_dropPoint", m_dropPoint);
}

void AirStrikeCraft::startMoveCraft(Vec3 targetPosition, std::function<void()> callback)
{
    node().setActive(true);
    startRoutine(coFly(targetPosition, std::move(callback)));
}

Routine AirStrikeCraft::coFly(Vec3 targetPosition, std::function<void()> callback)
{
    const Vec3 level(1, 0, 1);
    // With the start marker at local (-50, 30, 0) and the target at (10, 0, 5), the craft begins
    // at (-40, 30, 5) and meets the target at (10, 30, 5). The end marker's own height is left
    // out, which keeps the second leg level. Each leg takes the full move time.
    const Vec3 overTarget(targetPosition.x, m_craftStartPoint->localPosition().y, targetPosition.z);
    co_await coMoveCraft(overTarget + m_craftStartPoint->localPosition() * level, overTarget);
    if (callback)
        callback();
    co_await coMoveCraft(overTarget, overTarget + m_craftEndPoint->localPosition() * level);
    Dispose();
}

Routine AirStrikeCraft::coMoveCraft(Vec3 startPosition, Vec3 targetPosition)
{
    return CoroutineHelper::coChangeVector(startPosition, targetPosition,
                                           ChangeType::timeType(Define::AIRSTRIKE_CRAFT_MOVE_TIME),
                                           [this](Vec3 position, bool) { node().setPosition(position); });
}

void NuclearMissile::describe(Fields& fields)
{
    fields("m_missileStartPoint", m_missileStartPoint)("m_animationCurve", m_animationCurve);
}

void NuclearMissile::startDropMissile(Vec3 targetPosition, std::function<void()> callback)
{
    // The last drop left the missile lifted to its marker; from the ground every drop starts as high as the first.
    node().setPosition({targetPosition.x, 0, targetPosition.z});
    setHeight(startHeight());
    node().setActive(true);
    // The marker has risen with the missile by now, so this second reading is higher: a marker 40
    // above the missile gives 40 at first and 80 here. The curve's share applies to the 80, so 0.5
    // means a height of 40.
    startRoutine(coMoveMissile(startHeight(), std::move(callback)));
}

Routine NuclearMissile::coMoveMissile(float originPosY, std::function<void()> callback)
{
    co_await CoroutineHelper::coAnimationCurve(
        m_animationCurve, ChangeType::timeType(Define::NUCLEAR_MISSILE_DROP_TIME),
        [this, originPosY](float share, bool) { setHeight(originPosY * share); });
    if (callback)
        callback();
    node().setActive(false);
    setHeight(startHeight());
}

float NuclearMissile::startHeight() const
{
    return m_missileStartPoint->position().y;
}

void NuclearMissile::setHeight(float height)
{
    const Vec3 position = node().position();
    node().setPosition({position.x, height, position.z});
}

} // namespace orefall
