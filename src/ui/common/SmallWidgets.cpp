/*
 * Small behaviours that sit on a single node: turning it under a finger, keeping it over a world
 * object, removing it when its animation ends, or hiding it. The rotator splits its work in two:
 * touches move a target angle, and each update eases the node towards it. The follower runs as a
 * routine, of which each component keeps one at most.
 */
#include "ui/common/SmallWidgets.h"

#include "data/settings/AppSettings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectNode.h"
#include "framework/ui/UIHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIDragRotator);
REGISTER_COMPONENT(UIDragHand);
REGISTER_COMPONENT(UIClickHand);
REGISTER_COMPONENT(UILevelUpArrow);
REGISTER_COMPONENT(UISyncPositionToWorldObject);
REGISTER_COMPONENT(UIActiveInDebug);
REGISTER_COMPONENT(UIActiveInEditor);

void UIDragRotator::beginDrag()
{
    m_isBeginDrag = true;
    m_rotationEulerY = node().localEulerAngles().y;
}

void UIDragRotator::onUpdate()
{
    if (!m_isBeginDrag)
        return;
    followFinger();
    // At 0.02 s a frame and the default 5, a tenth of the remaining turn is made. The clamp keeps
    // a long frame from overshooting the target.
    const float share = clamp01(Time::delta() * m_touchOption.panSmoothTime);
    node().setLocalRotation(glm::slerp(node().localRotation(), fromEuler({0, m_rotationEulerY, 0}), share));
}

void UIDragRotator::followFinger()
{
    if (Input::touchCount() != 1)
        return;
    const Touch& touch = Input::touches().front();
    if (touch.phase == eTouchPhase::Began) {
        m_lastPanPosition = touch.position;
        // Only a finger that began alone is followed. If another one is left on the screen, its id
        // doesn't match, and the node doesn't jump.
        m_panFingerId = touch.id;
    } else if (touch.phase == eTouchPhase::Moved && touch.id == m_panFingerId) {
        setPan(touch.position);
    }
}

void UIDragRotator::setPan(Vec2 position)
{
    // A move to the left raises the angle: a quarter of the screen's width gives 0.25 * 80 = 20
    // degrees by default.
    const float screenWidths = (m_lastPanPosition.x - position.x) / Screen::size().x;
    m_rotationEulerY = std::fmod(m_rotationEulerY + screenWidths * m_touchOption.panSpeedX, 360.0f);
    m_lastPanPosition = position;
}

void UIDragHand::initialize(Ref<Node> parent, std::function<void()> callback)
{
    UIHelper::setParent(parent, &node(), SetParentOption::notFullAndReset());
    m_callback = std::move(callback);
}

void UIDragHand::onEndAnimationEvent()
{
    node().destroy();
    if (m_callback)
        m_callback();
}

void UISyncPositionToWorldObject::start(Ref<Node> uiSyncPositionToWorldObject, Ref<Node> worldObject)
{
    uiSyncPositionToWorldObject->find<UISyncPositionToWorldObject>()->start(worldObject);
}

void UISyncPositionToWorldObject::start(Ref<Node> worldObject)
{
    // Ends the earlier pursuit first, even if the node is hidden, so two routines never pull it to
    // different objects.
    m_coSyncPosition.stop();
    if (node().isActive())
        m_coSyncPosition = startRoutine(coSyncPosition(worldObject));
}

Routine UISyncPositionToWorldObject::coSyncPosition(Ref<Node> worldObject)
{
    const Ref<RectNode> canvas = UIHelper::instance()->canvasGroup().getFirstCanvas().rtCanvas();
    while (worldObject) {
        // Without a main camera the node keeps its place for this frame, and the next one tries
        // again.
        if (const Ref<Camera> camera = Camera::main())
            UIHelper::worldToCanvasPosition(camera, canvas, worldObject->position(), &RectNode::of(node()));
        co_await nextFrame();
    }
}

void UIActiveInDebug::onCreate()
{
    // Decided once, at creation; missing settings count as off.
    const auto settings = DebugSettings::instance();
    node().setActive(settings && settings->isDebug);
}

} // namespace orefall
