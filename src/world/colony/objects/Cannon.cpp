/*
 * Shows whether a purification shot is ready, and plays the shot when it is fired. Cannon::fire
 * hands its model two callbacks, and events in the aiming animation set them off: one as the beam
 * leaves, the other at the end, when the percentage label appears. The caller can then have that
 * label count up. The model must have come through initialize before a shot is fired.
 */
#include "world/colony/objects/Cannon.h"

#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/tables/ColonyTables.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/routines/CoroutineHelper.h"
#include "model/colony/Colony.h"
#include "server/Requests.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/colony/ColonyHuds.h"
#include "ui/common/SmallWidgets.h"
#include "world/colony/ColonyManager.h"
#include "world/colony/objects/CorePlanet.h"

namespace orefall {

REGISTER_COMPONENT(CannonModel);
REGISTER_COMPONENT(PurificationCannonBeam);
REGISTER_COMPONENT(Cannon);

bool isReadyToFire(int colonyId, LocalPurification& purification)
{
    if (purification.isLastPurificationStep())
        return false;
    // The row gives the step that the delivered mineral has reached. With step 2 fired, reaching 3
    // makes the cannon ready, while still being at 2 does not; without a row it is not ready.
    const auto reached = getTable<PurificationTable>().findRow(colonyId, purification.purificationMineral());
    return reached && purification.firePurificationStep() < reached->m_purificationStep;
}

void CannonModel::describe(Fields& fields)
{
    fields("m_uiCannonPanel", m_uiCannonPanel)("m_animator", m_animator);
    fields("m_purificationEffectDelay", m_purificationEffectDelay);
}

void CannonModel::expose(Methods& methods)
{
    // The methods are registered under these strings, so an animation event must use the same
    // spelling.
    methods("onCargingAnimationEvent", &CannonModel::onCargingAnimationEvent);
    methods("onBeamAnimationEvent", &CannonModel::onBeamAnimationEvent);
    methods("endAimFireAnimationEvent", &CannonModel::endAimFireAnimationEvent);
}

void CannonModel::initialize(int colonyId, Ref<Node> uiCannonPanel)
{
    listen(eObjectMessage::SetPurificationFireAlert,
           [this](const Args& data) { setPurificationFireAlertCallback(data); });
    m_colonyId = colonyId;
    const eMotion motion = checkCurrentMotion();
    setMotion(motion);
    // The names of eMotion double as the animator's state names, so the two must be changed
    // together.
    m_animator->play(enumName(motion), 1);
    UISyncPositionToWorldObject::start(uiCannonPanel, m_uiCannonPanel);
}

void CannonModel::setPurificationFireAlertCallback(const Args&)
{
    setMotion(eMotion::Alert);
}

CannonModel::eMotion CannonModel::checkCurrentMotion() const
{
    const auto res = tryRequest(Req_GetPurification{});
    return res && isReadyToFire(m_colonyId, *res->purification) ? eMotion::Alert : eMotion::Default;
}

void CannonModel::setMotion(eMotion motion)
{
    if (m_animator->getInt("motion") != toInt(motion))
        m_animator->setInt("motion", toInt(motion));
}

void CannonModel::fire(Callback fireCallback, Callback beamCallback)
{
    // Both callbacks must be set, since the animation events call them without a test. A new shot
    // replaces those of the last.
    m_fireCallback = std::move(fireCallback);
    m_beamCallback = std::move(beamCallback);
    GameSoundHelper::instance()->playShare(eSfx::CannonMoving);
    // Entered at once: an alert in this same frame would replace the motion before the animator saw it.
    setMotion(eMotion::AimFire);
    m_animator->crossFade("AimFire", 0.1f);
}

void CannonModel::onCargingAnimationEvent()
{
    GameSoundHelper::instance()->playShare(eSfx::CannonCharging);
}

void CannonModel::onBeamAnimationEvent()
{
    m_beamCallback();
    GameSoundHelper::instance()->playShare(eSfx::CannonShooting);
    startRoutine(coLoadPurificationEffect());
}

Routine CannonModel::coLoadPurificationEffect()
{
    co_await seconds(m_purificationEffectDelay);
    ColonyManager::instance()->corePlanet()->loadPurificationEffect();
}

void CannonModel::endAimFireAnimationEvent()
{
    m_fireCallback();
    // Asked anew after the shot, so an alert that came during it, or a further step that is ready,
    // still shows. A failed request gives the resting motion.
    setMotion(checkCurrentMotion());
}

void PurificationCannonBeam::describe(Fields& fields)
{
    fields("m_particleSystems", m_particleSystems);
}

Routine PurificationCannonBeam::coDestroy(std::function<void()> callback)
{
    co_await seconds(GraphicHelper::getParticlePlayTime(m_particleSystems));
    // Called before the node is destroyed, because this routine belongs to a component on that
    // node.
    callback();
    node().destroy();
}

void Cannon::describe(Fields& fields)
{
    ModelHolder::describe(fields);
    fields("m_animator", m_animator)("m_firePurificationEvent", m_firePurificationEvent);
}

void Cannon::initialize(const CannonData& data)
{
    placeUnder(data.parent);
    // The model may come after this call has returned, so the lambda keeps its own copy of the
    // data.
    swapModel(getRow<CannonRow>(data.cannonId)->m_modelId,
              [this, data] { model()->initialize(data.colonyId, data.uiCannonPanel); });
}

void Cannon::fire(int purificationPercent, std::function<void()> callback)
{
    // The label is made before the caller hears back, so the callback can start the count at once.
    const auto showPercent = [this, purificationPercent, callback] {
        createCorePlanetPurificationPerceent(purificationPercent);
        callback();
    };
    model()->fire(showPercent, [this] { playFireMotion(); });
}

void Cannon::playFireMotion()
{
    m_animator->play("Fire");
}

void Cannon::createCorePlanetPurificationPerceent(int percent)
{
    m_corePlanetPurificationPercent = GameResourceHelper::instance()->instantiate<UICorePlanetPurificationPercent>(
        eResource::UICorePlanetPurificationPercent);
    m_corePlanetPurificationPercent->initialize(percent);
}

Routine Cannon::animationPurificationPercent(int curPercent, int targetPercent)
{
    // The label is captured when this is called, so it must exist by then. The cast drops
    // fractions: 41.9 shows as 41. At the end the member is cleared, which leaves room for the
    // next shot's label.
    return CoroutineHelper::coChangeValue(static_cast<float>(curPercent), static_cast<float>(targetPercent),
                                          ChangeType::timeType(m_firePurificationEvent.animationTime),
                                          [this, label = m_corePlanetPurificationPercent](float percent, bool isEnd) {
                                              if (label)
                                                  label->setPercent(static_cast<int>(percent));
                                              if (isEnd)
                                                  clearCorePlanetPurificationPerceent();
                                          });
}

} // namespace orefall
