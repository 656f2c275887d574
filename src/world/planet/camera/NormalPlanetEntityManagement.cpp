/*
 * Flies the main camera to a viewpoint and back, with the player's control switched off from the
 * start of the first flight to the end of the second. `start` saves the camera's pose and `end`
 * flies back to it, so `end` needs a `start` before it. One flag covers both flights, and the last
 * step of each comes as a callback: the window at the viewpoint, the player's control at home.
 */
#include "world/planet/camera/NormalPlanetEntityManagement.h"

#include "data/enums/UIMessage.h"
#include "engine/render/Camera.h"
#include "framework/routines/CoroutineHelper.h"
#include "ui/common/GameUIHelper.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

void NormalPlanetEntityManagement::describe(Fields& fields)
{
    fields("m_entityManagementCameraPosition", m_entityManagementCameraPosition)("m_moveTime", m_moveTime);
}

void NormalPlanetEntityManagement::initialize(eNormalPlanetMode normalPlanetMode, int transportHubId)
{
    m_normalPlanetMode = normalPlanetMode;
    m_transportHubId = transportHubId;
}

void NormalPlanetEntityManagement::start()
{
    if (m_isMovingCamera)
        return;

    // Comes before the pose is saved and the flight begins, since the control's gliding would
    // otherwise go on moving the camera.
    setEnablePanningZoomingCamera(false);
    saveCameraTransform();
    gameUI().sendMessage(eUIMessage::HideNormalPlanetBaseUI);
    const Node& viewpoint = *m_entityManagementCameraPosition;
    // The scene runs the routine because this class is no component. The callback holds `this`, so
    // the object must last as long as the flight.
    NormalPlanetScene::instance()->startRoutine(
        coMoveCamera(viewpoint.position(), viewpoint.rotation(), [this] { openEntityManagementWindow(); }));
}

void NormalPlanetEntityManagement::end()
{
    if (m_isMovingCamera)
        return;

    gameUI().sendMessage(eUIMessage::ShowNormalPlanetBaseUI, m_normalPlanetMode);
    NormalPlanetScene::instance()->startRoutine(
        coMoveCamera(m_oldCameraPosition, m_oldCameraRotation, [] { setEnablePanningZoomingCamera(true); }));
}

void NormalPlanetEntityManagement::setEnablePanningZoomingCamera(bool isEnable)
{
    NormalPlanetScene::instance()->panningZoomingCamera().setEnable(isEnable);
}

void NormalPlanetEntityManagement::saveCameraTransform()
{
    const Node& camera = Camera::main()->node();
    m_oldCameraPosition = camera.position();
    m_oldCameraRotation = camera.rotation();
}

void NormalPlanetEntityManagement::openEntityManagementWindow() const
{
    const auto data = GameUIHelper::makeWindowData<UINormalPlanetEntityManagementWindowData>(
        eResource::UINormalPlanetEntityManagementWindow, GameUIHelper::eInactiveCurrent::None, 1);
    data->transportHubId = m_transportHubId;
    gameUI().openGameWindow(data);
}

Routine NormalPlanetEntityManagement::coMoveCamera(Vec3 destPosition, Quat destRotation, std::function<void()> callback)
{
    m_isMovingCamera = true;
    const Ref<Node> camera = &Camera::main()->node();
    const Vec3 startPosition = camera->position();
    const Quat startRotation = camera->rotation();
    co_await CoroutineHelper::coChangeValue(0, 1, ChangeType::timeType(m_moveTime), [=](float t, bool) {
        camera->setPosition(glm::mix(startPosition, destPosition, t));
        camera->setRotation(slerpClamped(startRotation, destRotation, t));
    });
    // Cleared before the callback, so that whatever the callback opens can already ask for the way
    // back.
    m_isMovingCamera = false;
    callback();
}

} // namespace orefall
