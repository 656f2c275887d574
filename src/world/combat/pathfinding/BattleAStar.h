#pragma once

#include "framework/pathfinding/SpatialAStar.h"
#include "world/combat/ground/TerrainCell.h"

namespace orefall {

class TerrainManager;

/// A cell whose type is an `ePathNode`: props and the storage facility block it.
class GameAStarPathNode : public IPathNode<std::any> {
public:
    bool IsWalkable(const std::any& context) const override;
    int getType() const override { return type; }
    void setType(int newType) override { type = newType; }

    int x = 0, y = 0;
    int type = 0;
};

/// The search over the game's cells. Its estimate is taken in single precision, so a diagonal neighbour is
/// 1.4142135381698608 away rather than the double root of two.
template <std::derived_from<GameAStarPathNode> AStarPathNode>
class GameAStar : public SpatialAStar<AStarPathNode> {
public:
    using Base = SpatialAStar<AStarPathNode>;
    using typename Base::Grid;
    using typename Base::PathNode;

    /// Every node `None`, made with its default constructor; `onNode`, when given, sees each one once it has its place.
    static Grid makeNoneTypeGrid(int width, int height, const std::function<void(AStarPathNode&)>& onNode = {})
    {
        Grid grid(static_cast<std::size_t>(std::max(width, 0)));
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                const Ptr<AStarPathNode> node = makePtr<AStarPathNode>();
                node->x = x;
                node->y = y;
                node->type = toInt(ePathNode::None);
                grid[x].push_back(node);
                if (onNode)
                    onNode(*node);
            }
        }
        return grid;
    }

protected:
    double heuristic(const PathNode& from, const PathNode& to) const override
    {
        const int dx = from.X - to.X;
        const int dy = from.Y - to.Y;
        return static_cast<double>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
    }
};

/// The cell over a leaf of the ground: `x` is the leaf's row and `y` its column.
class BattleAStarPathNode : public GameAStarPathNode {
public:
    /// What the crowd in the leaf adds to a step into it: the weight of the settings for each entity of any side.
    double getEntityComplexityCost() const;

    void setTerrainCell(const TerrainCell* cell) { m_terrainCell = cell; }
    const TerrainCell* terrainCell() const { return m_terrainCell; }
    /// Written on the last node of each way found, and left there.
    Vec2 endPosition() const { return m_endPosition; }
    void setEndPosition(Vec2 position) { m_endPosition = position; }

private:
    /// Of every kind and side; none without a leaf.
    int getCharacterCount() const;

    const TerrainCell* m_terrainCell = nullptr;
    Vec2 m_endPosition{0};
};

/// A way over the battle ground, to be walked once: the middles of its leaves, and the exact end point last. It holds
/// the finder's own nodes, so it is good only while the finder is.
class BattleAStarResult {
public:
    using Path = SpatialAStar<BattleAStarPathNode>::Path;

    /// The first node is where the walker is already, and is left out; the last is given the exact end point.
    void initialize(std::optional<Path> pathNodes, Vec2 endPos);
    void Dispose() { Dispose(true); }
    void Dispose(bool disposing);

    /// Whether any of the way is left.
    bool isSuccess() const { return m_pathNodes && !m_pathNodes->empty(); }
    /// The middles of the leaves that are left, the last one's too, at that height; none without a way.
    std::optional<std::vector<Vec3>> getPathPositions(float y) const;

    /// Takes the next point of the way; false once it is walked, or where the ground has no leaf for it.
    bool moveNextPathPosition();
    Vec2 pathPosition() const { return m_pathPosition; }
    bool isPathPosition() const { return m_isPathPosition; }

private:
    std::optional<Path> m_pathNodes;
    Vec2 m_pathPosition{0};
    bool m_isPathPosition = false;
};

/// The search over the leaves of the ground, which avoids crowds. The goals do not use it: they walk the mesh.
class BattleAStar : public GameAStar<BattleAStarPathNode> {
public:
    using GameAStar::initialize;
    /// Pass the terrain's leaf rows and columns. The grid is good until the terrain is built again.
    void initialize(int gridWidth, int gridHeight, const TerrainManager& terrainMgr);

    using GameAStar::search;
    /// An end that is not walkable gives way to a walkable leaf of its row: the nearer ones on the lower side first.
    BattleAStarResult search(const TerrainManager& terrainManager, Vec2 startPos, Vec2 endPos);

    static bool isEqualCoord(const TerrainManager& terrainManager, Vec2 p1, Vec2 p2);

protected:
    /// A step costs its distance and the crowd of the leaf that it enters.
    double heuristic(const PathNode& from, const PathNode& to) const override;
    double neighborDistance(const PathNode& from, const PathNode& to) const override { return heuristic(from, to); }

private:
    static Grid makeGrid(int gridWidth, int gridHeight, const TerrainManager& terrainMgr);
    bool tryGetWalkableCoord(int& x, int& y) const;
};

} // namespace orefall
