#pragma once

#include "data/enums/Colony.h"
#include "data/enums/SceneState.h"
#include "engine/scene/Node.h"

namespace orefall {

/// The overview of a planet's facilities: it flies the camera to a fixed viewpoint, opens a window there, and returns.
class NormalPlanetEntityManagement {
public:
    void describe(Fields& fields);
    void initialize(eNormalPlanetMode normalPlanetMode, int transportHubId);

    // Both are ignored while the camera is on its way.
    void start();
    void end();

private:
    static void setEnablePanningZoomingCamera(bool isEnable);
    void saveCameraTransform();
    void openEntityManagementWindow() const;
    Routine coMoveCamera(Vec3 destPosition, Quat destRotation, std::function<void()> callback);

    Ref<Node> m_entityManagementCameraPosition;
    float m_moveTime = 1;
    Vec3 m_oldCameraPosition{0};
    Quat m_oldCameraRotation = noRotation;
    bool m_isMovingCamera = false;
    eNormalPlanetMode m_normalPlanetMode = eNormalPlanetMode::Mining;
    int m_transportHubId = 0;
};

} // namespace orefall
