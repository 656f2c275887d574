#pragma once

#include "framework/device/NotificationHelper.h"

namespace orefall {

struct PushNotificationRow;

/// Schedules the rows of the push-notification table when the player leaves a colony or a planet.
class GameNotificationHelper : public DerivedSingleton<GameNotificationHelper, NotificationHelper> {
public:
    void sendNotifications() override;

    /// The next departure from a colony or a planet schedules nothing, and clears this.
    bool isNotSendNotification = false;

private:
    void sendRow(const PushNotificationRow& row, int hour) const;
    void sendNotification(int stringId, std::int64_t delay, std::int64_t repeatInterval = 0) const;
    void setAbsoluteTimeNotification(int stringId, int hour, bool isRepeat) const;
    void setAfterTimeNotification(int stringId, int hour, bool isRepeat) const;
    void setPurificationCompleteNotification(int stringId, int maxNotificationTime) const;
    void setNuclearManufactureClearNotification(int stringId) const;

    int m_purificationCompletePlusTime = 600; ///< Seconds.
};

/// Marks the app's next pause as an advert's or the store's: it schedules no notifications and earns no offline gold.
void ignoreApplicationPauseAction(bool isIgnore);

} // namespace orefall
