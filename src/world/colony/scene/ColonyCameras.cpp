/*
 * Moves the colony's camera in two ways. For panning, drags, snaps and layout changes write a
 * target position whose height is kept within the column's bounds, and one endless routine glides
 * the rig towards it. For events, the camera saves its pose, becomes a child of a marker while it
 * flies there, and later returns to its old parent.
 */
#include "world/colony/scene/ColonyCameras.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/numbers/MathHelper.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/ui/UIHelper.h"
#include "world/colony/ColonyManager.h"
#include "world/colony/scene/ColonyObjectLayout.h"

namespace orefall {

REGISTER_COMPONENT(ColonyCamera);

void ColonyPanningCamera::describe(Fields& fields)
{
    fields("m_isEnable", m_isEnable)("m_touchOption", m_touchOption)("m_panTransform", m_panTransform);
}

void ColonyPanningCamera::initialize(Component& host)
{
    m_camera = Camera::main();
    m_option = m_touchOption;
    m_destPanPosition = m_panTransform->position();
    m_colonyObjectLayout = ColonyManager::instance()->colonyObjectLayout();
    // The layout must have measured the view by now. A rig at height 10 with the view's centre at
    // 12 gives 2, which `bounds` later subtracts to turn view heights into rig heights.
    m_destPanOffsetY = m_colonyObjectLayout->centerPositionY() - m_destPanPosition.y;
    host.startRoutine(coSmoothPanPosition());
}

bool ColonyPanningCamera::isEmptyWindow()
{
    // False also while there is no UI instance, so touches do not pan until one exists.
    return !UIHelper::isNullInstance() && UIHelper::instance()->windowCount() == 0;
}

void ColonyPanningCamera::updateTouch()
{
    // A finger that came down on a window does not take the camera along when that closes.
    if (!isEmptyWindow())
        m_panFingerId.reset();
    if (Input::touchCount() != 1 || !isEmptyWindow())
        return;

    const Touch& touch = Input::touches().front();
    if (touch.phase == eTouchPhase::Began) {
        m_lastPanPosition = touch.position;
        m_panFingerId = touch.id;
    } else if (touch.phase == eTouchPhase::Moved && touch.id == m_panFingerId) {
        setPanCamera(touch.position);
    }
}

void ColonyPanningCamera::setPanCamera(Vec2 screenPosition)
{
    // Viewport units make the drag independent of resolution: a quarter of the screen's height is
    // 0.25, or 5 world units at a panYSpeed of 20.
    const float drag = m_camera->screenToViewport(Vec3(m_lastPanPosition - screenPosition, 0)).y;
    m_destPanPosition += getCameraUp() * (drag * m_option.panYSpeed);
    checkDestPanPositionBounary();
    // Moves on even when the bounds swallowed the drag, so a finger that turns back at an end
    // moves the view at once.
    m_lastPanPosition = screenPosition;
}

Vec3 ColonyPanningCamera::getCameraUp() const
{
    // Dropping z keeps the rig at its depth, and normalizing keeps a tilted camera at full speed:
    // (0, 0.8, 0.6) becomes (0, 1, 0).
    return normalized(m_panTransform->up() * Vec3(1, 1, 0));
}

std::optional<ColonyPanningCamera::Bounds> ColonyPanningCamera::bounds() const
{
    const Ref<ColonyManager> colony = ColonyManager::instance();
    if (!m_colonyObjectLayout || !colony->hasFovBoundaries())
        return std::nullopt;
    const float halfHeight = m_colonyObjectLayout->halfFovHeight();
    // The view's edges, not its centre, must stay inside. With a column from 0 to 100, a half
    // height of 10 and an offset of 2, the rig may go from 8 to 88.
    return Bounds{.lowest = colony->fovBottomBoundaryY() + halfHeight - m_destPanOffsetY,
                  .highest = colony->fovTopBoundary().y - halfHeight - m_destPanOffsetY};
}

void ColonyPanningCamera::checkDestPanPositionBounary()
{
    // The lower limit is applied last and so wins when a short column makes the limits cross: with
    // lowest 8 and highest 5 the result is 8. std::clamp does not allow such limits.
    if (const std::optional<Bounds> limits = bounds())
        m_destPanPosition.y = std::max(std::min(m_destPanPosition.y, limits->highest), limits->lowest);
}

void ColonyPanningCamera::followColumn(const std::optional<Bounds>& before, float rise)
{
    // `before` must be taken ahead of the new layout, because this call already reads the new one.
    const std::optional<Bounds> after = bounds();
    if (!before || !after)
        return;
    // A glide that stops short of an end by less than this has reached it.
    constexpr float atEnd = 0.01f;
    const float dest = m_destPanPosition.y;
    // The distance still to glide is kept across the shift. With the target at 50, the rig at 47
    // and a rise of 5, they become 55 and 52, and the glide goes on unbroken.
    const float gliding = m_panTransform->position().y - dest;
    if (dest >= before->highest - atEnd)
        m_destPanPosition.y = after->highest;
    else if (dest <= before->lowest + atEnd)
        m_destPanPosition.y = after->lowest;
    else
        m_destPanPosition.y = dest + rise;
    checkDestPanPositionBounary();
    const Vec3 rig = m_panTransform->position();
    m_panTransform->setPosition({rig.x, m_destPanPosition.y + gliding, rig.z});
}

void ColonyPanningCamera::startSnap(Component& host, Vec3 position, std::function<void()> callback)
{
    stopSnap();
    // A callback that runs at once may begin the next snap, whose handle must stay.
    if (const RoutineHandle snap = host.startRoutine(coSnap(position.y, std::move(callback))); snap.isRunning())
        m_coSnap = snap;
}

Routine ColonyPanningCamera::coSmoothPanPosition()
{
    for (Vec3 velocity{0};; co_await nextFrame()) {
        // While disabled the rig stands still though its target may change, and a snap waits
        // unless the rig is already near.
        if (m_isEnable) {
            m_panTransform->setPosition(MathHelper::smoothDamp(m_panTransform->position(), m_destPanPosition, velocity,
                                                               m_option.panSmoothTime, Time::delta()));
        }
    }
}

Routine ColonyPanningCamera::coSnap(float height, std::function<void()> callback)
{
    m_destPanPosition.y = height;
    checkDestPanPositionBounary();
    // Smoothing slows down near its target, so within 0.1 counts as arrived. The target is read
    // anew at each check: a drag during the snap redirects it, and the callback then waits for the
    // new height.
    co_await until([this] { return std::abs(m_panTransform->position().y - m_destPanPosition.y) < 0.1f; });
    // Cleared before the callback, which may start another snap; startSnap would otherwise stop
    // the very routine that is calling it.
    m_coSnap = {};
    if (callback)
        callback();
}

void ColonyCamera::onCreate()
{
    m_camera = node().find<Camera>();
}

ColonyCamera::Pose ColonyCamera::pose() const
{
    return {node().parent(), node().position(), node().rotation(), m_camera->orthographicSize()};
}

void ColonyCamera::saveDatas()
{
    const Pose now = pose();
    m_oldParent = now.parent;
    m_oldPosition = now.position;
    m_oldRotation = now.rotation;
    m_oldOrthographicSize = now.orthographicSize;
    m_oldLocalPosition = node().localPosition();
}

void ColonyCamera::move(Ref<Node> target, float orthographicSize, float moveTime, Callback callback)
{
    saveDatas();
    const Pose dest{target, target->position(), target->rotation(), orthographicSize};
    startRoutine(coMove(dest, moveTime, std::move(callback)));
}

void ColonyCamera::restore(float moveTime, Callback callback)
{
    // The rig may have glided on meanwhile.
    if (m_oldParent)
        m_oldPosition = m_oldParent->localToWorld(m_oldLocalPosition);
    startRoutine(
        coMove({m_oldParent, m_oldPosition, m_oldRotation, m_oldOrthographicSize}, moveTime, std::move(callback)));
}

Routine ColonyCamera::coMove(Pose dest, float moveTime, Callback callback)
{
    // Read in world space before the parent changes, so the flight starts from where the camera
    // was seen.
    const Pose start = pose();
    node().setParent(dest.parent);
    co_await CoroutineHelper::coUpdateFrameTime(moveTime, [this, start, dest](float t) {
        node().setPosition(lerpClamped(start.position, dest.position, t));
        node().setRotation(slerpClamped(start.rotation, dest.rotation, t));
        m_camera->setOrthographicSize(lerpClamped(start.orthographicSize, dest.orthographicSize, t));
    });
    // Called without a test, unlike a snap's callback, so it must hold a function: an empty
    // std::function throws.
    callback();
}

} // namespace orefall
