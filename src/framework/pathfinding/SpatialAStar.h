#pragma once

#include "engine/core/Ptr.h"
#include "framework/core/Logx.h"
#include "framework/numbers/ValueTypes.h"
#include "framework/pathfinding/PriorityQueue.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <list>
#include <optional>
#include <stdexcept>

namespace CorvaneHelper {

/// What a grid's owner keeps in each cell. `context` is whatever the caller hands to the search.
template <class TUserContext>
class IPathNode {
public:
    virtual ~IPathNode() = default;

    virtual bool IsWalkable(const TUserContext& context) const = 0;
    virtual int getType() const = 0;
    virtual void setType(int type) = 0;
};

/// Finds the cheapest way over a grid of the caller's nodes, in steps to any of the eight neighbours, with the
/// straight-line distance as its estimate. It may cut corners. Everything that grows with the grid is made once, in
/// `initialize`; a search only clears it.
template <class TPathNode, class TUserContext = std::any>
    requires std::derived_from<TPathNode, IPathNode<TUserContext>>
class SpatialAStar {
public:
    /// Indexed [x][y]; every cell holds a node.
    using Grid = std::vector<std::vector<Ptr<TPathNode>>>;
    /// From the start to the end, both included.
    using Path = std::list<Ptr<TPathNode>>;

    static constexpr double SQRT_2 = 1.4142135623730951;

    /// The search's view of one cell: its scores in the latest search, and its place in the open heap.
    class PathNode : public IIndexedObject, public IPathNode<TUserContext> {
    public:
        PathNode(int inX, int inY, Ptr<TPathNode> inUserContext) : UserContext(std::move(inUserContext)), X(inX), Y(inY)
        {
        }

        bool IsWalkable(const TUserContext& context) const override { return UserContext->IsWalkable(context); }
        int getType() const override { return UserContext->getType(); }
        void setType(int type) override { UserContext->setType(type); }

        /// By `F`; a score that is not a number ties with everything.
        static int Compare(const PathNode& x, const PathNode& y) { return x.F < y.F ? -1 : (x.F > y.F ? 1 : 0); }

        Ptr<TPathNode> UserContext;
        double G = 0; ///< The cost from the start.
        double H = 0; ///< The estimate of the rest.
        double F = 0; ///< Both together.
        int X = 0;
        int Y = 0;
    };

    /// A set of search nodes, one place for each cell. Misuse is logged as an exception entry and carried out.
    class OpenCloseMap {
    public:
        OpenCloseMap() = default;
        OpenCloseMap(int inWidth, int inHeight)
            : m_Map(static_cast<std::size_t>(inWidth) * inHeight)
            , Width(inWidth)
            , Height(inHeight)
        {
        }

        bool IsEmpty() const { return Count == 0; }
        /// Null where the cell is empty.
        PathNode* at(int x, int y) const { return m_Map[place(x, y)]; }
        PathNode* at(const PathNode& node) const { return at(node.X, node.Y); }

        void Add(PathNode& node)
        {
            if (at(node))
                misuse("A node is added to a cell that is taken");
            ++Count;
            m_Map[place(node.X, node.Y)] = &node;
        }

        bool Contains(const PathNode& node) const
        {
            const PathNode* held = at(node);
            if (held && held != &node)
                misuse("Another node holds the cell");
            return held != nullptr;
        }

        void Remove(const PathNode& node)
        {
            if (at(node) != &node)
                misuse("A node is removed from a cell that it does not hold");
            --Count;
            m_Map[place(node.X, node.Y)] = nullptr;
        }

        void Clear()
        {
            Count = 0;
            std::ranges::fill(m_Map, nullptr);
        }

        int Count = 0;

    private:
        std::size_t place(int x, int y) const { return static_cast<std::size_t>(x) * Height + y; }
        static void misuse(const char* what)
        {
            if (Logx::isActive())
                Logx::exception(std::logic_error(what));
        }

        std::vector<PathNode*> m_Map;
        int Width = 0;
        int Height = 0;
    };

    virtual ~SpatialAStar() = default;

    /// Throws `std::invalid_argument` for a cell without a node; the finder is then left partly set up.
    virtual void initialize(const Grid& grid)
    {
        SearchSpace = grid;
        Width = static_cast<int>(grid.size());
        Height = grid.empty() ? 0 : static_cast<int>(grid.front().size());
        m_SearchSpace.clear();
        m_SearchSpace.reserve(static_cast<std::size_t>(Width) * Height);
        m_ClosedSet = m_OpenSet = m_RuntimeGrid = OpenCloseMap(Width, Height);
        m_CameFrom.assign(static_cast<std::size_t>(Width) * Height, nullptr);
        m_OrderedOpenSet = PriorityQueue<PathNode>(&PathNode::Compare);
        for (int x = 0; x < Width; ++x) {
            for (int y = 0; y < Height; ++y) {
                if (static_cast<int>(grid[x].size()) <= y || !grid[x][y])
                    throw std::invalid_argument("A cell of the grid has no node");
                m_SearchSpace.emplace_back(x, y, grid[x][y]);
            }
        }
    }

    int getWidth() const { return Width; }
    int getHeight() const { return Height; }
    const Grid& getSearchSpace() const { return SearchSpace; }

