#pragma once

#include "data/enums/Colony.h"
#include "data/enums/SceneState.h"
#include "engine/scene/Node.h"

namespace engine {
class Camera;
}

namespace orefall {

/// The planet's camera rig. Scripted moves carry its root, the follow and the player its offset node, and shakes the
/// camera itself. Every callback may be empty.
class NormalPlanetCamera : public Component {
public:
    using Callback = std::function<void()>;

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    Ref<Camera> mainCamera() const { return m_mainCamera; }
    Ref<Node> mainOffset() const { return m_mainOffset; }

    /// Reads where the bosses and the storage facility stand.
    void setTargetPoints();
    // These two call back at once, without a move, unless `isAlienSpawn`.
    /// To the boss of that group of aliens.
    void playRotationCameraAnimation(float rotateTime, int index, bool isAlienSpawn, Callback doneCallback = {});
    void playMoveCameraToLandingPoint(float rotateTime, bool isAlienSpawn, Callback doneCallback = {});
    /// To the storage facility.
    void playLookAtCameraAnimation(float lookAtTime, Callback doneCallback);
    /// Zooms in on the way. It replaces a follow move or a zoom out that is still running.
    void playMoveTargetCameraAnimation(float lookAtTime, Vec3 targetPoint, Callback doneCallback);
    void zoomOutCamera(float lookAtTime);
    static void playShakeCamera(float shakeTime, Callback doneCallback = {});
    /// Begins the battle.
    void onEndInvasionLookWarpZoneAnimationEvent(eNormalPlanetMode mode);

private:
    void moveRig(float time, Vec3 target, Callback doneCallback);
    void startFollowStep(Routine step);

    Ref<Camera> m_mainCamera;
    Ref<Node> m_mainOffset;
    std::vector<Ref<Node>> m_targetPoints;
    Vec3 m_storagePoint{0};
    RoutineHandle m_followStep;
};

/// Directs the rig: where each mode starts, the moves before a battle, and the automatic follow.
class NormalPlanetCameraController : public Component {
public:
    /// Where the rig hangs in each mode.
    struct NormalPlanetMode {
        Ref<Node> mining;
        Ref<Node> occupation; ///< Wormhole battles too.
        Ref<Node> defense;

        void describe(Fields& fields) { fields("mining", mining)("occupation", occupation)("defense", defense); }
    };

    void describe(Fields& fields) override;

    void initialize(eNormalPlanetMode normalPlanetMode);
    Ref<NormalPlanetCamera> normalPlanetCamera() const { return m_normalPlanetCamera; }

    void setAlienRushCameraLocation(float rotateTime);
    void setBattleShipLandingCameraLocation(float rotateTime);
    /// Moves to the storage facility, then begins the battle.
    void playCamLookAt(float lookAtTime, eNormalPlanetMode mode);
    static void playCameraShake(float shakeTime) { NormalPlanetCamera::playShakeCamera(shakeTime + 1); }

    /// Takes the camera from the player, and aims it at a mercenary anew every `lookAtTime` seconds.
    void startAutoFollowCamera(float lookAtTime);
    /// The move under way still runs to its end, and then the camera zooms out.
    void endAutoFollowCamera();

private:
    void setNormalPlanetMode(eNormalPlanetMode normalPlanetMode);
    void findFollowMercenaryPosition(float lookAtTime);
    void followCamMercenary(float lookAtTime, Vec3 targetPoint);

    NormalPlanetMode m_normalPlanetMode;
    Ref<NormalPlanetCamera> m_normalPlanetCamera;
};

} // namespace orefall
