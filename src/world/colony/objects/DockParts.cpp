/*
 * Drives the moving pieces of a dock through object messages, routines and animation events. A
 * message carries a hub id as its first argument, and a piece that belongs to another hub ignores
 * it. The robot system takes its robot from the pool and moves it with one routine at a time,
 * stopping the old one before it starts the next. The occupation ship passes its message on to its
 * animator, and the event at the end of that flight loads the scene.
 */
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
REGISTER_COMPONENT(DockBuildCompleteEffect);
REGISTER_COMPONENT(DockOccupationShipAnimator);
REGISTER_COMPONENT(DockOccupationShip);

void DockMineralBox::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

void DockMineralBox::initialize(int transportHubId)
{
    listen(eObjectMessage::BeginLoadMineralFromDockToShaft,
           [this](const Args& data) { beginLoadMineralFromDockToShaftCallback(data); });
    listen(eObjectMessage::EndLoadMineralFromDockToShaft,
           [this](const Args& data) { endLoadMineralFromDockToShaftCallback(data); });
    m_transportHubId = transportHubId;
}

void DockMineralBox::beginLoadMineralFromDockToShaftCallback(const Args& data)
{
    if (data.get<int>(0) == m_transportHubId)
        playMotion(eMotion::Open);
}

void DockMineralBox::endLoadMineralFromDockToShaftCallback(const Args& data)
{
    if (data.get<int>(0) == m_transportHubId)
        crossFadeMotion(eMotion::Close);
}

void DockMineralBox::playMotion(eMotion motion)
{
    // The enumerator's name serves as the animator state's name, so renaming one without the other
    // breaks the motion.
    m_animator->play(enumName(motion));
}

void DockMineralBox::crossFadeMotion(eMotion motion)
{
    // Closing blends out of whatever pose the box is in, while opening through playMotion cuts
    // straight to its state.
    m_animator->crossFade(enumName(motion), 0.1f);
}

void DockRepairRobot::describe(Fields& fields)
{
    fields("m_model", m_model)("m_animator", m_animator)("m_moveSpeed", m_moveSpeed);
}

void DockRepairRobot::initialize(Vec3 position)
{
    m_transform->setPosition(position);
    initModelDir();
    setMotion(eMotion::Idle);
}

void DockRepairRobot::setMotion(eMotion motion)
{
    // The animator receives a number here, not a name, so reordering eMotion changes which motion
    // is selected.
    m_animator->setInt("motion", toInt(motion));
}

void DockRepairRobot::initModelDir()
{
    m_model->setRotation(lookRotation(axis::right));
}

Routine DockRepairRobot::move(Vec3 dest)
{
    // Only x counts: a destination at the same x but another height is treated as reached. The
    // early return also leaves the current motion alone and avoids taking a look direction from a
    // zero vector.
    if (std::abs(dest.x - m_transform->position().x) < 1e-6f)
        co_return;
    setMotion(eMotion::Move);
    m_model->setRotation(lookRotation(dest - m_transform->position()));
    // The Move motion is still set when the walk ends, so the caller has to choose the next one,
    // as startRepair and returnToStart do.
    co_await GameCoroutineHelper::coMoveToDest(m_transform, dest, m_moveSpeed);
}

void DockRepairRobot::startRepair()
{
    initModelDir();
    setMotion(eMotion::Repair);
}

Routine DockRepairRobot::returnToStart(Vec3 position)
{
    co_await move(position);
    initModelDir();
    setMotion(eMotion::Idle);
}

void DockRepairRobotSystem::describe(Fields& fields)
{
    fields("m_notBuildRobotPosition", m_notBuildRobotPosition)("m_repairPositions", m_repairPositions);
    fields("m_repairTimeRange", m_repairTimeRange);
}

void DockRepairRobotSystem::initialize(int transportHubId, bool isStartRepair)
{
    listen(eObjectMessage::ReturnRepairRobot, [this](const Args& data) { returnRepairRobotCallback(data); });
    m_transportHubId = transportHubId;
    loadRepairRobot(isStartRepair);
}

void DockRepairRobotSystem::loadRepairRobot(bool isStartRepair)
{
    GamePoolHelper::instance()->pop<DockRepairRobot>(eResource::DockRepairBot, &node(),
                                                     [this, isStartRepair](Ref<DockRepairRobot> robot) {
                                                         // Stored before startRepair, because coRepair loops
                                                         // only while this reference is set and would
                                                         // otherwise end at once.
                                                         m_repairRobot = robot;
                                                         robot->initialize(m_notBuildRobotPosition->position());
                                                         if (isStartRepair)
                                                             startRepair();
                                                     });
}

