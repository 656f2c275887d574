/*
 * Turns a yes-or-no question about the ground into convex polygons with Recast, and answers path
 * questions on them with Detour. The constructor samples the ground, cuts it up, loads the
 * polygons as a single tile and files them into a grid, in that order. `locate` tries the grid
 * first and falls back on Detour's wider search. The other queries start from a `Place` that
 * `locate` gave; where nothing is walkable there is no query object, and `locate` finds nothing.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace engine {
namespace {

constexpr float searchReach = 2;
constexpr float gridCellSize = 1;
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
    // Rounded up to cover the bounds, so the question may be asked a little outside them: 10.2
    // units in cells of 1 make 11 cells, the last with its centre at 10.5.
    const glm::ivec2 cells(glm::ceil(bounds.size() / cellSize));
    const Vec3 low = lifted(bounds.min);
    const Vec3 high = lifted(bounds.min + Vec2(cells) * cellSize) + axis::up;
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *field, cells.x, cells.y, &low.x, &high.x, cellSize, cellHeight));
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            // A cell is judged by its centre alone. A walkable one gets a span one cell height
            // thick; any other stays empty and becomes a hole.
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
    // Counted in cells, so the real size follows the cell size: with cells of 0.5, 8 of them cover
    // 2 square units. Smaller islands vanish, and regions below the second size are merged into
    // neighbours where possible.
    constexpr int smallestIslandCells = 8;
    constexpr int smallestRegionCells = 400;
    constexpr float outlineErrorCells = 1.1f;
    constexpr int longestEdgeCells = 48;

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each step needs the one before: regions grow from the distance field, outlines run round the
    // regions, and polygons fill the outlines.
    require(rcBuildDistanceField(&context, ground));
    require(rcBuildRegions(&context, ground, 0, smallestIslandCells, smallestRegionCells));
    require(rcBuildContours(&context, ground, outlineErrorCells, longestEdgeCells, *outlines));
    require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    // The builder leaves the flags to its caller, and the filter turns away a polygon that has
    // none.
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
    // With this flag the mesh owns the data and frees it with the tile. The data is a copy, so the
    // Recast polygons may go afterwards.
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
    // Leaving early, here or below when every island was too small, keeps `m_query` null, which
    // `locate` takes for an empty mesh.
    if (ground->spanCount == 0)
        return;
    const Owned<rcPolyMesh> polygons = cutIntoPolygons(context, *ground);
    if (polygons->npolys == 0)
        return;
    fill(*m_mesh, *polygons);
    m_query.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh, which is therefore filled first and, being declared
    // first, destroyed last.
    require(dtStatusSucceed(m_query->init(m_mesh.get(), mostSearchNodes)));
    fileIntoCells();
}

void NavMesh::fileIntoCells()
{
    const dtMeshTile& tile = *static_cast<const dtNavMesh&>(*m_mesh).getTile(0);
    const dtMeshHeader& header = *tile.header;
    m_gridOrigin = groundPoint(Vec3(header.bmin[0], header.bmin[1], header.bmin[2]));
    const Vec2 extent = groundPoint(Vec3(header.bmax[0], header.bmax[1], header.bmax[2])) - m_gridOrigin;
    // One more than fits, so that the far edge has a cell too: an extent of 10 gives cells 0 to
    // 10, and a point at 10 falls into the last.
    m_gridSize = glm::ivec2(glm::floor(extent / gridCellSize)) + 1;

    // As the search works them out, so that both take in the same polygons.
    for (int index = 0; index < header.polyCount; ++index) {
        const dtPoly& polygon = tile.polys[index];
        const auto corner = [&](int place) {
            const float* vertex = &tile.verts[polygon.verts[place] * 3];
            return Vec3(vertex[0], vertex[1], vertex[2]);
        };
        Vec3 least = corner(0);
        Vec3 most = least;
        for (int place = 1; place < polygon.vertCount; ++place) {
            least = glm::min(least, corner(place));
            most = glm::max(most, corner(place));
        }
        m_polygonBounds.emplace_back(least, most);
    }

    // A polygon is filed into a cell more on each side, so that rounding cannot leave it out of the cell of a point on
    // its edge.
    const auto cellsOf = [this](std::size_t index) {
        const auto& [least, most] = m_polygonBounds[index];
        // Bounds from 2.3 to 4.6 off the origin are filed into cells 1 to 5, less whatever lies
        // outside the grid.
        const glm::ivec2 first = glm::ivec2(glm::floor((groundPoint(least) - m_gridOrigin) / gridCellSize)) - 1;
        const glm::ivec2 last = glm::ivec2(glm::floor((groundPoint(most) - m_gridOrigin) / gridCellSize)) + 1;
        return std::pair(glm::max(first, glm::ivec2(0)), glm::min(last, m_gridSize - 1));
    };
    std::vector<std::vector<std::uint32_t>> cells(static_cast<std::size_t>(m_gridSize.x * m_gridSize.y));
    for (std::size_t index = 0; index < m_polygonBounds.size(); ++index) {
        // Its bounds are kept all the same, since `m_polygonBounds` is indexed by the polygon's
        // number in the tile.
        if (tile.polys[index].getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
            continue;
        const auto [first, last] = cellsOf(index);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column)
                cells[row * m_gridSize.x + column].push_back(static_cast<std::uint32_t>(index));
        }
    }
    // Cells with 2, 0 and 3 polygons give the starts 0, 2, 2, 5, so each cell ends where the next
    // begins. Within a cell the polygons stay in rising order, on which `placeUnder` relies to
    // find the first.
    m_cellStarts.push_back(0);
    for (const std::vector<std::uint32_t>& cell : cells) {
        m_cellPolygons.insert(m_cellPolygons.end(), cell.begin(), cell.end());
        m_cellStarts.push_back(static_cast<std::uint32_t>(m_cellPolygons.size()));
    }
}

std::optional<NavMesh::Place> NavMesh::placeUnder(Vec2 point) const
{
    // The grid exists only for a built mesh, which `locate` checks first. A point off the grid is
    // left to the wide search.
    const glm::ivec2 cell(glm::floor((point - m_gridOrigin) / gridCellSize));
    if (glm::any(glm::lessThan(cell, glm::ivec2(0))) || glm::any(glm::greaterThanEqual(cell, m_gridSize)))
        return std::nullopt;
    const dtNavMesh& mesh = *m_mesh;
    const dtMeshTile* tile = mesh.getTile(0);
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    const Vec3 center = lifted(point);
    const Vec3 reach(searchReach);
    const std::size_t cellIndex = static_cast<std::size_t>(cell.y * m_gridSize.x + cell.x);
    for (std::uint32_t i = m_cellStarts[cellIndex]; i < m_cellStarts[cellIndex + 1]; ++i) {
        const std::uint32_t index = m_cellPolygons[i];
        const auto& [least, most] = m_polygonBounds[index];
        const dtPolyRef polygon = base | index;
        const unsigned short flags = tile->polys[index].flags;
        const bool isAdmitted =
            (flags & anyPolygon.getIncludeFlags()) != 0 && (flags & anyPolygon.getExcludeFlags()) == 0;
        if (!isAdmitted || glm::any(glm::greaterThan(center - reach, most))
            || glm::any(glm::lessThan(center + reach, least)))
            continue;
        Vec3 closest(0);
        bool isOver = false;
        m_query->closestPointOnPoly(polygon, &center.x, &closest.x, &isOver);
        // The wide search's measure, under which the first polygon at nought wins.
        const Vec3 offset = center - closest;
        // Over the polygon, a gap in height up to the climb counts as nought, which allows for the
        // cell height between the lifted point at 0 and the ground. Beside it, the distance must
        // be exactly nought.
        const bool isNought =
            isOver ? std::abs(offset.y) <= tile->header->walkableClimb : glm::dot(offset, offset) == 0;
        if (isNought)
            return Place{polygon, groundPoint(closest)};
    }
    return std::nullopt;
}

NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::locate(Vec2 point) const
{
    if (!m_query)
        return std::nullopt;
    // The search prefers the first polygon under the point to any beside it, so that one needs no search.
    if (std::optional<Place> under = placeUnder(point))
        return under;
    const Vec3 center = lifted(point);
    const Vec3 reach(searchReach);
    dtPolyRef polygon = 0;
    Vec3 nearest(0);
    m_query->findNearestPoly(&center.x, &reach.x, &anyPolygon, &polygon, &nearest.x);
    // The search box reaches further at its corners than at its sides: a place 1.5 off both ways
    // lies within it but is 2.12 away, and is refused.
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
    // An empty path keeps the status Invalid.
    if (polygonCount == 0)
        return {};

    std::array<Vec3, mostPathPolygons> corners;
    int cornerCount = 0;
    m_query->findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                              &cornerCount, mostPathPolygons);
    NavMeshPath path;
    // When the destination cannot be reached, or the search runs out of room, the list ends at
    // another polygon.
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
    // `hit.t` is the share of the way up to the first wall, or the greatest float when there is
    // none. On a way of 10 units, a hit from about 9.99 on still counts as through.
    return dtStatusSucceed(m_query->raycast(from.polygon, &start.x, &end.x, &anyPolygon, 0, &hit)) && hit.t >= wholeWay;
}

NavMesh::Place NavMesh::slide(const Place& from, Vec2 to) const
{
    const Vec3 start = lifted(from.point);
    const Vec3 end = lifted(to);
    Vec3 reached(0);
    // There is room for 16 polygons, so the step has to be short: the last one visited is taken as
    // the one that holds the end. With none visited, the place stays as it was.
    std::array<dtPolyRef, 16> visited;
    int visitedCount = 0;
    m_query->moveAlongSurface(from.polygon, &start.x, &end.x, &anyPolygon, &reached.x, visited.data(), &visitedCount,
                              static_cast<int>(visited.size()));
    return visitedCount == 0 ? from : Place{visited[visitedCount - 1], groundPoint(reached)};
}

} // namespace engine