    /// None when either end lies outside the grid or the end cannot be reached. The start need not be walkable.
    std::optional<Path> search(Int2 start, Int2 end, const TUserContext& context = {})
    {
        if (!isInside(start.x, start.y) || !isInside(end.x, end.y))
            return std::nullopt;
        PathNode& startNode = node(start.x, start.y);
        PathNode& endNode = node(end.x, end.y);
        if (&startNode == &endNode)
            return Path{startNode.UserContext};

        std::array<PathNode*, 8> neighbors{};
        m_ClosedSet.Clear();
        m_OpenSet.Clear();
        m_RuntimeGrid.Clear();
        m_OrderedOpenSet.Clear();
        std::ranges::fill(m_CameFrom, nullptr);

        startNode.G = 0;
        startNode.H = heuristic(startNode, endNode);
        startNode.F = startNode.H;
        m_OpenSet.Add(startNode);
        m_OrderedOpenSet.Push(startNode);
        m_RuntimeGrid.Add(startNode);

        while (!m_OpenSet.IsEmpty()) {
            PathNode& n = *m_OrderedOpenSet.Pop();
            if (&n == &endNode) {
                Path path = ReconstructPath(*cameFrom(endNode));
                path.push_back(endNode.UserContext);
                return path;
            }
            m_OpenSet.Remove(n);
            m_ClosedSet.Add(n);
            StoreNeighborNodes(n, neighbors);
            for (PathNode* m : neighbors) {
                if (!m || !m->UserContext->IsWalkable(context) || m_ClosedSet.Contains(*m))
                    continue;
                const double tentative = m_RuntimeGrid.at(n)->G + neighborDistance(n, *m);
                const bool wasOpen = m_OpenSet.Contains(*m);
                if (!wasOpen)
                    m_OpenSet.Add(*m);
                else if (tentative >= m_RuntimeGrid.at(*m)->G)
                    continue;
                cameFrom(*m) = &n;
                if (!m_RuntimeGrid.Contains(*m))
                    m_RuntimeGrid.Add(*m);
                m->G = tentative;
                m->H = heuristic(*m, endNode);
                m->F = m->G + m->H;
                if (wasOpen)
                    m_OrderedOpenSet.Update(*m);
                else
                    m_OrderedOpenSet.Push(*m);
            }
        }
        return std::nullopt;
    }

    /// Every cell to type 0.
    void clearPathNodeTypes()
    {
        for (int x = 0; x < Width; ++x) {
            for (int y = 0; y < Height; ++y)
                SearchSpace[x][y]->setType(0);
        }
    }

    // Outside the grid, below 0 too, nothing is set and the type is 0.
    void setPathNodeType(int x, int y, int type)
    {
        if (isInside(x, y))
            SearchSpace[x][y]->setType(type);
    }
    /// Both corners included.
    void setPathNodeType(int sx, int sy, int ex, int ey, int type)
    {
        for (int x = sx; x <= ex; ++x) {
            for (int y = sy; y <= ey; ++y)
                setPathNodeType(x, y, type);
        }
    }
    int getPathNodeType(int x, int y) const { return isInside(x, y) ? SearchSpace[x][y]->getType() : 0; }

    /// Nothing outside the grid is walkable; below 0 that is also an error entry.
    bool IsWalkable(int x, int y, const TUserContext& context = {}) const
    {
        if (x < 0 || y < 0) {
            if (Logx::isActive())
                Logx::error("Failed IsWalkable {0} {1}", x, y);
            return false;
        }
        return isInside(x, y) && SearchSpace[x][y]->IsWalkable(context);
    }

protected:
    /// The straight-line distance.
    virtual double heuristic(const PathNode& from, const PathNode& to) const
    {
        const int dx = from.X - to.X;
        const int dy = from.Y - to.Y;
        return std::sqrt(static_cast<double>(dx * dx + dy * dy));
    }

    /// Between neighbours only: 1 straight on, `SQRT_2` diagonally. Throws `std::logic_error` for any other pair.
    virtual double neighborDistance(const PathNode& from, const PathNode& to) const
    {
        switch (std::abs(from.X - to.X) + std::abs(from.Y - to.Y)) {
        case 0: return 0;
        case 1: return 1;
        case 2: return SQRT_2;
        default: throw std::logic_error("The cells are not neighbours");
        }
    }

private:
    bool isInside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    PathNode& node(int x, int y) { return m_SearchSpace[static_cast<std::size_t>(x) * Height + y]; }
    PathNode*& cameFrom(const PathNode& to) { return m_CameFrom[static_cast<std::size_t>(to.X) * Height + to.Y]; }

    /// The eight around, in order of Y and within it of X; a place outside the grid stays empty.
    void StoreNeighborNodes(const PathNode& around, std::array<PathNode*, 8>& neighbors)
    {
        int slot = 0;
        for (const int dy : {-1, 0, 1}) {
            for (const int dx : {-1, 0, 1}) {
                if (dx == 0 && dy == 0)
                    continue;
                const int x = around.X + dx;
                const int y = around.Y + dy;
                neighbors[slot++] = isInside(x, y) ? &node(x, y) : nullptr;
            }
        }
    }

    /// Walked back by loop, not by recursion: a winding way may be as long as the grid is large.
    Path ReconstructPath(PathNode& last)
    {
        Path path;
        for (PathNode* step = &last; step; step = cameFrom(*step))
            path.push_front(step->UserContext);
        return path;
    }

    OpenCloseMap m_ClosedSet;
    OpenCloseMap m_OpenSet;
    PriorityQueue<PathNode> m_OrderedOpenSet{&PathNode::Compare};
    std::vector<PathNode*> m_CameFrom;
    OpenCloseMap m_RuntimeGrid;
    std::vector<PathNode> m_SearchSpace;
    Grid SearchSpace;
    int Width = 0;
    int Height = 0;
};

} // namespace CorvaneHelper
