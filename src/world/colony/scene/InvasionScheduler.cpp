/*
 * Polls the state of the invasion and turns it into requests, messages and windows. One check at
 * the start settles what an earlier run left behind; after that a routine waits, updates and
 * repeats until it is stopped. An invasion is first made ready, with an alarm, and is then decided
 * by simulation once its alarm's cool time is over. Alarms and results are sent twice, to the
 * interface and to the colony's objects.
 */
#include "world/colony/scene/InvasionScheduler.h"

#include "app/services/GameSoundHelper.h"
#include "data/enums/UIMessage.h"
#include "framework/time/TimeHelper.h"
#include "model/battle/Invasion.h"
#include "server/Requests.h"
#include "server/protocols/InvasionProtocols.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/GameUINotificationHelper.h"
#include "world/colony/ColonyObject.h"
#include "world/colony/scene/ColonyScene.h"

namespace orefall {

REGISTER_COMPONENT(InvasionScheduler);

void InvasionScheduler::start(Ref<ColonyScene> colonyScene, bool isDailyLogin)
{
    m_colonyScene = colonyScene;
    checkOfflineInvasionStatus(isDailyLogin);
    startRoutine(coUpdate());
}

void InvasionScheduler::checkOfflineInvasionStatus(bool isDailyLogin)
{
    const auto res = tryRequest(Req_GetInvasion{});
    if (!res)
        return;

    // A battle found at the start is not resumed: its result is requested with the force-fail flag
    // set.
    if (res->status == eTransportHubStatus::DefenseBattle) {
        requestGetInvasionSimulationResult(true);
    } else if (res->status == eTransportHubStatus::ReadyForInvasion) {
        // Only an invasion of the colony being played is shown again, and without the window and
        // sound of a new alarm.
        if (res->invasion->colonyId() == res->playingColonyId)
            showAlarm(res->invasion);
    } else if (isDailyLogin) {
        // Reached only when no battle or ready invasion is pending, so the clearing at a daily
        // login discards neither.
        requestClearInvasion();
    }
}

Routine InvasionScheduler::coUpdate()
{
    for (;;) {
        co_await seconds(m_updateStatusWaitTime);
        updateStatus();
    }
}

void InvasionScheduler::updateStatus() const
{
    const auto res = tryRequest(Req_GetInvasion{});
    if (!res || res->status == eTransportHubStatus::DefenseBattle)
        return;
    // While the cool time runs, a ready invasion is not yet decided and a new one is not yet made
    // ready.
    if (TimeHelper::isCoolTime(res->invasion->alarmCoolTime()))
        return;

    // Deciding a ready invasion does not depend on open windows or the scene's state; only a new
    // alarm waits for those.
    if (res->status == eTransportHubStatus::ReadyForInvasion)
        requestGetInvasionSimulationResult(false);
    else if (!res->isStopBattle && isEnableReadyStatus())
        requestSetInvasionReadyStatus();
}

bool InvasionScheduler::isEnableReadyStatus() const
{
    return m_colonyScene && m_colonyScene->isCurStateMachineCase(eColonyState::Default) && isAllCloseWindow();
}

bool InvasionScheduler::isAllCloseWindow()
{
    return gameUI().windowCount() == 0;
}

void InvasionScheduler::requestClearInvasion()
{
    request(Req_ClearInvasion{});
}

void InvasionScheduler::showAlarm(const Ptr<LocalInvasion>& invasion)
{
    gameUI().sendMessage(eUIMessage::SetReadyForInvasion, invasion);
    sendObjectMessage(eObjectMessage::SetReadyForInvasion, invasion);
}

void InvasionScheduler::requestSetInvasionReadyStatus()
{
    const auto res = tryRequest(Req_SetInvasionReadyStatus{});
    // An answer may come without an invasion. Nothing is shown then, and the next round asks for
    // the status afresh.
    if (!res || !res->invasion)
        return;
    showAlarm(res->invasion);
    gameUI().openInvasionAlarmWindow(res->invasion, res->isPlayingColony);
    GameSoundHelper::instance()->playShare(eSfx::Invasion);
    GameUINotificationHelper::instance()->refresh(eNotification::DefenseBattleResult);
}

void InvasionScheduler::requestGetInvasionSimulationResult(bool isForceFail)
{
    const auto res = tryRequest(Req_GetInvasionSimulationResult{.isForceFail = isForceFail});
    if (!res)
        return;
    gameUI().sendMessage(eUIMessage::SetDefenseSimulationBattleResult, res->transportHub, res->isVictory);
    sendObjectMessage(eObjectMessage::SetDefenseSimulationBattleResult, res->transportHub, res->isVictory);
    gameUI().openDefenseBattleResultWindow(res->isVictory);
}

} // namespace orefall
