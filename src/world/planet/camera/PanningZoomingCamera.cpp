/*
 * Turns fingers or a mouse into a destination for the camera, and lets a routine glide the camera
 * toward it. Input changes only the destination's position and field of view, and `coSmooth`
 * carries them over frame by frame. `setCamera` must run before any input, because it finds the
 * camera and takes the present view as the destination. The collider holds the pan destination
 * within four planes, built once from its markers.
 */
#include "world/planet/camera/PanningZoomingCamera.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/numbers/MathHelper.h"

namespace orefall {

REGISTER_COMPONENT(NormalPlanetCameraCollider);

void NormalPlanetCameraCollider::describe(Fields& fields)
{
    fields("m_rightCollider", m_rightCollider)("m_leftCollider", m_leftCollider);
    fields("m_upCollider", m_upCollider)("m_downCollider", m_downCollider);
}

void NormalPlanetCameraCollider::initPlanes()
{
    m_rightPlane = makePlane(m_rightCollider);
    m_leftPlane = makePlane(m_leftCollider);
    m_upPlane = makePlane(m_upCollider);
    m_downPlane = makePlane(m_downCollider);
}

// The world values serve the projection and the local one the test for sides, so a turned collider
// still compares along its own axes.
NormalPlanetCameraCollider::Plane NormalPlanetCameraCollider::makePlane(Ref<Node> marker) const
{
    return {marker->position(), marker->forward(), node().worldToLocal(marker->position())};
}

// Drops a perpendicular onto the plane. The normal must have length 1, but its sign does not
// matter. With `p0.x` 10, a normal along x and a point at x = 13, the dot product is -3 and the
// point lands on 10.
Vec3 NormalPlanetCameraCollider::getIntersection(Vec3 lineOrigin, const Plane& plane)
{
    return lineOrigin + plane.n * glm::dot(plane.p0 - lineOrigin, plane.n);
}

void NormalPlanetCameraCollider::checkCollision(Vec3& point) const
{
    // Taken once, so a point beyond two planes is put on one and then the other, and ends in their
    // corner if they meet at right angles.
    const Vec3 local = node().worldToLocal(point);
    if (local.x > m_rightPlane.invP0.x)
        point = getIntersection(point, m_rightPlane);
    if (local.x < m_leftPlane.invP0.x)
        point = getIntersection(point, m_leftPlane);
    if (local.z > m_upPlane.invP0.z)
        point = getIntersection(point, m_upPlane);
    if (local.z < m_downPlane.invP0.z)
        point = getIntersection(point, m_downPlane);
}

void PanningZoomingCamera::Option::describe(Fields& fields)
{
    fields("panSpeed", panSpeed)("panSmoothTime", panSmoothTime)("zoomSpeed", zoomSpeed);
}

void PanningZoomingCamera::describe(Fields& fields)
{
    fields("m_touchOption", m_touchOption)("m_fovRange", m_fovRange);
    fields("m_cameraCollider", m_cameraCollider)("m_panTransform", m_panTransform);
}

void PanningZoomingCamera::initialize(Component& host)
{
    setCamera();
    host.startRoutine(coSmooth());
}

void PanningZoomingCamera::setCamera()
{
    m_camera = Camera::main();
    m_destPanPosition = m_panTransform->position();
    if (m_camera)
        m_destCameraFov = m_camera->fieldOfView();
}

void PanningZoomingCamera::update()
{
    // While disabled, the finger is forgotten. One that is still held when control returns must
    // come down anew before it pans, so an outdated `m_lastPanPosition` causes no jump.
    if (m_isEnable && m_camera)
        updateTouch();
    else
        m_panFingerId.reset();
}

void PanningZoomingCamera::updateTouch()
{
    const std::vector<Touch>& touches = Input::touches();
    if (touches.size() == 1) {
        const Touch& touch = touches[0];
        if (touch.phase == eTouchPhase::Began) {
            m_lastPanPosition = touch.position;
            m_panFingerId = touch.id;
        } else if (touch.id == m_panFingerId && touch.phase == eTouchPhase::Moved) {
            setPanCamera(touch.position);
        }
    } else if (touches.size() == 2) {
        const Vec2 span = touches[1].position - touches[0].position;
        // Taking back each finger's last step gives the span of the frame before. Spreading
        // fingers make the difference positive, which narrows the view.
        const Vec2 oldSpan = span - (touches[1].delta - touches[0].delta);
        setZoomCamera(glm::length(span) - glm::length(oldSpan));
        // What the panning finger travels during a pinch must not come as a jump afterwards.
        m_lastPanPosition = touches[touches[1].id == m_panFingerId ? 1 : 0].position;
    }
}

void PanningZoomingCamera::updateMouse()
{
    const Vec2 pointer = Input::pointerPosition();
    if (GraphicHelper::isPointerOverUI(pointer))
        return;

    if (Input::wasPointerPressed())
        m_lastPanPosition = pointer;
    else if (Input::isPointerHeld())
        setPanCamera(pointer);
    if (Input::wheel() != 0)
        setZoomCamera(Input::wheel());
}

void PanningZoomingCamera::setPanCamera(Vec2 panPosition)
{
    // The ground follows the finger: at the default speed, a drag to the right over a tenth of the
    // screen's width moves the destination 0.1 * 40 = 4 units to the left.
    const Vec2 travel = (m_lastPanPosition - panPosition) / m_camera->pixelSize() * m_touchOption.panSpeed;
    m_destPanPosition += getCameraRight() * travel.x + getCameraForward() * travel.y;
    // Because the destination itself stops at the edge, a drag beyond it stores up no distance
    // that must be dragged back.
    m_cameraCollider->checkCollision(m_destPanPosition);
    m_lastPanPosition = panPosition;
}

void PanningZoomingCamera::setZoomCamera(float offset)
{
    // With the default values, an offset of 1 takes 50 degrees to 20, and a second one stops at
    // the limit of 10.
    m_destCameraFov = m_fovRange.clamp(m_destCameraFov - m_touchOption.zoomSpeed * offset);
}

Routine PanningZoomingCamera::coSmooth()
{
    Vec3 panVelocity(0), fovVelocity(0);
    const auto glide = [this](Vec3 from, Vec3 to, Vec3& velocity) {
        return MathHelper::smoothDamp(from, to, velocity, m_touchOption.panSmoothTime, Time::delta());
    };
    // `continue` still passes through the `co_await` in the loop's head, so a disabled control
    // waits for the next frame and does not spin.
    for (;; co_await nextFrame()) {
        if (!m_isEnable || !m_camera)
            continue;
        m_panTransform->setPosition(glide(m_panTransform->position(), m_destPanPosition, panVelocity));
        m_camera->setFieldOfView(glide(Vec3(m_camera->fieldOfView()), Vec3(m_destCameraFov), fovVelocity).x);
    }
}

} // namespace orefall
