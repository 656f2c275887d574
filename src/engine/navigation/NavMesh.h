#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// A point of the world seen from above: (x, z).
inline Vec2 groundPoint(Vec3 point)
{
    return {point.x, point.z};
}

/// The way to a destination, as the ground points at which it turns.
struct NavMeshPath {
    /// A partial path ends as near to an unreachable destination as it can get.
    enum class eStatus { Complete, Partial, Invalid };

    eStatus status = eStatus::Invalid;
    std::vector<Vec2> corners; ///< Without the start; the last is the end.
};

/// Flat walkable ground, cut into convex polygons for finding paths. All points are ground points.
class NavMesh {
public:
    /// A point on the mesh, with the polygon that holds it.
    struct Place {
        std::uint32_t polygon = 0;
        Vec2 point{0};
    };

    /// Samples `isWalkable` over `bounds` in cells of that size.
    NavMesh(const Rect& bounds, float cellSize, const std::function<bool(Vec2)>& isWalkable);
    ~NavMesh();

    /// Differs for every mesh of this run; a `Place` is good for one mesh only.
    int id() const { return m_id; }

    /// The nearest place; none when the point is more than a couple of units off the mesh.
    std::optional<Place> locate(Vec2 point) const;
    NavMeshPath findPath(const Place& from, Vec2 destination) const;
    bool hasStraightWay(const Place& from, Vec2 to) const;
    /// Where a short step ends, sliding along any edge that it meets.
    Place slide(const Place& from, Vec2 to) const;

private:
    /// The first polygon under the point, or on its edge, as the wide search would find it.
    std::optional<Place> placeUnder(Vec2 point) const;
    void fileIntoCells();

    int m_id;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> m_mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> m_query; ///< Null when nothing is walkable.
    /// A grid over the mesh: for each cell, the polygons whose bounds reach into it, in the mesh's order.
    std::vector<std::uint32_t> m_cellPolygons;
    std::vector<std::uint32_t> m_cellStarts; ///< Where each cell's polygons start, row by row; then where they end.
    std::vector<std::pair<Vec3, Vec3>> m_polygonBounds;
    Vec2 m_gridOrigin{0};
    glm::ivec2 m_gridSize{0};
};

} // namespace engine
