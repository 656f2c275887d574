/*
 * Checks how routines start, wait, end and fail, by having small coroutines append words to one
 * string whose final order is compared. A routine belongs to the component that started it, and a
 * second host shows which effects stay with one host. Frames advance only through step, so
 * whatever is in the string before the first step was written inside the start itself.
 */
#include "engine/core/Time.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

class Host final : public Component {};

class RoutineTest : public EngineTest {
protected:
    // The strings are taken by value, so they live in the coroutine's frame. References to a
    // caller's temporaries would dangle after the first wait.
    Routine coSay(std::string before, Wait wait, std::string after)
    {
        said += before;
        co_await wait;
        said += after;
    }

    // Waits a frame first so that the action runs in a resumed step, when the handle of the
    // routine has been stored. The two words after it tell whether the routine finished that step
    // and whether it got past the next wait.
    Routine coDo(std::function<void()> action)
    {
        co_await nextFrame();
        action();
        said += "rest-of-step ";
        co_await nextFrame();
        said += "next-step ";
    }

    // Awaits either a bare routine, which becomes part of this one, or the handle of one started
    // separately.
    template <class Awaited>
    Routine coAfter(Awaited awaited)
    {
        co_await awaited;
        said += "parent ";
    }

    std::string said;
    Ref<Host> host = Node::create("Host")->add<Host>();
    Ref<Host> otherHost = Node::create("Other")->add<Host>();
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartAndLaterOnesInStartOrder)
{
    host->startRoutine(coSay("a", seconds(0), "A"));
    otherHost->startRoutine(coSay("b", nextFrame(), "B"));
    host->startRoutine(coSay("c", endOfFrame(), "C"));
    host->startRoutine(coSay("d", until([] { return true; }), "D"));
    host->startRoutine(coSay("e", until([&] { return said.ends_with('B'); }), "E"));
    // A condition that already holds doesn't wait at all, so D is written within the start. A wait
    // of zero seconds still lasts until the next frame.
    EXPECT_EQ(said, "abcdDe");
    step();
    // E follows in the same frame because its condition is checked after B was written. C started
    // earlier but waits for the end of the frame.
    EXPECT_EQ(said, "abcdDeABEC");
    EXPECT_EQ(Routines::runningCount(), 0u);
}

TEST_F(RoutineTest, OnlyRealSecondsPassWhileTimeStandsStill)
{
    host->startRoutine(coSay("", seconds(1), "scaled "));
    host->startRoutine(coSay("", realSeconds(1), "real "));
    Time::setScale(0);
    step(30);
    EXPECT_EQ(said, "real ");
    Time::setScale(2);
    // The thirty frozen frames counted nothing. At double speed the scaled second is over in the
    // fifteenth frame, not the fourteenth.
    step(14);
    EXPECT_EQ(said, "real ");
    step();
    EXPECT_EQ(said, "real scaled ");
}

TEST_F(RoutineTest, EndedFromInsideItRunsOnToItsNextWait)
{
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.stop(); },
        [&] { host->stopAllRoutines(); },
        [&] {
            // Hiding the host ends its routines, and showing it again at once doesn't bring them
            // back.
            host->node().setActive(false);
            host->node().setActive(true);
        },
        [&] { host->node().destroy(); },
    };
    // The ending that destroys the host has to be the last, since the others need it alive.
    for (const auto& ending : endings) {
        said.clear();
        handle = host->startRoutine(coAfter(coDo(ending)));
        step(3);
        EXPECT_EQ(said, "rest-of-step ");
        EXPECT_FALSE(handle.isRunning());
        // Stopping a routine that has already ended must do no harm.
        handle.stop();
    }
}

TEST_F(RoutineTest, NoneStartsOnAHiddenHost)
{
    host->node().setActive(false);
    EXPECT_FALSE(host->startRoutine(coSay("started", nextFrame(), "")).isRunning());
    // Not even the first step ran, though it would have written its word inside the start.
    EXPECT_EQ(said, "");
}

TEST_F(RoutineTest, AParentGoesOnOnlyWhenItsChildHasEnded)
{
    host->startRoutine(coAfter(otherHost->startRoutine(coSay("", nextFrame(), "child "))));
    step();
    EXPECT_EQ(std::exchange(said, ""), "child parent ");

    const RoutineHandle child = otherHost->startRoutine(coSay("", nextFrame(), "child "));
    const RoutineHandle parent = host->startRoutine(coAfter(child));
    // A stopped child doesn't release its parent: the parent ends too, without its word, and does
    // not wait forever.
    child.stop();
    step(2);
    EXPECT_EQ(said, "");
    EXPECT_FALSE(parent.isRunning());
}

TEST_F(RoutineTest, AStartedChildOutlivesItsStoppedParent)
{
    // Only the parent is stopped. The child was started on its own, so it finishes.
    host->startRoutine(coAfter(otherHost->startRoutine(coSay("", nextFrame(), "child ")))).stop();
    step(2);
    EXPECT_EQ(said, "child ");
}

TEST_F(RoutineTest, AFailureEndsTheWholeRoutineAndNoOther)
{
    // The exception leaves the inner routine through the one awaiting it, so "parent" is missing
    // as well, and it is reported once.
    host->startRoutine(coAfter(coDo([] { throw std::runtime_error("broken"); })));
    host->startRoutine(coSay("", nextFrame(), "other "));
    step(3);
    EXPECT_EQ(said, "other ");
    EXPECT_EQ(takeErrors(), "broken\n");
}

} // namespace
} // namespace engine
