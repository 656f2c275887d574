/*
 * Gives each test a fixed time, a fixed random seed and a log listener that gathers errors, then
 * steps frames on demand.
 */
#include "support/engine/EngineTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"

namespace engine {

EngineTest::EngineTest()
{
    Clock::simulate(startTicks);
    Random::seedAll(1);
    Log::setConsoleThreshold(eLogType::Exception);
    m_logToken = Log::addListener([this](const LogEntry& entry) {
        if (entry.type >= eLogType::Error)
            m_errors += entry.text + '\n';
    });
}

EngineTest::~EngineTest()
{
    // The listener is removed after both resets, so errors logged during the teardown also fail
    // the test.
    Frame::reset();
    Assets::reset();
    Log::removeListener(m_logToken);
    EXPECT_EQ(m_errors, "") << "the log holds entries that the test did not take";
}

void EngineTest::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Frame::step(frameSeconds);
}

void EngineTest::advance(float seconds)
{
    // The small deduction keeps a quotient that rounding lifts just above 3 from costing a fourth
    // frame, while 3.3 still takes 4.
    step(static_cast<int>(std::ceil(seconds / frameSeconds - 0.001f)));
}

Ref<Node> EngineTest::instantiate(const std::string& yaml, Ref<Node> parent)
{
    return Template::parse(yaml, "Test.yaml")->instantiate(parent);
}

std::string EngineTest::takeErrors()
{
    return std::exchange(m_errors, {});
}

} // namespace engine
