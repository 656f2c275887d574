/*
 * Measures the main camera's view at the distance of a node and hangs anchors on its top corners.
 * The base frame works out the centre and half height from an eye pose, moves its optional markers
 * and then calls the virtual placeAnchors, where each subclass sets its own anchors. The colony's
 * layout also fits the field of view to the screen, and keeps the eye of its first layout so that
 * later fits do not depend on where the camera has gone.
 */
#include "world/colony/scene/ColonyObjectLayout.h"

#include "data/settings/GameSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

REGISTER_COMPONENT(ColonyObjectLayout);
REGISTER_COMPONENT(ColonyStationPositionChecker);

namespace {

void moveIfPresent(Ref<Node> marker, Vec3 position)
{
    if (marker)
        marker->setPosition(position);
}

} // namespace

void ColonyViewFrame::Position::placeAt(Vec3 corner) const
{
    moveIfPresent(transform, corner + offset);
}

void ColonyViewFrame::describe(Fields& fields)
{
    fields("m_isUpdate", m_isUpdate)("m_left", m_left)("m_right", m_right)("m_top", m_top)("m_bottom", m_bottom);
    fields("m_center", m_center);
}

void ColonyViewFrame::onUpdate()
{
    // Measures from where the camera is now, so with the flag set the anchors follow a moving
    // camera.
    if (m_isUpdate)
        calcLayout();
}

void ColonyViewFrame::calcLayout()
{
    calcLayout(Eye::of(Camera::main()->node()));
}

void ColonyViewFrame::calcLayout(const Eye& eye)
{
    const Ref<Camera> camera = Camera::main();
    const float distance = calcDistanceCameraToLayout(eye);
    const Vec3 forward = eye.rotation * axis::forward;
    const Vec3 center = eye.position + distance * forward;
    // Half the view's height at that distance: 10 units away with a field of view of 60 degrees,
    // it is 10 * tan(30°), about 5.77.
    m_halfFovHeight = distance * std::tan(glm::radians(camera->fieldOfView()) / 2);
    m_centerPositionY = center.y;

    // The aspect turns half the height into half the width: 5.77 at an aspect of 0.5 gives about
    // 2.89.
    const Vec3 toRight = m_halfFovHeight * camera->aspect() * (eye.rotation * axis::right);
    const Vec3 toTop = m_halfFovHeight * (eye.rotation * axis::up);
    moveIfPresent(m_left, center - toRight);
    moveIfPresent(m_right, center + toRight);
    moveIfPresent(m_top, center + toTop);
    moveIfPresent(m_bottom, center - toTop);
    moveIfPresent(m_center, center);

    const float top = center.y + toTop.y;
    // Anchors take the node's own z, not that of the view's corners, so a tilted camera does not
    // shift them in depth.
    const float depth = node().position().z;
    placeAnchors({center.x - toRight.x, top, depth}, {center.x + toRight.x, top, depth});
}

float ColonyViewFrame::calcDistanceCameraToLayout() const
{
    return calcDistanceCameraToLayout(Eye::of(Camera::main()->node()));
}

float ColonyViewFrame::calcDistanceCameraToLayout(const Eye& eye) const
{
    // The part of the way that lies along the view, not the straight distance: a node 10 ahead and
    // 3 aside gives 10, and one behind the camera a negative value.
    return glm::dot(node().position() - eye.position, eye.rotation * axis::forward);
}

const ColonyObjectLayout& ColonyObjectLayout::current()
{
    // The colony manager and its layout must both exist, as they are dereferenced here.
    return *ColonyManager::instance()->colonyObjectLayout();
}

void ColonyObjectLayout::StationPosition::DockPosition::describe(Fields& fields)
{
    UpperDockPosition::describe(fields);
    fields("unloadMineral", unloadMineral);
}

void ColonyObjectLayout::StationPosition::describe(Fields& fields)
{
    Position::describe(fields);
    fields("loadMineral", loadMineral)("dockIntervalY", dockIntervalY);
    fields("upperDock", upperDock)("dock", dock)("warpZone", warpZone);
}

void ColonyObjectLayout::CannonPosition::describe(Fields& fields)
{
    Position::describe(fields);
    fields("unloadMineral", unloadMineral);
}

void ColonyObjectLayout::describe(Fields& fields)
{
    ColonyViewFrame::describe(fields);
    fields("m_station", m_station)("m_cannon", m_cannon)("m_corePlanet", m_corePlanet);
}

void ColonyObjectLayout::initialize()
{
    m_layoutEye = Eye::of(Camera::main()->node());
    // Has to come before calcLayout, which reads the field of view set here.
    adjustFovToFitScreenResolution();
    calcLayout(*m_layoutEye);
}

void ColonyObjectLayout::fitToScreen()
{
    if (!m_layoutEye)
        return;
    adjustFovToFitScreenResolution();
    calcLayout(*m_layoutEye);
}

void ColonyObjectLayout::adjustFovToFitScreenResolution()
{
    const auto& base = GameSettings::instance()->colony.adjustFovToFitScreenResolution;
    // Scaled from the base value, not the current one, so repeated fits do not add up. With a base
    // of 60 degrees and a base ratio of 2, a screen of 1000 by 2200 has the ratio 2.2 and gets 66
    // degrees.
    Camera::main()->setFieldOfView(base.baseFov * (Screen::size().y / Screen::size().x) / base.getBaseRatio());
}

void ColonyObjectLayout::placeAnchors(Vec3 topLeft, Vec3 topRight)
{
    m_station.placeAt(topLeft);
    if (const Ref<Node> warpZone = m_station.warpZone.transform; warpZone && m_station.transform) {
        // Read after the station has been placed, so a warp zone that hangs under it keeps the
        // height it was given by that move. The right edge sets x alone.
        const Vec3 position = warpZone->position();
        warpZone->setPosition({topRight.x + m_station.warpZone.offsetX, position.y, position.z});
    }
    m_cannon.placeAt(topRight);
    m_corePlanet.placeAt(topRight);
}

void ColonyStationPositionChecker::describe(Fields& fields)
{
    ColonyViewFrame::describe(fields);
    fields("m_station", m_station)("m_warpZone", m_warpZone)("m_corePlanet", m_corePlanet);
}

void ColonyStationPositionChecker::placeAnchors(Vec3 topLeft, Vec3 topRight)
{
    m_station.placeAt(topLeft);
    // Here the warp zone takes its whole offset from the corner, height and depth included, while
    // the colony's layout sets just its x.
    m_warpZone.placeAt(topRight);
    m_corePlanet.placeAt(topRight);
}

} // namespace orefall
