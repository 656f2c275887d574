#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace engine {

/// An empty tree, a simulated clock and a seeded `Random`. An error or exception entry that is not taken fails the
/// test.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 1.0f / 30.0f;
    /// 2026-01-15 12:00:00.
    static constexpr std::int64_t startTicks = 639'040'752'000'000'000;

    EngineTest();
    ~EngineTest() override;

    static void step(int frames = 1);
    /// Steps whole frames until `seconds` of real time have passed.
    static void advance(float seconds);
    static Ref<Node> instantiate(const std::string& yaml, Ref<Node> parent = nullptr);

    /// The error and exception entries since the last call, one to a line. Taking them excuses them.
    std::string takeErrors();

private:
    std::string m_errors;
    int m_logToken = 0;
};

} // namespace engine
