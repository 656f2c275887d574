/*
 * Assembles a planet from nested pieces: the model goes under the planet's model parent, and the
 * purification effect goes under the model's renderer, which it also darkens. Percentages come
 * from the request made at the end of loading or from UpdatePurificationPercent messages, and both
 * routes end in setPurificationPercent. That method ignores a percentage while there is no effect,
 * so the model and effect have to be loaded before the request is made.
 */
#include "world/colony/objects/CorePlanet.h"

#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/settings/GameSettings.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "framework/graphics/GraphicHelper.h"
#include "model/colony/Colony.h"
#include "server/Requests.h"
#include "server/protocols/QuestProtocols.h"

namespace orefall {

REGISTER_COMPONENT(PlanetSelfRotation);
REGISTER_COMPONENT(CorePlanetModel);
REGISTER_COMPONENT(CorePlanetPurificationEffect);
REGISTER_COMPONENT(CorePlanet);

void PlanetSelfRotation::onFirstFrame()
{
    // Read once, so a later change to the setting does not reach a planet that is already turning.
    m_rotationSpeed = GameSettings::instance()->colony.planetRotationSpeed;
}

void PlanetSelfRotation::rotating()
{
    // Scaling by the frame time keeps the speed independent of the frame rate, and wrapping at 360
    // stops the angle from growing until float precision suffers.
    m_rotationAngle = wrap(m_rotationAngle - m_rotationSpeed * Time::delta(), 360);
    // This overwrites all three angles, so a tilt set on this same node would be lost.
    node().setLocalEulerAngles({0, m_rotationAngle, 0});
}

void CorePlanetModel::describe(Fields& fields)
{
    fields("m_glow", m_glow)("m_selfRotation", m_selfRotation)("m_planetRenderer", m_planetRenderer);
}

void CorePlanetModel::initialize(Ref<Node> parent, bool isGlow, bool isSelfRotation)
{
    if (parent)
        GraphicHelper::setParent(parent, &node());
    setActiveGlow(isGlow);
    setEnableSelfRotation(isSelfRotation);
}

void CorePlanetPurificationEffect::describe(Fields& fields)
{
    fields("m_startSize", m_startSize)("m_localScale", m_localScale)("m_tint", m_tint)("m_smoke", m_smoke);
}

void CorePlanetPurificationEffect::setPurification(int percent, bool isForce)
{
    // The tint lives on the planet's material, which hiding the smoke does not touch, so full
    // brightness has to be set here as well.
    if (percent >= 100) {
        node().setActive(false);
        setTint(1);
        return;
    }
    node().setActive(true);
    // The cast avoids integer division, which would turn 30 / 100 into 0 instead of 0.3.
    const float t = static_cast<float>(percent) / 100;
    // A forced change lets the smoke already out drift away, and starts the new smoke at its new size.
    if (isForce)
        m_smoke->stop();
    setStartSize(t);
    setScale(t);
    setTint(t);
    if (isForce)
        m_smoke->play();
}

Between<float> CorePlanetPurificationEffect::RangeMinMax::getParticleMinMaxCurve(float t) const
{
    // The two ends of the range move separately: with the default ranges, t = 0.5 gives sizes
    // between 0.125 and 0.5.
    return {lerpClamped(min.start, max.start, t), lerpClamped(min.end, max.end, t)};
}

void CorePlanetPurificationEffect::setStartSize(float t)
{
    m_smoke->setStartSize(m_startSize.getParticleMinMaxCurve(t));
}

void CorePlanetPurificationEffect::setScale(float t)
{
    m_smoke->setShapeScale(Vec3(m_localScale.lerp(t)));
}

void CorePlanetPurificationEffect::setTint(float t)
{
    // The tint range is on a 0 to 255 scale. With the defaults, 0 % gives 40 / 255, about 0.16,
    // and 50 % gives 147.5 / 255, about 0.58.
    const float brightness = m_tint.lerp(t) / 255;
    m_model->material()->setColor("_BaseColor", {brightness, brightness, brightness, 1});
}

void CorePlanet::describe(Fields& fields)
{
    fields("m_modelParent", m_modelParent)("m_purificationEffectPosition", m_purificationEffectPosition);
    fields("m_name", m_name);
}

void CorePlanet::initialize(int colonyId, Ref<Node> parent, bool isGlow, bool isSelfRotation, int modelId)
{
    registMessage(eObjectMessage::UpdatePurificationPercent,
                  [this](const Args& data) { updatePurificationPercentCallback(data); });
    if (parent)
        GraphicHelper::setParent(parent, &node());
    // Must be set before loadModel, whose last step looks up the percentage by this id.
    m_colonyId = colonyId;
    setName(colonyId);
    loadModel(modelId, isGlow, isSelfRotation);
}

void CorePlanet::setName(int colonyId)
{
    m_name.setText(StringHelper::getCorePlanetName(colonyId));
}

void CorePlanet::loadModel(int modelId, bool isGlow, bool isSelfRotation)
{
    m_model = GameResourceHelper::instance()->instantiate<CorePlanetModel>(modelId);
    m_model->initialize(m_modelParent, isGlow, isSelfRotation);
    loadCorePlanetPurificationEffect(m_model->planetRenderer());
    requestGetPurification();
}

void CorePlanet::loadCorePlanetPurificationEffect(Ref<Renderer> renderer)
{
    m_purificationeffect = GameResourceHelper::instance()->instantiate<CorePlanetPurificationEffect>(
        eResource::CorePlanetPurificationEffect);
    GraphicHelper::setParent(&renderer->node(), &m_purificationeffect->node());
    // The effect needs the renderer before its first percentage, because setTint writes to that
    // renderer's material.
    m_purificationeffect->initialize(renderer);
}

void CorePlanet::requestGetPurification()
{
    // This is the playing colony's record; a window that shows another planet sets the percentage afterwards.
    if (const auto res = tryRequest(Req_GetPurification{}))
        setPurificationPercent(res->purification->getFirePurificationPercent(m_colonyId), true);
}

void CorePlanet::updatePurificationPercentCallback(const Args& data)
{
    // The arguments are colony id, percentage and the force flag.
    if (data.get<int>(0) == m_colonyId)
        setPurificationPercent(data.get<int>(1), data.get<bool>(2));
}

void CorePlanet::setPurificationPercent(int percent, bool isForce)
{
    if (m_purificationeffect)
        m_purificationeffect->setPurification(percent, isForce);
}

void CorePlanet::loadPurificationEffect()
{
    GraphicHelper::setParent(m_purificationEffectPosition,
                             GameResourceHelper::instance()->instantiate(eResource::Eff_Planet_Purification));
}

void CorePlanet::onDispose()
{
    // The registered callback captures this object, so it is removed before the node goes.
    unregistMessages();
    node().destroy();
}

} // namespace orefall
