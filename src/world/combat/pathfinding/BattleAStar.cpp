/*
 * Finds ways over the leaves of the ground that bend around crowds, and hands them out point by
 * point. The grid's nodes point at the terrain's leaves, so a search counts whoever is registered
 * there at that moment. It turns both positions into coordinates, swaps a blocked end for a
 * walkable one and gives the path to a BattleAStarResult, which moveNextPathPosition then empties
 * from the front.
 */
#include "world/combat/pathfinding/BattleAStar.h"

#include "data/settings/GameSettings.h"
#include "world/combat/ground/TerrainManager.h"

namespace orefall {

bool GameAStarPathNode::IsWalkable(const std::any& /*context*/) const
{
    // Other types are walkable, None among them, so a fresh grid blocks nothing until setType
    // marks it.
    return type != toInt(ePathNode::Prop) && type != toInt(ePathNode::StorageFacility);
}

double BattleAStarPathNode::getEntityComplexityCost() const
{
    const float weight = GameSettings::instance()->astar.entityCountWeight;
    return static_cast<double>(weight * static_cast<float>(getCharacterCount()));
}

int BattleAStarPathNode::getCharacterCount() const
{
    return m_terrainCell ? static_cast<int>(m_terrainCell->members().size()) : 0;
}

void BattleAStarResult::initialize(std::optional<Path> pathNodes, Vec2 endPos)
{
    Dispose(true);
    m_pathNodes = std::move(pathNodes);
    if (!isSuccess())
        return;
    Logx::trace("search path node count {0}", m_pathNodes->size());
    // The end point is set before the pop, while the path surely has a last node. A path of one
    // node is empty afterwards, and isSuccess turns false.
    m_pathNodes->back()->setEndPosition(endPos);
    m_pathNodes->pop_front();
}

void BattleAStarResult::Dispose(bool disposing)
{
    if (!disposing)
        return;
    m_isPathPosition = false;
    m_pathPosition = Vec2(0);
    // The optional stays engaged, so getPathPositions then gives an empty list, not nullopt.
    if (m_pathNodes)
        m_pathNodes->clear();
}

std::optional<std::vector<Vec3>> BattleAStarResult::getPathPositions(float y) const
{
    if (!m_pathNodes)
        return std::nullopt;
    const TerrainManager& terrain = *TerrainManager::instance();
    std::vector<Vec3> positions;
    for (const Ptr<BattleAStarPathNode>& node : *m_pathNodes) {
        if (const TerrainCell* cell = terrain.getLeafCell(TerrainManager::Coord{node->x, node->y}))
            positions.emplace_back(cell->center().x, y, cell->center().y);
    }
    return positions;
}

bool BattleAStarResult::moveNextPathPosition()
{
    m_isPathPosition = false;
    if (!isSuccess())
        return false;
    const BattleAStarPathNode& next = *m_pathNodes->front();
    Vec2 position = next.endPosition();
    if (m_pathNodes->size() > 1) {
        // If there is no leaf, the node stays in front and the next call meets it again.
        const TerrainCell* cell = TerrainManager::instance()->getLeafCell(TerrainManager::Coord{next.x, next.y});
        if (!cell)
            return false;
        position = cell->center();
    }
    m_pathPosition = position;
    m_isPathPosition = true;
    m_pathNodes->pop_front();
    return true;
}

void BattleAStar::initialize(int gridWidth, int gridHeight, const TerrainManager& terrainMgr)
{
    Logx::check(gridWidth > 0 && gridHeight > 0, "Invalid grid size {0} {1}", gridWidth, gridHeight);
    GameAStar::initialize(makeGrid(gridWidth, gridHeight, terrainMgr));
}

BattleAStar::Grid BattleAStar::makeGrid(int gridWidth, int gridHeight, const TerrainManager& terrainMgr)
{
    return makeNoneTypeGrid(gridWidth, gridHeight, [&terrainMgr](BattleAStarPathNode& node) {
        node.setTerrainCell(terrainMgr.getLeafCell(TerrainManager::Coord{node.x, node.y}));
    });
}

BattleAStarResult BattleAStar::search(const TerrainManager& terrainManager, Vec2 startPos, Vec2 endPos)
{
    const TerrainManager::Coord start = terrainManager.posToCoord(startPos);
    const TerrainManager::Coord end = terrainManager.posToCoord(endPos);
    int endX = end.row;
    int endY = end.col;
    BattleAStarResult result;
    if (IsWalkable(endX, endY) || tryGetWalkableCoord(endX, endY))
        result.initialize(search({start.row, start.col}, {endX, endY}), endPos);
    return result;
}

bool BattleAStar::isEqualCoord(const TerrainManager& terrainManager, Vec2 p1, Vec2 p2)
{
    return terrainManager.posToCoord(p1) == terrainManager.posToCoord(p2);
}

double BattleAStar::heuristic(const PathNode& from, const PathNode& to) const
{
    // Also the price of a step, through neighborDistance: with a weight of 0.5, a straight step
    // into a leaf of four costs 1 + 2 = 3.
    return GameAStar::heuristic(from, to) + to.UserContext->getEntityComplexityCost();
}

bool BattleAStar::tryGetWalkableCoord(int& x, int& y) const
{
    // Goes down to column 0 before it looks up: from a blocked 5, with 4 blocked and 3 and 6 free,
    // it takes 3. On failure y is left as it was.
    for (int probe = y - 1; probe >= 0; --probe) {
        if (IsWalkable(x, probe)) {
            y = probe;
            return true;
        }
    }
    for (int probe = y + 1; probe < getHeight(); ++probe) {
        if (IsWalkable(x, probe)) {
            y = probe;
            return true;
        }
    }
    return false;
}

} // namespace orefall
