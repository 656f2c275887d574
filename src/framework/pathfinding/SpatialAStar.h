#pragma once

#include "engine/core/Ptr.h"
#include "framework/numbers/ValueTypes.h"
#include "framework/pathfinding/PriorityQueue.h"

#include <any>

namespace CorvaneHelper {

/// What a grid's owner keeps in each cell.
class IPathNode {
public:
    virtual ~IPathNode() = default;

    /// `context` is whatever was passed to the search.
    virtual bool IsWalkable(const std::any& context) const = 0;
    virtual int getType() const = 0;
    virtual void setType(int type) = 0;
};

/// Finds the cheapest way over a grid, in steps to any of the eight neighbours. It may cut corners.
class SpatialAStar {
public:
    /// Indexed [x][y].
    using Grid = std::vector<std::vector<Ptr<IPathNode>>>;
    using Path = std::vector<Ptr<IPathNode>>;

    /// A cell, with its scores in the latest search.
    struct PathNode : IIndexedObject {
        enum class eSet { None, Open, Closed };

        Ptr<IPathNode> UserContext;
        int X = 0, Y = 0;
        double G = 0; ///< The cost from the start.
        double F = 0; ///< That, and the estimate of the rest.
        eSet set = eSet::None;
        const PathNode* cameFrom = nullptr;

        bool operator<(const PathNode& other) const { return F < other.F; }
    };

    virtual ~SpatialAStar() = default;

    /// Throws `std::invalid_argument` for a cell without a node.
    void initialize(const Grid& grid);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// From the start to the end, both included; empty when there is no way. The start need not be walkable.
    Path search(Int2 start, Int2 end, const std::any& context = {});

    // Outside the grid nothing is walkable or can be set, and the type is 0.
    bool IsWalkable(int x, int y, const std::any& context = {}) const;
    int getPathNodeType(int x, int y) const;
    void setPathNodeType(int x, int y, int type);
    /// Both corners included.
    void setPathNodeType(int sx, int sy, int ex, int ey, int type);
    void clearPathNodeTypes() { setPathNodeType(0, 0, m_width - 1, m_height - 1, 0); }

protected:
    virtual double heuristic(const PathNode& from, const PathNode& to) const;
    virtual double neighborDistance(const PathNode& from, const PathNode& to) const;

private:
    bool isInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(x) * m_height + y; }
    void expand(const PathNode& node, const PathNode& end, const std::any& context);
    void reach(PathNode& node, const PathNode* from, double cost, const PathNode& end);
    static Path ReconstructPath(const PathNode& end);

    std::vector<PathNode> m_SearchSpace;
    PriorityQueue<PathNode> m_OrderedOpenSet;
    int m_width = 0;
    int m_height = 0;
};

} // namespace CorvaneHelper
