/*
 * Sets the purification percent of a planet and checks its smoke: resized at 50 with the living
 * puffs kept, switched off at 100.
 */
#include "world/colony/objects/CorePlanet.h"
#include "app/services/GameResourceHelper.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "engine/particles/ParticleSystem.h"
#include "support/game/GameTest.h"

namespace orefall {
namespace {

using CorePlanetTest = GameTest;

TEST_F(CorePlanetTest, AForcedPercentRestartsTheSmokeAtItsNewSizeWithoutWipingThePuffsAlreadyOut)
{
    const auto planet = GameResourceHelper::instance()->instantiate<CorePlanet>(eResource::CorePlanet);
    planet->initialize(1, nullptr, false, false, tables().getCorePlanetRowFromColonyId(1)->m_modelId);
    const Ref<ParticleSystem> smoke =
        planet->node().findInChildren<CorePlanetPurificationEffect>()->node().find<ParticleSystem>();
    // Ten frames let some puffs come out; with none, the comparison of counts below would prove
    // nothing.
    step(10);
    const int puffs = smoke->particleCount();
    ASSERT_GT(puffs, 0);

    planet->setPurificationPercent(50, true);
    // Compared before another frame runs, so newly emitted puffs cannot make up for wiped ones.
    EXPECT_EQ(smoke->particleCount(), puffs);
    EXPECT_FLOAT_EQ(smoke->startSize().min, 0.125f);
    EXPECT_FLOAT_EQ(smoke->shapeScale().x, 1.6f);
    step();
    EXPECT_GT(smoke->particleCount(), 0);

    planet->setPurificationPercent(100, false);
    EXPECT_FALSE(smoke->node().isActiveSelf());
}

} // namespace
} // namespace orefall
