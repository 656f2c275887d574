/*
 * Tests singletons, the log filter, typed arguments, state machines, message buses and queued
 * commands. Handlers, cases and commands append short marks to the trace string of the Core
 * fixture, so one comparison checks both what ran and in which order. Objects are destroyed or
 * commands run when a test steps the frame, which is why checks follow a step or advance. Expected
 * failures are read from the captured log.
 */
#include "engine/scene/Frame.h"
#include "framework/messages/MsgHelper.h"
#include "framework/messages/ObjectMsgHelper.h"
#include "framework/state/StateMachine.h"
#include "framework/time/TimeHelper.h"
#include "support/framework/FrameworkTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace CorvaneHelper {
namespace {

using testing::HasSubstr;

class Core : public FrameworkTest {
protected:
    // Empties the trace as it returns it, so the next check sees just what was written since.
    std::string take() { return std::exchange(m_trace, {}); }
    MessageBus::Handler note(std::string text)
    {
        return [this, text](const Args&) { m_trace += text; };
    }

    std::string m_trace;
};

struct Service : MonoSingleton<Service> {};
// Shares the instance of its base: placing a GameService fills Service, and destroying it marks
// Service as destroyed.
struct GameService : DerivedSingleton<GameService, Service> {};
struct Counter : NonMonoSingleton<Counter> {
    int count = 0;
};

TEST_F(Core, TheFirstServiceIsTheInstanceUntilItIsDestroyed)
{
    EXPECT_THROW(Service::instance()->node(), BadReference);
    EXPECT_EQ(takeErrors(), "m_instance is null\n");

    const Ref<GameService> first = place<GameService>();
    // Destroying a surplus service must neither clear the instance nor mark it destroyed, since
    // the first one still lives.
    place<Service>()->node().destroy();
    step();
    EXPECT_EQ(GameService::instance(), first);
    EXPECT_TRUE(first->node().isKeptAcrossScenes());
    EXPECT_FALSE(Service::isDestroyed());

    first->node().destroy();
    step();
    EXPECT_TRUE(Service::isNullInstance() && Service::isDestroyed());
}

TEST_F(Core, AResetStartsEveryStaticAfresh)
{
    place<Service>();
    Counter::instance()->count = 3;
    Logx::setLevel(Logx::eLevel::Off);
    TimeHelper::pause();
    Frame::reset();
    EXPECT_EQ(Counter::instance()->count, 0);
    EXPECT_TRUE(Logx::isActive());
    EXPECT_FALSE(TimeHelper::isPause() || Service::isDestroyed());
}

TEST_F(Core, TheFilterLetsAFormatThroughAtAnyLevelButOff)
{
    Logx::setLevel(Logx::eLevel::Error);
    Logx::setFilter("dock");
    // The filter looks at the format, not the filled text, so this is dropped although its
    // argument matches. The third warning has no arguments and keeps its doubled braces.
    Logx::warn("ship {0}", "dock");
    Logx::warn("dock {0}", 2);
    Logx::warn("{{\"dock\": {0}}}");
    Logx::setLevel(Logx::eLevel::Off);
    Logx::warn("dock");
    EXPECT_EQ(takeWarnings(), "dock 2\n{{\"dock\": {0}}}\n");
}

TEST_F(Core, ArgumentsAreReadAsWhatTheyAre)
{
    const Ref<GameService> service = place<GameService>();
    const Args args = Args::of(eObjectMessage::UpgradeDock, "text", service, makePtr<int>(4), nullptr);
    EXPECT_EQ(args.get<int>(0), 3);
    EXPECT_EQ(args.get<std::string>(1), "text");
    EXPECT_EQ(args.get<Ref<Service>>(2), service);
    EXPECT_EQ(*args.get<Ptr<const int>>(3), 4);
    EXPECT_FALSE(args.get<Ptr<int>>(4));
    EXPECT_THROW(args.get<bool>(0), BadReference);
    EXPECT_THROW(args.get<int>(5), std::out_of_range);
}

/// Writes "+key:argument", "-key>next" and "key" to a trace. Case 8 leaves for 1 as it begins, case 9 as it ends.
struct TracingCase : StateMachineCase {
    TracingCase(int key, std::string& trace) : key(key), trace(trace) {}

    void begin(const Args& args) override
    {
        // Switching before writing puts the marks of case 1 ahead of this case's own. The argument
        // is read after the nested switch and must still be intact, as +8:6 shows.
        if (key == 8)
            setCase(1);
        trace += formatText("+{0}:{1} ", key, args.getOr(0, 0));
    }
    void end(int nextCase) override
    {
        trace += formatText("-{0}>{1} ", key, nextCase);
        // The nested switch completes first and the outer one then goes on from case 1: leaving 9
        // for 2 gives -9>2 +1:0 -1>2 +2:0.
        if (key == 9)
            setCase(1);
    }
    void update() override { trace += formatText("{0} ", key); }

