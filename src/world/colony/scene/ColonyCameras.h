#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace engine {
class Camera;
}

namespace orefall {

class ColonyObjectLayout;

/// Glides the camera's rig up and down the column, after a finger or to a given height.
class ColonyPanningCamera {
public:
    struct Option {
        float panYSpeed = 20; ///< World units for a drag over the whole screen.
        float panSmoothTime = 0.15f;

        void describe(Fields& fields) { fields("panYSpeed", panYSpeed)("panSmoothTime", panSmoothTime); }
    };

    void describe(Fields& fields);
    /// `host` runs the glide and the snaps, and owns this camera.
    void initialize(Component& host);

    bool isEnable() const { return m_isEnable; }
    void updateTouch();
    /// Keeps the view between the station's top and the lowest dock; where it cannot do both, at the lowest dock.
    void checkDestPanPositionBounary();
    /// Between these the rig's height may go.
    struct Bounds {
        float lowest = 0, highest = 0;
    };
    /// None while the column has no bounds.
    std::optional<Bounds> bounds() const;
    /// The column has been laid out anew and has risen by `rise`: a view at an end of its `before` bounds stays at that
    /// end, and any other keeps what it showed in its middle. At once, and within the new bounds.
    void followColumn(const std::optional<Bounds>& before, float rise);
    /// A snap that is cut short by another never calls back.
    void startSnap(Component& host, Vec3 position, std::function<void()> callback = {});
    void stopSnap() { m_coSnap.stop(); }
    /// Snaps to where the rig is now, risen by so many world units.
    void glideBy(Component& host, float rise) { startSnap(host, m_panTransform->position() + Vec3(0, rise, 0)); }

private:
    static bool isEmptyWindow();
    void setPanCamera(Vec2 screenPosition);
    Vec3 getCameraUp() const;
    Routine coSmoothPanPosition();
    Routine coSnap(float height, std::function<void()> callback);

    bool m_isEnable = true;
    Option m_touchOption;
    Ref<Node> m_panTransform;
    Vec2 m_lastPanPosition{0};
    std::optional<int> m_panFingerId;
    Vec3 m_destPanPosition{0};
    Option m_option; ///< In force: those of touches.
    Ref<Camera> m_camera;
    Ref<ColonyObjectLayout> m_colonyObjectLayout;
    RoutineHandle m_coSnap;
    float m_destPanOffsetY = 0; ///< From the rig up to the middle of the view.
};

/// Flies the main camera to a marker for an event, and back.
class ColonyCamera : public Component {
public:
    using Callback = std::function<void()>;

    /// Remembers where the camera is, for `restore`.
    void saveDatas();
    /// The camera stays a child of `target` until it is restored.
    void move(Ref<Node> target, float orthographicSize, float moveTime, Callback callback);
    void restore(float moveTime, Callback callback);

protected:
    void onCreate() override;

private:
    struct Pose {
        Ref<Node> parent;
        Vec3 position{0};
        Quat rotation = noRotation;
        float orthographicSize = 0;
    };

    Pose pose() const;
    Routine coMove(Pose dest, float moveTime, Callback callback);

    Ref<Camera> m_camera;
    Ref<Node> m_oldParent;
    Vec3 m_oldPosition{0};
    Quat m_oldRotation = noRotation;
    float m_oldOrthographicSize = 0;
    Vec3 m_oldLocalPosition{0};
};

} // namespace orefall
