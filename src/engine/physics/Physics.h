#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// A shape that rays and overlap tests can find, on its node's layer, while it is active and enabled.
class Collider : public Component {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    void describe(Fields& fields) override;

    /// In the node's own space.
    const Vec3& center() const { return m_center; }
    void setCenter(Vec3 center) { m_center = center; }
    Vec3 worldCenter() const { return node().localToWorld(m_center); }

    /// A rigid body that meets a trigger reports an entry instead of a collision.
    bool isTrigger() const { return m_isTrigger; }

    /// A ray that starts inside hits at distance 0. Its direction need not have unit length.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = unlimited);
    /// The point itself when it lies inside.
    virtual Vec3 closestPoint(Vec3 point) const = 0;
    bool contains(Vec3 point) const { return closestPoint(point) == point; }

protected:
    /// How far along a ray of unit length the shape begins.
    virtual std::optional<float> entryDistance(const Ray& ray) const = 0;

    void onEnable() override;
    void onDisable() override;

private:
    Vec3 m_center{0};
    bool m_isTrigger = false;
};

/// A box that turns and scales with its node.
class BoxCollider : public Collider {
public:
    void describe(Fields& fields) override;

    const Vec3& size() const { return m_size; }
    void setSize(Vec3 size) { m_size = size; }
    Vec3 closestPoint(Vec3 point) const override;

private:
    std::optional<float> entryDistance(const Ray& ray) const override;
    Vec3 worldHalfSize() const { return glm::abs(m_size * node().worldScale()) * 0.5f; }

    Vec3 m_size{1};
};

/// A sphere that grows with the largest axis of its node's scale.
class SphereCollider : public Collider {
public:
    void describe(Fields& fields) override;

    float radius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    float worldRadius() const;
    Vec3 closestPoint(Vec3 point) const override;

private:
    std::optional<float> entryDistance(const Ray& ray) const override;

    float m_radius = 0.5f;
};

/// Searches among all colliders. Bit n of a mask admits layer n.
class Physics {
public:
    static constexpr std::uint32_t allLayers = ~0u;
    static inline const Vec3 gravity{0, -9.81f, 0};

    /// The nearest hit.
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = Collider::unlimited,
                                             std::uint32_t layerMask = allLayers);
    /// Nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = Collider::unlimited,
                                              std::uint32_t layerMask = allLayers);
    /// In the order they were enabled.
    static std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, std::uint32_t layerMask = allLayers);
};

} // namespace engine
