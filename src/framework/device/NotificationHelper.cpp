/*
 * Hands local notifications to the platform when the app is paused and withdraws them when it
 * resumes. `requestPermission` has to come first, as it sets the flag without which
 * `cancelNotifications` does nothing. The answer then leads to `initialize`, which registers the
 * channel that `sendNotification` names.
 */
#include "framework/device/NotificationHelper.h"

#include "framework/time/TimeHelper.h"
#include "platform/Device.h"

namespace CorvaneHelper {

using platform::Device;

void NotificationHelper::requestPermission(std::function<void()> callback)
{
    // Has to be set before `initialize` runs, because that begins with a cancel which this flag
    // gates. It stays set after a refusal too.
    m_isInitializedNotificationCenter = true;
    const auto onAnswered = [this, callback = std::move(callback)](bool isGranted) {
        Logx::trace("Permission result: {0}", isGranted ? "Granted" : "Denied");
        initialize();
        if (callback)
            callback();
    };
    Device::permissions().request(platform::Permissions::ePermission::Notifications, bound(onAnswered));
}

void NotificationHelper::initialize()
{
    cancelNotifications();
    Device::notifications().registerChannel({.id = m_channelId,
                                             .name = "Default Channel",
                                             .description = "Generic notifications",
                                             .groupId = "Main",
                                             .groupName = "Main notifications"});
}

void NotificationHelper::cancelNotifications() const
{
    if (m_isInitializedNotificationCenter)
        Device::notifications().cancelAll();
}

void NotificationHelper::onAppPause(bool isPaused)
{
    if (isPaused) {
        Logx::trace("-----------------> pause setNotification");
        sendNotifications();
    } else {
        Logx::trace("-----------------> unpause setNotification");
        cancelNotifications();
    }
}

void NotificationHelper::sendNotifications()
{
    if (!Debugx::isActive())
        return;
    sendNotification("Test Title", "Test Msg", 5);
    // Comes after 10 seconds and then every 10 seconds, while the one above is shown once.
    sendNotification("Test Schedule Title", "Test Schedule Msg", 10, 10);
}

void NotificationHelper::sendNotification(std::string title, std::string msg, std::int64_t delay,
                                          std::int64_t repeatInterval) const
{
    // The platform is given a point in time, not a delay, so the delay counts from this call.
    const DateTime fireTime = DateTime::now().addSeconds(static_cast<double>(delay));
    // Traced before the texts are moved into the request below, after which they can no longer be
    // relied on.
    Logx::trace("setNotification {0}, {1}, {2} {3}", title, msg, delay, fireTime.toString());
    Device::notifications().schedule({.channelId = m_channelId,
                                      .title = std::move(title),
                                      .text = std::move(msg),
                                      .smallIcon = m_smallIconId,
                                      .largeIcon = m_largeIconId,
                                      .fireTicks = fireTime.ticks(),
                                      .repeatSeconds = repeatInterval});
}

int NotificationHelper::getRemainTime(int hour, int minute)
{
    const DateTime now = DateTime::now();
    const DateTime today = now.date().addSeconds(TimeHelper::timeToSecond(hour, minute, 0));
    // At 21:30 a request for 9:00 finds today's 9:00 already past and takes tomorrow's, 41400
    // seconds away. A time that is exactly now still counts as today.
    const DateTime next = now > today ? today.addDays(1) : today;
    const int remainTime = TimeHelper::getRemainSecond(next);
    Logx::trace("setNotification remainTime {0}, notiDate {1}", remainTime, next.toString());
    return remainTime;
}

} // namespace CorvaneHelper
