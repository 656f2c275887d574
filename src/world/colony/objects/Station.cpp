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
                  [this](const Args&) { setLoadingCargoShipCount(m_loadingCargoShipCount + 1); });
    registMessage(eObjectMessage::EndLoadMineralFromStationToCargoShip,
                  [this](const Args&) { setLoadingCargoShipCount(m_loadingCargoShipCount - 1); });
    setLoadingCargoShipCount(0);
}

void StationRobotArm::setLoadingCargoShipCount(int count)
{
    m_loadingCargoShipCount = std::max(count, 0);
    m_dropMineralEffect->setActive(count > 0);
    if (const int motion = toInt(count > 0 ? eMotion::DropMineral : eMotion::Idle);
        motion != m_animator->getInt("motion"))
        m_animator->setInt("motion", motion);
}

void StationModel::describe(Fields& fields)
{
    fields("m_fovTopBoundary", m_fovTopBoundary)("m_uiStationPanel", m_uiStationPanel);
    fields("m_loadingParticle", m_loadingParticle)("m_robotArmPosition", m_robotArmPosition);
}

void StationModel::initialize(Ref<Node> uiStationPanel)
{
    listen(eObjectMessage::BeginUnloadMineralFromShaftToStation,
           [this](const Args&) { m_loadingParticle->setActive(true); });
    listen(eObjectMessage::EndUnloadMineralFromShaftToStation,
           [this](const Args&) { m_loadingParticle->setActive(false); });
    m_loadingParticle->setActive(false);
    UISyncPositionToWorldObject::start(uiStationPanel, m_uiStationPanel);
    loadRobotArm();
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
    listen(eObjectMessage::ChangeStation, [this](const Args& data) {
        if (data.get<int>(0) != m_stationId)
            loadModel(data.get<int>(0));
    });
    placeUnder(parent);
    m_uiStationPanel = uiStationPanel;
    loadModel(stationId);
}

void Station::loadModel(int stationId)
{
    m_stationId = stationId;
    swapModel(getRow<StationRow>(stationId)->m_modelId, [this] { model()->initialize(m_uiStationPanel); });
}

} // namespace orefall
