/*
 * Checks the time-driven helpers: value tweens, fades, timers, cool times and object moves. A
 * fixture steps frames of a quarter second, so durations come out as whole counts of frames, and
 * callbacks write a trace that each test compares as one string. Tweens run on the shared
 * CoroutineHelper and take their first step inside the starting call, using the length of the
 * frame before. Scaled routines stand still during a pause, unscaled ones and cool times run on.
 */
#include "engine/scene/Frame.h"
#include "engine/ui/Image.h"
#include "framework/motion/Bezier.h"
#include "framework/motion/LinearMove.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/time/CoolTimeHelper.h"
#include "framework/time/TimeHelper.h"
#include "support/framework/FrameworkTest.h"

#include <gmock/gmock.h>

namespace CorvaneHelper {
namespace {

/// Steps a quarter of a second at a time, and traces a tween's values with "!" for `done`.
class Tweens : public FrameworkTest {
protected:
    // This frame makes the last frame time 0.25, which the first step of a tween then counts.
    Tweens() { quarters(1); }

    static void quarters(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame::step(0.25f);
    }
    std::string take() { return std::exchange(m_trace, {}); }

    std::string m_trace;
    const CoroutineHelper::ValueCallback record = [this](float value, bool done) {
        m_trace += formatText("{0}{1} ", value, done ? "!" : "");
    };
    const Ref<CoroutineHelper> helper = CoroutineHelper::instance();
};

TEST_F(Tweens, TheFirstStepIsAtOnceAndDoneComesAFrameAfterTheEndValue)
{
    // 10 at a speed of 10 a second also takes one second, so both kinds give the same trace: 2.5
    // at once, three more quarters, and the done call in a frame of its own.
    for (const ChangeType timing : {ChangeType::timeType(1), ChangeType::speedType(10)}) {
        helper->changeValue(0, 10, timing, record);
        EXPECT_EQ(take(), "2.5 ");
        quarters(3);
        EXPECT_EQ(take(), "5 7.5 10 ");
        quarters(3);
        EXPECT_EQ(take(), "10! ");
    }
}

TEST_F(Tweens, OneWithNoTimeToTakeEndsAtOnce)
{
    // No distance, no speed and a time that is not a number all count as no duration: the end
    // value comes once, already marked done, so no caller waits forever.
    helper->changeValue(3, 3, ChangeType::speedType(2), record);
    helper->changeValue(0, 4, ChangeType::speedType(0), record);
    helper->changeValue(0, 5, ChangeType::timeType(std::nanf("")), record);
    EXPECT_EQ(take(), "3! 4! 5! ");
}

TEST_F(Tweens, APauseStopsOnlyScaledOnesAndNotTheWallClock)
{
    TimeHelper::pause();
    // One paused frame has to pass first, or the scaled tween would count the unpaused frame
    // before it.
    quarters(1);
    float scaled = -1;
    bool hasCooled = false;
    helper->changeValue(0, 1, ChangeType::timeType(0.5f), [&](float value, bool) { scaled = value; });
    helper->changeValue(0, 1, ChangeType::timeType(0.5f, true), record);
    // A cool time is an end point on the wall clock: 0.6 is not over after two quarters, 0.5, but
    // is after three, 0.75.
    helper->updateCoolTime(TimeHelper::getCoolTime(0.6), false, [&](bool isEnd, double) { hasCooled = isEnd; });
    quarters(2);
    EXPECT_FALSE(hasCooled);
    quarters(1);
    EXPECT_TRUE(hasCooled);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(take(), "0.5 1 1! ");
}

TEST_F(Tweens, ATimerOnSmoothedTimeStopsDeadAtAPause)
{
    float share = 0;
    // Replaces the fixture's quarter second by a normal frame as the last one before the timer
    // starts.
    step();
    CoroutineHelper::instance()->start(CoroutineHelper::coUpdateTime(1, [&](float t) { share = t; }));
    advance(0.3f);
    const float atPause = share;
    TimeHelper::pause();
    advance(1);
    EXPECT_EQ(share, atPause);
    TimeHelper::resume();
    advance(0.8f);
    EXPECT_EQ(share, 1);
}

TEST_F(Tweens, ATimerOnFrameTimeCountsALongFrameWhole)
{
    float share = 0;
    step(5);
    CoroutineHelper::instance()->start(CoroutineHelper::coUpdateFrameTime(1, [&](float t) { share = t; }));
    // Its first step counts the frame before it.
    EXPECT_NEAR(share, 1 / 30.0f, 1e-6f);
    Frame::step(0.3f);
    EXPECT_NEAR(share, 1 / 30.0f + 0.3f, 1e-6f);
    Frame::step(0.3f);
    Frame::step(0.3f);
    EXPECT_NEAR(share, 1 / 30.0f + 0.9f, 1e-6f);
    // The sum would now be 1.23, and the share is held at exactly 1.
    Frame::step(0.3f);
    EXPECT_EQ(share, 1);
}

TEST_F(Tweens, DisposalStopsOnlyThoseOnTheHelper)
{
    helper->changeValue(0, 2, ChangeType::timeType(0.5f), record);
    // This routine belongs to its own component, so it reaches 8 while the helper's tween ends
    // after its first value, 1.
    place<Disposable>()->startRoutine(CoroutineHelper::coChangeValue(0, 8, ChangeType::timeType(0.5f), record));
    helper->Dispose();
    quarters(3);
    EXPECT_EQ(take(), "1 4 8 8! ");
}

TEST_F(Tweens, ALoopingPingPongOfNoLengthTakesAFrameARound)
{
    // Each round with no length is finished at once, so the loop must wait a frame between rounds
    // or it would never return.
    helper->pingPongValue(0, 1, ChangeType::timeType(0), true, record);
    quarters(1);
    EXPECT_EQ(take(), "1! 0! 1! 0! ");
}

TEST_F(Tweens, ARattleSwingsBetweenItsRanges)
{
    // Each range is a single value, so the swings run between -4 and 4. A swing of half a second
    // takes two quarters, 0 half way and then the far end; three swings give six values.
    helper->start(
        CoroutineHelper::coRattling({-4, -4}, {4, 4}, 0.5f, 3, 0, [this](float angle) { record(angle, false); }));
    quarters(9);
    EXPECT_EQ(take(), "0 4 0 -4 0 4 ");
}

TEST_F(Tweens, AFadeInToOutRisesWaitsFallsAndIsDoneOnce)
{
    helper->fadeInToOut(ChangeType::timeType(0.5f), 1, record);
    quarters(5);
    // The rise takes half a second. Its own end is passed on as a plain 1 without the mark,
    // because done belongs to the whole sequence.
    EXPECT_EQ(take(), "0.5 1 1 ");
    quarters(5);
    EXPECT_EQ(take(), "0.5 0 0 0! ");
}

TEST_F(Tweens, FadingAnImageInMakesItClearAndOutlivesIt)
{
    const Ref<Image> image = place<Image>();
    image->setColor({1, 0, 0, 0.2f});
    helper->fadeIn(image, ChangeType::timeType(1), [this] { m_trace = "end"; });
    // The fade runs from full alpha down to 0 and ignores the 0.2 set before: after a quarter it
    // is at 0.75.
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.75f}));
    image->node().destroy();
    quarters(4);
    // The routine lives on the helper, so it survives the image and still reports its end.
    EXPECT_EQ(take(), "end");
}

