/*
 * Turns the rows of the push-notification table into scheduled notifications, provided that the
 * current scene is a colony or a planet. Each row is sent once for each of its hours, and its hour
 * type decides how the delay is found: from a time of day, a number of hours, the offline time
 * that a purification step still needs, or a skill's cool time. `ignoreApplicationPauseAction`
 * raises a flag that makes the next such departure schedule nothing.
 */
#include "app/services/device/GameNotificationHelper.h"

#include "data/enums/SceneState.h"
#include "data/tables/GameTable.h"
#include "data/tables/SystemTables.h"
#include "framework/scenes/SceneHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIHelper.h"
#include "server/GameSimulator.h"
#include "server/Requests.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/IncomeProtocols.h"
#include "server/protocols/QuestProtocols.h"

namespace orefall {
namespace {

constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

/// What the last colony's current purification step needs in all, whatever has been delivered.
BigMoney getPurificationNeed()
{
    const auto last = tryRequest(Req_GetLastColony{});
    // A failed first request skips the second. With no answer or no purification, `need` stays as
    // constructed, and the caller schedules nothing unless it is positive.
    const auto res = last ? tryRequest(Req_GetPurification{.colonyId = last->lastColonyId}) : nullptr;
    BigMoney need;
    // Called for `need`, which it fills in; the percentage that it returns is not used.
    if (res && res->purification)
        res->purification->getCurrentPurificationStepPercent(res->colonyId, need);
    return need;
}

} // namespace

REGISTER_COMPONENT(GameNotificationHelper);

void GameNotificationHelper::sendNotifications()
{
    const Ref<SceneHelper> scenes = SceneHelper::instance();
    // Tested before the flag below, so leaving any other scene does not use the flag up.
    if (!scenes->isCurrentScene(enumName(eScene::Colony)) && !scenes->isCurrentScene(enumName(eScene::NormalPlanet)))
        return;
    // Reads and clears the flag in one step: one mark skips one departure, and the one after it
    // schedules again.
    if (std::exchange(isNotSendNotification, false))
        return Logx::trace("Ignore sendNotifications, m_isNotSendNotification is true");

    NotificationHelper::sendNotifications();
    // The purification and nuclear types ignore the hour's value, but the inner loop still runs
    // once per entry: such a row needs one hour to be sent at all, and two hours would send it
    // twice.
    for (const auto& row : getRows<PushNotificationRow>()) {
        for (const int hour : row->m_hours)
            sendRow(*row, hour);
    }
}

void GameNotificationHelper::sendRow(const PushNotificationRow& row, int hour) const
{
    using enum PushNotificationRow::eHourType;
    if (row.m_hourType == AbsoluteTime)
        setAbsoluteTimeNotification(row.m_stringId, hour, row.m_isRepeat);
    else if (row.m_hourType == AfterTime)
        setAfterTimeNotification(row.m_stringId, hour, row.m_isRepeat);
    else if (row.m_hourType == PurificationComplete)
        setPurificationCompleteNotification(row.m_stringId, row.m_maxNotificationTime);
    else if (row.m_hourType == NuclearManufactureClear)
        setNuclearManufactureClearNotification(row.m_stringId);
}

void GameNotificationHelper::sendNotification(int stringId, std::int64_t delay, std::int64_t repeatInterval) const
{
    NotificationHelper::sendNotification(StringHelper::get("app_title"), StringHelper::get(stringId), delay,
                                         repeatInterval);
}

void GameNotificationHelper::setAbsoluteTimeNotification(int stringId, int hour, bool isRepeat) const
{
    sendNotification(stringId, getRemainTime(hour, 0), isRepeat ? secondsPerDay : 0);
}

void GameNotificationHelper::setAfterTimeNotification(int stringId, int hour, bool isRepeat) const
{
    // The delay doubles as the repeat interval: with an hour of 2, the notification is due after
    // 7200 seconds and, if it repeats, every 7200 seconds from then on.
    const int delay = TimeHelper::hourToSecond(hour);
    sendNotification(stringId, delay, isRepeat ? delay : 0);
}

void GameNotificationHelper::setPurificationCompleteNotification(int stringId, int maxNotificationTime) const
{
    const BigInteger need = getPurificationNeed().value();
    if (need <= 0)
        return;
    const auto res = tryRequest(Req_CalcOfflineTime{.mineral = need});
    // The limit applies to the bare offline time, before the extra seconds are added. With a limit
    // of 3600, a time of 3600 is scheduled for 4200, while 3601 is dropped. As the limit is an
    // int, the time surely fits into 64 bits.
    if (res && res->offlineTime > 0 && res->offlineTime <= maxNotificationTime)
        sendNotification(stringId, res->offlineTime.toInt64() + m_purificationCompletePlusTime);
}

void GameNotificationHelper::setNuclearManufactureClearNotification(int stringId) const
{
    const auto res = tryRequest(Req_GetActiveSkills{});
    // Each lookup runs only if the one before found something, so the single test of `manufacture`
    // below covers a failed request, a missing skill and a missing ability.
    const auto nuclear = res ? res->activeSkills->findLocalActiveSkill(eActiveSkill::Nuclear) : nullptr;
    const auto manufacture = nuclear ? nuclear->findAbility(eActiveSkillAbility::OpenLock) : nullptr;
    // Once the cool time is over there is nothing left to announce, so nothing is scheduled.
    if (manufacture && TimeHelper::isCoolTime(manufacture->coolTime))
        sendNotification(stringId, TimeHelper::getRemainSecond(manufacture->coolTime));
}

// Sets the three flags together, and passing false withdraws all of them. The UI's flag is skipped
// while there is no UI helper; the other two are set regardless.
void ignoreApplicationPauseAction(bool isIgnore)
{
    GameNotificationHelper::instance()->isNotSendNotification = isIgnore;
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->isNotShowPauseMsg = isIgnore;
    GameSimulator::setNotShowOfflineGold(isIgnore);
}

} // namespace orefall
