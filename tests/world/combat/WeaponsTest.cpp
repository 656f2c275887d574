/*
 * Checks how attacks turn into damage: whole fighters over several seconds, single projectiles
 * from launch() with round numbers, and the parts below them such as the curves, the volley and
 * the hit region. A shot lands some time after it is fired, so the tests let time pass and compare
 * lost() before and after the expected arrival. Bodies and turrets are pooled, which is why
 * several tests kill one and use its successor.
 */
#include "engine/render/LineRenderer.h"
#include "support/game/CombatTest.h"
#include "world/combat/weapons/BulletMachine.h"
#include "world/combat/weapons/BulletMoves.h"
#include "world/combat/weapons/HitRegion.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/CharacterModel.h"

namespace orefall {

namespace {

class WeaponsTest : public CombatTest {
protected:
    /// A projectile that leaves a point 1 above the origin along +z.
    static Ref<Bullet> launch(const std::string& yaml, Ref<Character> target, float speed)
    {
        const Ref<Bullet> bullet = instantiate(yaml)->find<Bullet>();
        bullet->fire({.firePosition = {0, 1, 0},
                      .target = target,
                      .moveSpeed = speed,
                      .damage = {10, 10},
                      .raycastMaxDistance = 20,
                      .team = eTeam::_1});
        return bullet;
    }
};

TEST_F(WeaponsTest, EveryFighterDealsItsAttackPowerOnceASecond)
{
    std::vector<std::function<Ref<Character>()>> fighters{[] { return drone({0, 0}); }};
    // Mercenary ids are 100 apart, alien ids 1.
    for (int id = bulwark; id <= comet; id += 100)
        fighters.push_back([id] { return mercenary(id, {0, 0}); });
    for (int id = skitter; id <= blightmother; ++id)
        fighters.push_back([id] { return alien(id, {0, 0}, {}); });
    for (const eTurret type : {eTurret::Shotgun, eTurret::Riple, eTurret::Laser})
        fighters.push_back([type] { return turret(type, {0, 0}); });

    for (const auto& create : fighters) {
        const Ref<Character> fighter = create();
        // The victim stands at the very end of the fighter's range, so reaching that far is tested
        // along with the rate.
        const Vec2 atRange(0, fighter->maxAttackRange());
        const auto victim = fighter->team() == eTeam::_1 ? alien(atRange) : mercenary(razor, atRange);
        act(fighter, 10.3f);
        // Ten attacks of 60 make 600, and the tolerance lets one attack more or less fall into the
        // time.
        EXPECT_NEAR(lost(victim), 600, 61) << fighter->model()->node().name();
        kill(fighter);
        kill(victim);
        fight(2);
    }
}

TEST_F(WeaponsTest, EachProjectileHitsOnceWhenItHasCoveredTheDistance)
{
    for (const std::string kind : {"Ammo", "Missile", "Shell", "RaycastAmmo"}) {
        const auto bug = alien({0, 10.5f});
        launch(kind + ": {}", bug, 10);
        // At speed 10 the shot has covered 7 of the 10.5 units; the next wait takes it past the
        // target, and the last one would show a second hit.
        advance(0.7f);
        EXPECT_EQ(lost(bug), 0) << kind;
        advance(0.6f);
        EXPECT_EQ(lost(bug), 10) << kind;
        advance(1);
        EXPECT_EQ(lost(bug), 10) << kind;
        kill(bug);
    }
}

TEST_F(WeaponsTest, AShellBowsUpward)
{
    // The target is farther away than the 8 of maxData, so the flight lies past the upper end of
    // the curve's scale.
    const auto shell = launch("Shell: {m_centerCurveScaleData: {minData: {distance: 2, curveScale: 1},"
                              " maxData: {distance: 8, curveScale: 6}}}",
                              alien({0, 10.5f}), 10);
    // About the middle of the flight, where the shell has risen some 2.8 above the muzzle's height
    // of 1.
    advance(0.5f);
    EXPECT_NEAR(shell->node().position().y, 3.8f, 0.3f);
}

TEST_F(WeaponsTest, AMissileArcIsFlatOnlyAlongTheMuzzle)
{
    // Both targets are 10 away and take a second, so half a second is mid-flight. The arc stays
    // low for a target ahead of the muzzle and rises for one at its side.
    for (const auto& [dest, height] : {std::pair(Vec3(0, 0, 10), 0.15f), {Vec3(10, 0, 0), 0.75f}}) {
        const auto bullet = instantiate("Missile: {}")->find<Bullet>();
        makePtr<MissileBezierMove>()->move(*bullet, *Node::create("Muzzle"), Vec3(0), dest, 10, {}, {});
        advance(0.5f);
        EXPECT_NEAR(bullet->node().position().y, height, 0.03f);
    }
}

TEST_F(WeaponsTest, AFastMissileWithAWideTurnStillLands)
{
    // To the side of the muzzle and behind it: the missile has to turn hard at triple the usual
    // speed, and must neither circle its target nor hit twice.
    for (const Vec2& place : {Vec2(4, 0), Vec2(0, -9)}) {
        const auto bug = alien(place);
        launch("Missile: {m_lerpSpeed: 6}", bug, 30);
        advance(3);
        EXPECT_EQ(lost(bug), 10);
    }
}

TEST_F(WeaponsTest, ARayShotHitsTheFirstEnemyInLineAndPassesFriends)
{
    const auto friendInLine = mercenary(razor, {0, 3});
    const auto inLine = alien({0, 6});
    const auto meant = alien({0, 9});
    launch("RaycastAmmo: {}", meant, 30);
    advance(1);
    EXPECT_EQ(lost(friendInLine), 0);
    // The shot is spent on the first enemy and doesn't reach the one it was aimed at.
    EXPECT_EQ(lost(inLine), 10);
    EXPECT_EQ(lost(meant), 0);
}

TEST_F(WeaponsTest, AShotNeverHitsWhoeverTakesItsTargetsBodyNext)
{
    const auto bug = alien({0, 10});
    launch("Ammo: {}", bug, 3);
    kill(bug);
    fight(2);
    const auto next = alien({0, 10});
    // The test means something just when the pool hands out the same object, since the shot could
    // then mistake the newcomer for its target.
    ASSERT_EQ(next, bug);
    advance(3);
    EXPECT_EQ(lost(next), 0);
}

TEST_F(WeaponsTest, AVolleySharesItsDamageAndStopsAtADeadTarget)
{
    const auto gun = instantiate("{MachineGun: {m_firePoints: [., ., .], m_fireInterval: 0.2}}")->find<BulletMachine>();
    gun->initialize(*drone({9, 9}), 1);
    const auto bug = alien({0, 5});
    // The 30 is split over the three fire points, and the first shot's 10 lands at once.
    gun->fire(bug, {30, 30}, 20, true);
    EXPECT_EQ(lost(bug), 10);
    // Past the second shot at 0.2 seconds and before the third at 0.4.
    advance(0.3f);
    EXPECT_EQ(lost(bug), 20);

    kill(bug);
    const int effects = countOut<PoolParticle>();
    // This passes the moment of the third shot, which would have brought a new effect. The count
    // just falls as old ones run out.
    advance(0.16f);
    EXPECT_LT(countOut<PoolParticle>(), effects);
}

TEST_F(WeaponsTest, ALaserThatFellWhileFiringFiresInItsNextLife)
{
    const auto bug = alien({5, 5});
    for (int life = 0; life < 2; ++life) {
        const float before = lost(bug);
        const auto laser = turret(eTurret::Laser, {0, 0});
        // In the second life this shows that the beam was put away when the turret fell while
        // firing.
        EXPECT_FALSE(laser->node().findInChildren<LineRenderer>());
        act(laser, 1);
        EXPECT_TRUE(laser->node().findInChildren<LineRenderer>());
        EXPECT_EQ(lost(bug) - before, 60);
        kill(laser);
        fight(2);
    }
}

TEST_F(WeaponsTest, AHitLandsOnTheBallOfABodyThatWasScaledAfterItWasMade)
{
    // As a transport ship's model is on a planet.
    const Ref<Node> body = instantiate(R"(
HitRegion: {m_radius: Radius, m_height: Height}
children: [{name: Radius, position: [1, 0, 0]}, {name: Height}]
)");
    // Lets the region set itself up at scale 1. A radius kept from then would put the hit at 1
    // instead of 3.5.
    step();
    body->setLocalScale(Vec3(3.5f));
    EXPECT_LT(glm::distance(body->find<HitRegion>()->getHitPosition({0, 0, 10}), Vec3(0, 0, 3.5f)), 1e-5f);
}

TEST(DamageTest, TheShownNumberIsCutTowardZero)
{
    EXPECT_EQ(Damage{12.9f}.intValue(), 12);
    // Rounding down would give -4.
    EXPECT_EQ(Damage{-3.7f}.intValue(), -3);
    EXPECT_EQ(Damage{std::numeric_limits<float>::infinity()}.intValue(), std::numeric_limits<int>::min());
}

} // namespace

} // namespace orefall
