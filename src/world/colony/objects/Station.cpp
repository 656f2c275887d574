/*
 * Shows a station whose model comes from a table row, with a robot arm that pours mineral while
 * cargo ships load. The station swaps its model in by id and then initializes it; the model
 * creates or reuses its arm and initializes that in turn. From then on object messages drive the
 * parts: a changed id reloads the model, shaft unloading switches a particle effect, and ship
 * loading moves the arm.
 */
#include "world/colony/objects/Station.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/ColonyTables.h"
#include "engine/animation/Animator.h"
#include "ui/common/SmallWidgets.h"

namespace orefall {

REGISTER_COMPONENT(StationRobotArm);
REGISTER_COMPONENT(StationModel);
REGISTER_COMPONENT(Station);

void StationRobotArm::describe(Fields& fields)
{
    fields("m_animator", m_animator)("m_dropMineralEffect", m_dropMineralEffect);
}

void StationRobotArm::initialize()
{
    registMessage(eObjectMessage::BeginLoadMineralFromStationToCargoShip,
                  [this](const Args& data) { beginLoadMineralFromStationToCargoShipCallback(data); });
    registMessage(eObjectMessage::EndLoadMineralFromStationToCargoShip,
                  [this](const Args& data) { endLoadMineralFromStationToCargoShipCallback(data); });
    m_loadingCargoShipCount = 0;
    m_dropMineralEffect->setActive(false);
    // The pooled arm may keep the motion of another scene, while its animator has started again.
    m_motion = eMotion::None;
    setMotion(eMotion::Idle);
}

void StationRobotArm::beginLoadMineralFromStationToCargoShipCallback(const Args&)
{
    // Loads can overlap, so they are counted. A further begin leaves the motion alone, because
    // setMotion ignores a repeat.
    ++m_loadingCargoShipCount;
    m_dropMineralEffect->setActive(true);
    dropMineral();
}

void StationRobotArm::endLoadMineralFromStationToCargoShipCallback(const Args&)
{
    // `before` is the count ahead of this end, and the stored count stops at 0. With two ships
    // loading, 2 becomes 1 and the arm pours on; the next end sees 1 and stops it. A stray end at
    // 0 just asks for the idle state again.
    const int before = std::exchange(m_loadingCargoShipCount, std::max(m_loadingCargoShipCount - 1, 0));
    if (before > 1)
        return;
    m_dropMineralEffect->setActive(false);
    setMotion(eMotion::Idle);
}

void StationRobotArm::setMotion(eMotion motion)
{
    if (motion == m_motion)
        return;
    m_motion = motion;
    m_animator->setInt("motion", toInt(motion));
}

void StationModel::describe(Fields& fields)
{
    fields("m_fovTopBoundary", m_fovTopBoundary)("m_uiStationPanel", m_uiStationPanel);
    fields("m_loadingParticle", m_loadingParticle)("m_robotArmPosition", m_robotArmPosition);
}

void StationModel::initialize(Ref<Node> uiStationPanel)
{
    listen(eObjectMessage::BeginUnloadMineralFromShaftToStation,
           [this](const Args& data) { beginUnloadMineralFromShaftToStationCallback(data); });
    listen(eObjectMessage::EndUnloadMineralFromShaftToStation,
           [this](const Args& data) { endUnloadMineralFromShaftToStationCallback(data); });
    m_loadingParticle->setActive(false);
    UISyncPositionToWorldObject::start(uiStationPanel, m_uiStationPanel);
    loadRobotArm();
}

void StationModel::beginUnloadMineralFromShaftToStationCallback(const Args&)
{
    m_loadingParticle->setActive(true);
}

void StationModel::endUnloadMineralFromShaftToStationCallback(const Args&)
{
    m_loadingParticle->setActive(false);
}

void StationModel::loadRobotArm()
{
    if (!m_robotArm) {
        m_robotArm = GameResourceHelper::instance()->instantiate<StationRobotArm>(eResource::StationRobotArm,
                                                                                  m_robotArmPosition);
    }
    m_robotArm->node().resetLocalPose();
    m_robotArm->initialize();
}

void Station::initialize(int stationId, Ref<Node> parent, Ref<Node> uiStationPanel)
{
    listen(eObjectMessage::ChangeStation, [this](const Args& data) { changeStationCallback(data); });
    placeUnder(parent);
    // Kept for the swap's callback in loadModel, which also needs it when a later message changes
    // the station.
    m_uiStationPanel = uiStationPanel;
    loadModel(stationId);
}

void Station::changeStationCallback(const Args& data)
{
    // A message that names the station already shown does not reload the model.
    if (data.get<int>(0) != m_stationId)
        loadModel(data.get<int>(0));
}

void Station::loadModel(int stationId)
{
    m_stationId = stationId;
    swapModel(getRow<StationRow>(stationId)->m_modelId, [this] { model()->initialize(m_uiStationPanel); });
}

} // namespace orefall