// Listens to cool time 1 and adds its events to the same trace; minutes and seconds are written
// without padding.
class CoolTimes : public Tweens {
protected:
    void listen(bool wantsUpdates)
    {
        const auto callbacks = makePtr<CoolTimeListener::RegistCallback>();
        callbacks->id = 1;
        callbacks->start = [this](std::int64_t) { m_trace += "start "; };
        callbacks->end = [this](std::int64_t) { m_trace += "end "; };
        if (wantsUpdates)
            callbacks->update = [this](std::int64_t, int, int m, int s) { m_trace += formatText("{0}:{1} ", m, s); };
        timers->regist(callbacks);
    }

    const Ref<CoolTimeHelper> timers = CoolTimeHelper::instance();
};

TEST_F(CoolTimes, ALoopEndsEachRoundAndStartsOnce)
{
    timers->addListener(1, 0, 2, true);
    listen(false);
    timers->start(1);
    // Starting a cool time that is running must not be heard again.
    timers->start(1);
    // 4.75 seconds hold two full rounds of 2; the third is still running.
    quarters(19);
    EXPECT_EQ(take(), "start end end ");
    EXPECT_TRUE(timers->isCoolTime(1));
    // With no time left to run, the restart ends the loop silently.
    timers->restart(1, 0);
    quarters(12);
    EXPECT_EQ(take(), "");
}

TEST_F(CoolTimes, UpdatesComeEachSecondUntilAStop)
{
    timers->addListener(1, 0, 5, false);
    listen(true);
    // The given end replaces the 5 seconds of the listener. 65.5 left reads 1:5, a second later
    // 1:4, and the stop then reports an end.
    timers->restart(1, TimeHelper::getCoolTime(65.5));
    quarters(5);
    timers->stop(1);
    quarters(8);
    EXPECT_EQ(take(), "start 1:5 1:4 end ");
    timers->delListener(1);
    // Asking for a removed id gives false and logs an error.
    EXPECT_FALSE(timers->isCoolTime(1));
    EXPECT_EQ(takeErrors(), "failed find cooltime listener id 1\n");
}

