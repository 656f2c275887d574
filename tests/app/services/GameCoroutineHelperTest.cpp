/*
 * Runs timed moves and a load gauge as coroutines on a host node, and checks where the ship stands
 * along the way. The ship, its parent, the target and the gauge can change or vanish while a
 * coroutine runs. The fixture's callback counts into arrivals, which shows that a run has ended,
 * and ended once.
 */
#include "app/services/GameCoroutineHelper.h"

#include "framework/ui/widgets/UIGauge.h"
#include "support/engine/EngineTest.h"

namespace orefall {
namespace {

class TimedMoveTest : public EngineTest {
protected:
    TimedMoveTest() { step(); }

    Ref<GameCoroutineHelper> host = Node::create("Host")->add<GameCoroutineHelper>();
    Ref<Node> ship = Node::create("Ship");
    int arrivals = 0;
    std::function<void()> arrive = [this] { ++arrivals; };
};

TEST_F(TimedMoveTest, AStraightMoveLandsExactlyAndAtOnceWhenThereAlready)
{
    host->start(GameCoroutineHelper::coMoveToDest(ship, {0, 2.5f, 0}, 30, arrive));
    step();
    // The first step covers 2 of the 2.5 units, so the 0.5 left must be cut to land exactly.
    EXPECT_NEAR(ship->position().y, 2, 1e-4);
    EXPECT_EQ(arrivals, 0);
    step();
    EXPECT_EQ(ship->position(), Vec3(0, 2.5f, 0));
    EXPECT_EQ(arrivals, 1);

    host->start(GameCoroutineHelper::coMoveToDest(ship, ship->position(), 30, arrive));
    EXPECT_EQ(arrivals, 2);
}

TEST_F(TimedMoveTest, AStraightMoveFollowsItsParentAndKeepsItsTime)
{
    // A parent at twice the scale: the way, 3 world units at 30 a second, is 1.5 of its units.
    const Ref<Node> column = instantiate("scale: [2, 2, 2]");
    ship->setParent(column);
    host->start(GameCoroutineHelper::coMoveToDest(ship, {0, 3, 0}, 30, arrive));
    step();
    EXPECT_NEAR(ship->position().y, 2, 1e-4);
    column->setPosition({0, -10, 0});
    step();
    // The end moves along with the parent: 1.5 * 2 - 10 = -7.
    EXPECT_NEAR(ship->position().y, -7, 1e-4);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(TimedMoveTest, ACurveMoveNeverOvershootsAndTurnsToItsTarget)
{
    // Unclamped, the peak of 1.5 would carry the ship to x = 15 on a way of 10.
    const Curve overshooting = Curve::through({{0, 0}, {1, 1.5f}, {2, 1}});
    float farthest = 0, lastCurveTime = 0;
    const auto watch = [&](float curveTime) {
        farthest = std::max(farthest, ship->position().x);
        lastCurveTime = curveTime;
    };
    const Ref<Node> target = instantiate("position: [10, 0, 0]");
    host->start(GameCoroutineHelper::coMoveToTarget(ship, target, overshooting, 1, false, true, 15, watch, arrive));
    // The way is fixed at the start, so moving the target now changes neither end nor heading.
    target->setPosition({-50, 0, 0});
    advance(1.2f);

    EXPECT_EQ(farthest, 10);
    EXPECT_EQ(lastCurveTime, 2);
    EXPECT_NEAR(ship->forward().x, 1, 1e-3);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(TimedMoveTest, ALoadEndsEvenIfItsGaugeIsDestroyed)
{
    const Ref<UIGauge> gauge = ship->add<UIGauge>();
    host->playLoadGauge(gauge, 1, arrive);
    advance(0.5f);
    EXPECT_NEAR(gauge->curValue(), 0.5f, 0.05f);
    // The gauge goes with the ship, but the coroutine belongs to the host and still reaches its
    // end.
    ship->destroy();
    advance(0.7f);
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace orefall
