/*
 * Divides a rectangular region into a quadtree and finds its leaves through a flat table, so that
 * a position leads to its cell without a descent. initialize builds the tree first and then the
 * table, which points into it. A character carries the index of its leaf; updateLeafCellIndex
 * moves it between leaves as it walks, and the searches start from that index. Movement is checked
 * against the same cells and the region's border.
 */
#include "world/combat/ground/TerrainManager.h"

#include "engine/physics/Physics.h"
#include "model/GameHelper.h"
#include "world/combat/ground/GameTerrainManager.h"
#include "world/planet/entities/Character.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"

namespace orefall {

void TerrainManager::describe(Fields& fields)
{
    MonoSingleton::describe(fields);
    fields("m_regionCollider", m_regionCollider)("m_leafCellWidth", m_leafCellWidth)("m_maxLevel", m_maxLevel);
}

void TerrainManager::initialize()
{
    // The table points into the tree, so it is emptied before the tree goes. After a failed check
    // both stay empty, and lookups by index give null.
    m_leafCells.clear();
    m_rootCell.reset();
    if (!Logx::check(m_leafCellWidth > 0, "Invalid leafCellWidth {0}", m_leafCellWidth))
        return;
    m_regionCollider->node().setActive(false);

    const Vec2 center = GameHelper::toVector2(m_regionCollider->node().position());
    const Vec2 size = GameHelper::toVector2(m_regionCollider->size());
    m_rect = {center - size * 0.5f, center + size * 0.5f};
    // A region 64 wide with a leafCellWidth of 16 has leaves of 4.
    m_leafCellSize = size / static_cast<float>(m_leafCellWidth);
    Logx::trace("terrain region rect xmin {0}, ymin {1}, xmax {2}, ymax {3}", m_rect.min.x, m_rect.min.y, m_rect.max.x,
                m_rect.max.y);
    Logx::trace("terrain cell size x {0}, y {1}", m_leafCellSize.x, m_leafCellSize.y);

    int uuidCounter = 0;
    m_rootCell = std::make_unique<TerrainCell>(nullptr, m_rect, m_maxLevel, m_leafCellSize, uuidCounter);
    setLeafCells();
}

void TerrainManager::setLeafCells()
{
    // Slots that hold no leaf's centre stay null. Because cells split in halves, a width of 16
    // fills its slots after four splits, which needs a maxLevel of 0 or at least 5.
    m_leafCells.assign(m_leafCellWidth * m_leafCellWidth, nullptr);
    m_rootCell->forEach([this](TerrainCell& cell) {
        if (!cell.isLeaf())
            return;
        const int index = posToLeafIndex(cell.center());
        if (Logx::check(!m_leafCells.at(index), "duplicated index {0}", index))
            m_leafCells[index] = &cell;
    });
}

void TerrainManager::clearCellDatas()
{
    // Runs over every cell, because clearData resets just its own counts. Characters keep their
    // stored index, and updateLeafCellIndex lists none again while that index is unchanged.
    if (m_rootCell)
        m_rootCell->forEach(&TerrainCell::clearData);
}

void TerrainManager::updateLeafCellIndex(Character& character)
{
    const int index = posToLeafIndex(character.position2());
    // Without a slot for the position, the character stays listed in its old leaf.
    if (index < 0 || index == character.terrainCellIndex())
        return;
    // Has to come before setTerrainCellIndex, which overwrites the index of the old leaf.
    if (TerrainCell* previous = getLeafCell(character.terrainCellIndex()))
        previous->removeEntity(character.uuid(), character.team(), character.type());

    TerrainCell* leaf = getLeafCell(index);
    // With -1 stored, the next call finds no old leaf to clean up and tries to enter again.
    character.setTerrainCellIndex(leaf ? index : -1);
    if (Logx::check(leaf != nullptr, "Failed updateLeafCellIndex(), newLeafCell {0} is null", index))
        leaf->addEntity(character.uuid(), character.team(), character.type());
}

void TerrainManager::removeEntity(Uuid uuid, eTeam team, eEntity type, int leafIndex)
{
    TerrainCell* leaf = getLeafCell(leafIndex);
    if (Logx::check(leaf != nullptr, "Failed TerrainManager.removeUuid(), not found cell {0}", leafIndex))
        leaf->removeEntity(uuid, team, type);
}

Vec2 TerrainManager::checkWall(Vec2 offset, Vec2 current, float radius) const
{
    // `current` is the place before the move. The region comes last, so its border has the final
    // say over a push out of a blocked cell.
    Vec2 position = checkNotWalkableCell(offset, current + offset, radius);
    checkIsInRegion(position, radius);
    return position;
}

bool TerrainManager::checkIsInRegion(Vec2& position, float radius) const
{
    // Moves `position` as well as testing it: in a region from 0 to 10 with radius 1, 9.5 becomes
    // 9 and the result is false.
    bool isInside = true;
    for (const int axis : {0, 1}) {
        const float min = m_rect.min[axis] + radius;
        const float max = m_rect.max[axis] - radius;
        if (position[axis] < min)
            position[axis] = min;
        else if (position[axis] > max)
            position[axis] = max;
        else
            continue;
        isInside = false;
    }
    return isInside;
}

Vec2 TerrainManager::checkNotWalkableCell(Vec2 offset, Vec2 position, float radius) const
{
    for (const int axis : {0, 1}) {
        // Probes one point per axis, on the leading side; an offset of 0 probes the lower side.
        // The second axis starts from the position that the first has corrected.
        const bool isRising = offset[axis] > 0;
        Vec2 edge = position;
        edge[axis] += isRising ? radius : -radius;
        // Puts the body flush against the cell: moving up with radius 0.5 from 3.8, the edge 4.3
        // lies in a cell that starts at 4, so the position becomes 3.5.
        if (const TerrainCell* leaf = getLeafCell(edge); leaf && !leaf->isWalkable())
            position[axis] = isRising ? leaf->rect().min[axis] - radius : leaf->rect().max[axis] + radius;
    }
    return position;
}

TerrainManager::Coord TerrainManager::posToCoord(Vec2 position) const
{
    // x gives the column and y the row: from a corner at 0 with leaves of 4, (9, 30) is row 7,
    // column 2. The casts cut towards zero, so a spot less than one leaf below the lower edge
    // still gets 0.
    const Vec2 cells = (position - m_rect.min) / m_leafCellSize;
    return {.row = static_cast<int>(cells.y), .col = static_cast<int>(cells.x)};
}

int TerrainManager::coordToLeafIndex(Coord coord) const
{
    // Both are tested, as a row of 16 in column 0 would otherwise pass for row 0 of column 1. With
    // a width of 16, row 7 and column 2 give 39.
    const bool isInside = std::min(coord.row, coord.col) >= 0 && std::max(coord.row, coord.col) < m_leafCellWidth;
    return isInside ? coord.row + coord.col * m_leafCellWidth : -1;
}

void TerrainManager::forEachLeaf(const CellVisitor& visit) const
{
    forEachCell([&](TerrainCell* cell) {
        // Passes on the null of a missing tree, and skips a leaf that does not own its slot in the
        // table.
        if (!cell || (cell->isLeaf() && getLeafCell(posToLeafIndex(cell->center())) == cell))
            visit(cell);
    });
}

void TerrainManager::forEachCell(const CellVisitor& visit) const
{
    if (!m_rootCell) {
        // Without a tree the visitor is called once with null, so it must be ready for that.
        visit(nullptr);
        return;
    }
    m_rootCell->forEach([&](TerrainCell& cell) { visit(&cell); });
}

void TerrainManager::forEachCell(int level, const CellVisitor& visit) const
{
    forEachCell([&](TerrainCell* cell) {
        if (!cell || cell->level() == level)
            visit(cell);
    });
}

TerrainCell* TerrainManager::getLeafCell(int leafIndex) const
{
    // Also covers -1, the index of a character in no leaf, and the empty table before initialize.
    return leafIndex >= 0 && leafIndex < std::ssize(m_leafCells) ? m_leafCells[leafIndex] : nullptr;
}

REGISTER_COMPONENT(GameTerrainManager);

void GameTerrainManager::describe(Fields& fields)
{
    TerrainManager::describe(fields);
    fields("m_entityPositions", m_entityPositions);
}

} // namespace orefall
