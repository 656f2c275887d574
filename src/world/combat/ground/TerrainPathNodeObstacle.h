#pragma once

#include "framework/core/Disposable.h"
#include "world/combat/ground/TerrainCell.h"

namespace engine {
class Collider;
class SphereCollider;
} // namespace engine

namespace orefall {

/// The ground that a building takes up. It only answers questions: attackers may stand inside it.
class TerrainPathNodeObstacle : public Disposable {
public:
    void describe(Fields& fields) override;

    /// Measures the area where the obstacle stands now.
    void initialize(ePathNode pathNodeType);
    Vec3 getAreaMin() const { return m_areaMin; }
    Vec3 getAreaMax() const { return m_areaMax; }
    /// Whether one of its shapes covers the ground point.
    bool isDontMove(Vec2 point) const;

private:
    Ref<SphereCollider> m_area;
    Ref<Node> m_colliders;
    std::vector<Ref<Collider>> m_obstacleColliders;
    Vec3 m_areaMin{0};
    Vec3 m_areaMax{0};
};

} // namespace orefall
