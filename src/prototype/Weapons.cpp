/*
 * Builds laser beams and homing missiles from scene nodes, frame by frame. The lasers recompute
 * their line in each update, so they follow moving nodes without keeping any state about the beam.
 * The missile side is split in two: one component spawns a body and gives it upward speed, and
 * another waits for the fall, picks a target and then takes over the movement. That second
 * component passes from its routine to its update through the target reference alone, which stays
 * empty until the search has found something.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "prototype/Prototype.h"

namespace prototype {

/// A laser that turns to its target and burns whatever is in the way.
class EosLaser final : public Component {
public:
    void describe(Fields& fields) override
    {
        // The muzzle, line and both effects are used untested in `fire`, so a scene must set them.
        // The target may be left out: `onUpdate` then neither turns nor fires.
        fields("gunMuzzle", m_gunMuzzle)("laserDistance", m_laserDistance)("lineRenderer", m_lineRenderer);
        fields.optional("TargetPoint", m_targetPoint)("rotationSpeed", m_rotationSpeed);
        fields("MuzzleParticles", m_muzzleParticles)("explosionParticles", m_explosionParticles);
    }

private:
    static constexpr float explosionSeconds = 2;

    void onUpdate() override
    {
        if (!m_targetPoint)
            return;
        const Quat aim = lookRotation(m_targetPoint->position() - node().position());
        // Turning comes before `fire`, so a muzzle placed under this node already points along the
        // new rotation when the beam is cast.
        node().setRotation(slerpClamped(node().rotation(), aim, m_rotationSpeed * Time::delta() * 100));
        fire();
    }

    void fire()
    {
        const Ray beam{m_gunMuzzle->position(), m_gunMuzzle->forward()};
        m_muzzleParticles->node().setPosition(beam.origin);
        m_muzzleParticles->play();

        const std::optional<RaycastHit> hit = Physics::raycast(beam, m_laserDistance);
        // Without a hit the line is drawn to its full length, 100 units by default, instead of
        // ending at a surface.
        m_lineRenderer->setPoints({beam.origin, hit ? hit->point : beam.at(m_laserDistance)});
        if (!hit)
            return;
        // Stepping back 0.01 along the beam gives a point off the surface, whose offset from the
        // closest surface point serves as the normal. For a wall met head-on at distance 10, the
        // point lies at 9.99 and the offset is 0.01 long, back towards the muzzle.
        const Vec3 justOutside = beam.at(hit->distance - 0.01f);
        const Vec3 normal = justOutside - hit->collider->closestPoint(justOutside);
        // A new explosion is spawned in each frame that hits. The two-second lifetime bounds them:
        // at 50 frames a second about 100 exist at once.
        spawn(m_explosionParticles, hit->point, lookRotation(normal))->destroy(explosionSeconds);
    }

    Ref<Node> m_gunMuzzle;
    float m_laserDistance = 100;
    Ref<LineRenderer> m_lineRenderer;
    Ref<Node> m_targetPoint;
    float m_rotationSpeed = 30;
    Ref<ParticleSystem> m_muzzleParticles;
    Ptr<const Template> m_explosionParticles;
};

/// Marks the effect at the end of a laser.
class LaserImpact final : public Component {};

/// A line from a start point to a target.
class LaserObject final : public Component {
public:
    void describe(Fields& fields) override { fields("target", m_target)("startPoint", m_startPoint); }

private:
    void onFirstFrame() override { m_lineRenderer = node().findInChildren<LineRenderer>(); }

    void onUpdate() override
    {
        node().lookAt(m_target->position());
        m_lineRenderer->setPoints({m_startPoint->position(), m_target->position()});
    }

    Ref<Node> m_target;
    Ref<Node> m_startPoint;
    Ref<LineRenderer> m_lineRenderer;
};

/// Throws up a missile at each press of the space key.
class MissaileRun final : public Component {
public:
    void describe(Fields& fields) override { fields("m_goMissile", m_goMissile)("m_tfMissileSpawn", m_tfMissileSpawn); }

private:
    static constexpr float launchSpeed = 5;

    void onUpdate() override
    {
        if (Input::wasKeyPressed(eKey::Space))
            spawn(m_goMissile, m_tfMissileSpawn->position())->find<RigidBody>()->setVelocity(axis::up * launchSpeed);
    }

    Ptr<const Template> m_goMissile;
    Ref<Node> m_tfMissileSpawn;
};

/// A missile that lights its engine at the top of its throw and homes in on a random collider. It flies along its +y.
class missile2 final : public Component, public ContactHandler {
public:
    void describe(Fields& fields) override
    {
        fields("m_speed", m_speed)("m_layerMask", m_layerMask)("m_psEffect", m_psEffect);
    }

private:
    static constexpr float searchRadius = 1300;
    static constexpr float aimHeight = 3;
    static constexpr float flightSeconds = 5;

    void onFirstFrame() override { startRoutine(coLaunch(node().find<RigidBody>())); }

    Routine coLaunch(Ref<RigidBody> rigid)
    {
        // Waits for the vertical speed to turn negative, so the missile must first be given a body
        // that rises and then falls.
        co_await until([rigid] { return rigid->velocity().y < 0; });
        co_await seconds(0.1f);
        const auto inRange = Physics::overlapSphere(node().position(), searchRadius, m_layerMask);
        // Until this is set `onUpdate` returns early and leaves the motion to the body. With
        // nothing in range that remains so, yet the effect still plays and the node still goes
        // after five seconds.
        if (!inRange.empty())
            m_tfTarget = &inRange[Random::game().range(0, static_cast<int>(inRange.size()))]->node();
        m_psEffect->play();
        node().destroy(flightSeconds);
    }

    void onUpdate() override
    {
        if (!m_tfTarget)
            return;
        // Gains `m_speed` per second, so full speed takes about one second. At 20 and 0.02 s a
        // frame adds 0.4; the last step may end slightly above 20.
        if (m_currentSpeed <= m_speed)
            m_currentSpeed += m_speed * Time::delta();
        const Vec3 up = node().up();
        node().setPosition(node().position() + up * m_currentSpeed * Time::delta());

        const Vec3 toTarget = normalized(m_tfTarget->position() + axis::up * aimHeight - node().position());
        // Steers a quarter of the way in each frame. For a target at a right angle the blend is
        // 0.75 of the old direction and 0.25 of the new, a turn of about 18 degrees.
        const Vec3 newUp = lerpClamped(up, toTarget, 0.25f);
        node().setRotation(rotationAbout(glm::cross(up, newUp), angleBetween(up, newUp)) * node().rotation());
    }

    void onCollisionEnter(Collider& other) override
    {
        // The layer mask chooses targets, but the tag decides what ends the flight early; other
        // contacts leave the missile flying.
        if (other.node().tag() == "Monster")
            node().destroy();
    }

    Ref<Node> m_tfTarget;
    float m_speed = 0;
    float m_currentSpeed = 0;
    int m_layerMask = 0;
    Ref<ParticleSystem> m_psEffect;
};

REGISTER_COMPONENT(EosLaser);
REGISTER_COMPONENT(LaserImpact);
REGISTER_COMPONENT(LaserObject);
REGISTER_COMPONENT(MissaileRun);
REGISTER_COMPONENT(missile2);

} // namespace prototype
