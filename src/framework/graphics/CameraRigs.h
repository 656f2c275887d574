#pragma once

#include "engine/scene/Node.h"
#include "framework/numbers/Ranges.h"

namespace engine {
class Camera;
struct Touch;
} // namespace engine

namespace CorvaneHelper {

/// Makes the canvas on its node match the screen's height when that is wider than 16:10, and otherwise its width.
class AutoReferenceResolutionMatch : public Component {
public:
    void setMatch() const;

protected:
    void onCreate() override { setMatch(); }
};

/// Orbits a camera with one finger and zooms it with two. The mouse and its wheel arrive as fingers; the wheel's pair
/// of fingers zooms with the mouse's settings.
class Arcball : public Component {
public:
    /// Which node turns. With `Parent`, this node is the camera, some way behind its parent.
    NESTED_ENUM(eRotation, Self, Parent);

    struct Option {
        float rotationSensitivity = 4;
        float rotationDampening = 10;
        float zoomSensitvity = 2;
        float zoomDampening = 6;

        void describe(Fields& fields);
    };

    struct Freeze {
        bool isVertical = false;
        bool isHorizonal = false;

        void describe(Fields& fields) { fields("isVertical", isVertical)("isHorizonal", isHorizonal); }
    };

    void describe(Fields& fields) override;

    void initialize();
    /// Faces away from the target at once.
    void setRotation(Vec3 target);
    /// The same, smoothly.
    void toRotation(Vec3 target);
    void setEuler(Quat rotation);

    bool isPause = false;

protected:
    void onUpdate() override;
    void onLateUpdate() override;

private:
    Node& driven() const;
    /// The settings in use.
    const Option& option() const { return m_isMouseOption ? m_mouseOption : m_touchOption; }
    void drag(const Touch& touch);
    void pinch(const Touch& first, const Touch& second);
    void zoom(float amount);
    void turnByDrag();

    eRotation m_rotationType = eRotation::Parent;
    Option m_mouseOption;
    Option m_touchOption;
    float m_defaultCameraDistance = 2;
    fMinMax m_zoomBound{1.5f, 3};
    fMinMax m_eulerBound{-70, 70};
    bool m_isEnableZoom = false;
    Freeze m_freeze;

    Vec2 m_euler{0}; ///< The turn about the vertical axis, and the tilt.
    float m_cameraDistance = 0;
    Vec2 m_lastMousePosition{0};
    Vec2 m_mousePosition{0};
    bool m_isDragging = false;
    int m_touchFingerId = -1;
    bool m_isMouseOption = false; ///< Whether the latest input came from the mouse wheel.
    float m_prevTouchDistance = 0;
};

/// Turns a camera rig so that a target stays within a share of the field of view.
class PutInOnCamera : public Component {
public:
    NESTED_ENUM(eType, Width = 1, Height = 2, All = 3);

    void describe(Fields& fields) override;

    void setOnCamera(Ref<Camera> camera);
    void setTarget(Ref<Node> target) { m_target = target; }
    void setRotationObject(Ref<Node> rotationObject) { m_rotationObject = rotationObject; }

protected:
    void onFirstFrame() override;
    void onUpdate() override;

private:
    /// This frame's turn from `forward` towards `direction`, both seen in one plane; anticlockwise is negative.
    float correction(Vec2 forward, Vec2 direction, float bound) const;

    Ref<Camera> m_onCamera;
    Ref<Node> m_target;
    Ref<Node> m_rotationObject;
    eType m_type = eType::Width;
    float m_fovScrollBound = 0.6f;
    float m_moveAccel = 10;
    float m_boundVerticalFov = 0;
    float m_boundHorizontalFov = 0;
};

/// Follows a target smoothly, at the offset that the two had at first.
class TrackingTarget : public Component {
public:
    void describe(Fields& fields) override;

    /// Goes back to its first position, and takes the offset from there.
    void setTarget(Ref<Node> target);
    void setTargetOffset();
    void stop() { m_isStop = true; }
    /// Jumps to the target, with its first rotation.
    void resume(bool isSetTargetOffset);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    Ref<Node> m_target;
    float m_trackingSpeed = 1;
    Vec3 m_targetOffset{0};
    Quat m_oriRotation = noRotation;
    Vec3 m_oriPosition{0};
    bool m_isStop = false;
};

} // namespace CorvaneHelper
