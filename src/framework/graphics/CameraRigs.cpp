/*
 * Fits a canvas to the screen's shape and moves cameras by touch or after a target. The orbiting
 * rig works in two steps: `onUpdate` records the drag and the wished distance, then `onLateUpdate`
 * turns the drag into wished angles and eases the nodes towards them. The other two rigs correct a
 * share of the remaining error on each update, scaled by the smoothed frame time.
 */
#include "framework/graphics/CameraRigs.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Logx.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/numbers/MathHelper.h"
#include "framework/time/TimeHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(AutoReferenceResolutionMatch);
REGISTER_COMPONENT(Arcball);
REGISTER_COMPONENT(PutInOnCamera);
REGISTER_COMPONENT(TrackingTarget);

void AutoReferenceResolutionMatch::setMatch() const
{
    // Compares the shape with 16:10 without dividing. 1920 by 1080 gives 19200 > 17280 and is
    // matched by height; 1920 by 1200 gives 19200 on both sides and is matched by width.
    const bool isWide = Screen::width() * 10 > Screen::height() * 16;
    node().find<Canvas>()->setMatch(isWide ? Canvas::eMatch::Height : Canvas::eMatch::Width);
}

void Arcball::Option::describe(Fields& fields)
{
    fields("rotationSensitivity", rotationSensitivity)("rotationDampening", rotationDampening);
    fields("zoomSensitvity", zoomSensitvity)("zoomDampening", zoomDampening);
}

void Arcball::describe(Fields& fields)
{
    fields("m_rotationType", m_rotationType)("m_mouseOption", m_mouseOption)("m_touchOption", m_touchOption);
    fields("m_defaultCameraDistance", m_defaultCameraDistance)("m_zoomBound", m_zoomBound);
    fields("m_eulerBound", m_eulerBound)("m_isEnableZoom", m_isEnableZoom)("m_freeze", m_freeze);
}

Node& Arcball::driven() const
{
    // With `Parent`, this node sits on the parent's z axis, so turning the parent swings it around
    // that point. The parent must exist then, as it is dereferenced without a test.
    return m_rotationType == eRotation::Parent ? *node().parent() : node();
}

void Arcball::initialize()
{
    m_cameraDistance = m_defaultCameraDistance;
    node().setLocalPosition({0, 0, -m_cameraDistance});
    if (m_rotationType == eRotation::Parent)
        driven().setEulerAngles({m_euler.y, m_euler.x, 0});
}

void Arcball::setRotation(Vec3 target)
{
    driven().setRotation(lookRotation(driven().position() - target));
    // Takes the goal from the new rotation; otherwise the next `onLateUpdate` would start easing
    // back to the old one.
    setEuler(driven().rotation());
}

// Changes only the goal, so the turn is eased over the following frames, while `setRotation` turns
// at once.
void Arcball::toRotation(Vec3 target)
{
    setEuler(lookRotation(driven().position() - target));
}

void Arcball::setEuler(Quat rotation)
{
    const Vec3 angles = toEuler(rotation);
    // x holds the turn about the vertical axis and y the tilt, which is why they swap places
    // whenever a rotation is built from them. Only the tilt is bounded.
    m_euler = {angles.y, m_eulerBound.clamp(MathHelper::wrapAngle(angles.x))};
}

void Arcball::onUpdate()
{
    if (isPause || GraphicHelper::isPointerOverGameObject())
        return;
    const std::vector<Touch>& touches = Input::touches();
    if (touches.size() == 1)
        drag(touches[0]);
    else if (touches.size() == 2)
        pinch(touches[0], touches[1]);
}

void Arcball::drag(const Touch& touch)
{
    m_isMouseOption = false;
    if (touch.phase == eTouchPhase::Began) {
        m_lastMousePosition = m_mousePosition = touch.position;
        m_touchFingerId = touch.id;
        m_isDragging = true;
    } else if (touch.phase == eTouchPhase::Moved && touch.id == m_touchFingerId) {
        // When no drag was in progress, the start point moves to the finger, so the view does not
        // jump by the way covered in between.
        if (!std::exchange(m_isDragging, true))
            m_lastMousePosition = touch.position;
        m_mousePosition = touch.position;
    } else if (touch.isOver()) {
        m_isDragging = false;
    }
}

void Arcball::pinch(const Touch& first, const Touch& second)
{
    // Forgets the dragging finger, so the one left after a pinch does not turn the view until a
    // new touch begins.
    m_touchFingerId = -1;
    m_isMouseOption = first.isFromWheel;
    const auto isEither = [&](eTouchPhase phase) { return first.phase == phase || second.phase == phase; };
    const float distance = glm::distance(first.position, second.position);
    if (isEither(eTouchPhase::Began))
        m_prevTouchDistance = distance;
    else if (m_isEnableZoom && isEither(eTouchPhase::Moved))
        zoom(distance - std::exchange(m_prevTouchDistance, distance));
}

void Arcball::zoom(float amount)
{
    // The step grows with the distance, so the same pinch changes it by the same share near and
    // far. A sensitivity of 0.01, an amount of 50 and a distance of 10 give -1.5, hence 8.5 if the
    // bound allows it: spreading the fingers moves closer.
    const float change = option().zoomSensitvity * amount * (m_cameraDistance * -0.3f);
    m_cameraDistance = m_zoomBound.clamp(m_cameraDistance + change);
}

