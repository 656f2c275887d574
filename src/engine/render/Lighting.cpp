/*
 * Keeps one global set of lighting values for drawing to read, and lets a Light component fill it.
 * The light enabled last is the current one: enabling it copies its values over, and its setters
 * and late update then write through to the global set.
 */
#include "engine/render/Lighting.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

Ref<Light> currentLight;

} // namespace

Lighting& Lighting::scene()
{
    static Lighting lighting;
    return lighting;
}

Lighting Lighting::studio(Quat cameraRotation)
{
    Lighting lighting;
    lighting.direction = cameraRotation * normalized(Vec3(0.36f, -0.62f, 0.7f));
    return lighting;
}

REGISTER_COMPONENT(Light);

void Light::describe(Fields& fields)
{
    fields("color", m_lighting.key)("intensity", m_lighting.intensity)("rim", m_lighting.rim);
    fields("sky", m_lighting.sky)("equator", m_lighting.equator)("ground", m_lighting.ground);
    fields("fog", m_lighting.hasFog)("fogColor", m_lighting.fogColor);
    fields("fogStart", m_lighting.fogStart)("fogEnd", m_lighting.fogEnd);
}

bool Light::isCurrent() const
{
    return currentLight == this;
}

void Light::setColor(Color color)
{
    m_lighting.key = color;
    if (isCurrent())
        Lighting::scene().key = color;
}

void Light::setIntensity(float intensity)
{
    m_lighting.intensity = intensity;
    if (isCurrent())
        Lighting::scene().intensity = intensity;
}

void Light::onEnable()
{
    currentLight = this;
    m_lighting.direction = node().forward();
    Lighting::scene() = m_lighting;
}

void Light::onLateUpdate()
{
    // Only the direction is refreshed, so other values that code has changed in the scene survive.
    if (isCurrent())
        Lighting::scene().direction = node().forward();
}

void Light::onDisable()
{
    // An earlier light that goes leaves the scene alone; when the current one goes, the defaults
    // return.
    if (isCurrent()) {
        currentLight = nullptr;
        Lighting::scene() = {};
    }
}

} // namespace engine
