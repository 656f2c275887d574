/*
 * Runs each vibration as a routine that plays a pulse, waits and repeats. Only endless ones are
 * remembered, by their id, so that they can be stopped later and are not started twice.
 */
#include "data/device/VibrationHelper.h"

#include "data/OptionHelper.h"
#include "framework/scenes/Scene.h"
#include "platform/Device.h"

namespace CorvaneHelper {
namespace {

Routine coVibrate(VibrationHelper::ePattern pattern, float interval, int count)
{
    // A count of 3 gives three pulses, zero gives none. The 64-bit counter keeps an endless loop
    // from overflowing.
    for (std::int64_t played = 0; count < 0 || played < count; ++played) {
        platform::Device::haptics().play(pattern);
        co_await seconds(interval);
    }
}

} // namespace

void VibrationHelper::onCreate()
{
    MonoSingleton::onCreate();
    // A second copy of the component must not replace the disposal that the real instance
    // registered.
    if (instance() == this)
        WorldScene::setVibrationDisposal(bound([this] { Dispose(); }));
}

void VibrationHelper::initialize()
{
    platform::Device::haptics().start();
}

bool VibrationHelper::isEnable()
{
    return OptionHelper::instance()->isVibrationOn();
}

void VibrationHelper::vibrate(int vibrationId, ePattern hapticTypes, float interval, int count)
{
    Logx::trace("vibrate {0}", vibrationId);
    const bool isLoop = count < 0;
    if (!isEnable() || (isLoop && isAlreadyLooping(vibrationId)))
        return;
    const RoutineHandle pulses = startRoutine(coVibrate(hapticTypes, interval, count));
    if (isLoop)
        m_loopVibrations[vibrationId] = pulses;
}

void VibrationHelper::stopLoopVibration(int vibrationId)
{
    Logx::trace("stopLoopVibration {0}", vibrationId);
    // `extract` also removes the entry, so the id can loop again. An unknown id does nothing.
    if (const auto loop = m_loopVibrations.extract(vibrationId))
        loop.mapped().stop();
}

void VibrationHelper::Dispose()
{
    platform::Device::haptics().release();
    for (const auto& [id, loop] : m_loopVibrations)
        loop.stop();
    m_loopVibrations.clear();
}

} // namespace CorvaneHelper
