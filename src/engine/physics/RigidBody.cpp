/*
 * Moves a node by its velocity at each fixed update, then asks `Physics` what its sphere overlaps
 * and tells the contact handlers on both nodes about colliders that were not touched the time
 * before. Without a sphere collider the body still moves but reports nothing.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

REGISTER_COMPONENT(RigidBody);

namespace {

void tell(const Collider& own, Collider& other)
{
    const auto& components = own.node().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* handler = dynamic_cast<ContactHandler*>(components[i].get());
        if (!handler || !components[i]->isActiveAndEnabled())
            continue;
        const bool isTrigger = own.isTrigger() || other.isTrigger();
        guarded([&] { isTrigger ? handler->onTriggerEnter(other) : handler->onCollisionEnter(other); });
    }
}

} // namespace

void RigidBody::onFixedUpdate()
{
    // Velocity changes before position, so this step's gravity already counts in this step's
    // movement.
    if (m_usesGravity)
        m_velocity += Physics::gravity * Time::delta();
    node().setPosition(node().position() + m_velocity * Time::delta());
    if (const Ref<SphereCollider> own = node().find<SphereCollider>())
        reportContacts(*own);
}

void RigidBody::reportContacts(SphereCollider& own)
{
    const std::vector<Ref<Collider>> touched = Physics::overlapSphere(own.worldCenter(), own.worldRadius());
    const std::vector<Ref<Collider>> before = std::exchange(m_touched, touched);
    for (const Ref<Collider>& other : touched) {
        // The query also finds the body's own sphere. Doom is checked for each contact, because a
        // handler may doom the node midway.
        if (&other->node() == &node() || node().isDoomed() || std::ranges::count(before, other) > 0)
            continue;
        tell(own, *other);
        // Another body reports the meeting to its own node.
        if (!other->node().find<RigidBody>())
            tell(*other, own);
    }
}

} // namespace engine
