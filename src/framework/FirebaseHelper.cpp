/*
 * Passes analytics events on to the device's analytics service and traces each one to the log
 * first. Neither overload looks at m_isInitialized, so events don't wait for the start to end.
 */
#include "framework/FirebaseHelper.h"

#include "framework/core/Logx.h"
#include "platform/Device.h"

namespace CorvaneHelper {

void FirebaseHelper::initialize()
{
    platform::Device::analytics().start([](bool isAvailable) {
        if (isAvailable)
            Logx::trace("Success firebase dependencies: {0}", "Available");
        else
            Logx::error("Could not resolve all Firebase dependencies: {0}", "Unavailable");
        // The callback captures nothing, so it finds the object through instance() when it runs,
        // which makes a new one if a reset has dropped the old.
        instance()->m_isInitialized = true;
    });
}

void FirebaseHelper::logEvent(const std::string& name) const
{
    Logx::trace("<color=blue>------>Firebase logEvent({0})</color>", name);
    platform::Device::analytics().logEvent(name);
}

void FirebaseHelper::logEvent(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue) const
{
    Logx::trace("<color=blue>------>Firebase logEvent({0}, {1}, {2})</color>", name, parameterName, parameterValue);
    platform::Device::analytics().logEvent(name, parameterName, parameterValue);
}

} // namespace CorvaneHelper
