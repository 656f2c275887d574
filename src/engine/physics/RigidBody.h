#pragma once

#include "engine/physics/Physics.h"

namespace engine {

/// For a component that wants to know when its node begins to touch another. One of the two needs a `RigidBody`.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;

    virtual void onCollisionEnter(Collider& /*other*/) {}
    /// In place of a collision, when either collider is a trigger.
    virtual void onTriggerEnter(Collider& /*other*/) {}
};

/// Moves its node by a velocity, under gravity, and reports what its sphere collider meets. Nothing bounces.
class RigidBody final : public Component {
public:
    void describe(Fields& fields) override { fields("gravity", m_usesGravity)("velocity", m_velocity); }

    const Vec3& velocity() const { return m_velocity; }
    void setVelocity(Vec3 velocity) { m_velocity = velocity; }

private:
    void onFixedUpdate() override;
    void reportContacts(SphereCollider& own);

    Vec3 m_velocity{0};
    bool m_usesGravity = true;
    std::vector<Ref<Collider>> m_touched;
};

} // namespace engine
