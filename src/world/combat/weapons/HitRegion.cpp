#include "world/combat/weapons/HitRegion.h"

#include "engine/core/Random.h"

namespace orefall {

REGISTER_COMPONENT(HitRegion);

void HitRegion::describe(Fields& fields)
{
    fields("m_radius", m_radius)("m_height", m_height);
}

Vec3 HitRegion::getHitPosition(Vec3 attackPosition) const
{
    // Measured at each hit: a pooled model comes back at other scales.
    const Vec3 center = node().position();
    const float radius = glm::distance(center, m_radius->position());
    const float jitter = m_height->localPosition().y * 0.1f;
    return center + normalized(attackPosition - center) * radius + axis::up * Random::game().range(-jitter, jitter);
}

} // namespace orefall
