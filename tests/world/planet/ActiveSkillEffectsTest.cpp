#include "world/planet/effects/ActiveSkillEffects.h"
#include "support/engine/EngineTest.h"

namespace orefall {
namespace {

using ActiveSkillEffectsTest = EngineTest;

TEST_F(ActiveSkillEffectsTest, EveryDropOfAMissileFallsFromWhereItsMarkerStandsOnceRaisedAndIsLiftedBackAfterTheHit)
{
    // The marker rides on the missile: raised from the ground to 10, the missile carries its marker up to 20. The
    // first drop finds the missile where it was left, the second where the first lifted it.
    const Ref<Node> root = instantiate(R"(
        NuclearMissile: {m_missileStartPoint: Start, m_animationCurve: [[0, 1], [1, 0]]}
        position: [0, 5, 0]
        children:
          - {name: Start, position: [0, 10, 0]}
    )");
    std::vector<float> firstHeights;
    for (int drop = 1; drop <= 2; ++drop) {
        SCOPED_TRACE(drop);
        step();
        std::optional<float> heightAtHit;
        root->find<NuclearMissile>()->startDropMissile({3, 0, 4}, [&] { heightAtHit = root->position().y; });
        firstHeights.push_back(root->position().y);
        EXPECT_EQ(root->position().x, 3);
        EXPECT_EQ(root->position().z, 4);

        advance(1);
        EXPECT_EQ(heightAtHit, 0.0f);
        EXPECT_FALSE(root->isActiveSelf());
        EXPECT_EQ(root->position(), Vec3(3, 10, 4));
    }
    // The fall's first step comes a frame in.
    EXPECT_NEAR(firstHeights[0], 20 * (1 - frameSeconds), 0.01f);
    EXPECT_EQ(firstHeights[1], firstHeights[0]);
}

} // namespace
} // namespace orefall
