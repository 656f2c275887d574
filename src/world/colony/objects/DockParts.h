#pragma once

#include "data/enums/Colony.h"
#include "framework/numbers/Ranges.h"
#include "world/colony/ColonyObject.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace orefall {

class TransportShip;

/// The head of the track, below the station.
class UpperDock : public PoolObject {};

/// The foot of the track, below the last dock.
class BottomDock : public PoolObject {};

/// A dock's store, which opens while the shaft loads from it.
class DockMineralBox : public ColonyObject {
public:
    /// The states of its animator, by name.
    NESTED_ENUM(eMotion, None, Idle, Open, Loading, Close);

    void describe(Fields& fields) override;
    void initialize(int transportHubId);

private:
    void beginLoadMineralFromDockToShaftCallback(const Args& data);
    void endLoadMineralFromDockToShaftCallback(const Args& data);
    void playMotion(eMotion motion);
    void crossFadeMotion(eMotion motion);

    Ref<Animator> m_animator;
    int m_transportHubId = 0;
};

/// The little builder on an unfinished dock.
class DockRepairRobot : public PoolObject {
public:
    NESTED_ENUM(eMotion, None, Idle, Move, Repair);

    void describe(Fields& fields) override;
    /// Standing at `position`, idle.
    void initialize(Vec3 position);

    void setMotion(eMotion motion);
    /// Faces along the dock.
    void initModelDir();
    /// Takes no time when it already stands level with `dest`.
    Routine move(Vec3 dest);
    void startRepair();
    /// Walks home, and rests there facing along the dock.
    Routine returnToStart(Vec3 position);

protected:
    void onCreate() override { m_transform = &node(); }

private:
    Ref<Node> m_model;
    Ref<Animator> m_animator;
    float m_moveSpeed = 1;
    Ref<Node> m_transform;
};

/// Sends a dock's robot from spot to spot until the building is over.
class DockRepairRobotSystem : public ColonyObject {
public:
    void describe(Fields& fields) override;
    void initialize(int transportHubId, bool isStartRepair);
    void startRepair();

protected:
    void onDispose() override;

private:
    void loadRepairRobot(bool isStartRepair);
    void returnRepairRobotCallback(const Args& data);
    Vec3 findRepairPosition() const;
    Routine coRepair();

    Ref<Node> m_notBuildRobotPosition;
    std::vector<Ref<Node>> m_repairPositions;
    fMinMax m_repairTimeRange{1, 2};
    Ref<DockRepairRobot> m_repairRobot;
    int m_transportHubId = 0;
};

/// The wrapping of a dock that is not built.
class DockCover : public Component {
public:
    NESTED_ENUM(eMotion, None, Idle, Show);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onEndAnimationEvent", &DockCover::onEndAnimationEvent); }

    /// Opens it, and so shows the dock.
    void show();
    void onEndAnimationEvent() { node().setActive(false); }

private:
    Ref<Animator> m_animator;
};

/// A crane whose animation takes the load off a transport ship.
class DockRobotArms : public Component {
public:
    NESTED_ENUM(eMotion, Idle, Working);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void setMotion(eMotion motion);
    void setTransportShipToPickUp(Ref<TransportShip> ship);
    void setShowMineralPieceModel(eMineralStatus status);
    void onPickupMineralAnimationEvent();
    /// For the idle state's `enter`, so that the work is played once.
    void onEnterIdle() { setMotion(eMotion::Idle); }

private:
    Ref<Animator> m_animator;
    Ref<Node> m_mineralParent;
    Ref<TransportShip> m_TransportShipToPickUp;
};

/// A burst of particles that removes itself when all at or below its node have played.
class PassingEffect : public Component {
protected:
    void onFirstFrame() override;
};

/// The sparkle of a dock that has just been built. It removes itself when its particles have played.
class DockBuildCompleteEffect : public Component {
public:
    void initialize() { startRoutine(coDestroy()); }

private:
    Routine coDestroy();
};

/// Flies the troop ship off; the end of that flight loads the planet's scene.
class DockOccupationShipAnimator : public Component {
public:
    NESTED_ENUM(eMotion, Idle, Move);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void initialize(int transportHubId) { m_transportHubId = transportHubId; }

    int transportHubId() const { return m_transportHubId; }
    void move(eNormalPlanetMode mode);
    void onEndMoveAnimationEvent();

private:
    Ref<Animator> m_animator;
    int m_transportHubId = 0;
    eNormalPlanetMode m_normalPlanetMode = eNormalPlanetMode::Occupation;
};

/// The troop ship that waits on a dock until its hub's occupation begins.
class DockOccupationShip : public ObjectMsgComponent {
public:
    void describe(Fields& fields) override;
    void initialize(int transportHubId);

private:
    void moveDockOccupationShipCallback(const Args& data);

    Ref<DockOccupationShipAnimator> m_animator;
};

} // namespace orefall
