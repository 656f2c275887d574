/*
 * Turns one attack into shots from a weapon's muzzles, as projectiles, instant hits or a lasting
 * beam. `initialize` comes first, since it loads the ids and the speed that the shots read. `fire`
 * splits the damage by the number of muzzles and starts a routine that calls the virtual
 * `fireBullet` for each of them, which is where the projectile and instant weapons differ. The
 * laser also runs a second routine that keeps casting a ray and hurting the character it meets,
 * until `endFire` or the next `initialize` stops it.
 */
#include "world/combat/weapons/BulletMachine.h"

#include "app/services/GamePoolHelper.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GameTable.h"
#include "data/tables/UnitTables.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/time/TimeHelper.h"
#include "model/GameHelper.h"
#include "world/planet/entities/Character.h"
#include "world/planet/entities/CharacterModel.h"

namespace orefall {

namespace {
constexpr float laserPassTime = 0.1f;
constexpr float laserReach = 100;
} // namespace

REGISTER_COMPONENT(BulletMachine);

void BulletMachine::describe(Fields& fields)
{
    fields("m_firePoints", m_firePoints)("m_fireInterval", m_fireInterval);
}

void BulletMachine::initialize(const Character& /*owner*/, int bulletId)
{
    // An id above 0 must have a row, since the result is dereferenced at once.
    const BulletRow row = bulletId > 0 ? *getRow<BulletRow>(bulletId) : BulletRow();
    m_fireEffectId = row.m_fireEffectId;
    m_bulletModelId = row.m_modelId;
    m_hitEffectId = row.m_hitEffectId;
    m_bulletMoveSpeed = row.m_moveSpeed;
}

void BulletMachine::fire(Ref<Character> target, Damage damage, float raycastMaxDistance, bool isLoadFireEffect)
{
    if (m_firePoints.empty())
        return;
    damage.divide(static_cast<int>(m_firePoints.size()));
    startRoutine(coFire({target, damage, raycastMaxDistance, isLoadFireEffect}));
}

Routine BulletMachine::coFire(Shot shot)
{
    for (const Ref<Node>& firePoint : m_firePoints) {
        fireBullet(*firePoint, shot);
        // With an interval of 0 the loop never waits, so the muzzles fire in the same step.
        if (m_fireInterval > 0)
            co_await seconds(m_fireInterval);
    }
}

void BulletMachine::fireBullet(Node& firePoint, const Shot& shot)
{
    if (shot.isLoadFireEffect)
        loadFireEffect(firePoint);
}

void BulletMachine::loadFireEffects() const
{
    for (const Ref<Node>& firePoint : m_firePoints)
        loadFireEffect(*firePoint);
}

void BulletMachine::loadFireEffect(Node& firePoint) const
{
    if (m_fireEffectId == 0)
        return;
    GamePoolHelper::instance()->pop<PoolParticle>(m_fireEffectId, &firePoint, [](Ref<PoolParticle> flash) {
        if (!flash)
            return;
        // Timed from outside: a routine of its own would end if the model that it hangs on were hidden first.
        flash->play(PoolParticle::ePlay::None);
        CoroutineHelper::instance()->wait(flash->getPlayTime(), flash->bound([flash] { flash->Dispose(); }));
    });
}

void BulletMachine::setDirectlyDamage(const Node& firePoint, Character& target, Damage damage) const
{
    // Goes before the damage, so the impact is placed by where the target stands before
    // `setDamage` has any effect on it.
    loadHitEffect(firePoint, target);
    target.setDamage(damage);
}

void BulletMachine::loadHitEffect(const Node& firePoint, const Character& target) const
{
    GamePoolHelper::instance()->popHitEffect(m_hitEffectId, target.getHitPosition(firePoint.position()));
}

REGISTER_COMPONENT(AmmoMachine);

void AmmoMachine::describe(Fields& fields)
{
    BulletMachine::describe(fields);
    fields("m_isHideAmmo", m_isHideAmmo)("m_moveDirectionType", m_moveDirectionType);
}

void AmmoMachine::initialize(const Character& owner, int bulletId)
{
    BulletMachine::initialize(owner, bulletId);
    m_team = owner.team();
}

void AmmoMachine::fireBullet(Node& firePoint, const Shot& shot)
{
    // Asked again for each muzzle: if the target dies after the second of four shots, the other
    // two give neither flash nor hit, and their share of the damage is not dealt.
    const Ref<Character> target = shot.target.living();
    if (!target)
        return;
    BulletMachine::fireBullet(firePoint, shot);
    if (m_isHideAmmo)
        setDirectlyDamage(firePoint, *target, shot.damage);
    else if (m_bulletModelId > 0)
        popBullet(firePoint, shot);
}

void AmmoMachine::popBullet(const Node& firePoint, const Shot& shot) const
{
    const Bullet::FireData fireData{.firePosition = firePoint.position(),
                                    .fireForward = firePoint.forward(),
                                    .target = shot.target,
                                    .moveSpeed = m_bulletMoveSpeed,
                                    .damage = shot.damage,
                                    .hitEffectId = m_hitEffectId,
                                    .raycastMaxDistance = shot.raycastMaxDistance,
                                    .team = m_team,
                                    .moveDirectionType = m_moveDirectionType};
    // The callback holds its own copy of `fireData`, so it needs nothing from this call's stack.
    // Inside it, `initialize` goes first because a reused bullet may still have the scale of its
    // last flight.
    GamePoolHelper::instance()->pop<Bullet>(m_bulletModelId, [fireData](Ref<Bullet> bullet) {
        if (!bullet)
            return;
        bullet->initialize();
        bullet->fire(fireData);
    });
}

REGISTER_COMPONENT(MachineGun);

void MachineGun::fireBullet(Node& firePoint, const Shot& shot)
{
    if (const Ref<Character> target = shot.target.living()) {
        BulletMachine::fireBullet(firePoint, shot);
        setDirectlyDamage(firePoint, *target, shot.damage);
    }
}

REGISTER_COMPONENT(LaserMachine);

void LaserMachine::describe(Fields& fields)
{
    BulletMachine::describe(fields);
    fields("m_laser", m_laser)("m_endParticle", m_endParticle);
}

void LaserMachine::initialize(const Character& owner, int bulletId)
{
    BulletMachine::initialize(owner, bulletId);
    // A beam cut off by a death or by the scene's end left its handle behind.
    stopAttack();
    initLaser();
    // Read once here: a later change of the owner's attack time reaches the beam only through
    // another `initialize`.
    m_attackTime = owner.attackTime();
}

void LaserMachine::fire(Ref<Character> target, Damage damage, float raycastMaxDistance, bool isLoadFireEffect)
{
    BulletMachine::fire(target, damage, raycastMaxDistance, isLoadFireEffect);
    // The base divided only its own copy, so each hit of the beam deals the whole damage, however
    // many muzzles there are.
    startAttack(damage);
}

void LaserMachine::startAttack(Damage damage)
{
    if (!m_coAttack.isRunning())
        m_coAttack = startRoutine(coAttack(damage));
}

void LaserMachine::endFire()
{
    stopAttack();
    initLaser();
}

void LaserMachine::initLaser()
{
    m_laser->node().setActive(false);
    setLaserPostions(0);
}

void LaserMachine::setLaserPostions(float length)
{
    // The point lies in the beam's local space, so the world length is divided by the scale: 6 at
    // a scale of 2 gives 3. The z scale must not be 0.
    const Vec3 end(0, 0, length / m_laser->node().worldScale().z);
    m_laser->setPoint(1, end);
    m_endParticle->setLocalPosition(end);
}

Routine LaserMachine::coAttack(Damage damage)
{
    Node& beam = m_laser->node();
    UpdateTimer timer;
    timer.initialize(m_attackTime, true);
    for (double lastPass = Time::now();;) {
        const std::optional<RaycastHit> hit = Physics::raycast({beam.position(), beam.forward()}, laserReach,
                                                               GameHelper::getOppositeLayerMask(eTeam::_1));
        const Ref<CharacterCollider> body = hit ? hit->collider->node().find<CharacterCollider>() : nullptr;
        if (hit)
            setLaserPostions(hit->distance);
        // Shown only on a character: a hit on anything else sets the length but hides the beam.
        beam.setActive(body != nullptr);

        // Measured instead of taken as `laserPassTime`, because a wait ends on a frame and can run
        // longer: a pass that took 0.13 seconds counts as 0.13.
        const auto sinceLastPass = static_cast<float>(Time::now() - std::exchange(lastPass, Time::now()));
        // The timer is asked first so that it also advances on passes that find no character; the
        // other way round it would stand still between targets.
        if (timer.update(sinceLastPass) && body) {
            body->setDamage(damage);
            GamePoolHelper::instance()->popHitEffect(m_hitEffectId, hit->point);
        }
        co_await seconds(laserPassTime);
    }
}

} // namespace orefall
