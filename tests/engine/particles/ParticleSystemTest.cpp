/*
 * These tests start particle systems from short descriptions, let time pass and check particle
 * counts, bounds and whether a system still plays. A system counts as playing until its last
 * particle has died, not just while it emits. Emission begins with the first frame after
 * activation, which leaves room to change settings before the burst.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static Ref<ParticleSystem> system(const std::string& fields)
    {
        return instantiate("ParticleSystem: {" + fields + "}")->find<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, PlaysFromActivationUntilItsLastParticleDies)
{
    const auto sparks = system("duration: 1, burst: 5, rate: 10, lifetime: 2");
    EXPECT_TRUE(sparks->isPlaying());
    advance(1.5f);
    // The burst of 5 and one second at 10 make 15, and none dies before 2 s.
    EXPECT_NEAR(sparks->particleCount(), 15, 1);
    advance(1.2f);
    // At 2.7 s the burst is gone, but particles emitted after 0.7 s still live; the last one dies
    // at about 3 s.
    EXPECT_TRUE(sparks->isPlaying());
    advance(0.4f);
    EXPECT_FALSE(sparks->isPlaying());

    sparks->node().setActive(false);
    sparks->node().setActive(true);
    step();
    // Activating the node again starts from the beginning, with the burst alone after one frame.
    EXPECT_EQ(sparks->particleCount(), 5);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheSystemsBelow)
{
    const Ref<Node> effect = instantiate(R"(
ParticleSystem: {playOnEnable: false}
children: [{ParticleSystem: {playOnEnable: false, loop: true, duration: 0.5, burst: 2, lifetime: 9}}])");
    const auto root = effect->find<ParticleSystem>(), inner = effect->child(0).find<ParticleSystem>();
    step();
    EXPECT_FALSE(inner->isPlaying());
    root->play();
    advance(1.2f);
    root->stop();
    advance(1);
    // Bursts of 2 at 0, 0.5 and 1 s make 6. Stopping ends emission but leaves the living ones,
    // whose lifetime is 9 s.
    EXPECT_EQ(inner->particleCount(), 6);
    // Clearing removes the particles as well, so nothing is left to play.
    root->clear();
    EXPECT_FALSE(inner->isPlaying());
}

TEST_F(ParticleSystemTest, FollowsItsSpeedAndTheTimeScale)
{
    const auto fast = system("duration: 0.1, burst: 1, lifetime: 1");
    const auto plain = system("duration: 0.1, burst: 1, lifetime: 1");
    const auto unscaled = system("duration: 0.1, burst: 1, lifetime: 1, unscaled: true");
    // At speed 4, 0.4 s count as 1.6 s, past the end of the particle's life at 1 s.
    fast->setSimulationSpeed(4);
    advance(0.4f);
    EXPECT_FALSE(fast->isPlaying());
    Time::setScale(0);
    advance(1);
    // The plain system stands still at 0.4 s, while the unscaled one has reached 1.4 s.
    EXPECT_TRUE(plain->isPlaying());
    EXPECT_FALSE(unscaled->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndStayBehindOnlyInWorldSpace)
{
    const std::string thrown =
        "burst: 1, lifetime: 5, shape: Cone, angle: 0, direction: [1, 0, 0], speed: 3, gravity: 2";
    // An angle of 0 sends the particle straight along x: after 1 s it is at 3, and has fallen 2 *
    // 1 / 2 = 1.
    const auto local = system(thrown), world = system(thrown + ", worldSpace: true");
    advance(1);
    local->node().setPosition({0, 0, 10});
    world->node().setPosition({0, 0, 10});
    // The node moves after the particle was emitted, so the local one is carried along to z = 10
    // and the other stays at 0.
    EXPECT_LT(glm::distance(local->bounds().center(), Vec3(3, -1, 10)), 0.1f);
    EXPECT_LT(glm::distance(world->bounds().center(), Vec3(3, -1, 0)), 0.1f);
}

TEST_F(ParticleSystemTest, SettingsMadeInTheFrameOfActivationReachTheFirstBurst)
{
    const auto smoke = system("burst: 200, speed: 0, shape: Shell, radius: 1");
    // The node is already active here, yet the burst waits for the frame and so uses these values.
    // The scale makes the shell 6 wide and leaves it 2 high.
    smoke->setShapeScale({3, 1, 1});
    smoke->setStartSize(2.0f);
    step();
    // The shell's size, and on each side the corner of a quad of 2 in any turn.
    const float corners = 2 * std::sqrt(2.0f);
    EXPECT_NEAR(smoke->bounds().size().x, 6 + corners, 0.4f);
    EXPECT_NEAR(smoke->bounds().size().y, 2 + corners, 0.2f);
}

} // namespace
} // namespace engine
