#pragma once

#include "engine/scene/Node.h"
#include "framework/numbers/Ranges.h"

namespace engine {
class Camera;
}

namespace orefall {

/// Four planes that keep the camera over the field. Each marker's forward direction is its plane's normal.
class NormalPlanetCameraCollider : public Component {
public:
    struct Plane {
        Vec3 p0{0};
        Vec3 n{0};
        Vec3 invP0{0}; ///< `p0` in the collider's own space.
    };

    void describe(Fields& fields) override;

    /// Puts a world point that lies beyond a plane back on it.
    void checkCollision(Vec3& point) const;
    static Vec3 getIntersection(Vec3 lineOrigin, const Plane& plane);

protected:
    void onFirstFrame() override { initPlanes(); }

private:
    void initPlanes();
    Plane makePlane(Ref<Node> marker) const;

    Ref<Node> m_rightCollider, m_leftCollider, m_upCollider, m_downCollider;
    Plane m_rightPlane, m_leftPlane, m_upPlane, m_downPlane;
};

/// The player's hold on the planet's camera: one finger pans, two zoom, and the camera glides after them.
class PanningZoomingCamera {
public:
    struct Option {
        Vec2 panSpeed{40, 80}; ///< World units for a drag across the whole screen.
        float panSmoothTime = 0.15f;
        float zoomSpeed = 30; ///< Degrees for each pixel of a pinch, or notch of the wheel.

        void describe(Fields& fields);
    };

    void describe(Fields& fields);

    /// Starts the gliding on `host`, which must own this object.
    void initialize(Component& host);
    /// Makes the present view the one to glide to.
    void setCamera();
    void update();
    /// For a device whose mouse does not stand for fingers, in place of `update`.
    void updateMouse();
    /// Not held to the limits of a pinch.
    void zoomOutCamera(float fov) { m_destCameraFov = fov; }

    /// While false, it neither listens nor glides. Whoever wrote it last decides.
    bool isEnable() const { return m_isEnable; }
    void setEnable(bool isEnable) { m_isEnable = isEnable; }

private:
    void updateTouch();
    void setPanCamera(Vec2 panPosition);
    void setZoomCamera(float offset);
    Vec3 getCameraForward() const { return normalized(m_panTransform->forward() * Vec3(1, 0, 1)); }
    Vec3 getCameraRight() const { return normalized(m_panTransform->right() * Vec3(1, 0, 1)); }
    Routine coSmooth();

    bool m_isEnable = true;
    Option m_touchOption;
    fMinMax m_fovRange{10, 50};
    Ref<NormalPlanetCameraCollider> m_cameraCollider;
    Ref<Node> m_panTransform;
    Vec2 m_lastPanPosition{0};
    /// None until a finger has come down while it listened.
    std::optional<int> m_panFingerId;
    Vec3 m_destPanPosition{0};
    float m_destCameraFov = 0;
    Ref<Camera> m_camera;
};

} // namespace orefall
