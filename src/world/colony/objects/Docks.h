#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Resource.h"
#include "framework/ui/TextSelector.h"
#include "world/colony/ColonyObject.h"

namespace orefall {

class BottomDock;
class DockBuildCompleteEffect;
class DockCover;
class DockMineralBox;
class DockOccupationShip;
class DockRepairRobotSystem;

/// A hub's deck on the column, where its ships unload and the shaft collects.
class Dock : public ColonyObject {
public:
    struct Data {
        Ref<Node> parent;
        float offsetY = 0;
        int transportHubId = 0;
        int dockNumber = 0;
        Ref<Node> uiSyncObject; ///< The panel that follows the dock.
        eTransportHubStatus transportHubStatus = eTransportHubStatus::None;
        bool isShowEffect = false;
    };

    void describe(Fields& fields) override;
    virtual void initialize(const Data& data);

    int transportHubId() const { return m_transportHubId; }
    Vec3 fovBottomBoundary() const { return m_fovBottomBoundary->position(); }
    bool hasBottomDock() const;
    /// Nothing when it has one.
    void loadBottomDock();
    /// Sets an unfinished dock's robot to work.
    void startRepair();
    /// Sends it home.
    void stopRepair() const { sendObjectMessage(eObjectMessage::ReturnRepairRobot, m_transportHubId); }

protected:
    void onDispose() override;
    void loadRepairRobotSystem(bool isStartRepair);
    void disposeRepairRobotSystem();
    /// A copy of that template at the origin of `parent`, which goes with this life of the dock.
    Ref<Node> addPart(eResource resourceId, Ref<Node> parent);

    Ref<Node> m_model;

private:
    void setDockNumber(int dockNumber, int transportHubId);

    TextSelector m_dockNumber, m_areaNumber;
    Ref<Node> m_fovBottomBoundary;
    Ref<Node> m_uiSyncObject;
    Ref<Node> m_lastDockObjectParent;
    int m_transportHubId = 0;
    Ref<DockRepairRobotSystem> m_repairRobotSystem;
    Ref<BottomDock> m_bottomDock;
    std::vector<Ref<Node>> m_parts;
};

/// Bare girders under a cover, which opens when the building begins.
class NotBuildDock : public Dock {
public:
    void initialize(const Data& data) override;

protected:
    void onDispose() override;

private:
    void loadDockCover(eTransportHubStatus status);
    void loadDockBarrierObject(eTransportHubStatus status);

    Ref<DockCover> m_cover;
    Ref<Node> m_barrierObject;
};

/// A site whose robot is at work from the start.
class BuildingDock : public Dock {
public:
    void initialize(const Data& data) override;
};

/// A finished deck: it holds a mineral box while its hub supplies, and an occupation ship while that is to be won.
class CompletedDock : public Dock {
public:
    void describe(Fields& fields) override;
    void initialize(const Data& data) override;

    Ref<Node> occupationSuccessEventCameraPosition() const { return m_occupationSuccessEventCameraPosition; }
    Ref<Node> occupationStartEventCameraPosition() const { return m_occupationStartEventCameraPosition; }
    bool hasOccupationShip() const;
    /// After a repair.
    void loadRestoreDock() { loadDockMineralBox(); }

protected:
    void onDispose() override;

private:
    void setReadyForInvasionCallback(const Args& data);
    void setDefenseSimulationBattleResultCallback(const Args& data);
    // None of these makes a second one.
    void loadDockMineralBox();
    void loadDockOccupationShip();
    void loadInvasionAlarm();
    void loadDockBuildCompleteEffect();
    void disposeDockMineralBox();
    void destroyDockOccupationShip();
    void destroyInvasionAlarm();
    void destroyBuildCompleteEffect();
    void restoreOccupationStartEventCamera();

    Ref<Node> m_occupationSuccessEventCameraPosition;
    Ref<Node> m_occupationStartEventCameraPosition;
    Ref<Node> m_dockMineralBoxPosition;
    Ref<Node> m_stationBigShipPosition;
    Ref<DockMineralBox> m_dockMineralBox;
    Ref<DockOccupationShip> m_dockOccupationShip;
    Ref<Node> m_invasionAlarm;
    Ref<DockBuildCompleteEffect> m_buildCompleteEffect;
};

} // namespace orefall
