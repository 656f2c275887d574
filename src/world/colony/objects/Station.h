#pragma once

#include "world/colony/ColonyObject.h"

namespace engine {
class Animator;
}

namespace orefall {

/// Pours mineral for as long as any cargo ship is loading.
class StationRobotArm : public ObjectMsgComponent {
public:
    NESTED_ENUM(eMotion, None, Idle, DropMineral);

    void describe(Fields& fields) override;
    /// In each scene anew: the arm stays with its pooled station, while the bus is emptied.
    void initialize();

private:
    void beginLoadMineralFromStationToCargoShipCallback(const Args& data);
    void endLoadMineralFromStationToCargoShipCallback(const Args& data);
    void setMotion(eMotion motion);
    void dropMineral() { setMotion(eMotion::DropMineral); }

    Ref<Animator> m_animator;
    Ref<Node> m_dropMineralEffect;
    int m_loadingCargoShipCount = 0;
    eMotion m_motion = eMotion::None;
};

/// The station's look, which sparkles while the shaft unloads.
class StationModel : public ColonyObject {
public:
    void describe(Fields& fields) override;
    void initialize(Ref<Node> uiStationPanel);

    Vec3 fovTopBoundary() const { return m_fovTopBoundary->position(); }

private:
    void beginUnloadMineralFromShaftToStationCallback(const Args& data);
    void endUnloadMineralFromShaftToStationCallback(const Args& data);
    void loadRobotArm();

    Ref<Node> m_fovTopBoundary;
    Ref<Node> m_uiStationPanel;
    Ref<Node> m_loadingParticle;
    Ref<Node> m_robotArmPosition;
    Ref<StationRobotArm> m_robotArm;
};

/// The top of the column, between the shaft and the cargo ships.
class Station : public ModelHolder<StationModel> {
public:
    void initialize(int stationId, Ref<Node> parent, Ref<Node> uiStationPanel);

    Vec3 fovTopBoundary() const { return model()->fovTopBoundary(); }

private:
    void changeStationCallback(const Args& data);
    void loadModel(int stationId);

    int m_stationId = 0;
    Ref<Node> m_uiStationPanel;
};

} // namespace orefall
