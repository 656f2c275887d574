#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace engine {
namespace {

constexpr float searchReach = 2;
constexpr int mostPathPolygons = 256;
constexpr int mostSearchNodes = 2048;
// The ground is flat, so heights only have to be such that the builder accepts them.
constexpr float cellHeight = 0.01f;
constexpr int headroomCells = 3;

const dtQueryFilter anyPolygon;
int lastMeshId = 0;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Vec3 lifted(Vec2 point)
{
    return {point.x, 0, point.y};
}

void require(bool hasSucceeded)
{
    if (!hasSucceeded)
        throw std::runtime_error("The navigation mesh could not be built");
}

Owned<rcCompactHeightfield> sampleGround(rcContext& context, const Rect& bounds, float cellSize,
                                         const std::function<bool(Vec2)>& isWalkable)
{
    const glm::ivec2 cells(glm::ceil(bounds.size() / cellSize));
    const Vec3 low = lifted(bounds.min);
    const Vec3 high = lifted(bounds.min + Vec2(cells) * cellSize) + axis::up;
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *field, cells.x, cells.y, &low.x, &high.x, cellSize, cellHeight));
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            if (isWalkable(bounds.min + (Vec2(x, z) + 0.5f) * cellSize))
                require(rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 0));
        }
    }
    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, headroomCells, 0, *field, *ground));
    return ground;
}

Owned<rcPolyMesh> cutIntoPolygons(rcContext& context, rcCompactHeightfield& ground)
{
    constexpr int smallestIslandCells = 8;
    constexpr int smallestRegionCells = 400;
    constexpr float outlineErrorCells = 1.1f;
    constexpr int longestEdgeCells = 48;

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    require(rcBuildDistanceField(&context, ground));
    require(rcBuildRegions(&context, ground, 0, smallestIslandCells, smallestRegionCells));
    require(rcBuildContours(&context, ground, outlineErrorCells, longestEdgeCells, *outlines));
    require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

void fill(dtNavMesh& mesh, const rcPolyMesh& polygons)
{
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.walkableHeight = params.walkableClimb = 1;

    unsigned char* data = nullptr;
    int dataSize = 0;
    require(dtCreateNavMeshData(&params, &data, &dataSize));
    require(dtStatusSucceed(mesh.init(data, dataSize, DT_TILE_FREE_DATA)));
}

} // namespace

NavMesh::NavMesh(const Rect& bounds, float cellSize, const std::function<bool(Vec2)>& isWalkable)
    : m_id(++lastMeshId)
    , m_mesh(dtAllocNavMesh(), dtFreeNavMesh)
    , m_query(nullptr, dtFreeNavMeshQuery)
{
    rcContext context(false);
    const Owned<rcCompactHeightfield> ground = sampleGround(context, bounds, cellSize, isWalkable);
    if (ground->spanCount == 0)
        return;
    const Owned<rcPolyMesh> polygons = cutIntoPolygons(context, *ground);
    if (polygons->npolys == 0)
        return;
    fill(*m_mesh, *polygons);
    m_query.reset(dtAllocNavMeshQuery());
    require(dtStatusSucceed(m_query->init(m_mesh.get(), mostSearchNodes)));
}

NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::locate(Vec2 point) const
{
    const Vec3 center = lifted(point);
    const Vec3 reach(searchReach);
    dtPolyRef polygon = 0;
    Vec3 nearest(0);
    if (m_query)
        m_query->findNearestPoly(&center.x, &reach.x, &anyPolygon, &polygon, &nearest.x);
    if (polygon == 0 || glm::distance(groundPoint(nearest), point) > searchReach)
        return std::nullopt;
    return Place{polygon, groundPoint(nearest)};
}

NavMeshPath NavMesh::findPath(const Place& from, Vec2 destination) const
{
    const std::optional<Place> to = locate(destination);
    if (!to)
        return {};
    if (hasStraightWay(from, to->point))
        return {NavMeshPath::eStatus::Complete, {to->point}};

    const Vec3 start = lifted(from.point);
    const Vec3 end = lifted(to->point);
    std::array<dtPolyRef, mostPathPolygons> polygons;
    int polygonCount = 0;
    m_query->findPath(from.polygon, to->polygon, &start.x, &end.x, &anyPolygon, polygons.data(), &polygonCount,
                      mostPathPolygons);
    if (polygonCount == 0)
        return {};

    std::array<Vec3, mostPathPolygons> corners;
    int cornerCount = 0;
    m_query->findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                              &cornerCount, mostPathPolygons);
    NavMeshPath path;
    path.status =
        polygons[polygonCount - 1] == to->polygon ? NavMeshPath::eStatus::Complete : NavMeshPath::eStatus::Partial;
    for (int i = 1; i < cornerCount; ++i)
        path.corners.push_back(groundPoint(corners[i]));
    return path;
}

bool NavMesh::hasStraightWay(const Place& from, Vec2 to) const
{
    // A ray to a point on the very edge reports a hit at its end.
    constexpr float wholeWay = 0.999f;
    const Vec3 start = lifted(from.point);
    const Vec3 end = lifted(to);
    dtRaycastHit hit{};
    return dtStatusSucceed(m_query->raycast(from.polygon, &start.x, &end.x, &anyPolygon, 0, &hit)) && hit.t >= wholeWay;
}

NavMesh::Place NavMesh::slide(const Place& from, Vec2 to) const
{
    const Vec3 start = lifted(from.point);
    const Vec3 end = lifted(to);
    Vec3 reached(0);
    std::array<dtPolyRef, 16> visited;
    int visitedCount = 0;
    m_query->moveAlongSurface(from.polygon, &start.x, &end.x, &anyPolygon, &reached.x, visited.data(), &visitedCount,
                              static_cast<int>(visited.size()));
    return visitedCount == 0 ? from : Place{visited[visitedCount - 1], groundPoint(reached)};
}

} // namespace engine
