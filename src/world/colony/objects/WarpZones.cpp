/*
 * Shows warp gates and wormholes as particle whirls that change with the state of the game. A warp
 * zone model notes its particles' looks on creation, wears a status effect's look for the time
 * that remains, then returns to normal through a virtual method. The wormhole model overrides that
 * method and chooses between hidden, gold and blue from a server reply. The warp zone itself swaps
 * its model in and ties a UI object to it.
 */
#include "world/colony/objects/WarpZones.h"

#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"
#include "model/battle/WormHole.h"
#include "server/Requests.h"
#include "server/protocols/PlanetProtocols.h"
#include "ui/common/SmallWidgets.h"

namespace orefall {

REGISTER_COMPONENT(EmptyWarpZone);
REGISTER_COMPONENT(WarpZoneModel);
REGISTER_COMPONENT(WormHoleModel);
REGISTER_COMPONENT(WarpZone);

void EmptyWarpZone::initialize(Ref<Node> parent, float offsetY, Ref<Node> uiSyncObject)
{
    placeUnder(parent, offsetY);
    UISyncPositionToWorldObject::start(uiSyncObject, m_uiSyncObject);
}

void WarpZoneModel::describe(Fields& fields)
{
    fields("m_particles", m_particles)("m_uiSyncObject", m_uiSyncObject);
}

void WarpZoneModel::getOriParticleDatas()
{
    // Entries pair with m_particles by index. A second run would append to them, not replace them.
    for (const Ref<ParticleSystem>& particles : m_particles)
        m_oriParticleDatas.push_back({particles->startColor().min, particles->simulationSpeed()});
}

void WarpZoneModel::setAbilityStatusEffect(const LocalAbilityStatusEffect& effect)
{
    // The routine of an earlier effect would otherwise wake at its own end and wipe out the look
    // of the new one.
    stopAllRoutines();
    if (TimeHelper::isCoolTime(effect.coolTime()))
        startRoutine(coAbilityStatusEffect(effect));
    else
        setOriParticleAbilityStatusEffect();
}

// The effect is taken by value because the routine outlives the reference its caller passed.
Routine WarpZoneModel::coAbilityStatusEffect(LocalAbilityStatusEffect effect)
{
    const auto row = getRow<NormalPlanetStatusEffectItemRow>(effect.itemId());
    for (const Ref<ParticleSystem>& particles : m_particles) {
        particles->setStartColor(row->m_warpZoneParticleColor);
        particles->setSimulationSpeed(row->m_warpZoneParticleSpeed);
    }
    co_await seconds(static_cast<float>(TimeHelper::getRemainSecond(effect.coolTime())));
    setOriParticleAbilityStatusEffect();
}

void WarpZoneModel::setOriParticleAbilityStatusEffect()
{
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        m_particles[i]->setStartColor(m_oriParticleDatas[i].startColor);
        m_particles[i]->setSimulationSpeed(m_oriParticleDatas[i].simulationSpeed);
    }
}

void WormHoleModel::describe(Fields& fields)
{
    WarpZoneModel::describe(fields);
    fields("m_Animator", m_Animator)("m_stageId", m_stageId);
}

void WormHoleModel::onCreate()
{
    // The base notes the particles' looks first, before a reply can recolour them.
    WarpZoneModel::onCreate();
    // A stage id set in the described fields is requested at creation; 0 waits for `initialize`.
    if (m_stageId != 0)
        requestGetWormHole();
}

void WormHoleModel::initialize(int stageId)
{
    m_stageId = stageId;
    m_Animator->setInt("motion", toInt(eMotion::Idle));
    requestGetWormHole();
}

void WormHoleModel::requestGetWormHole()
{
    const auto res = tryRequest(Req_GetWormHole{.stageId = m_stageId});
    // Without a reply, or without a wormhole in it, the particles stay as they are.
    if (!res || !res->wormHole)
        return;

    const LocalWormHole& stage = *res->wormHole;
    // The lock is tested first. Gold needs a cleared stage and all its missions: with 3 missions,
    // 2 cleared still give blue and 3 give gold.
    if (stage.isLockDungeon())
        showParticles(std::nullopt);
    else if (stage.isClearDungeon() && stage.getClearMisssions().size() >= stage.missions().size())
        showParticles(StringHelper::getStringColor(eColor::ClearGold));
    else
        setOriParticleAbilityStatusEffect();
}

void WormHoleModel::setOriParticleAbilityStatusEffect()
{
    // The base gives back speed and colour, so the blue has to be painted after it.
    WarpZoneModel::setOriParticleAbilityStatusEffect();
    showParticles(StringHelper::getStringColor(eColor::WormHoleBule));
}

void WormHoleModel::showParticles(std::optional<Color> color)
{
    for (const Ref<ParticleSystem>& particles : m_particles) {
        if (color)
            particles->setStartColor(*color);
        particles->node().setActive(color.has_value());
    }
}

void WarpZone::describe(Fields& fields)
{
    ModelHolder::describe(fields);
    fields("m_entrancePosition", m_entrancePosition)("m_exitPosition", m_exitPosition);
    fields("m_occupationEventCameraPosition", m_occupationEventCameraPosition);
}

void WarpZone::initialize(Ref<Node> parent, float offsetY, Ref<Node> uiSyncObject)
{
    placeUnder(parent, offsetY);
    // The panel is tied inside the callback, since uiSyncPosition reads the model that the swap
    // brings. Row 1 serves every warp zone.
    swapModel(getRow<WarpZoneRow>(1)->m_normalModelId,
              [this, uiSyncObject] { UISyncPositionToWorldObject::start(uiSyncObject, uiSyncPosition()); });
}

} // namespace orefall
