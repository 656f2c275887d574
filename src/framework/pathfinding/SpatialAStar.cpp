/*
 * Finds the cheapest way across a grid with A*. `initialize` must come first: it lays the grid out
 * as one flat list of search nodes. `search` then takes the open node with the least `F` from the
 * heap, closes it, and lets `expand` offer its neighbours to `reach`, which records scores and the
 * link back. Those links give the path once the end is taken out.
 */
#include "framework/pathfinding/SpatialAStar.h"

#include "framework/core/Logx.h"

namespace CorvaneHelper {

void SpatialAStar::initialize(const Grid& grid)
{
    const std::size_t height = grid.empty() ? 0 : grid.front().size();
    // All cells are checked before any member changes, so a throw leaves the earlier grid in
    // place. Columns of unequal height are refused too.
    for (const auto& column : grid) {
        if (column.size() != height || std::ranges::any_of(column, [](const auto& node) { return !node; }))
            throw std::invalid_argument("A cell of the grid has no node");
    }

    m_width = static_cast<int>(grid.size());
    m_height = static_cast<int>(height);
    m_SearchSpace.clear();
    // Column by column: in a grid 3 high, cell (2, 1) stands at 2 * 3 + 1 = 7. `indexOf` has to
    // follow the same order.
    for (int x = 0; x < m_width; ++x) {
        for (int y = 0; y < m_height; ++y)
            m_SearchSpace.push_back({{}, grid[x][y], x, y});
    }
}

SpatialAStar::Path SpatialAStar::search(Int2 start, Int2 end, const std::any& context)
{
    if (!isInside(start.x, start.y) || !isInside(end.x, end.y))
        return {};
    m_OrderedOpenSet.Clear();
    // Resetting the mark is enough. Old scores and links stay, but are not read until `reach` has
    // written them anew.
    for (PathNode& node : m_SearchSpace)
        node.set = PathNode::eSet::None;

    const PathNode& endNode = m_SearchSpace[indexOf(end.x, end.y)];
    reach(m_SearchSpace[indexOf(start.x, start.y)], nullptr, 0, endNode);
    while (PathNode* node = m_OrderedOpenSet.Pop()) {
        // The end counts as found when it leaves the heap, not when first reached, since a cheaper
        // way to it may still turn up while it is open.
        if (node == &endNode)
            return ReconstructPath(endNode);
        // Must come before `expand`, whose 3 by 3 block includes this node and skips it only
        // because it is closed.
        node->set = PathNode::eSet::Closed;
        expand(*node, endNode, context);
    }
    return {};
}

void SpatialAStar::expand(const PathNode& node, const PathNode& end, const std::any& context)
{
    for (int y = node.Y - 1; y <= node.Y + 1; ++y) {
        for (int x = node.X - 1; x <= node.X + 1; ++x) {
            if (!isInside(x, y))
                continue;
            PathNode& neighbor = m_SearchSpace[indexOf(x, y)];
            if (neighbor.set == PathNode::eSet::Closed || !neighbor.UserContext->IsWalkable(context))
                continue;
            const double cost = node.G + neighborDistance(node, neighbor);
            // On equal cost the earlier link stays.
            if (neighbor.set == PathNode::eSet::None || cost < neighbor.G)
                reach(neighbor, &node, cost, end);
        }
    }
}

void SpatialAStar::reach(PathNode& node, const PathNode* from, double cost, const PathNode& end)
{
    node.cameFrom = from;
    node.G = cost;
    node.F = cost + heuristic(node, end);
    // The scores are written first because the heap orders by `F`. A node already open has a place
    // in the heap and is moved from there; pushing it again would list it twice.
    if (std::exchange(node.set, PathNode::eSet::Open) == PathNode::eSet::Open)
        m_OrderedOpenSet.Update(node);
    else
        m_OrderedOpenSet.Push(node);
}

SpatialAStar::Path SpatialAStar::ReconstructPath(const PathNode& end)
{
    Path path;
    // The start has no link back, which ends the walk.
    for (const PathNode* node = &end; node; node = node->cameFrom)
        path.push_back(node->UserContext);
    std::ranges::reverse(path);
    return path;
}

double SpatialAStar::heuristic(const PathNode& from, const PathNode& to) const
{
    const int dx = from.X - to.X;
    const int dy = from.Y - to.Y;
    return std::sqrt(dx * dx + dy * dy);
}

double SpatialAStar::neighborDistance(const PathNode& from, const PathNode& to) const
{
    // The qualified name bypasses any override of `heuristic`, so changing the estimate leaves the
    // step costs at 1 and the root of 2.
    return SpatialAStar::heuristic(from, to);
}

bool SpatialAStar::IsWalkable(int x, int y, const std::any& context) const
{
    Logx::check(x >= 0 && y >= 0, "Failed IsWalkable {0} {1}", x, y);
    return isInside(x, y) && m_SearchSpace[indexOf(x, y)].UserContext->IsWalkable(context);
}

int SpatialAStar::getPathNodeType(int x, int y) const
{
    // The 0 for a place outside looks the same as a cell of type 0.
    return isInside(x, y) ? m_SearchSpace[indexOf(x, y)].UserContext->getType() : 0;
}

void SpatialAStar::setPathNodeType(int x, int y, int type)
{
    if (isInside(x, y))
        m_SearchSpace[indexOf(x, y)].UserContext->setType(type);
}

void SpatialAStar::setPathNodeType(int sx, int sy, int ex, int ey, int type)
{
    // The corners must be in ascending order, or nothing is set. A rectangle may overhang the
    // grid, as each cell is tested by itself.
    for (int x = sx; x <= ex; ++x) {
        for (int y = sy; y <= ey; ++y)
            setPathNodeType(x, y, type);
    }
}

} // namespace CorvaneHelper
