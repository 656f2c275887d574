#pragma once

#include "framework/core/NonMonoSingleton.h"

#include <string>

namespace CorvaneHelper {

/// Starts the device's analytics service and hands it events by name, whether or not it started.
class FirebaseHelper : public NonMonoSingleton<FirebaseHelper> {
public:
    void initialize();
    /// Whether the start has ended, well or not.
    bool isInitialized() const { return m_isInitialized; }

    void logEvent(const std::string& name) const;
    void logEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) const;

private:
    bool m_isInitialized = false;
};

} // namespace CorvaneHelper
