#pragma once

#include "data/enums/Unit.h"
#include "data/tables/GameTable.h"

namespace orefall {

/// A planet that is mined.
struct NormalPlanetRow : TableRow {
    static constexpr eTable key = eTable::NormalPlanet;

    int m_mineCount = 0;

    void parse(Cells& cells) override;
};
using NormalPlanetTable = Table<NormalPlanetRow>;

/// The light, ground and props of a normal planet. An emission colour with negative channels means no glow.
struct NormalPlanetEnvironmentRow : TableRow {
    static constexpr eTable key = eTable::NormalPlanetEnvironment;

    int m_spriteId = 0;
    int m_smallSpriteId = 0;
    Color m_environmentSkyColor;
    Color m_environmentEquatorColor;
    Color m_environmentGroundColor;
    Color m_lightEmissionColor;
    float m_lightEmissionIntensity = 0;
    float m_lightEmissionIndirectMultiplier = 0;
    Color m_fogColor;
    int m_propId = 0;
    Color m_propColor;
    Color m_propLavaEmissionColor;
    float m_propLavaEmissionIntensity = 0;
    int m_groundId = 0;
    int m_groundTextureId = 0;
    Color m_groundTextureColor;
    Color m_groundLavaEmissionColor;
    float m_groundLavaEmissionIntensity = 0;

    void parse(Cells& cells) override;
};
using NormalPlanetEnvironmentTable = Table<NormalPlanetEnvironmentRow>;

/// A place for a defender, and the planet level from which it can be used.
struct SlotRow : TableRow {
    int m_slotIndex = 0;
    int m_unlockNormalPlanetLevel = 0;

    void parse(Cells& cells) override;
};

/// A place for a turret.
struct NormalPlanetTurretSlotRow : SlotRow {
    static constexpr eTable key = eTable::NormalPlanetTurretSlot;
};

/// The turret slots of every planet.
class NormalPlanetTurretSlotTable : public Table<NormalPlanetTurretSlotRow> {
public:
    RowPtr findRow(int turretSlotIndex) const;
};

/// A place for a drone.
struct NormalPlanetDroneSlotRow : SlotRow {
    static constexpr eTable key = eTable::NormalPlanetDroneSlot;
};

/// The drone slots of every planet.
class NormalPlanetDroneSlotTable : public Table<NormalPlanetDroneSlotRow> {
public:
    RowPtr findRow(int droneSlotIndex) const;
    /// Whether the slot is open from the first level.
    bool isDefaultDrones(int droneSlotIndex) const;
};

/// The mine at one of a planet's positions.
struct MineRow : TableRow {
    static constexpr eTable key = eTable::Mine;

    int m_minePositionIndex = 0;
    iMinMax m_remainingMineralPercent;
    int m_modelId = 0;

    void parse(Cells& cells) override;
};

/// The mines by position.
class MineTable : public Table<MineRow> {
public:
    RowPtr findRowIdByMinePositionIndex(int minePositionIndex) const;
};

/// Where the miners work on a planet; the id is its number of mines.
struct MinerPositionRow : TableRow {
    static constexpr eTable key = eTable::MinerPosition;

    int m_mineCount = 0;
    std::vector<IdValue> m_minerPositions; ///< For each miner, the index of its mine and of its place there.

    void parse(Cells& cells) override;
    void getPositions(int minerIndex, int& mineIndex, int& miningIndex) const;
};
using MinerPositionTable = Table<MinerPositionRow>;

} // namespace orefall
