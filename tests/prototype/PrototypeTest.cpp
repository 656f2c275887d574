#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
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
        step();
        return Node::findByName("Missile");
    }
};

TEST_F(PrototypeTest, AMissileHomesInAndEndsOnTheMonster)
{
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
    advance(5.4f);
    EXPECT_TRUE(missile);
    advance(0.5f);
    EXPECT_FALSE(missile);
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
    EXPECT_NEAR(range->findInChildren<LineRenderer>()->point(1).x, 9, 1e-3f);
    EXPECT_NEAR(Node::findByName("Burst")->forward().x, -1, 1e-3f);

    range->findChild("Target")->setLocalPosition({200, 0, 0});
    advance(2.1f);
    EXPECT_NEAR(range->findInChildren<LineRenderer>()->point(1).x, 100, 1e-2f);
    EXPECT_FALSE(Node::findByName("Burst"));
}

TEST_F(PrototypeTest, ARotatorSwaysOnTopOfItsOwnRotation)
{
    const Ref<Node> node =
        instantiate("{rotation: [0, 90, 0], LocalRotator: {Curve: [[0, 0], [1, 1]], LoopLength: 2, Offset: 1.5}}");
    advance(1);
    EXPECT_NEAR(node->localEulerAngles().y, 93.75f, 0.01f);
}

TEST_F(PrototypeTest, TheConverterWritesItsTextureOnce)
{
    const std::filesystem::path file = Assets::programFolder() / "assetsLava.png";
    const Ref<Node> node = instantiate("DDSAssetToPNGConverter: {export: true, TEX1: Sample/Lava}");
    node->find<DDSAssetToPNGConverter>()->requestExport();
    step();
    std::ifstream written(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), {}};
    const std::optional<Bitmap> picture = Bitmap::decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bytes, Texture::find("Sample/Lava")->read().bytes);
    EXPECT_TRUE(std::filesystem::remove(file));
    step();
    EXPECT_FALSE(exists(file));
}

} // namespace
} // namespace prototype
