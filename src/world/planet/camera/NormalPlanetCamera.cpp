/*
 * Moves a planet's camera on two levels: scripted flights before a battle slide the rig's root,
 * while the automatic follow slides a separate offset node and narrows the field of view. Both run
 * as timed routines that blend from the state at their start to a fixed target and then call back.
 * The controller hangs the rig at the mode's anchor and chains the moves. Its follow is a loop
 * made of callbacks, which goes on while the player's control is disabled and ends in a zoom out
 * once an arrival finds it enabled.
 */
#include "world/planet/camera/NormalPlanetCamera.h"

#include "app/services/scenes/SceneMsgs.h"
#include "data/Define.h"
#include "engine/render/Camera.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/routines/CoroutineHelper.h"
#include "world/combat/ground/GameTerrainManager.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/camera/BattleCameraShakeHelper.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

namespace {

// Seconds, counted from the arrival of the last follow move.
constexpr float zoomOutTime = 1;

PanningZoomingCamera& playerControl()
{
    return NormalPlanetScene::instance()->panningZoomingCamera();
}

/// Gives `step` the share of `time` that has passed, at last exactly 1, and then calls back.
Routine coMove(float time, std::function<void(float)> step, NormalPlanetCamera::Callback doneCallback)
{
    // The lambda may hold `step` by reference, because `step` is a parameter of this coroutine and
    // lives in its frame until the change is over.
    co_await CoroutineHelper::coChangeValue(0, 1, ChangeType::timeType(time), [&step](float t, bool) { step(t); });
    if (doneCallback)
        doneCallback();
}

} // namespace

REGISTER_COMPONENT(NormalPlanetCamera);
REGISTER_COMPONENT(NormalPlanetCameraController);

void NormalPlanetCamera::describe(Fields& fields)
{
    fields("m_mainCamera", m_mainCamera)("m_mainOffset", m_mainOffset);
}

void NormalPlanetCamera::expose(Methods& methods)
{
    methods("onEndInvasionLookWarpZoneAnimationEvent", &NormalPlanetCamera::onEndInvasionLookWarpZoneAnimationEvent);
}

// Bosses are kept as nodes, whose positions are read when a move begins, but the storage facility
// is kept as a plain point. Clearing first keeps a repeated call from doubling the list.
void NormalPlanetCamera::setTargetPoints()
{
    const Ref<NormalPlanetEntityPositions> positions = GameTerrainManager::instance()->entityPositions();
    m_targetPoints.clear();
    for (const Ref<NormalPlanetAlienPosition>& group : positions->alienPositions())
        m_targetPoints.push_back(group->bossAlienPosition());
    m_storagePoint = positions->getStorageFacilityTransform(false)->position();
}

// An index past the last group means there is nothing to look at: with three groups, 2 moves the
// rig and 3 calls back at once, so a chain that waits for the callback still goes on.
void NormalPlanetCamera::playRotationCameraAnimation(float rotateTime, int index, bool isAlienSpawn,
                                                     Callback doneCallback)
{
    if (isAlienSpawn && index < std::ssize(m_targetPoints))
        moveRig(rotateTime, m_targetPoints[index]->position(), std::move(doneCallback));
    else if (doneCallback)
        doneCallback();
}

void NormalPlanetCamera::playMoveCameraToLandingPoint(float rotateTime, bool isAlienSpawn, Callback doneCallback)
{
    if (isAlienSpawn)
        moveRig(rotateTime, m_storagePoint, std::move(doneCallback));
    else if (doneCallback)
        doneCallback();
}

void NormalPlanetCamera::playLookAtCameraAnimation(float lookAtTime, Callback doneCallback)
{
    moveRig(lookAtTime, m_storagePoint, std::move(doneCallback));
}

// The start is taken once, at the call: from x = 10 to x = 30, a share of 0.25 gives 15. Only the
// root's position is set, not its rotation.
void NormalPlanetCamera::moveRig(float time, Vec3 target, Callback doneCallback)
{
    const auto step = [this, start = node().position(), target](float t) {
        node().setPosition(glm::mix(start, target, t));
    };
    startRoutine(coMove(time, step, std::move(doneCallback)));
}

void NormalPlanetCamera::playMoveTargetCameraAnimation(float lookAtTime, Vec3 targetPoint, Callback doneCallback)
{
    // Position and field of view are read anew for each move, so one that replaces another goes on
    // from where that one stopped, without a jump.
    const auto step = [this, start = m_mainOffset->position(), targetPoint,
                       originalFov = m_mainCamera->fieldOfView()](float t) {
        m_mainOffset->setPosition(glm::mix(start, targetPoint, t));
        m_mainCamera->setFieldOfView(std::lerp(originalFov, Define::ZOOM_IN_FOV, t));
    };
    startFollowStep(coMove(lookAtTime, step, std::move(doneCallback)));
}