void Arcball::turnByDrag()
{
    const Vec2 turn = (m_lastMousePosition - m_mousePosition) * Time::delta() * option().rotationSensitivity;
    if (!m_freeze.isHorizonal)
        m_euler.x += m_rotationType == eRotation::Self ? turn.x : -turn.x;
    if (!m_freeze.isVertical)
        m_euler.y = m_eulerBound.clamp(m_euler.y + turn.y);
    // Marks this movement as used, so a resting finger adds no further turn in the next frame.
    m_lastMousePosition = m_mousePosition;
}

void Arcball::onLateUpdate()
{
    if (isPause)
        return;
    if (m_isDragging)
        turnByDrag();
    const Quat goal = fromEuler({m_euler.y, m_euler.x, 0});
    // The clamped share prevents overshooting in a long frame: 0.2 seconds at a dampening of 10
    // makes 2, which counts as 1 and lands on the goal.
    driven().setRotation(slerpClamped(driven().rotation(), goal, Time::delta() * option().rotationDampening));
    if (m_isEnableZoom) {
        const float share = Time::delta() * option().zoomDampening;
        node().setLocalPosition({0, 0, lerpClamped(node().localPosition().z, -m_cameraDistance, share)});
    }
}

void PutInOnCamera::describe(Fields& fields)
{
    fields("m_onCamera", m_onCamera)("m_target", m_target)("m_rotationObject", m_rotationObject)("m_type", m_type);
    fields("m_fovScrollBound", m_fovScrollBound)("m_moveAccel", m_moveAccel);
}

void PutInOnCamera::setOnCamera(Ref<Camera> camera)
{
    m_onCamera = camera;
}

void PutInOnCamera::onFirstFrame()
{
    if (!Logx::check(m_onCamera != nullptr, "camera is null"))
        return;
    // Half the field of view, because the angle is measured from the middle of the view: 60
    // degrees with a scroll bound of 0.8 leaves 24 to each side. Both limits are taken once, so
    // the camera must be set before the first frame and later changes of its view are not
    // followed.
    m_boundVerticalFov = m_onCamera->fieldOfView() * 0.5f * m_fovScrollBound;
    m_boundHorizontalFov = GraphicHelper::getHorizontalFov(m_onCamera) * 0.5f * m_fovScrollBound;
}

void PutInOnCamera::onUpdate()
{
    if (!m_target)
        return;
    const Vec3 forward = m_rotationObject->forward();
    const Vec3 direction = normalized(m_target->position() - m_rotationObject->position());
    Vec3 euler = m_rotationObject->localEulerAngles();
    // `Height` leaves out the sideways turn and `Width` the tilt; another type gets both. Each is
    // worked out in a plane of its own, with the third coordinate dropped.
    if (m_type != eType::Height)
        euler.y += correction({forward.x, forward.z}, {direction.x, direction.z}, m_boundHorizontalFov);
    if (m_type != eType::Width)
        euler.x += correction({forward.z, forward.y}, {direction.z, direction.y}, m_boundVerticalFov);
    m_rotationObject->setLocalEulerAngles(euler);
}

float PutInOnCamera::correction(Vec2 forward, Vec2 direction, float bound) const
{
    // Inside the bound the excess is 0 and nothing turns. An angle of 30 with a bound of 24 leaves
    // 6, of which a frame of 0.02 seconds at an acceleration of 5 corrects 0.6.
    const float excess = std::max(angleBetween(Vec3(forward, 0), Vec3(direction, 0)) - bound, 0.0f);
    const float turn = excess * TimeHelper::smoothDeltaTime() * m_moveAccel;
    // The sign of the cross product tells on which side the target lies. For a forward of (0, 1)
    // and a direction of (1, 0) it is -1, so the turn is positive.
    return forward.x * direction.y - forward.y * direction.x > 0 ? -turn : turn;
}

void TrackingTarget::describe(Fields& fields)
{
    fields("m_target", m_target)("m_trackingSpeed", m_trackingSpeed);
}

void TrackingTarget::onCreate()
{
    m_oriRotation = node().rotation();
    m_oriPosition = node().position();
    setTargetOffset();
}

void TrackingTarget::setTarget(Ref<Node> target)
{
    m_target = target;
    // Back to the starting place before measuring, so that the new offset does not depend on how
    // far the node had followed the former target.
    node().setPosition(m_oriPosition);
    setTargetOffset();
}

void TrackingTarget::setTargetOffset()
{
    if (m_target)
        m_targetOffset = node().position() - m_target->position();
}

void TrackingTarget::resume(bool isSetTargetOffset)
{
    // Has to come before the node is moved below, since it measures from the present place; the
    // node then stays where it is. Without it, the node jumps to the old offset. Either way a
    // target must be set.
    if (isSetTargetOffset)
        setTargetOffset();
    m_isStop = false;
    node().setPosition(m_target->position() + m_targetOffset);
    node().setRotation(m_oriRotation);
}

void TrackingTarget::onUpdate()
{
    if (m_isStop || !m_target)
        return;
    const float share = TimeHelper::smoothDeltaTime() * m_trackingSpeed;
    // Covers a share of the remaining way, so the node slows down as it nears its place beside the
    // target.
    node().setPosition(lerpClamped(node().position(), m_target->position() + m_targetOffset, share));
}

} // namespace CorvaneHelper
