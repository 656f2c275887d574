/*
 * Simulates a rope as particles joined by springs and draws it as a line. `createVerlet` builds
 * the chain and pins both ends; each `onUpdate` then lets the subclass move the pins, steps the
 * simulation and copies the particle positions to the renderer. A step first moves the particles
 * by their last movement and gravity, then relaxes the constraints in many small passes.
 */
#include "framework/motion/Verlet.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace CorvaneHelper {

DistanceConstraint::DistanceConstraint(Ptr<VerletParticle> a, Ptr<VerletParticle> b, float stiffness)
    : DistanceConstraint(a, b, stiffness, glm::dot(a->pos - b->pos, a->pos - b->pos))
{
    // Such a spring is still built, but its length is 0, so `Relax` returns without moving
    // anything.
    if (a == b)
        Log::info("Can't constrain a particle to itself!");
}

DistanceConstraint::DistanceConstraint(Ptr<VerletParticle> a, Ptr<VerletParticle> b, float stiffness, float distance)
    : a(std::move(a))
    , b(std::move(b))
    , stiffness(stiffness)
    , distance(distance)
{
}

void DistanceConstraint::Relax(float deltaTime, float stepCoef)
{
    const Vec3 normal = a->pos - b->pos;
    const float length = glm::length(normal);
    if (length == 0)
        return;
    // A positive factor pushes the two apart, a negative one pulls them together. Both move by the
    // same amount, so their midpoint stays where it is.
    const Vec3 push = normal * (stiffness * ((distance * distance - length) / length * stepCoef) * deltaTime);
    a->pos += push;
    b->pos -= push;
}

void Verlet::removeConstraint(const Ptr<Constraint>& constraint)
{
    // Matches by pointer, not by content. A constraint that is not in the list is ignored.
    if (const auto found = std::ranges::find(m_constraints, constraint); found != m_constraints.end())
        m_constraints.erase(found);
}

void Verlet::SetStiffness(float stiffness)
{
    for (const Ptr<Constraint>& constraint : m_constraints) {
        if (auto* spring = dynamic_cast<DistanceConstraint*>(constraint.get()))
            spring->stiffness = stiffness;
    }
}

template <class Kind>
void Verlet::relaxAll(float deltaTime)
{
    for (const Ptr<Constraint>& constraint : m_constraints) {
        // Each pass applies its share of the correction, so the shares of one `ForceUpdate` add up
        // to 1.
        if (auto* match = dynamic_cast<Kind*>(constraint.get()))
            match->Relax(deltaTime, 1.0f / m_relaxStepCount);
    }
}

void Verlet::ForceUpdate(float deltaTime)
{
    for (const Ptr<VerletParticle>& particle : m_particles) {
        // Must be read before `lastPos` is overwritten. Since relaxing moves `pos` but not
        // `lastPos`, the corrections of one step become part of the speed in the next.
        const Vec3 velocity = (particle->pos - particle->lastPos) * Friction * deltaTime;
        particle->lastPos = particle->pos;
        particle->pos += Gravity * deltaTime + velocity;
    }
    for (int step = 0; step < m_relaxStepCount; ++step) {
        // Pins last, so that they hold exactly.
        relaxAll<DistanceConstraint>(deltaTime);
        relaxAll<PinConstraint>(deltaTime);
    }
}

void Verlet::Dispose()
{
    m_particles.clear();
    m_constraints.clear();
}

void VerletLine::describe(Fields& fields)
{
    Disposable::describe(fields);
    fields("m_lineRenderer", m_lineRenderer);
}

void VerletLine::initialize(Vec3 startPosition, Color color)
{
    // The renderer has to exist before `createVerlet` sets its point count.
    initLineRenderer(color);
    createVerlet(startPosition);
}

void VerletLine::createVerlet(const Data& data, Vec3 startPosition)
{
    // A repeated call replaces the old chain instead of adding to it.
    m_verlet.Dispose();
    Ptr<VerletParticle> previous;
    for (const Vec3& position : makeParticlePositions(startPosition)) {
        const Ptr<VerletParticle> particle = makePtr<VerletParticle>(position);
        m_verlet.addParticle(particle);
        if (previous)
            m_verlet.addConstraint(makePtr<DistanceConstraint>(previous, particle, data.stiffness));
        previous = particle;
    }
    // Throws if the subclass gave no positions, before the null `previous` could reach the second
    // pin. Ten positions give ten particles, nine springs and two pins.
    m_verletStartConstraint = makePtr<PinConstraint>(m_verlet.particles().at(0));
    m_verletEndConstraint = makePtr<PinConstraint>(previous);
    m_verlet.addConstraint(m_verletStartConstraint);
    m_verlet.addConstraint(m_verletEndConstraint);
    // Comes after the springs are added, because the stiffness is written into those already in
    // the list.
    setData(data);
    m_lineRenderer->setPointCount(m_verlet.particleCount());
}

void VerletLine::setData(const Data& data)
{
    m_verlet.Gravity = data.gravity;
    m_verlet.Friction = data.friction;
    m_verlet.SetStiffness(data.stiffness);
}

void VerletLine::setActiveRenderLine(bool isActive) const
{
    m_lineRenderer->node().setActive(isActive);
}

void VerletLine::onUpdate()
{
    // Moving the pins first lets this frame's step and drawing use the new ends.
    updateStartEnd();
    m_verlet.ForceUpdate(Time::delta());
    for (int i = 0; i < m_verlet.particleCount(); ++i)
        m_lineRenderer->setPoint(i, m_verlet.particles()[i]->pos);
}

} // namespace CorvaneHelper
