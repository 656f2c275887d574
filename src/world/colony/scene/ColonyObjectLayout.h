#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace orefall {

/// The main camera's view where it passes through its node, and optional markers that show it.
class ColonyViewFrame : public Component {
public:
    void describe(Fields& fields) override;

    float halfFovHeight() const { return m_halfFovHeight; }
    float centerPositionY() const { return m_centerPositionY; }
    /// Measures the view, and moves the markers and anchors.
    void calcLayout();
    /// How far ahead of the main camera this node lies, along its view.
    float calcDistanceCameraToLayout() const;

protected:
    /// Where the main camera looks from.
    struct Eye {
        Vec3 position{0};
        Quat rotation = noRotation;

        static Eye of(const Node& camera) { return {camera.position(), camera.rotation()}; }
    };

    /// As the main camera's lens would see it from `eye`.
    void calcLayout(const Eye& eye);
    float calcDistanceCameraToLayout(const Eye& eye) const;
    /// An anchor that keeps its offset from a top corner of the view.
    struct Position {
        Ref<Node> transform;
        Vec3 offset{0};

        void describe(Fields& fields) { fields("transform", transform)("offset", offset); }
        void placeAt(Vec3 corner) const;
    };

    void onUpdate() override;
    virtual void placeAnchors(Vec3 topLeft, Vec3 topRight) = 0;

private:
    bool m_isUpdate = false; ///< Every frame, for whoever composes the scene.
    Ref<Node> m_left, m_right, m_top, m_bottom, m_center;
    float m_halfFovHeight = 0;
    float m_centerPositionY = 0;
};

/// Fits the colony's column to the screen, and knows where each carrier stops.
class ColonyObjectLayout : public ColonyViewFrame {
public:
    /// That of the colony on screen.
    static const ColonyObjectLayout& current();

    void describe(Fields& fields) override;
    /// Fits the camera's lens to the screen and lays the column out before the camera where it stands.
    void initialize();
    /// Fits the lens to a screen of a new size and lays the column out anew before the camera as it stood at
    /// `initialize`, wherever the panning or an event has taken it since. Nothing before `initialize`.
    void fitToScreen();

    Ref<Node> getStationTransform() const { return m_station.transform; }
    Ref<Node> getUpperDockTransform() const { return m_station.upperDock.transform; }
    Ref<Node> getDockTransform() const { return m_station.dock.transform; }
    Ref<Node> getWarpZoneTransform() const { return m_station.warpZone.transform; }
    Ref<Node> getCannonTransform() const { return m_cannon.transform; }
    Ref<Node> getCorePlanetTransform() const { return m_corePlanet.transform; }
    /// From the dock anchor or the warp-zone anchor to the level of that hub.
    float getOffsetY(int index) const { return m_station.dockIntervalY * static_cast<float>(index); }

    Vec3 getStationLoadMineralPosition() const { return m_station.loadMineral->position(); }
    Vec3 getCannonUnloadMineralPosition() const { return m_cannon.unloadMineral->position(); }
    Vec3 getUpperDockShaftPosition() const { return m_station.upperDock.shaft->position(); }
    Vec3 getDockShaftPosition(int index) const { return onLevel(m_station.dock.shaft, index); }
    Vec3 getDockUnloadMineralPosition(int index) const { return onLevel(m_station.dock.unloadMineral, index); }
    Vec3 getWarpZonePosition(int index) const { return onLevel(m_station.warpZone.transform, index); }

private:
    struct StationPosition : Position {
        struct UpperDockPosition {
            Ref<Node> transform, shaft;

            void describe(Fields& fields) { fields("transform", transform)("shaft", shaft); }
        };

        struct DockPosition : UpperDockPosition {
            Ref<Node> unloadMineral;

            void describe(Fields& fields);
        };

        struct WarpZonePosition {
            Ref<Node> transform;
            float offsetX = 0; ///< From the right edge.

            void describe(Fields& fields) { fields("transform", transform)("offsetX", offsetX); }
        };

        Ref<Node> loadMineral;
        float dockIntervalY = 0;
        UpperDockPosition upperDock;
        DockPosition dock;
        WarpZonePosition warpZone;

        void describe(Fields& fields);
    };

    struct CannonPosition : Position {
        Ref<Node> unloadMineral;

        void describe(Fields& fields);
    };

    struct CorePlanetPosition : Position {};

    static void adjustFovToFitScreenResolution();
    void placeAnchors(Vec3 topLeft, Vec3 topRight) override;
    Vec3 onLevel(Ref<Node> marker, int index) const { return marker->position() + axis::up * getOffsetY(index); }

    StationPosition m_station;
    CannonPosition m_cannon;
    CorePlanetPosition m_corePlanet;
    std::optional<Eye> m_layoutEye; ///< Once laid out.
};

/// Tries offsets for the station, the warp zones and the core planet while a scene is composed.
class ColonyStationPositionChecker : public ColonyViewFrame {
public:
    void describe(Fields& fields) override;

private:
    void placeAnchors(Vec3 topLeft, Vec3 topRight) override;

    Position m_station, m_warpZone, m_corePlanet;
};

} // namespace orefall
