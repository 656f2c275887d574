#include "world/combat/pathfinding/BattleAStar.h"

#include "data/settings/GameSettings.h"
#include "world/combat/ground/TerrainManager.h"

namespace orefall {

bool GameAStarPathNode::IsWalkable(const std::any& /*context*/) const
{
    return type != toInt(ePathNode::Prop) && type != toInt(ePathNode::StorageFacility);
}

SpatialAStar::Grid GameAStar::makeNoneTypeGrid(int width, int height, const MakeNode& makeNode)
{
    Grid grid(std::max(width, 0));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const Ptr<GameAStarPathNode> node = makeNode ? makeNode(x, y) : makePtr<GameAStarPathNode>();
            node->x = x;
            node->y = y;
            grid[x].push_back(node);
        }
    }
    return grid;
}

double GameAStar::heuristic(const PathNode& from, const PathNode& to) const
{
    return glm::length(Vec2(from.X - to.X, from.Y - to.Y));
}

double BattleAStarPathNode::getEntityComplexityCost() const
{
    return GameSettings::instance()->astar.entityCountWeight * static_cast<float>(terrainCell->members().size());
}

void BattleAStarResult::initialize(const SpatialAStar::Path& pathNodes, Vec2 endPos)
{
    Dispose();
    if (pathNodes.empty())
        return;
    Logx::trace("search path node count {0}", pathNodes.size());
    m_endPosition = endPos;
    for (const Ptr<IPathNode>& node : pathNodes)
        m_centers.push_back(node.cast<BattleAStarPathNode>()->terrainCell->center());
    m_centers.pop_front();
}

std::vector<Vec3> BattleAStarResult::getPathPositions(float y) const
{
    std::vector<Vec3> positions;
    for (const Vec2& center : m_centers)
        positions.emplace_back(center.x, y, center.y);
    return positions;
}

bool BattleAStarResult::moveNextPathPosition()
{
    m_isPathPosition = isSuccess();
    if (m_isPathPosition) {
        m_pathPosition = m_centers.size() == 1 ? m_endPosition : m_centers.front();
        m_centers.pop_front();
    }
    return m_isPathPosition;
}

void BattleAStar::initialize(int gridWidth, int gridHeight, const TerrainManager& terrain)
{
    Logx::check(gridWidth > 0 && gridHeight > 0, "Invalid grid size {0} {1}", gridWidth, gridHeight);
    const auto makeNode = [&terrain](int row, int col) {
        const Ptr<BattleAStarPathNode> node = makePtr<BattleAStarPathNode>();
        node->terrainCell = terrain.getLeafCell(TerrainManager::Coord{row, col});
        return node;
    };
    const int leaves = terrain.leafCellWidth();
    GameAStar::initialize(makeNoneTypeGrid(std::min(gridWidth, leaves), std::min(gridHeight, leaves), makeNode));
}

BattleAStarResult BattleAStar::search(const TerrainManager& terrain, Vec2 startPos, Vec2 endPos)
{
    const TerrainManager::Coord start = terrain.posToCoord(startPos);
    const TerrainManager::Coord wanted = terrain.posToCoord(endPos);
    BattleAStarResult result;
    if (const std::optional<Int2> end = tryGetWalkableCoord({wanted.row, wanted.col}))
        result.initialize(search({start.row, start.col}, *end), endPos);
    return result;
}

double BattleAStar::heuristic(const PathNode& from, const PathNode& to) const
{
    return GameAStar::heuristic(from, to) + to.UserContext.cast<BattleAStarPathNode>()->getEntityComplexityCost();
}

std::optional<Int2> BattleAStar::tryGetWalkableCoord(Int2 wanted) const
{
    if (wanted.x < 0)
        return std::nullopt;
    for (int y = std::min(wanted.y, Height() - 1); y >= 0; --y) {
        if (IsWalkable(wanted.x, y))
            return Int2{wanted.x, y};
    }
    for (int y = std::max(wanted.y + 1, 0); y < Height(); ++y) {
        if (IsWalkable(wanted.x, y))
            return Int2{wanted.x, y};
    }
    return std::nullopt;
}

} // namespace orefall
