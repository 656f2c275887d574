/*
 * Drives the animator of a pooled model and keeps its radius. The current motion is stored only in
 * the animator's integer parameter, which the setters write and motion() reads back. A model
 * without an animator ignores motions and speeds.
 */
#include "world/planet/entities/EntityModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "framework/graphics/GraphicHelper.h"

namespace orefall {

REGISTER_COMPONENT(EntityModel);
REGISTER_COMPONENT(EntityDeadModel);

namespace {

constexpr std::string_view motionParameter = "motion";
constexpr float crossFadeDuration = 0.3f;

} // namespace

void faceAlong(Node& node, Vec3 forward)
{
    // A zero direction, such as Entity::forward() gives without a model, leaves the rotation as it
    // is.
    if (normalized(forward) != Vec3(0))
        node.setRotation(lookRotation(forward));
}

void EntityModel::describe(Fields& fields)
{
    PoolObject::describe(fields);
    fields("m_radiusObject", m_radiusObject)("m_animator", m_animator)("m_radius", m_radius);
}

void EntityModel::initialize(int id, Ref<Entity>)
{
    m_id = id;
    setAnimSpeed(1);
    // A virtual call: an override runs here, before the rest of its own class's initialize().
    setMotion(eMotion::Idle);
    setRadius();
}

void EntityModel::setMotion(eMotion motion)
{
    if (m_animator)
        m_animator->setInt(motionParameter, toInt(motion));
}

void EntityModel::crossFadeMotion(eMotion motion)
{
    // Qualified, so that an override of setMotion() is not run a second time. It keeps the
    // parameter in line with the state that is faded to.
    EntityModel::setMotion(motion);
    // The random starting point keeps models that change motion together from moving in step.
    if (m_animator)
        m_animator->crossFade(enumName(motion), crossFadeDuration, Random::game().range(0.0f, 1.0f));
}

void EntityModel::playMotion(eMotion motion, float normalizedTime)
{
    EntityModel::setMotion(motion);
    if (m_animator)
        m_animator->play(enumName(motion), normalizedTime);
}

eMotion EntityModel::motion() const
{
    return m_animator ? static_cast<eMotion>(m_animator->getInt(motionParameter)) : eMotion::Idle;
}

void EntityModel::setScale(float scale)
{
    node().setLocalScale(Vec3(scale));
    // Scaling moves the radius marker, so the radius is measured again.
    setRadius();
}

void EntityModel::setForward(Vec3 forward)
{
    faceAlong(node(), forward);
}

void EntityModel::setAnimSpeed(float speed)
{
    if (m_animator)
        m_animator->setSpeed(speed);
}

void EntityModel::setAnimatorParameter(std::string_view name, float value)
{
    if (m_animator)
        m_animator->setFloat(name, value);
}

float EntityModel::getMotionLength(eMotion motion) const
{
    const AnimationClip* clip =
        m_animator ? GraphicHelper::findClipContainClipName(m_animator, enumName(motion)) : nullptr;
    return clip ? clip->length : 0;
}

int EntityModel::getEventCount(std::string_view functionName) const
{
    if (!m_animator)
        return 0;
    int count = 0;
    for (const AnimationClip& clip : m_animator->clips()) {
        // A clip with two such events adds 2.
        for (const AnimationClip::Event& event : clip.events)
            count += event.call.method == functionName;
    }
    return count;
}

void EntityModel::setRadius()
{
    // A marker 0.5 away with a world scale of 2 gives a radius of 1. Without a marker the
    // described radius stays, whatever the scale.
    if (m_radiusObject)
        m_radius = glm::distance(node().position(), m_radiusObject->position()) * m_radiusObject->worldScale().x;
}

} // namespace orefall
