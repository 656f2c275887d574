/*
 * Builds small scenes from template text, lets them run for a set time and checks where the
 * prototype's components have brought them. Nodes are looked up by name or held through a Ref,
 * which tests false once its node is gone. Expected positions, angles and health follow from the
 * numbers in the templates, so the two have to be changed together.
 */
#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "prototype/Battle.h"
#include "prototype/DeveloperTools.h"
#include "support/engine/EngineTest.h"

#include <fstream>

namespace prototype {
namespace {

class PrototypeTest : public EngineTest {
protected:
    PrototypeTest() { Assets::addFolder(Assets::programFolder() / "source-tests" / "assets"); }

    static Ref<Node> launchMissile()
    {
        instantiate("MissaileRun: {m_goMissile: Prototype/Missile, m_tfMissileSpawn: .}");
        Input::pressKey(eKey::Space);
        // The key press takes effect during a step, so the missile can be looked up only after it.
        step();
        return Node::findByName("Missile");
    }
};

TEST_F(PrototypeTest, AMissileHomesInAndEndsOnTheMonster)
{
    // The sphere reaches from x = 5 to x = 11 on the x axis. A missile without a target outlives
    // 5.4 seconds, as the next test shows, so one that is gone after 2.5 seconds was ended by the
    // monster.
    instantiate("{tag: Monster, layer: 7, position: [8, 0, 0], SphereCollider: {radius: 3}}");
    const Ref<Node> missile = launchMissile();
    advance(0.5f);
    EXPECT_NEAR(missile->position().y, 1.25f, 0.1f);
    advance(2);
    EXPECT_FALSE(missile);
}

TEST_F(PrototypeTest, AMissileWithNothingInRangeStillEnds)
{
    const Ref<Node> missile = launchMissile();
    // The two checks enclose the lifetime: still there after 5.4 seconds, gone after 5.9.
    advance(5.4f);
    EXPECT_TRUE(missile);
    advance(0.5f);
    EXPECT_FALSE(missile);
}

TEST_F(PrototypeTest, TheMonsterTakesNoMoreThanTheLastSoldiersHealth)
{
    // An attack of 70 sets the numbers below: one hit leaves the single soldier 30, and a second
    // would make that -40, so the total has to be held at 0.
    Assets::addText("templates/Test/Brute.yaml", R"(
tag: Monster
MonsterNsript: {monsterHP: 1000, attackPoint: 70, eff_monsterDied: Sample/Burst, eff_explore: Rage}
SphereCollider: {radius: 20, trigger: true}
children: [{name: Rage, active: false}, {Animator: {states: {Idle: {}}}}]
)");
    instantiate(R"(
children:
  - {tag: MainCamera, position: [0, 10, -10], rotation: [45, 0, 0], Camera: {}}
  - name: SpawnManager
    SpawnManager: {sign_battle: Sign, soldier: Prototype/Soldier, monster: Test/Brute, mainbasePos: Base, monsterPos: Lair,
                   soldierCount: 1, spawnPoss: [Post], attackPos: [Post]}
    children: [{name: Base, position: [0, 0, -7]}, {name: Lair, position: [0, 0, 4]}, {name: Post}, {name: Sign}]
  - name: BattleCanvas
    Canvas: {}
    BattleCanvas: {sign_battle: Sign, totalGauge: Totals, totalSoldierGauge: Ours, totalMonsterGauge: Theirs,
                   resulPanel: Result, resultTxt: Result}
    children: [{name: Bars, rect: fill}, {name: Totals, children: [{name: Ours, Image: {}}, {name: Theirs, Image: {}}]},
               {name: Result, active: false, label: {}}]
)");
    // The scene gets one step before the manager is called directly, and the monster arrives
    // before the battle starts.
    step();
    const Ref<SpawnManager> manager = SpawnManager::find();
    manager->MonsterCame();
    manager->BattleStart();
    advance(1.5f);
    EXPECT_EQ(manager->totalSoldierCurrentHP, 30);
    advance(1);
    EXPECT_EQ(manager->totalSoldierCurrentHP, 0);
    EXPECT_EQ(manager->battleState, SpawnManager::BattleState::Fail);
    // The canvas has a child named Bars, which must not count here; the lookup goes by the whole
    // name.
    EXPECT_FALSE(Node::findByName("Bar"));
}

TEST_F(PrototypeTest, ALaserStopsAtWhatItHits)
{
    const Ref<Node> range = instantiate(R"(
children:
  - {name: Target, position: [10, 0, 0], BoxCollider: {size: 2}}
  - EosLaser: {gunMuzzle: ., lineRenderer: ., TargetPoint: Target, MuzzleParticles: Flash, explosionParticles: Sample/Burst}
    LineRenderer: {worldSpace: true}
    children: [{name: Flash, ParticleSystem: {}}]
)");
    step();
    // The box is 2 wide around x = 10, so its near face is at 9, where the beam has to end. The
    // burst faces back along the beam, hence -1.
    EXPECT_NEAR(range->findInChildren<LineRenderer>()->point(1).x, 9, 1e-3f);
    EXPECT_NEAR(Node::findByName("Burst")->forward().x, -1, 1e-3f);

    // At 200 the target is out of reach and the beam ends at its full length of 100. The wait also
    // gives the earlier burst time to disappear.
    range->findChild("Target")->setLocalPosition({200, 0, 0});
    advance(2.1f);
    EXPECT_NEAR(range->findInChildren<LineRenderer>()->point(1).x, 100, 1e-2f);
    EXPECT_FALSE(Node::findByName("Burst"));
}

TEST_F(PrototypeTest, ARotatorSwaysOnTopOfItsOwnRotation)
{
    // After a second of a 2-second loop: 1.5 runs round to 0.5, and -0.5 is held at 0 in the first frame and then
    // runs 29 frames, to 29/30. The sway is 15 degrees times half of that.
    for (const auto [offset, angle] : {std::pair(1.5f, 93.75f), std::pair(-0.5f, 97.25f)}) {
        // Added to the node's own 90 degrees, 15 * 0.5 / 2 = 3.75 gives 93.75, and 15 * (29 / 30)
        // / 2 = 7.25 gives 97.25. Doubled braces are literal ones to fmt, so only the offset is
        // filled in.
        const Ref<Node> node = instantiate(fmt::format(
            "{{rotation: [0, 90, 0], LocalRotator: {{Curve: [[0, 0], [1, 1]], LoopLength: 2, Offset: {}}}}}", offset));
        advance(1);
        EXPECT_NEAR(node->localEulerAngles().y, angle, 0.01f) << offset;
        node->destroy();
    }
}

TEST_F(PrototypeTest, TheConverterWritesItsTextureOnce)
{
    const std::filesystem::path file = Assets::programFolder() / "assetsLava.png";
    const Ref<Node> node = instantiate("DDSAssetToPNGConverter: {export: true, TEX1: Sample/Lava}");
    node->find<DDSAssetToPNGConverter>()->requestExport();
    step();
    std::ifstream written(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), {}};
    // The file is decoded again and compared by its pixels, so the check does not depend on how
    // the PNG was compressed.
    const std::optional<Bitmap> picture = Bitmap::decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bytes, Texture::find("Sample/Lava")->read().bytes);
    // Removing the file is part of the test: a converter that exported again in the next step
    // would bring it back.
    EXPECT_TRUE(std::filesystem::remove(file));
    step();
    EXPECT_FALSE(exists(file));
}

} // namespace
} // namespace prototype