class Moves : public Tweens {
protected:
    // Sets up a move with the node at the origin and the count at 0, so each call also resets what
    // an earlier move left. The callback holds the fixture and not the move, which would otherwise
    // keep itself alive.
    template <class Move>
    Ptr<Move> make(Vec3 dest)
    {
        const auto move = makePtr<Move>();
        move->m_moveObject = object;
        move->m_destPosition = dest;
        move->m_arriveCallback = [this] { ++arrivals; };
        object->setPosition(Vec3(0));
        arrivals = 0;
        return move;
    }

    template <class Move>
    void expectArrivalWithoutAnOwner(float tolerance)
    {
        SCOPED_TRACE(typeName(typeid(Move)));
        const Vec3 dest(2, 0, 9);
        Ptr<Move> move = make<Move>(dest);
        const std::weak_ptr<Move> watched = move.shared();
        // Gives up the last outside pointer as the move starts. From here it has to keep itself
        // alive until it arrives and then let go, which the weak pointer proves.
        std::exchange(move, nullptr)->move();
        advance(15);
        EXPECT_EQ(arrivals, 1);
        EXPECT_LE(glm::distance(object->position(), dest), tolerance);
        EXPECT_TRUE(watched.expired());
    }

    const Ref<Node> object = Node::create("Mover");
    int arrivals = 0;
};

TEST_F(Moves, EachKindArrivesOnceAndIsThenFreed)
{
    expectArrivalWithoutAnOwner<BezierMove>(0.001f);
    expectArrivalWithoutAnOwner<LerpMove>(0.001f);
    expectArrivalWithoutAnOwner<RadialAndLinearMove>(0.001f);
    // This kind and the next stop within a distance of the goal, not on it, hence the wider
    // tolerances.
    expectArrivalWithoutAnOwner<SmoothRotationMove>(0.032f);
    expectArrivalWithoutAnOwner<ForwardMove>(0.5f);
}

TEST_F(Moves, ABezierFlightBowsAndIgnoresAPause)
{
    TimeHelper::pause();
    const auto move = make<BezierMove>({6, 0, 0});
    move->m_centerPositionRate = {0.5f, 0.5f};
    move->m_centerCurveScale = {2, 2};
    move->move();
    // With the first step this makes one second, half of the flight. The control point is 2 off
    // the line, and a quadratic curve passes at half of that, 1. Either side is accepted.
    quarters(3);
    EXPECT_NEAR(object->position().x, 3, 1e-4);
    EXPECT_NEAR(std::abs(object->position().y), 1, 1e-4);
    quarters(4);
    EXPECT_EQ(arrivals, 0);
    // As with the tweens, the arrival comes a frame after the end position.
    quarters(1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Moves, ABoundingMoveComesBackFromTheEdge)
{
    const auto move = make<BoundingMove>({0, 0, 12});
    move->m_rotationWeight = 100;
    // The rect's second axis is z, so the edge ahead is at 4. The goal at 12 is 8 beyond it;
    // mirrored, that is 4 - 8 = -4, and the move arrives near there.
    move->m_moveBoundary = makePtr<MoveBoundaryRect>(Rect{{-9, -9}, {9, 4}});
    move->move();
    advance(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(object->position().z, -3.5f, 0.5f);
}

TEST_F(Moves, AStopOrALostNodeEndsAMoveWithoutArrival)
{
    const auto turning = make<SmoothRotationMove>({5, 0, 0});
    turning->isRotation = true;
    turning->destRotation = fromEuler({0, 90, 0});
    turning->move();
    turning->stop();
    const Vec3 stoppedAt = object->position();
    advance(10);
    EXPECT_EQ(object->position(), stoppedAt);
    EXPECT_EQ(arrivals, 0);

    // A stopped move can be started again, so three moves are under way when their node is
    // destroyed; none may touch it or report an arrival.
    turning->move();
    make<BezierMove>({9, 0, 0})->move();
    make<RadialAndLinearMove>({9, 0, 0})->move();
    object->destroy();
    advance(10);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(Moves, APathLooksAlongItselfAtBothEnds)
{
    const auto path = instantiate(R"(
BezierPath: {m_start: A, m_center: B, m_end: C, m_length: 10}
children: [{name: A}, {name: B, position: [4, 0, 0]}, {name: C, position: [4, 4, 0]}]
)")
                          ->find<BezierPath>();
    // The middle of the curve is A / 4 + B / 2 + C / 4 = (2 + 1, 1).
    EXPECT_EQ(path->getPosition(0.5f), Vec3(3, 1, 0));
    EXPECT_NEAR(path->getForward(0, 0.01f).x, 1, 1e-3);
    // The rate 2 lies past the end, and the direction there is still that of the last stretch,
    // from B up to C.
    EXPECT_NEAR(path->getForward(2, 0.01f).y, 1, 1e-3);
    EXPECT_NEAR(path->getBackward(1, 0.01f).y, -1, 1e-3);
    // Nothing lies before the start, so the first stretch, taken backwards, must give the
    // direction.
    EXPECT_NEAR(path->getBackward(0, 0.01f).x, -1, 1e-3);
}

} // namespace
} // namespace CorvaneHelper
