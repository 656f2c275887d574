/*
 * Turns a sphere's radius into a flat axis-aligned box around the obstacle, and tests ground
 * points against the colliders gathered from the children of one node.
 */
#include "world/combat/ground/TerrainPathNodeObstacle.h"

#include "engine/physics/Physics.h"

namespace orefall {

REGISTER_COMPONENT(TerrainPathNodeObstacle);

void TerrainPathNodeObstacle::describe(Fields& fields)
{
    fields("m_area", m_area)("m_colliders", m_colliders);
}

void TerrainPathNodeObstacle::initialize(ePathNode /*pathNodeType*/)
{
    const Vec3 center = node().position() + m_area->center();
    // The height part is zero, so both corners share one y.
    const Vec3 extent = node().worldScale() * Vec3(m_area->radius(), 0, m_area->radius());
    m_areaMin = center - extent;
    m_areaMax = center + extent;
    if (m_colliders)
        m_obstacleColliders = m_colliders->findAllInChildren<Collider>();
}

bool TerrainPathNodeObstacle::isDontMove(Vec2 point) const
{
    // Colliders are probed at height 0, and one that is switched off covers nothing.
    return std::ranges::any_of(m_obstacleColliders, [point](const Ref<Collider>& collider) {
        return collider->isActiveAndEnabled() && collider->contains({point.x, 0, point.y});
    });
}

} // namespace orefall
