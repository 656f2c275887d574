/*
 * Keeps the roster of enabled cameras and turns a camera's settings into matrices, viewport points
 * and rays. `halfExtentAt` is the shared measure: the conversions between world and viewport both
 * scale by it, and so does the orthographic projection. Distances run along the node's +z, and the
 * aspect follows the target texture or else the screen.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

Roster<Camera> cameras;

int maskOf(const Value& layers)
{
    unsigned mask = 0;
    for (const Value& layer : layers.asList()) {
        // Checked before the shift, which is undefined for a negative count or for 32 and more.
        if (layer.asInt() < 0 || layer.asInt() > 31)
            layer.fail("expected a layer from 0 to 31");
        mask |= 1u << layer.asInt();
    }
    return static_cast<int>(mask);
}

} // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::main()
{
    const auto found = std::ranges::find_if(all(), [](Camera* camera) { return camera->node().tag() == "MainCamera"; });
    return found == all().end() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::all()
{
    return cameras.members();
}

void Camera::describe(Fields& fields)
{
    fields("orthographic", m_isOrthographic)("fieldOfView", m_fieldOfView)("orthographicSize", m_orthographicSize);
    fields("near", m_near)("far", m_far)("depth", m_depth)("clear", m_clear)("background", m_background);
    if (const Value* layers = fields.take("layers"))
        m_cullingMask = maskOf(*layers);
    // Applied after `layers`, so it takes away from that list, or from the present mask when there
    // is none: layers 0, 1, 2 with 1 hidden give 7 & ~2 = 5.
    if (const Value* layers = fields.take("hiddenLayers"))
        m_cullingMask &= ~maskOf(*layers);
}

void Camera::onEnable()
{
    cameras.add(*this);
}

void Camera::onDisable()
{
    cameras.remove(*this);
}

void Camera::setPlanes(float nearPlane, float farPlane)
{
    m_near = nearPlane;
    m_far = farPlane;
}

void Camera::addOverlay(Ref<Camera> overlay, bool isFirst)
{
    // Taking it out first keeps an overlay from being listed twice, so adding it again moves it to
    // the chosen end.
    removeOverlay(overlay);
    m_overlays.insert(isFirst ? m_overlays.begin() : m_overlays.end(), overlay);
}

void Camera::removeOverlay(Ref<Camera> overlay)
{
    // Also drops references that have become empty.
    std::erase_if(m_overlays, [&](const Ref<Camera>& listed) { return !listed || listed == overlay; });
}

Vec2 Camera::pixelSize() const
{
    return m_target ? m_target->size() : Screen::size();
}

Mat4 Camera::viewMatrix() const
{
    // The inverse of the node's pose: moves by the negated position first, then turns back.
    return glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
}

Mat4 Camera::projectionMatrix() const
{
    if (!m_isOrthographic)
        return glm::perspective(glm::radians(m_fieldOfView), aspect(), m_near, m_far);
    const Vec2 half = halfExtentAt(0);
    return glm::ortho(-half.x, half.x, -half.y, half.y, m_near, m_far);
}

Vec2 Camera::halfExtentAt(float distance) const
{
    // In perspective the extent grows with distance: 60 degrees at distance 10 give a half height
    // of 10 * tan(30°), about 5.77.
    return Vec2(aspect(), 1)
         * (m_isOrthographic ? m_orthographicSize : distance * std::tan(glm::radians(m_fieldOfView / 2)));
}

Vec3 Camera::worldToViewport(Vec3 point) const
{
    const Vec3 seen = glm::conjugate(node().rotation()) * (point - node().position());
    const Vec2 half = halfExtentAt(seen.z);
    // In perspective a point level with the camera has no extent to divide by.
    if (half.y == 0)
        return {0, 0, seen.z};
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const
{
    return node().position() + node().rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * halfExtentAt(point.z), point.z);
}

Ray Camera::viewportPointToRay(Vec2 point) const
{
    // Orthographic rays are all parallel to the view; perspective ones lean by the extent at
    // distance 1.
    const Vec2 slope = m_isOrthographic ? Vec2(0) : (point * 2.0f - 1.0f) * halfExtentAt(1);
    return {viewportToWorld({point, m_near}), node().rotation() * normalized(Vec3(slope, 1))};
}

} // namespace engine