void DockRepairRobotSystem::returnRepairRobotCallback(const Args& data)
{
    if (data.get<int>(0) != m_transportHubId)
        return;
    // The repair loop has to stop first, or it would send the robot to another spot during its
    // walk home.
    stopAllRoutines();
    startRoutine(m_repairRobot->returnToStart(m_notBuildRobotPosition->position()));
}

void DockRepairRobotSystem::startRepair()
{
    // This also cuts short a walk home, so two routines never pull the robot in different
    // directions.
    stopAllRoutines();
    startRoutine(coRepair());
}

Vec3 DockRepairRobotSystem::findRepairPosition() const
{
    // The list must hold at least one node, since at() throws on an empty one. The same spot can
    // come up twice running; move then returns at once and the robot goes on repairing there.
    return m_repairPositions.at(Random::game().range(0, static_cast<int>(m_repairPositions.size())))->position();
}

Routine DockRepairRobotSystem::coRepair()
{
    // The loop has no end of its own while the robot exists; a message to return, a new
    // startRepair or disposal breaks it off.
    while (m_repairRobot) {
        co_await m_repairRobot->move(findRepairPosition());
        m_repairRobot->startRepair();
        co_await seconds(m_repairTimeRange.value());
    }
}

void DockRepairRobotSystem::onDispose()
{
    // The robot was taken from the pool separately from this system, so it is handed back
    // separately, before the base class disposes of the rest.
    release(m_repairRobot);
    ColonyObject::onDispose();
}

void DockCover::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

void DockCover::show()
{
    // The cover's node stays active while it opens, and is switched off when the animation calls
    // onEndAnimationEvent.
    m_animator->setInt("motion", toInt(eMotion::Show));
}

void DockRobotArms::describe(Fields& fields)
{
    fields("m_animator", m_animator)("m_mineralParent", m_mineralParent);
}

void DockRobotArms::expose(Methods& methods)
{
    // Animations find these methods by the strings given here, so a string must stay equal to the
    // name used in the animation.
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
    // Other statuses add nothing, and they do not remove a piece added earlier. The reset seats
    // the piece at the origin of its parent.
    if (status == eMineralStatus::Mining)
        GameResourceHelper::instance()->instantiate(eResource::MinerPiece, m_mineralParent)->resetLocalPose();
}

void DockRobotArms::onPickupMineralAnimationEvent()
{
    // The load disappears from the ship at the moment the animation picks it up. With no ship set,
    // the event does nothing.
    if (m_TransportShipToPickUp)
        m_TransportShipToPickUp->setActiveLoadMineral(false);
}

void PassingEffect::onFirstFrame()
{
    // The delay is measured once, on the first frame, so particle systems added below the node
    // later do not extend it.
    node().destroy(GraphicHelper::getParticlePlayTime(node().findAllInChildren<ParticleSystem>()));
}

Routine DockBuildCompleteEffect::coDestroy()
{
    // The owner may destroy the node before this wait is over, as CompletedDock does when it is
    // disposed of.
    co_await seconds(GraphicHelper::getParticlePlayTime(node().findAllInChildren<ParticleSystem>()));
    node().destroy();
}

void DockOccupationShipAnimator::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

void DockOccupationShipAnimator::expose(Methods& methods)
{
    methods("onEndMoveAnimationEvent", &DockOccupationShipAnimator::onEndMoveAnimationEvent);
}

void DockOccupationShipAnimator::move(eNormalPlanetMode mode)
{
    // Kept until the flight ends, because the scene is loaded from the animation event, which
    // brings no mode with it.
    m_normalPlanetMode = mode;
    m_animator->play(enumName(eMotion::Move));
}

void DockOccupationShipAnimator::onEndMoveAnimationEvent()
{
    GameSceneHelper::instance()->loadNormalPlanetScene(m_transportHubId, m_normalPlanetMode);
}

void DockOccupationShip::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

void DockOccupationShip::initialize(int transportHubId)
{
    // The animator holds the only copy of the hub id, and the message callback compares against
    // it, so it is set before registering.
    m_animator->initialize(transportHubId);
    registMessage(eObjectMessage::MoveDockOccupationShip,
                  [this](const Args& data) { moveDockOccupationShipCallback(data); });
}

void DockOccupationShip::moveDockOccupationShipCallback(const Args& data)
{
    if (data.get<int>(0) != m_animator->transportHubId())
        return;
    GameSoundHelper::instance()->playShare(eSfx::enter_occupy);
    m_animator->move(data.get<eNormalPlanetMode>(1));
}

} // namespace orefall
