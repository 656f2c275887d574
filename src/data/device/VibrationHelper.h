#pragma once

#include "framework/core/Singleton.h"
#include "platform/Services.h"

#include <map>

namespace CorvaneHelper {

/// Plays pulses of the vibration motor: a number of them, or a loop until it is stopped.
class VibrationHelper : public MonoSingleton<VibrationHelper> {
public:
    using ePattern = platform::Haptics::ePattern;

    virtual void initialize();
    /// A negative `count` loops. Pulses are `interval` seconds of game time apart, and at least a frame.
    void vibrate(int vibrationId, ePattern hapticTypes, float interval, int count);
    void stopLoopVibration(int vibrationId);
    bool isAlreadyLooping(int vibrationId) const { return m_loopVibrations.contains(vibrationId); }
    /// The player's option.
    static bool isEnable();
    /// Releases the motor and stops the loops. The world scene's disposal calls it.
    void Dispose();

protected:
    void onCreate() override;

private:
    std::map<int, RoutineHandle> m_loopVibrations;
};

} // namespace CorvaneHelper
