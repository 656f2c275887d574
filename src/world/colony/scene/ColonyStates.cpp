/*
 * Stages the colony's events as routines in which fades, camera moves and the cannon's shot follow
 * one another, each callback being turned into a wait. An event case starts its routine on the
 * scene, and that routine blocks input while it plays. The returning occupation and the
 * purification hand over to the default case at the end, whereas the start of an occupation leads
 * out of the colony. The camera path at the end stands apart from the state machine: one object
 * message starts its flight and another puts the camera back.
 */
#include "world/colony/scene/ColonyStates.h"

#include "app/services/GameMsgHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "data/enums/UIMessage.h"
#include "data/settings/GameSettings.h"
#include "data/tables/ColonyTables.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/routines/CoroutineHelper.h"
#include "model/GrantResults.h"
#include "ui/colony/UIColonyScene.h"
#include "ui/common/GameUIHelper.h"
#include "ui/tutorial/UITutorialHelper.h"
#include "world/colony/ColonyManager.h"
#include "world/colony/objects/Cannon.h"
#include "world/colony/objects/CorePlanet.h"
#include "world/colony/objects/Docks.h"
#include "world/colony/scene/ColonyScene.h"

namespace orefall {

REGISTER_COMPONENT(PurificationCompleteEventCameraPath);

Routine coAwaitCallback(std::function<void(std::function<void()> done)> operation)
{
    // The flag is shared with the callback, so a late call still has something to write to after
    // this routine has been stopped. If `done` is called within `operation` itself, the flag is
    // already true at the first check. Callers that wait here may let `operation` capture their
    // locals by reference, as their frames stay alive meanwhile.
    const Ptr<bool> isDone = makePtr<bool>(false);
    operation([isDone] { *isDone = true; });
    co_await until([isDone] { return *isDone; });
}

namespace {

using CameraEvent = GameSettings::Colony::CameraEvent;

/// The steps that the events share. Their routines run on the scene.
class ColonyStateCase : public StateMachineCase {
protected:
    static ColonyScene& scene() { return *ColonyScene::instance(); }
    static UIColonyScene& ui() { return *scene().ui(); }
    static ColonyCamera& camera() { return *Camera::main()->node().find<ColonyCamera>(); }
    static void blockInput(bool isBlock) { postMsg<SetActiveSceneBlockMsg>(isBlock); }

    /// Hides the interface.
    static Routine coFadeIn(float time)
    {
        co_await coAwaitCallback([&](auto done) { ui().fadeIn(time, done); });
    }

    /// Shows the interface again.
    static Routine coFadeOut(float time)
    {
        co_await coAwaitCallback([&](auto done) { ui().fadeOut(time, done); });
    }

    // The timing is taken by value, so it lives in this routine's frame for the whole move and
    // does not depend on the settings object.
    static Routine coMoveCamera(Ref<Node> target, CameraEvent timing)
    {
        co_await coAwaitCallback(
            [&](auto done) { camera().move(target, timing.orthographicSize, timing.moveCameraTime, done); });
        co_await nextFrame();
    }

    static Routine coRestoreCamera(float restoreTime)
    {
        co_await coAwaitCallback([&](auto done) { camera().restore(restoreTime, done); });
    }
};

/// Music, and a camera that follows the finger.
class ColonyStateDefaultCase : public ColonyStateCase {
public:
    void begin(const Args&) override { GameSoundHelper::instance()->playBgm(eBgm::Main); }
    // The event cases do not override update(), so none of them lets the finger pan the camera.
    void update() override { scene().updatePanningCamera(); }
};

/// On the return from a won occupation, its reward flies from the hub's row to the counters.
class ColonyStateOccupationSuccessEventCase : public ColonyStateCase {
public:
    void begin(const Args&) override
    {
        scene().startRoutine(coOccupationSuccessEvent());
        GameSoundHelper::instance()->playBgm(eBgm::Main);
    }

    /// A close-up of the dock that was won.
    static Routine coMoveToDock()
    {
        const auto dock =
            ColonyManager::instance()->findDock(battleResult().victoryTransportHubId).cast<CompletedDock>();
        return coMoveCamera(dock->occupationSuccessEventCameraPosition(),
                            GameSettings::instance()->colony.occupationSuccessEvent);
    }

private:
    // The reference points into the scene's load data, which must hold a battle result for as long
    // as this case uses it.
    static const BattleResult& battleResult()
    {
        return *SceneHelper::instance()->sceneLoadData().cast<ColonySceneLoadData>()->battleResult;
    }

