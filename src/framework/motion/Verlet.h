#pragma once

#include "framework/core/Disposable.h"

namespace engine {
class LineRenderer;
}

namespace CorvaneHelper {

/// A point whose speed is the way it went in the last step.
struct VerletParticle {
    Vec3 pos;
    Vec3 lastPos;

    explicit VerletParticle(Vec3 position) : pos(position), lastPos(position) {}
};

/// A rule that moves particles towards where it wants them.
class Constraint {
public:
    virtual ~Constraint() = default;
    virtual void Relax(float deltaTime, float stepCoef) = 0;
};

/// A spring between two particles, at rest when they are `distance` squared apart.
class DistanceConstraint final : public Constraint {
public:
    /// Takes the square of their present distance as `distance`.
    DistanceConstraint(Ptr<VerletParticle> a, Ptr<VerletParticle> b, float stiffness);
    DistanceConstraint(Ptr<VerletParticle> a, Ptr<VerletParticle> b, float stiffness, float distance);

    void Relax(float deltaTime, float stepCoef) override;

    Ptr<VerletParticle> a, b;
    float stiffness = 0;
    float distance = 0;
};

/// Holds a particle at one place.
class PinConstraint final : public Constraint {
public:
    explicit PinConstraint(Ptr<VerletParticle> particle) : PinConstraint(particle, particle->pos) {}
    PinConstraint(Ptr<VerletParticle> particle, Vec3 position) : a(std::move(particle)), pos(position) { a->pos = pos; }

    void Relax(float /*deltaTime*/, float /*stepCoef*/) override { a->pos = pos; }

    Ptr<VerletParticle> a;
    Vec3 pos;
};

/// Particles under gravity, held by springs and pins.
class Verlet {
public:
    void addParticle(Ptr<VerletParticle> particle) { m_particles.push_back(std::move(particle)); }
    void addConstraint(Ptr<Constraint> constraint) { m_constraints.push_back(std::move(constraint)); }
    void removeConstraint(const Ptr<Constraint>& constraint);
    const std::vector<Ptr<VerletParticle>>& particles() const { return m_particles; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    /// Throws when there is none.
    Vec3 getLastParticlePosition() const { return m_particles.at(m_particles.size() - 1)->pos; }

    /// Of every spring.
    void SetStiffness(float stiffness);
    void ForceUpdate(float deltaTime);
    void Dispose();

    Vec3 Gravity{0, 0.2f, 0};
    float Friction = 0.99f;

private:
    template <class Kind>
    void relaxAll(float deltaTime);

    static constexpr int m_relaxStepCount = 60;

    std::vector<Ptr<VerletParticle>> m_particles;
    std::vector<Ptr<Constraint>> m_constraints;
};

/// The base of a rope or cable: a line pinned at both ends. A subclass says where its particles start.
class VerletLine : public Disposable {
public:
    struct Data {
        float stiffness = 0;
        float friction = 0;
        Vec3 gravity{0};

        void describe(Fields& fields) { fields("stiffness", stiffness)("friction", friction)("gravity", gravity); }
    };

    void describe(Fields& fields) override;

    virtual void initialize(Vec3 startPosition, Color color);
    void setData(const Data& data);
    const Ptr<PinConstraint>& start() const { return m_verletStartConstraint; }
    const Ptr<PinConstraint>& end() const { return m_verletEndConstraint; }
    /// Lets that end fall free.
    void remove(const Ptr<PinConstraint>& pin) { m_verlet.removeConstraint(pin); }
    void setActiveRenderLine(bool isActive) const;
    Vec3 getLastParticlePosition() const { return m_verlet.getLastParticlePosition(); }

protected:
    virtual void initLineRenderer(Color /*color*/) {}
    /// At least one.
    virtual std::vector<Vec3> makeParticlePositions(Vec3 startPosition) const = 0;
    /// Calls the other form with the subclass's data.
    virtual void createVerlet(Vec3 startPosition) = 0;
    void createVerlet(const Data& data, Vec3 startPosition);
    /// Before each step: the place to move the pins.
    virtual void updateStartEnd() {}

    void onUpdate() override;
    void onDispose() override { m_verlet.Dispose(); }

    Ref<LineRenderer> m_lineRenderer;

private:
    Verlet m_verlet;
    Ptr<PinConstraint> m_verletStartConstraint;
    Ptr<PinConstraint> m_verletEndConstraint;
};

} // namespace CorvaneHelper