void NormalPlanetCamera::zoomOutCamera(float lookAtTime)
{
    // The zoom goes through the player control's destination and not to the camera itself, because
    // the control's gliding writes the field of view every frame while enabled and would undo a
    // direct change. The first value is the zoomed-in one, where a finished follow move has left
    // the camera.
    const auto step = [](float t) {
        playerControl().zoomOutCamera(std::lerp(Define::ZOOM_IN_FOV, Define::ORIGINAL_FOV, t));
    };
    startFollowStep(coMove(lookAtTime, step, {}));
}

void NormalPlanetCamera::startFollowStep(Routine step)
{
    // Follow moves and zoom outs both steer the field of view, so the old one has to stop before
    // its handle is overwritten.
    m_followStep.stop();
    m_followStep = startRoutine(std::move(step));
}

void NormalPlanetCamera::playShakeCamera(float shakeTime, Callback doneCallback)
{
    BattleCameraShakeHelper::instance()->playRushingAlien(shakeTime, std::move(doneCallback));
}

// Exposed by name and also called at the end of `playCamLookAt`. A mode without a branch here,
// such as Mining, posts nothing.
void NormalPlanetCamera::onEndInvasionLookWarpZoneAnimationEvent(eNormalPlanetMode mode)
{
    if (mode == eNormalPlanetMode::Occupation)
        postMsg<SetNormalPlanetStateMsg>(eNormalPlanetState::OccupationBattle);
    else if (mode == eNormalPlanetMode::Defense)
        postMsg<SetNormalPlanetStateMsg>(eNormalPlanetState::DefenseBattle);
    else if (mode == eNormalPlanetMode::WormHole)
        postMsg<SetNormalPlanetStateMsg>(eNormalPlanetState::WormHoleBattle);
}

void NormalPlanetCameraController::describe(Fields& fields)
{
    fields("m_normalPlanetMode", m_normalPlanetMode)("m_normalPlanetCamera", m_normalPlanetCamera);
}

void NormalPlanetCameraController::initialize(eNormalPlanetMode normalPlanetMode)
{
    setNormalPlanetMode(normalPlanetMode);
    m_normalPlanetCamera->setTargetPoints();
}

void NormalPlanetCameraController::setNormalPlanetMode(eNormalPlanetMode normalPlanetMode)
{
    // A mode not named here gets the occupation anchor, so a new mode needs its own branch if it
    // starts elsewhere.
    const Ref<Node> anchor = normalPlanetMode == eNormalPlanetMode::Mining  ? m_normalPlanetMode.mining
                           : normalPlanetMode == eNormalPlanetMode::Defense ? m_normalPlanetMode.defense
                                                                            : m_normalPlanetMode.occupation;
    GraphicHelper::setParent(anchor, &m_normalPlanetCamera->node());
}

void NormalPlanetCameraController::setAlienRushCameraLocation(float rotateTime)
{
    m_normalPlanetCamera->playRotationCameraAnimation(rotateTime, 0, true);
}

void NormalPlanetCameraController::setBattleShipLandingCameraLocation(float rotateTime)
{
    m_normalPlanetCamera->playMoveCameraToLandingPoint(rotateTime, true);
}

void NormalPlanetCameraController::playCamLookAt(float lookAtTime, eNormalPlanetMode mode)
{
    m_normalPlanetCamera->playLookAtCameraAnimation(
        lookAtTime, [rig = m_normalPlanetCamera, mode] { rig->onEndInvasionLookWarpZoneAnimationEvent(mode); });
}

void NormalPlanetCameraController::startAutoFollowCamera(float lookAtTime)
{
    // Has to come before the first move, whose arrival reads this switch: if it were still
    // enabled, the follow would zoom out after a single move.
    playerControl().setEnable(false);
    findFollowMercenaryPosition(lookAtTime);
}

void NormalPlanetCameraController::endAutoFollowCamera()
{
    playerControl().setEnable(true);
}

void NormalPlanetCameraController::findFollowMercenaryPosition(float lookAtTime)
{
    followCamMercenary(lookAtTime, NormalPlanetEntityManager::instance()->findFollowCamMercenaryPosition());
}

void NormalPlanetCameraController::followCamMercenary(float lookAtTime, Vec3 targetPoint)
{
    const auto arrive = [this, lookAtTime] {
        if (playerControl().isEnable()) {
            m_normalPlanetCamera->zoomOutCamera(zoomOutTime);
            return;
        }
        // Makes the view just reached the control's destination, so that the gliding starts from
        // here once it is enabled and does not pull the camera back to where the player left it.
        // The next position is then looked up afresh, since a move's target is fixed once it has
        // begun.
        playerControl().setCamera();
        findFollowMercenaryPosition(lookAtTime);
    };
    m_normalPlanetCamera->playMoveTargetCameraAnimation(lookAtTime, targetPoint, bound(arrive));
}

} // namespace orefall
