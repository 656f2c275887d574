#include "world/colony/objects/DockParts.h"

#include "app/services/GameCoroutineHelper.h"
#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/graphics/GraphicHelper.h"
#include "world/colony/carriers/TransportShip.h"

namespace orefall {

REGISTER_COMPONENT(UpperDock);
REGISTER_COMPONENT(BottomDock);
REGISTER_COMPONENT(DockMineralBox);
REGISTER_COMPONENT(DockRepairRobot);
REGISTER_COMPONENT(DockRepairRobotSystem);
REGISTER_COMPONENT(DockCover);
REGISTER_COMPONENT(DockRobotArms);
REGISTER_COMPONENT(PassingEffect);
REGISTER_COMPONENT(DockOccupationShip);

void DockMineralBox::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

void DockMineralBox::initialize(int transportHubId)
{
    listen(eObjectMessage::BeginLoadMineralFromDockToShaft, [this, transportHubId](const Args& data) {
        if (data.get<int>(0) == transportHubId)
            m_animator->play("Open");
    });
    listen(eObjectMessage::EndLoadMineralFromDockToShaft, [this, transportHubId](const Args& data) {
        if (data.get<int>(0) == transportHubId)
            m_animator->crossFade("Close", 0.1f);
    });
}

void DockRepairRobot::describe(Fields& fields)
{
    fields("m_model", m_model)("m_animator", m_animator)("m_moveSpeed", m_moveSpeed);
}

void DockRepairRobot::stand(eMotion motion)
{
    m_model->setRotation(lookRotation(axis::right));
    m_animator->setInt("motion", toInt(motion));
}

Routine DockRepairRobot::move(Vec3 dest)
{
    if (std::abs(dest.x - node().position().x) < 1e-6f)
        co_return;
    m_animator->setInt("motion", toInt(eMotion::Move));
    m_model->setRotation(lookRotation(dest - node().position()));
    co_await GameCoroutineHelper::coMoveToDest(&node(), dest, m_moveSpeed);
}

void DockRepairRobotSystem::describe(Fields& fields)
{
    fields("m_notBuildRobotPosition", m_notBuildRobotPosition)("m_repairPositions", m_repairPositions);
    fields("m_repairTimeRange", m_repairTimeRange);
}

void DockRepairRobotSystem::initialize(int transportHubId, bool isStartRepair)
{
    listen(eObjectMessage::ReturnRepairRobot, [this, transportHubId](const Args& data) {
        if (data.get<int>(0) != transportHubId)
            return;
        stopAllRoutines();
        startRoutine(coReturnToStart());
    });
    GamePoolHelper::instance()->pop<DockRepairRobot>(eResource::DockRepairBot, &node(),
                                                     [this, isStartRepair](Ref<DockRepairRobot> robot) {
                                                         m_repairRobot = robot;
                                                         robot->node().setPosition(m_notBuildRobotPosition->position());
                                                         robot->stand(DockRepairRobot::eMotion::Idle);
                                                         if (isStartRepair)
                                                             startRepair();
                                                     });
}

void DockRepairRobotSystem::startRepair()
{
    stopAllRoutines();
    startRoutine(coRepair());
}

Vec3 DockRepairRobotSystem::findRepairPosition() const
{
    return m_repairPositions.at(Random::game().range(0, static_cast<int>(m_repairPositions.size())))->position();
}

Routine DockRepairRobotSystem::coRepair()
{
    for (;;) {
        co_await m_repairRobot->move(findRepairPosition());
        m_repairRobot->stand(DockRepairRobot::eMotion::Repair);
        co_await seconds(m_repairTimeRange.value());
    }
}

Routine DockRepairRobotSystem::coReturnToStart()
{
    co_await m_repairRobot->move(m_notBuildRobotPosition->position());
    m_repairRobot->stand(DockRepairRobot::eMotion::Idle);
}

void DockRepairRobotSystem::onDispose()
{
    release(m_repairRobot);
    ColonyObject::onDispose();
}

void DockCover::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

void DockCover::show()
{
    m_animator->setInt("motion", toInt(eMotion::Show));
}

void DockRobotArms::describe(Fields& fields)
{
    fields("m_animator", m_animator)("m_mineralParent", m_mineralParent);
}

void DockRobotArms::expose(Methods& methods)
{
    methods("onPickupMineralAnimationEvent", &DockRobotArms::onPickupMineralAnimationEvent);
    methods("onEnterIdle", &DockRobotArms::onEnterIdle);
}

void DockRobotArms::setMotion(eMotion motion)
{
    m_animator->setInt("motion", toInt(motion));
}

void DockRobotArms::setTransportShipToPickUp(Ref<TransportShip> ship)
{
    m_TransportShipToPickUp = ship;
}

void DockRobotArms::setShowMineralPieceModel(eMineralStatus status)
{
    if (status == eMineralStatus::Mining)
        GameResourceHelper::instance()->instantiate(eResource::MinerPiece, m_mineralParent)->resetLocalPose();
}

void DockRobotArms::onPickupMineralAnimationEvent()
{
    if (m_TransportShipToPickUp)
        m_TransportShipToPickUp->setActiveLoadMineral(false);
}

void PassingEffect::onFirstFrame()
{
    node().destroy(GraphicHelper::getParticlePlayTime(node().findAllInChildren<ParticleSystem>()));
}

void DockOccupationShip::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

void DockOccupationShip::expose(Methods& methods)
{
    methods("onEndMoveAnimationEvent", &DockOccupationShip::onEndMoveAnimationEvent);
}

void DockOccupationShip::initialize(int transportHubId)
{
    m_transportHubId = transportHubId;
    registMessage(eObjectMessage::MoveDockOccupationShip,
                  [this](const Args& data) { moveDockOccupationShipCallback(data); });
}

void DockOccupationShip::moveDockOccupationShipCallback(const Args& data)
{
    if (data.get<int>(0) != m_transportHubId)
        return;
    m_normalPlanetMode = data.get<eNormalPlanetMode>(1);
    GameSoundHelper::instance()->playShare(eSfx::enter_occupy);
    m_animator->play("Move");
}

void DockOccupationShip::onEndMoveAnimationEvent()
{
    GameSceneHelper::instance()->loadNormalPlanetScene(m_transportHubId, m_normalPlanetMode);
}

} // namespace orefall
