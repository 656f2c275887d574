#pragma once

#include "framework/core/Singleton.h"

namespace CorvaneHelper {

/// Schedules local notifications when the app is left, and cancels them all when it returns.
class NotificationHelper : public MonoSingleton<NotificationHelper> {
public:
    /// Asks the player, then runs `initialize` and the callback, whatever the answer.
    void requestPermission(std::function<void()> callback);
    /// Cancels what an earlier run scheduled, and registers the channel.
    virtual void initialize();
    /// Nothing before `requestPermission`.
    void cancelNotifications() const;

    /// What to schedule on leaving. The base sends two test notifications in a debug build.
    virtual void sendNotifications();
    /// Both times in seconds; a `repeatInterval` of 0 shows it once.
    void sendNotification(std::string title, std::string msg, std::int64_t delay,
                          std::int64_t repeatInterval = 0) const;
    /// The seconds until the clock next shows that time.
    static int getRemainTime(int hour, int minute);

protected:
    void onAppPause(bool isPaused) override;

private:
    std::string m_smallIconId = "icon_small";
    std::string m_largeIconId = "icon_large";
    std::string m_channelId = "channel_id";
    bool m_isInitializedNotificationCenter = false;
};

} // namespace CorvaneHelper
