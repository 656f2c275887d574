#pragma once

#include "framework/pathfinding/SpatialAStar.h"
#include "world/combat/ground/TerrainCell.h"

#include <deque>

namespace orefall {

class TerrainManager;

/// A cell whose type is an `ePathNode`: props and the storage facility block it.
struct GameAStarPathNode : IPathNode {
    bool IsWalkable(const std::any& context) const override;
    int getType() const override { return type; }
    void setType(int newType) override { type = newType; }

    int x = 0, y = 0;
    int type = 0;
};

/// The search over the game's cells; it estimates in single precision.
class GameAStar : public SpatialAStar {
public:
    using MakeNode = std::function<Ptr<GameAStarPathNode>(int x, int y)>;

    /// Of plain nodes, unless `makeNode` makes them.
    static Grid makeNoneTypeGrid(int width, int height, const MakeNode& makeNode = {});

protected:
    double heuristic(const PathNode& from, const PathNode& to) const override;
};

/// The cell over a leaf of the ground: `x` is the leaf's row and `y` its column.
struct BattleAStarPathNode : GameAStarPathNode {
    /// What the crowd in the leaf adds to a step into it.
    double getEntityComplexityCost() const;

    const TerrainCell* terrainCell = nullptr;
};

/// A way over the battle ground, to be walked once: the middles of its leaves, and the exact end point last.
class BattleAStarResult {
public:
    /// The first node is where the walker is already, and is left out.
    void initialize(const SpatialAStar::Path& pathNodes, Vec2 endPos);
    void Dispose() { *this = {}; }

    /// Whether any of the way is left.
    bool isSuccess() const { return !m_centers.empty(); }
    /// The middles of the leaves that are left, the last one's too, at that height.
    std::vector<Vec3> getPathPositions(float y) const;

    bool moveNextPathPosition();
    Vec2 pathPosition() const { return m_pathPosition; }
    bool isPathPosition() const { return m_isPathPosition; }

private:
    std::deque<Vec2> m_centers;
    Vec2 m_endPosition{0};
    Vec2 m_pathPosition{0};
    bool m_isPathPosition = false;
};

/// The search over the leaves of the ground, which avoids crowds. The goals do not use it: they walk the mesh.
class BattleAStar : public GameAStar {
public:
    /// The grid is cut to the terrain's leaves, and is good until the terrain is built again.
    void initialize(int gridWidth, int gridHeight, const TerrainManager& terrain);

    using GameAStar::search;
    /// An end that is not walkable gives way to a walkable leaf of its row.
    BattleAStarResult search(const TerrainManager& terrain, Vec2 startPos, Vec2 endPos);

private:
    double heuristic(const PathNode& from, const PathNode& to) const override;
    double neighborDistance(const PathNode& from, const PathNode& to) const override { return heuristic(from, to); }
    std::optional<Int2> tryGetWalkableCoord(Int2 wanted) const;
};

} // namespace orefall
