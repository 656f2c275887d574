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
    void describe(Fields& fields) override;
    void initialize(int transportHubId);

private:
    Ref<Animator> m_animator;
};

/// The little builder on an unfinished dock.
class DockRepairRobot : public PoolObject {
public:
    NESTED_ENUM(eMotion, None, Idle, Move, Repair);

    void describe(Fields& fields) override;

    /// Faces along the dock.
    void stand(eMotion motion);
    Routine move(Vec3 dest);

private:
    Ref<Node> m_model;
    Ref<Animator> m_animator;
    float m_moveSpeed = 1;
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
    Vec3 findRepairPosition() const;
    Routine coRepair();
    Routine coReturnToStart();

    Ref<Node> m_notBuildRobotPosition;
    std::vector<Ref<Node>> m_repairPositions;
    fMinMax m_repairTimeRange{1, 2};
    Ref<DockRepairRobot> m_repairRobot;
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

/// The troop ship that waits on a dock. Its flight ends in the planet's scene.
class DockOccupationShip : public ObjectMsgComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void initialize(int transportHubId);

    void onEndMoveAnimationEvent();

private:
    void moveDockOccupationShipCallback(const Args& data);

    Ref<Animator> m_animator;
    int m_transportHubId = 0;
    eNormalPlanetMode m_normalPlanetMode = eNormalPlanetMode::Occupation;
};

} // namespace orefall
