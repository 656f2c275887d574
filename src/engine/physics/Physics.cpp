/*
 * Answers ray and sphere queries against one shared roster, which a collider joins when it is
 * enabled and leaves when it is disabled. A query walks the whole roster, passes over colliders
 * whose layer the mask lacks, and leaves the geometry to the shape's own `entryDistance` or
 * `closestPoint`. `Collider::raycast` stands between the two for rays: it normalizes the
 * direction, so that the shapes can return plain world distances.
 */
#include "engine/physics/Physics.h"

namespace engine {
namespace {

Roster<Collider> colliders;

bool isAdmitted(const Collider& collider, std::uint32_t layerMask)
{
    // The shift binds tighter than the `&`: mask 0b100 and layer 2 give 1, layer 1 gives 0.
    return (layerMask >> collider.node().layer() & 1u) != 0;
}

} // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);

void Collider::describe(Fields& fields)
{
    fields("center", m_center)("trigger", m_isTrigger);
}

void Collider::onEnable()
{
    colliders.add(*this);
}

void Collider::onDisable()
{
    colliders.remove(*this);
}

std::optional<RaycastHit> Collider::raycast(const Ray& ray, float maxDistance)
{
    const Ray unitRay{ray.origin, normalized(ray.direction)};
    // A direction of zero length points nowhere and hits nothing.
    if (!isActiveAndEnabled() || unitRay.direction == Vec3(0))
        return std::nullopt;
    const std::optional<float> distance = entryDistance(unitRay);
    if (!distance || *distance > maxDistance)
        return std::nullopt;
    return RaycastHit{this, unitRay.at(*distance), *distance};
}

void BoxCollider::describe(Fields& fields)
{
    Collider::describe(fields);
    fields("size", m_size);
}

Vec3 BoxCollider::closestPoint(Vec3 point) const
{
    const Quat rotation = node().rotation();
    const Vec3 local = glm::conjugate(rotation) * (point - worldCenter());
    const Vec3 clamped = glm::clamp(local, -worldHalfSize(), worldHalfSize());
    // A point inside is returned untouched, not rotated there and back, because `contains`
    // compares with `==` and rounding would break that.
    return clamped == local ? point : worldCenter() + rotation * clamped;
}

std::optional<float> BoxCollider::entryDistance(const Ray& ray) const
{
    const Quat toBox = glm::conjugate(node().rotation());
    const Vec3 origin = toBox * (ray.origin - worldCenter());
    const Vec3 direction = toBox * ray.direction;
    const Vec3 halfSize = worldHalfSize();

    // Each axis narrows the stretch of the ray between its two faces. Starting at 0 makes a ray
    // from inside hit at 0 and a box behind it miss. With half size 1, origin z -5 and direction
    // +z, the faces lie at 4 and 6, so the entry is 4.
    float entry = 0;
    float exit = unlimited;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, and dividing by 0 could give NaN.
        if (direction[i] == 0) {
            if (std::abs(origin[i]) > halfSize[i])
                return std::nullopt;
            continue;
        }
        const float toLowFace = (-halfSize[i] - origin[i]) / direction[i];
        const float toHighFace = (halfSize[i] - origin[i]) / direction[i];
        entry = std::max(entry, std::min(toLowFace, toHighFace));
        exit = std::min(exit, std::max(toLowFace, toHighFace));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

void SphereCollider::describe(Fields& fields)
{
    Collider::describe(fields);
    fields("radius", m_radius);
}

float SphereCollider::worldRadius() const
{
    const Vec3 scale = glm::abs(node().worldScale());
    return std::abs(m_radius) * std::max({scale.x, scale.y, scale.z});
}

Vec3 SphereCollider::closestPoint(Vec3 point) const
{
    const Vec3 offset = point - worldCenter();
    const float radius = worldRadius();
    return glm::length(offset) <= radius ? point : worldCenter() + normalized(offset) * radius;
}

std::optional<float> SphereCollider::entryDistance(const Ray& ray) const
{
    const Vec3 toCenter = worldCenter() - ray.origin;
    const float radius = worldRadius();
    if (glm::length(toCenter) <= radius)
        return 0.0f;

    const float toNearest = glm::dot(toCenter, ray.direction);
    const float miss = glm::length(toCenter - ray.direction * toNearest);
    // Starts inside have already returned, so a negative value means that the sphere lies behind.
    if (toNearest < 0 || miss > radius)
        return std::nullopt;
    // Steps back by half the chord: radius 5, miss 3 and nearest point at 10 give 10 - 4 = 6.
    return toNearest - std::sqrt(radius * radius - miss * miss);
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    const std::vector<RaycastHit> hits = raycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    std::vector<RaycastHit> hits;
    for (Collider* collider : colliders.members()) {
        if (!isAdmitted(*collider, layerMask))
            continue;
        if (const std::optional<RaycastHit> hit = collider->raycast(ray, maxDistance))
            hits.push_back(*hit);
    }
    // Stable, so hits at equal distance keep the roster's order.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vec3 center, float radius, std::uint32_t layerMask)
{
    std::vector<Ref<Collider>> found;
    for (Collider* collider : colliders.members()) {
        // A center inside the shape is its own closest point, at distance 0, so it counts even
        // with radius 0.
        if (isAdmitted(*collider, layerMask) && glm::distance(collider->closestPoint(center), center) <= radius)
            found.push_back(collider);
    }
    return found;
}

} // namespace engine
