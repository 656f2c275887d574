#pragma once

#include "data/enums/Unit.h"
#include "engine/scene/Node.h"
#include "framework/Framework.h"

// The markers at which a planet's entities stand; one set serves all planets. An index beyond a list throws.

namespace orefall {

using Markers = std::vector<Ref<Node>>;

/// A marker's place in the world at the moment of asking.
struct MarkerPose {
    Vec3 position{0};
    Quat rotation = noRotation;

    static MarkerPose of(Ref<Node> marker) { return {marker->position(), marker->rotation()}; }
};

/// Where one group of aliens appears.
class NormalPlanetAlienPosition : public Component {
public:
    void describe(Fields& fields) override;

    Ref<Node> bossAlienPosition() const { return m_bossAlienPosition; }
    int normalAlienCount() const { return static_cast<int>(m_normalAlienPositions.size()); }
    Ref<Node> getTransform(eAlien alienType, int normalAlienIndex) const;
    Ref<Node> getBossAlienTransform() const { return m_bossAlienPosition; }
    Ref<Node> getNormalAlienTransform(int normalAlienIndex) const;

private:
    Ref<Node> m_bossAlienPosition;
    Markers m_normalAlienPositions;
};

/// The two ends of the battle ship's approach. It comes down below the second.
class NormalPlanetBattleShipPosition : public Component {
public:
    void describe(Fields& fields) override;

    Vec3 startPosition() const { return m_start->position(); }
    Vec3 endPosition() const { return m_end->position(); }

private:
    Ref<Node> m_start;
    Ref<Node> m_end;
};

/// The places that one turret or drone may take.
class NormalPlanetSlotPosition : public Component {
public:
    void describe(Fields& fields) override { fields("m_positions", m_positions); }
    Ref<Node> getTransform(int index) const { return m_positions.at(index); }

private:
    Markers m_positions;
};

/// The places of one drone.
class NormalPlanetDronePositions : public NormalPlanetSlotPosition {};

/// The places of one turret slot.
class NormalPlanetTurretPosition : public NormalPlanetSlotPosition {};

/// A mine's own place, with the spots where its miners dig and where each of them unloads.
class NormalPlanetMinePosition : public Component {
public:
    struct Positions {
        Vec3 miningPosition{0};
        Vec3 unloadPosition{0};
    };

    void describe(Fields& fields) override;
    Positions getPositions(int miningIndex) const;

private:
    Markers m_miningPositions;
    Markers m_unloadPositions;
};

/// A building's own place, and that of its ruin.
class NormalPlanetBuildingPosition : public Component {
public:
    void describe(Fields& fields) override { fields("m_brokenPosition", m_brokenPosition); }

    Ref<Node> brokenPosition() const { return m_brokenPosition; }
    Ref<Node> getTransform(bool isBroken) const { return isBroken ? m_brokenPosition : Ref<Node>(&node()); }

private:
    Ref<Node> m_brokenPosition;
};

/// The storage facility's place.
class NormalPlanetStorageFacilityPosition : public NormalPlanetBuildingPosition {};

/// The turret factory's place.
class NormalPlanetTurretFactoryPosition : public NormalPlanetBuildingPosition {};

/// The parent of the transport ships, and where they come from and leave to.
class NormalPlanetTransportShipPosition : public Component {
public:
    void describe(Fields& fields) override { fields("m_warpZonePosition", m_warpZonePosition); }
    Ref<Node> warpZonePosition() const { return m_warpZonePosition; }

private:
    Ref<Node> m_warpZonePosition;
};

/// All the markers. They outlast the planet scene, so whatever is hung under one must be taken away at its end.
class NormalPlanetEntityPositions : public Component {
public:
    struct BattleShipPositions {
        Vec3 startPosition{0};
        Vec3 endPosition{0};
    };

    void describe(Fields& fields) override;

    const std::vector<Ref<NormalPlanetTurretPosition>>& turretPositions() const { return m_turretPositions; }
    const std::vector<Ref<NormalPlanetAlienPosition>>& alienPositions() const { return m_alienPositions; }
    Ref<NormalPlanetTransportShipPosition> transportShip() const { return m_transportShipPosition; }
    Ref<Node> entityParent() const { return m_entityParent; }

    int mineCount() const { return static_cast<int>(m_minePositions.size()); }
    NormalPlanetMinePosition::Positions getMinePositions(int mineIndex, int miningIndex) const;
    Ref<Node> getMineObject(int mineIndex) const { return &m_minePositions.at(mineIndex)->node(); }

    MarkerPose getBossAlienTransform(int alienPositionIndex) const;
    MarkerPose getLastBossAlienTransform() const { return MarkerPose::of(m_lastBossAlienPosition); }
    MarkerPose getNormalAlienTransform(int alienPositionIndex, int normalAlienIndex) const;
    int getNormalAlienCount(int alienPositionIndex) const;

    int mercenaryCount() const { return static_cast<int>(m_mercenaryPositions.size()); }
    /// The middle one.
    Ref<Node> mercenaryPosition() const { return m_mercenaryPositions.at(m_mercenaryPositions.size() / 2); }
    MarkerPose getMercenaryTransform(int mercenaryIndex) const;
    Vec3 getMercenaryLandingPosition(int index) const { return m_mercenaryLandingPositions.at(index)->position(); }
    BattleShipPositions getBattleShipPositions() const;

    MarkerPose getTurretTransform(int turretPositionIndex, int turretSubPositionIndex) const;
    MarkerPose getDroneTransform(int droneIndex, int layoutIndex) const;
    Ref<Node> getStorageFacilityTransform(bool isBroken) const;
    Ref<Node> getTurretFactoryTransform(bool isBroken) const;

private:
    std::vector<Ref<NormalPlanetTurretPosition>> m_turretPositions;
    Markers m_mercenaryPositions;
    std::vector<Ref<NormalPlanetAlienPosition>> m_alienPositions;
    Ref<Node> m_lastBossAlienPosition;
    std::vector<Ref<NormalPlanetDronePositions>> m_dronePositions;
    Markers m_mercenaryLandingPositions;
    std::vector<Ref<NormalPlanetMinePosition>> m_minePositions;
    Ref<NormalPlanetStorageFacilityPosition> m_storageFacilityPosition;
    Ref<NormalPlanetTurretFactoryPosition> m_turretFactoryPosition;
    Ref<NormalPlanetBattleShipPosition> m_battleShipPosition;
    Ref<Node> m_entityParent;
    Ref<NormalPlanetTransportShipPosition> m_transportShipPosition;
};

} // namespace orefall