    Routine coOccupationSuccessEvent()
    {
        blockInput(true);
        // The throw is given no callback to wait for, so the fixed second after it is the time
        // that the flight gets before input returns.
        ui().throwResultReward(battleResult());
        co_await seconds(1);
        // Created while input is still blocked, so the player cannot act before the trigger is
        // there.
        if (!UITutorialHelper::isInactive())
            UITutorialHelper::instance()->createTrigger(eTutorialId::ReturnToColony);
        blockInput(false);
        // The invasion scheduler makes a new invasion ready only in the Default state, so this
        // change also ends the hold on alarms.
        setCase(eColonyState::Default);
    }
};

/// The camera watches a dock's occupation ship leave; the end of that flight loads the planet.
class ColonyStateOccupationStartEventCase : public ColonyStateCase {
public:
    void begin(const Args& args) override
    {
        // Whoever sets this state must pass the hub's id first and the planet's mode second, with
        // exactly these types.
        scene().startRoutine(coOccupationStartEvent(args.get<int>(0), args.get<eNormalPlanetMode>(1)));
    }

private:
    static Routine coOccupationStartEvent(int transportHubId, eNormalPlanetMode mode)
    {
        const auto timing = GameSettings::instance()->colony.occupationStartEvent;
        // Comes before the check for a ship, so the staged start and the direct load both begin
        // with the windows closed.
        gameUI().closeAllWindow();

        // Without a ship to wait for, the blocked colony would never be left.
        const auto dock = ColonyManager::instance()->findDock(transportHubId).as<CompletedDock>();
        // Covers a hub whose dock is not a completed one as well as a completed dock without a
        // ship. It returns before input is blocked or the interface hidden, so there is nothing to
        // undo.
        if (!dock || !dock->hasOccupationShip()) {
            GameSceneHelper::instance()->loadNormalPlanetScene(transportHubId, mode);
            co_return;
        }
        blockInput(true);
        co_await coFadeIn(timing.fadeInTime);
        co_await coMoveCamera(dock->occupationStartEventCameraPosition(), timing);
        co_await seconds(timing.waitTime);
        // The block and the hidden interface are left as they are, and no setCase() follows,
        // because the flight that this message starts leads away from the colony.
        sendObjectMessage(eObjectMessage::MoveDockOccupationShip, transportHubId, mode);
    }
};

/// The cannon fires at the core planet, and the percentage counts up.
class ColonyStatePurificationEventCase : public ColonyStateCase {
public:
    void begin(const Args& args) override
    {
        // The arguments are steps, not percentages: the old one first, then the new one.
        scene().startRoutine(coPurificationEvent(args.get<int>(0), args.get<int>(1)));
    }

private:
    static Routine coMoveToCannon(Cannon& cannon, CameraEvent timing)
    {
        co_await coMoveCamera(cannon.purificationCameraPosition(), timing);
    }

    /// Ends when the shot is over and a label shows the percentage that it starts from.
    static Routine coFire(Cannon& cannon, int oldPercent)
    {
        co_await seconds(1);
        co_await coAwaitCallback([&](auto done) { cannon.fire(oldPercent, done); });
    }

    static Routine coAnimationPurificationValue(Cannon& cannon, int oldPercent, int curPercent)
    {
        co_await cannon.animationPurificationPercent(oldPercent, curPercent);
        co_await seconds(1);
    }

