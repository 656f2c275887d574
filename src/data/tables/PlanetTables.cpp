/*
 * Reads the rows that describe planets: their looks, the slots for turrets and drones, the mines
 * and the places of the miners. Slots and mines are looked up by their index on the planet rather
 * than by row id. The miners' places depend on a count from the game settings, which ties their
 * parsing to a table loaded before.
 */
#include "data/tables/PlanetTables.h"

#include "data/tables/SystemTables.h"

namespace orefall {

namespace {

// Both a cell of "0" and a text that is no colour give the value with negative channels. That
// keeps "no glow" apart from black, whose channels are 0, and a malformed cell does not stop the
// load.
Color parseEmissionColor(Cells& cells, std::string_view column)
{
    constexpr Color noEmission{-1, -1, -1, 1};
    const std::string text = cells.toNumberText(column);
    return text == "0" ? noEmission : Color::parse(text).value_or(noEmission);
}

} // namespace

void NormalPlanetRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("mineCount", m_mineCount);
}

void NormalPlanetEnvironmentRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("spriteId", m_spriteId)("smallSpriteId", m_smallSpriteId)("environmentSkyColor", m_environmentSkyColor);
    cells("environmentEquatorColor", m_environmentEquatorColor)("environmentGroundColor", m_environmentGroundColor);
    cells("lightEmissionColor", m_lightEmissionColor)("lightEmissionIntensity", m_lightEmissionIntensity);
    cells("lightEmissionIndirectMultiplier", m_lightEmissionIndirectMultiplier)("fogColor", m_fogColor);
    cells("propId", m_propId)("propColor", m_propColor);
    // The two lava colours go through the helper because they may be absent; the other colours are
    // read directly.
    m_propLavaEmissionColor = parseEmissionColor(cells, "propLavaEmissionColor");
    cells("propLavaEmissionIntensity", m_propLavaEmissionIntensity)("groundId", m_groundId);
    cells("groundTextureId", m_groundTextureId)("groundTextureColor", m_groundTextureColor);
    m_groundLavaEmissionColor = parseEmissionColor(cells, "groundLavaEmissionColor");
    cells("groundLavaEmissionIntensity", m_groundLavaEmissionIntensity);
}

// Turret and drone slots inherit this, so both tables need these two columns.
void SlotRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("slotIndex", m_slotIndex)("unlockNormalPlanetLevel", m_unlockNormalPlanetLevel);
}

Ptr<const NormalPlanetTurretSlotRow> NormalPlanetTurretSlotTable::findRow(int turretSlotIndex) const
{
    return findRowBy(&Row::m_slotIndex, turretSlotIndex);
}

Ptr<const NormalPlanetDroneSlotRow> NormalPlanetDroneSlotTable::findRow(int droneSlotIndex) const
{
    return findRowBy(&Row::m_slotIndex, droneSlotIndex);
}

// Levels 0 and 1 count as open from the start, 2 does not. A slot without a row gives false.
bool NormalPlanetDroneSlotTable::isDefaultDrones(int droneSlotIndex) const
{
    const RowPtr row = findRow(droneSlotIndex);
    return row && row->m_unlockNormalPlanetLevel < 2;
}

void MineRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("minePositionIndex", m_minePositionIndex);
    cells("remainingMineralPercentMin", m_remainingMineralPercent.min);
    cells("remainingMineralPercentMax", m_remainingMineralPercent.max);
    cells("modelId", m_modelId);
}

// Returns the whole row, not just its id.
Ptr<const MineRow> MineTable::findRowIdByMinePositionIndex(int minePositionIndex) const
{
    return findRowBy(&Row::m_minePositionIndex, minePositionIndex);
}

void MinerPositionRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("mineCount", m_mineCount);
    // The number of columns follows the setting: a count of 3 reads "miner1" to "miner3" into
    // indices 0 to 2. The count is taken while parsing, so raising it needs matching columns in
    // this table.
    const int minerCount = getTable<GameSettingTable>().getValueInt(GameSettingRow::eType::MinerCount);
    for (int miner = 1; miner <= minerCount; ++miner)
        m_minerPositions.push_back(cells.toIdValue(fmt::format("miner{}", miner)));
}

// `minerIndex` starts at 0, one less than the number in the column's name. An index outside the
// list, a negative one included, makes `at` throw.
void MinerPositionRow::getPositions(int minerIndex, int& mineIndex, int& miningIndex) const
{
    const IdValue& position = m_minerPositions.at(static_cast<std::size_t>(minerIndex));
    mineIndex = position.id;
    miningIndex = position.value;
}

} // namespace orefall
