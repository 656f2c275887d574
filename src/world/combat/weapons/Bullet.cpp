/*
 * Carries one shot from the muzzle to its impact, then gives the projectile back to its pool.
 * `fire` places the bullet and starts the `coFly` of its subclass, with the target's hit position
 * fixed at that moment, so no flight here follows a moving target. Straight, homing and raycast
 * shots advance in their own routine, while an arc is handed to a Bezier mover that reports its
 * arrival by callback. `land` then shows the impact and applies the damage, and `Dispose` comes
 * last. `initialize` has to run before `fire` on each reuse, because it restores the scale.
 */
#include "world/combat/weapons/Bullet.h"

#include "app/services/GameOptionHelper.h"
#include "app/services/GamePoolHelper.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "framework/routines/CoroutineHelper.h"
#include "model/GameHelper.h"
#include "world/combat/weapons/BulletMoves.h"
#include "world/planet/entities/Character.h"
#include "world/planet/entities/CharacterModel.h"

namespace orefall {

namespace {

constexpr float missileLandDistance = 0.1f;
constexpr float missileShrinkTime = 0.5f;

} // namespace

void ShellBezierMove::move(Bullet& bullet, Vec3 start, Vec3 dest, float speed, const Curve& curve,
                           std::function<void()> arriveCallback)
{
    m_moveObject = &bullet.node();
    m_startPosition = start;
    m_destPosition = dest;
    m_speed = speed;
    m_animationCurve = curve.keys.empty() ? std::nullopt : std::optional(curve);
    // The heading is the step since the previous position. `setForward` ignores a zero step, so a
    // model that has not moved keeps its rotation.
    m_moveCallback = [&bullet](float, Vec3 previous) { bullet.setForward(bullet.node().position() - previous); };
    m_arriveCallback = std::move(arriveCallback);
    move(&bullet);
}

void MissileBezierMove::move(Bullet& bullet, const Node& muzzle, Vec3 start, Vec3 dest, float speed, const Curve& curve,
                             std::function<void()> arriveCallback)
{
    // The further the shot turns away from the muzzle's forward, the wider the bow: straight ahead
    // gives 0.3, 60 degrees off (a dot of 0.5) gives 0.9, and 90 degrees or more gives 1.5,
    // because the blend is clamped.
    const float bow = lerpClamped(1.5f, 0.3f, glm::dot(normalized(dest - start), muzzle.forward()));
    m_centerPositionRate = {0.1f, 0.3f};
    m_centerCurveScale = {bow, bow};
    move(bullet, start, dest, speed, curve, std::move(arriveCallback));
}

void Bullet::describe(Fields& fields)
{
    PoolObject::describe(fields);
    fields("m_model", m_model)("m_animationCurve", m_animationCurve)("m_trailEffects", m_trailEffects);
}

void Bullet::initialize()
{
    // A `Missile` shrinks to nothing before it goes back, so a reused one would stay invisible
    // without this.
    node().setLocalScale(Vec3(1));
    setActiveTrainEffect();
}

void Bullet::setActiveTrainEffect()
{
    for (const Ref<Node>& trail : m_trailEffects)
        trail->setActive(GameOptionHelper::instance()->isBattleEffectOn());
}

void Bullet::fire(const FireData& fireData)
{
    const Ref<Character> target = fireData.target.living();
    if (!target) {
        Dispose();
        return;
    }
    node().setPosition(fireData.firePosition);
    setForward(fireData.fireForward);
    // Only after the move to the muzzle; otherwise the trail would stretch from where the bullet
    // was before.
    clearTrailRenderers();
    startRoutine(coFly(fireData, target->getHitPosition(fireData.firePosition)));
}

void Bullet::clearTrailRenderers()
{
    for (const Ref<Node>& trail : m_trailEffects) {
        if (const Ref<TrailRenderer> renderer = trail->find<TrailRenderer>())
            renderer->clear();
    }
}

void Bullet::setForward(Vec3 direction)
{
    if (m_model && direction != Vec3(0))
        m_model->setRotation(lookRotation(direction));
}

Routine Bullet::coFlyStraight(Vec3 direction, float distance, float speed)
{
    setForward(direction);
    while (distance > 0) {
        // The last step is cut to what is left, so the flight ends on the exact distance: 1.0 at
        // 0.4 per frame goes 0.4, 0.4, 0.2. The speed must be above 0 for the loop to end.
        const float step = std::min(speed * Time::delta(), distance);
        distance -= step;
        node().setPosition(node().position() + direction * step);
        co_await nextFrame();
    }
}

void Bullet::land(const FireData& fireData, Vec3 position) const
{
    loadHitEffect(fireData, position);
    if (const Ref<Character> target = fireData.target.get())
        target->setDamage(fireData.damage);
}

void Bullet::loadHitEffect(const FireData& fireData, Vec3 position) const
{
    GamePoolHelper::instance()->popHitEffect(fireData.hitEffectId, position);
}

REGISTER_COMPONENT(Ammo);

Routine Ammo::coFly(FireData fireData, Vec3 hitPosition)
{
    Vec3 way = hitPosition - fireData.firePosition;
    // A target below the muzzle is aimed at level: a way of (3, -4, 4) becomes (3, 0, 4), and the
    // flight is 5 long.
    way.y = std::max(way.y, 0.0f);
    const bool isAimed = fireData.moveDirectionType == eMoveDirection::Target;
    co_await coFlyStraight(isAimed ? normalized(way) : fireData.fireForward, glm::length(way), fireData.moveSpeed);
    if (fireData.target.get())
        land(fireData, hitPosition);
    Dispose();
}

REGISTER_COMPONENT(Missile);

void Missile::describe(Fields& fields)
{
    Bullet::describe(fields);
    fields("m_lerpSpeed", m_lerpSpeed)("m_moveUpTime", m_moveUpTime);
}

Routine Missile::coFly(FireData fireData, Vec3 hitPosition)
{
    Vec3 forward = fireData.fireForward;
    const auto advance = [&] {
        const float step = fireData.moveSpeed * Time::delta();
        node().setPosition(node().position() + forward * step);
        return step;
    };

    for (float elapsed = 0; elapsed < m_moveUpTime;) {
        elapsed += Time::delta();
        advance();
        co_await nextFrame();
    }

    // Nearer than its turning radius it would circle the point for ever.
    const float landDistance = std::max(missileLandDistance, fireData.moveSpeed / m_lerpSpeed);
    while (true) {
        const float step = advance();
        const Vec3 way = hitPosition - node().position();
        // A long frame can step further than `landDistance`, so the step counts too and the
        // missile cannot jump over the point. At speed 30 and `m_lerpSpeed` 20 it lands within
        // 1.5, but after a step of 3, within 3.
        if (glm::length(way) <= std::max(landDistance, step))
            break;
        // Blending cannot turn it away from the exact opposite.
        const Vec3 turned = normalized(lerpClamped(forward, normalized(way), Time::delta() * m_lerpSpeed));
        forward = glm::dot(turned, normalized(way)) < -0.999f || turned == Vec3(0) ? normalized(way) : turned;
        setForward(forward);
        co_await nextFrame();
    }

    land(fireData, hitPosition);
    co_await CoroutineHelper::coChangeValue(1, 0, ChangeType::timeType(missileShrinkTime),
                                            [this](float scale, bool) { node().setLocalScale(Vec3(scale)); });
    Dispose();
}

REGISTER_COMPONENT(Shell);

void Shell::describe(Fields& fields)
{
    Bullet::describe(fields);
    fields("m_centerPositionRate", m_centerPositionRate)("m_centerCurveScaleData", m_centerCurveScaleData);
}

fRange Shell::CenterCurveScaleData::calcCurveScale(Vec3 firePosition, Vec3 hitPosition) const
{
    Logx::check(minData.curveScale > 0, "minData.curveScale must be greater than 0");
    Logx::check(maxData.curveScale > 0, "maxData.curveScale must be greater than 0");
    const float distance = std::max(glm::distance(firePosition, hitPosition), minData.distance);
    // The blend is the share of `maxData.distance`. With data of (2, 0.1) and (10, 0.5), a shot of
    // 5 gives 0.3, and a shot of 1 counts as 2 and gives 0.18.
    const float scale = lerpClamped(minData.curveScale, maxData.curveScale, distance / maxData.distance);
    return {scale, scale};
}

Routine Shell::coFly(FireData fireData, Vec3 hitPosition)
{
    const Ptr<ShellBezierMove> mover = makePtr<ShellBezierMove>();
    mover->m_centerPositionRate = m_centerPositionRate;
    mover->m_centerCurveScale = m_centerCurveScaleData.calcCurveScale(fireData.firePosition, hitPosition);
    // This routine ends at once while the mover flies on, so the arrival callback holds its own
    // copies of `fireData` and `hitPosition`.
    mover->move(*this, fireData.firePosition, hitPosition, fireData.moveSpeed, m_animationCurve, [=, this] {
        land(fireData, hitPosition);
        Dispose();
    });
    co_return;
}

REGISTER_COMPONENT(RaycastAmmo);

Routine RaycastAmmo::coFly(FireData fireData, Vec3 /*hitPosition*/)
{
    const Ray ray{fireData.firePosition, fireData.fireForward};
    const std::optional<RaycastHit> hit =
        Physics::raycast(ray, fireData.raycastMaxDistance, GameHelper::getOppositeLayerMask(fireData.team));
    const Ref<CharacterCollider> body = hit ? hit->collider->node().find<CharacterCollider>() : nullptr;
    // Replaces the intended target in this routine's own copy. A ray that meets no character
    // leaves it null, so `land` shows the impact and hurts nobody.
    fireData.target = body ? body->character() : nullptr;

    const float distance = hit ? hit->distance : fireData.raycastMaxDistance;
    co_await coFlyStraight(ray.direction, distance, fireData.moveSpeed);
    land(fireData, ray.at(distance));
    Dispose();
}

} // namespace orefall
