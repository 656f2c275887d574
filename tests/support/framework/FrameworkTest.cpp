/*
 * Places the framework's services on nodes of their own and gathers warnings, which a test may
 * take but which, unlike errors, do not fail it.
 */
#include "support/framework/FrameworkTest.h"

#include "framework/messages/ObjectMsgHelper.h"
#include "framework/resources/Pool.h"
#include "framework/resources/ResourceHelper.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/scenes/SceneHelper.h"
#include "framework/time/CoolTimeHelper.h"

namespace CorvaneHelper {

FrameworkTest::FrameworkTest()
{
    m_warningToken = Log::addListener([this](const LogEntry& entry) {
        if (entry.type == eLogType::Warning)
            m_warnings += entry.text + '\n';
    });
    place<CoroutineHelper>();
    place<CoolTimeHelper>();
    place<PoolHelper>();
    place<ResourceHelper>();
    place<SceneHelper>();
    place<ObjectMsgHelper>();
    // So that the first step of a tween has a frame time.
    step();
}

FrameworkTest::~FrameworkTest()
{
    // The listener writes to a member that is gone once this destructor ends, while the base's
    // teardown may still log.
    Log::removeListener(m_warningToken);
}

std::string FrameworkTest::takeWarnings()
{
    return std::exchange(m_warnings, {});
}

} // namespace CorvaneHelper
