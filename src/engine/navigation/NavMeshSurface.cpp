/*
 * Turns the outlines of enabled surfaces and obstacles into a walkable `NavMesh`. Both kinds sit
 * in a roster while enabled, and an obstacle that comes or goes drops the meshes of the listed
 * surfaces. The next `mesh()` builds from the footprints as they lie then, so a node moved later
 * counts only after another build.
 */
#include "engine/navigation/NavMeshSurface.h"

namespace engine {
namespace {

/// Larger grounds get larger cells, so that building never stalls a frame for long.
constexpr float mostCellsAcross = 400;

Roster<NavMeshSurface> surfaces;
Roster<NavMeshObstacle> obstacles;

} // namespace

REGISTER_COMPONENT(NavMeshSurface);
REGISTER_COMPONENT(NavMeshObstacle);

float NavMeshShape::Footprint::distanceTo(Vec2 point) const
{
    // Works in the rectangle's own axes. With `halfSize` (2, 1) and `radius` 0.5, a point 3 along
    // `right` has `beyond` (1, -1) and lies 0.5 outside; the centre has (-2, -1) and gives -1.5.
    const Vec2 offset = point - center;
    const Vec2 local(glm::dot(offset, right), right.x * offset.y - right.y * offset.x);
    const Vec2 beyond = glm::abs(local) - halfSize;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

Rect NavMeshShape::Footprint::bounds() const
{
    const Vec2 turn = glm::abs(right);
    const Vec2 reach = turn * halfSize.x + Vec2(turn.y, turn.x) * halfSize.y + radius;
    return {center - reach, center + reach};
}

void NavMeshShape::describe(Fields& fields)
{
    fields("size", m_size)("radius", m_radius);
}

NavMeshShape::Footprint NavMeshShape::footprint() const
{
    const Vec2 scale = glm::abs(groundPoint(node().worldScale()));
    // A node whose right axis points straight up or down has no direction on the ground, so the
    // world's x axis stands in.
    const Vec2 right = normalized(groundPoint(node().right()));
    return {groundPoint(node().position()), right == Vec2(0) ? Vec2(1, 0) : right, glm::abs(m_size) * scale * 0.5f,
            std::abs(m_radius) * std::max(scale.x, scale.y)};
}

void NavMeshObstacle::onEnable()
{
    obstacles.add(*this);
    NavMeshSurface::forgetMeshes();
}

void NavMeshObstacle::onDisable()
{
    obstacles.remove(*this);
    NavMeshSurface::forgetMeshes();
}

NavMeshSurface* NavMeshSurface::current()
{
    return surfaces.members().empty() ? nullptr : surfaces.members().back();
}

void NavMeshSurface::forgetMeshes()
{
    for (NavMeshSurface* surface : surfaces.members())
        surface->m_mesh.reset();
}

void NavMeshSurface::describe(Fields& fields)
{
    NavMeshShape::describe(fields);
    fields("cellSize", m_cellSize)("clearance", m_clearance);
}

void NavMeshSurface::build()
{
    const Footprint ground = footprint();
    std::vector<Footprint> blocked;
    for (const NavMeshObstacle* obstacle : obstacles.members())
        blocked.push_back(obstacle->footprint());

    const Rect bounds = ground.bounds();
    if (bounds.width() <= 0 || bounds.height() <= 0)
        throw DataError(node().path() + ": a NavMeshSurface needs a size or a radius");
    // A ground 200 across gets cells of 0.5 even if `m_cellSize` is 0.25.
    const float cellSize = std::max(m_cellSize, std::max(bounds.width(), bounds.height()) / mostCellsAcross);
    m_mesh = std::make_unique<NavMesh>(bounds, cellSize, [&](Vec2 point) {
        // Clearance widens the obstacles only; an agent's centre may reach the ground's own edge.
        const auto isInTheWay = [&](const Footprint& obstacle) { return obstacle.distanceTo(point) < m_clearance; };
        return ground.distanceTo(point) <= 0 && std::ranges::none_of(blocked, isInTheWay);
    });
}

const NavMesh& NavMeshSurface::mesh()
{
    // The returned reference lasts until the next build, obstacle change or disabling.
    if (!m_mesh)
        build();
    return *m_mesh;
}

void NavMeshSurface::onEnable()
{
    surfaces.add(*this);
}

void NavMeshSurface::onDisable()
{
    surfaces.remove(*this);
    m_mesh.reset();
}

} // namespace engine