    int key;
    std::string& trace;
};

TEST_F(Core, AMachineReturnsToPushedCasesWithTheirArguments)
{
    StateMachine machine;
    for (const int key : {0, 3, 5})
        machine.addCase(key, std::make_unique<TracingCase>(key, m_trace));

    machine.setCase(0);
    machine.setCase(3, Args::of(7));
    // Case 0 was not pushed when it was left. Case 3 will be, together with its 7, so the first
    // pop returns to it and the second finds nothing.
    EXPECT_TRUE(machine.isEmptyCaseStack());
    machine.setCase(5);
    machine.setCase(4);
    EXPECT_EQ(takeErrors(), "Error setCase, not exist key : 4\n");
    machine.update();
    EXPECT_TRUE(machine.popCaseStack());
    EXPECT_FALSE(machine.popCaseStack());
    EXPECT_EQ(take(), "+0:0 -0>3 +3:7 -3>5 +5:0 5 -5>3 +3:7 ");
}

TEST_F(Core, ACaseMaySwitchFromItsBeginAndEnd)
{
    StateMachine machine;
    for (const int key : {1, 2, 8, 9})
        machine.addCase(key, std::make_unique<TracingCase>(key, m_trace));

    machine.setCase(8, Args::of(6));
    EXPECT_EQ(take(), "-8>1 +1:0 +8:6 ");
    machine.setCase(9);
    machine.setCase(2);
    EXPECT_EQ(take(), "-1>9 +9:0 -9>2 +1:0 -1>2 +2:0 ");
}

TEST_F(Core, AStateFunctionTakesAnUnknownTypeAndMayBeDisposedFromWithin)
{
    StateFunction states;
    // Forty characters are more than common string implementations store in place, so reading the
    // text after Dispose would touch freed memory if the running function had been destroyed with
    // its state.
    const auto dispose = [&, text = std::string(40, 'u')](float) {
        states.Dispose();
        m_trace += text.back();
    };
    states.addCase(1, {note("b"), dispose, [this] { m_trace += "e"; }});

    states.setCase(1);
    states.setCase(2);
    states.update(1);
    EXPECT_EQ(states.curType(), 2);
    EXPECT_EQ(takeErrors(), "Failed setCase(), 2 type is not found\n");
    states.setCase(1);
    states.update(1);
    EXPECT_EQ(take(), "bebu");
    EXPECT_TRUE(states.isEmpty());
}

TEST_F(Core, ASendStopsAtAFailureOrAChangeOfItsHandlers)
{
    const auto bus = ObjectMsgHelper::instance();
    MessageBus::Token token{};
    token = bus->registMessage(4, [&](const Args& data) {
        if (data.get<bool>(0))
            bus->unregistMessage(4, token);
    });
    bus->registMessage(4, note("x"));

    // The first handler fails to read a flag from this text and the send stops there. The single x
    // taken after the next send shows that the second handler was not reached.
    bus->sendMessage(4, "not a flag");
    EXPECT_NE(takeErrors(), "");
    bus->sendMessage(4, false);
    EXPECT_EQ(take(), "x");
    bus->sendMessage(4, true);
    EXPECT_THAT(takeErrors(), HasSubstr("changed during its send"));
    EXPECT_EQ(take(), "");
    bus->sendMessage(4);
    EXPECT_EQ(take(), "x");
}

TEST_F(Core, AComponentHoldsOneHandlerForEachIdUntilItIsDestroyed)
{
    const auto listener = place<ObjectMsgComponent>();
    listener->registMessage(1, note("a"));
    listener->registMessage(1, note("b"));
    listener->sendMessage(1);
    // Disposing the bus drops the listener's handler, so the next send adds nothing, yet the
    // listener can register again. The trace is therefore b, then c.
    ObjectMsgHelper::instance()->Dispose();
    listener->sendMessage(1);
    listener->registMessage(1, note("c"));
    listener->sendMessage(1);
    listener->node().destroy();
    step();
    ObjectMsgHelper::instance()->sendMessage(1);
    EXPECT_EQ(take(), "bc");
}

struct Append : Msg {
    Append(std::string& trace, char letter) : trace(trace), letter(letter) {}
    void action() override { trace += letter; }

    std::string& trace;
    char letter;
};
struct Runner : MsgHelper<Runner> {};
struct LockedRunner : LockMsgHelper<LockedRunner> {};

TEST_F(Core, ADelayedCommandWaitsForScaledTime)
{
    const auto runner = place<Runner>();
    runner->add(makePtr<Append>(m_trace, 'a'), 0.5f);
    runner->add(makePtr<Append>(m_trace, 'b'));
    TimeHelper::pause();
    advance(1);
    EXPECT_EQ(take(), "b");
    TimeHelper::resume();
    advance(0.6f);
    EXPECT_EQ(take(), "a");
}

TEST_F(Core, CommandsFromAnotherThreadRunOneAFrame)
{
    LockedRunner& runner = *place<LockedRunner>();
    std::thread([&] {
        for (const char letter : std::string("abcde"))
            runner.add(makePtr<Append>(m_trace, letter));
    }).join();
    // The thread has been joined, so five commands are queued. One runs in this frame and the
    // warning counts the 4 left.
    step();
    EXPECT_EQ(take(), "a");
    EXPECT_THAT(takeWarnings(), HasSubstr("4 wait"));
    step(5);
    EXPECT_EQ(take(), "bcde");
}

} // namespace
} // namespace CorvaneHelper