    Routine coPurificationEvent(int oldStep, int curStep)
    {
        const CameraEvent timing = GameSettings::instance()->colony.purificationEvent;
        const Ref<Cannon> cannon = ColonyManager::instance()->cannon();
        const int colonyId = ColonyManager::instance()->colonyId();
        // The table is asked with the colony's id as well as the step, so a step alone does not
        // fix a percentage.
        const int oldPercent = getTable<PurificationTable>().purificationStepToPercent(colonyId, oldStep);
        const int curPercent = getTable<PurificationTable>().purificationStepToPercent(colonyId, curStep);

        blockInput(true);
        co_await coFadeIn(timing.fadeInTime);
        co_await coMoveToCannon(*cannon, timing);
        co_await coFire(*cannon, oldPercent);

        // The interface and the colony's objects are told by separate messages, so both sends are
        // needed. They come after the shot and get the final value at once, while the cannon still
        // counts: from 40 to 55, say, they receive 55 as the count begins.
        gameUI().sendMessage(eUIMessage::UpdatePurificationPercent, curPercent);
        sendObjectMessage(eObjectMessage::UpdatePurificationPercent, colonyId, curPercent, false);
        co_await coAnimationPurificationValue(*cannon, oldPercent, curPercent);

        // The interface returns only when the camera is back, and input only after both, so the
        // player cannot touch a view that is half restored.
        co_await coRestoreCamera(timing.restoreCameraTime);
        co_await coFadeOut(timing.fadeOutTime);
        blockInput(false);
        gameUI().openPlanetPurificationWindow(colonyId);
        setCase(eColonyState::Default);
    }
};

} // namespace

void ColonyStateMachine::initialize()
{
    // Only registers the cases; the scene names the first state in initStateMachine().
    addCase<ColonyStateDefaultCase>(eColonyState::Default);
    addCase<ColonyStateOccupationSuccessEventCase>(eColonyState::OccupationSuccessEvent);
    addCase<ColonyStateOccupationStartEventCase>(eColonyState::OccupationStartEvent);
    addCase<ColonyStatePurificationEventCase>(eColonyState::PurificationEvent);
}

void PurificationCompleteEventCameraPath::describe(Fields& fields)
{
    BezierPath::describe(fields);
    fields("m_animationMoveCurve", m_animationMoveCurve)("m_rotationSpeed", m_rotationSpeed)("m_moveTime", m_moveTime);
}

void PurificationCompleteEventCameraPath::onCreate()
{
    // Without a bus nothing is subscribed, and the path stays idle.
    MessageBus* bus = ObjectMsgComponent::bus();
    if (!bus)
        return;
    m_subscriptions.add(*bus, eObjectMessage::PurificationCompleteEventCameraStartMove,
                        [this](const Args& reward) { startRoutine(coMove(reward)); });
    m_subscriptions.add(*bus, eObjectMessage::PurificationCompleteEventCameraRestoreMove,
                        [this](const Args&) { restore(); });
}

void PurificationCompleteEventCameraPath::onDestroy()
{
    // The handlers capture `this`, so they must be off the bus before the component is gone.
    m_subscriptions.removeAll(ObjectMsgComponent::bus());
}

// The arguments are taken by value because they are read only after the flight, when those of the
// message may no longer exist.
Routine PurificationCompleteEventCameraPath::coMove(Args reward)
{
    const Vec3 planet = ColonyManager::instance()->corePlanet()->node().position();
    const Ref<Node> eye = &Camera::main()->node();
    // A saved position also marks a flight that restore() has to undo.
    m_oriCameraPosition = eye->localPosition();
    m_oriCameraForward = eye->localRotation() * axis::forward;
    // lookAt() takes a point, so the direction is added to the eye's position, read afresh at each
    // call because the camera is moving.
    const auto face = [eye](Vec3 forward) { eye->lookAt(eye->position() + forward); };

    co_await CoroutineHelper::coUpdateFrameTime(m_moveTime, [&](float t) {
        eye->setPosition(getPosition(m_animationMoveCurve.evaluate(t)));
        // Follows the move, since the direction to the planet depends on the new place. At speed 3
        // and 60 frames a second the factor is 0.05, so the view covers a twentieth of the
        // remaining way each frame and trails softly. A frame of half a second would give 1.5,
        // which is clamped to 1.
        face(lerpClamped(eye->forward(), normalized(planet - eye->position()), Time::delta() * m_rotationSpeed));
    });

    // Puts the camera exactly on the end, whatever the curve yields at its last step, since the
    // final turn is reckoned from there.
    eye->setPosition(endPosition());
    // Started but not waited for: the view turns the rest of the way while the window opens. It
    // may outlast this routine, so `face` is captured by value.
    startRoutine(CoroutineHelper::coChangeVector(eye->forward(), normalized(planet - endPosition()),
                                                 ChangeType::timeType(0.3f),
                                                 [face](Vec3 forward, bool) { face(forward); }));
    const Ref<Node> window = GameResourceHelper::instance()->instantiate(eResource::UIPurificationCompleteEventWindow);
    window->find<PurificationCompleteEventTarget>()->run(reward.get<int>(0), reward.get<int>(1), reward.get<int>(2),
                                                         reward.get<int>(3));
}

void PurificationCompleteEventCameraPath::restore()
{
    // The exchange empties the saved position, so a second restore, or one without a flight before
    // it, does nothing.
    if (const auto position = std::exchange(m_oriCameraPosition, std::nullopt)) {
        // Comes before the writes below, because a flight or final turn still running would move
        // the camera away again.
        stopAllRoutines();
        Camera::main()->node().setLocalPosition(*position);
        Camera::main()->node().setLocalRotation(lookRotation(m_oriCameraForward));
    }
}

} // namespace orefall
