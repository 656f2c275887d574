#include "world/planet/effects/ActiveSkillEffects.h"
#include "support/engine/EngineTest.h"

namespace orefall {
namespace {

using ActiveSkillEffectsTest = EngineTest;

TEST_F(ActiveSkillEffectsTest, AMissileFallsFromItsMarkersHeightAboveTheTargetAndIsLiftedBackAfterTheHit)
{
    // The marker rides on the missile: placed at 5 + 10, the missile's marker then stands at 25.
    const Ref<Node> root = instantiate(R"(
        NuclearMissile: {m_missileStartPoint: Start, m_animationCurve: [[0, 1], [1, 0]]}
        position: [0, 5, 0]
        children:
          - {name: Start, position: [0, 10, 0]}
    )");
    std::optional<float> heightAtHit;
    root->find<NuclearMissile>()->startDropMissile({3, 0, 4}, [&] { heightAtHit = root->position().y; });
    EXPECT_FLOAT_EQ(root->position().y, 25);
    EXPECT_EQ(root->position().x, 3);
    EXPECT_EQ(root->position().z, 4);
    step(15);
    EXPECT_NEAR(root->position().y, 12.5f, 0.01f);

    advance(1);
    EXPECT_EQ(heightAtHit, 0.0f);
    EXPECT_FALSE(root->isActiveSelf());
    EXPECT_EQ(root->position(), Vec3(3, 10, 4));
}

} // namespace
} // namespace orefall
