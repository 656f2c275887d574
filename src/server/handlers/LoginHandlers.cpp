/*
 * Handles a login by repairing and advancing the saved state in a fixed order. The daily reset and
 * the grants of a first start come first, so that later steps find a colony; debug settings may
 * then open more. The pending invasion is settled next, then hubs that no longer match it are
 * corrected, and the invasions of the absence are decided last. The steps share no locals and work
 * on the saved records, so their order is what connects them.
 */
#include "server/handlers/LoginHandlers.h"

#include "data/settings/AppSettings.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/QuestTables.h"
#include "data/tables/UnitTables.h"
#include "framework/time/TimeHelper.h"
#include "server/LocalGameServer.h"
#include "server/handlers/IncomeHandlers.h"
#include "server/handlers/QuestHandlers.h"
#include "server/handlers/UpgradeHandlers.h"

namespace orefall {

namespace {

// Marks every step from 1 to lastStep as already rewarded without paying anything here. With
// lastStep 3 the steps 1, 2 and 3 are recorded; with 0 none is.
void completePurification(LocalPurification& purification, int lastStep)
{
    purification.setFirePurificationStep(lastStep);
    purification.setLastPurificationStep(true);
    for (int step = 1; step <= lastStep; ++step)
        purification.addReceivedRewardStep(step);
}

} // namespace

Res_Login ProtocolLogin::answer(const Req_Login&)
{
    Res_Login res;
    res.isDailyLogin =
        recordOf<LocalUserData>()->isDailyLogin(tables().getGameSettingValueInt(GameSettingRow::eType::ResetTime));
    if (res.isDailyLogin)
        LocalDataHelper::instance()->setDailyReset();

    res.isFirstAppStart = recordOf<LocalUserData>()->login();
    if (res.isFirstAppStart) {
        setDefaultMercenaries();
        checkValidDefaultColony();
    }
    addWormHole();

    if (const auto debug = DebugSettings::instance(); debug && debug->isDebug) {
        setDebugQuestSettings(debug->questId);
        setDebugLastColonyOpen(debug->colony.lastOpenColonyId);
    }

    checkValidInvasion();
    checkInvasionStatusOfTransportHubs();
    runOfflineBattle();
    return res;
}

void ProtocolLogin::setDefaultMercenaries()
{
    for (const auto& row : getRows<DefaultMercenariesRow>())
        grantMercenary(row->m_mercenaryId);
}

void ProtocolLogin::checkValidDefaultColony()
{
    const int colonyId = getTable<ColonyTable>().firstRowId();
    Logx::trace("checkValidDefaultColony, first colony id {0}", colonyId);
    // A save that already has the first colony is left alone, so the call can be repeated without
    // adding it twice.
    if (getColonyData(colonyId))
        return;
    addColony(colonyId);
    LocalProtocolUpgrade::updateTransportShipCatalog(getGameData()->transportShipId());
}

void ProtocolLogin::setDebugQuestSettings(int questId)
{
    // An id of 0 or less means that no debug quest is set, and the current quest then stays as it
    // is.
    const auto row = questId > 0 ? getRow<QuestRow>(questId) : nullptr;
    if (!row)
        return;
    const auto typeRow = getRow<QuestTypeRow>(row->m_questTypeId);
    getQuest()->initialize(row, typeRow,
                           LocalProtocolReceiveQuestReward::getQuestCurrentValue(typeRow->m_type, row->m_typeArg));
}

void ProtocolLogin::setDebugLastColonyOpen(int lastOpenColonyId)
{
    const auto& hubTable = getTable<TransportHubTable>();
    // Limits the setting to the table: with 99 set and 12 as the last colony id, the loop ends at
    // 12. It also ends at the first id without hubs, and a setting of 0 opens nothing.
    const int lastId = std::min(lastOpenColonyId, getTable<ColonyTable>().lastRowId());
    for (int colonyId = 1; colonyId <= lastId && hubTable.isExistColony(colonyId); ++colonyId) {
        if (!getColony(colonyId))
            addColony(colonyId);
        for (const int hubId : hubTable.findRowIdsByColony(colonyId)) {
            setTransportHubStatus(colonyId, hubId, eTransportHubStatus::MineralSupply)->openTransportHub();
            openWormHole(hubId);
        }
        completePurification(*getPurification(colonyId), getTable<PurificationTable>().getLastStep(colonyId));
    }
}

void ProtocolLogin::checkValidInvasion()
{
    // An alarm that is still running is left to the game. Once it has run out the defence is
    // simulated without forcing a defeat.
    if (BattleLocalProtocol::isWaitingForDefense() && !TimeHelper::isCoolTime(getInvasion()->alarmCoolTime()))
        BattleLocalProtocol::simulateDefense(false);
}

void ProtocolLogin::checkInvasionStatusOfTransportHubs()
{
    // The invaded hub's id is read once, before the loop, so this must follow
    // checkValidInvasion(), which may settle the invasion.
    forEachAllTransportHubs([invadedId = getInvasion()->transportHubId()](const Ptr<LocalTransportHub>& hub) {
        if (hub->isInvasion() && hub->id() != invadedId)
            hub->setStatus(eTransportHubStatus::ReadyForReoccupation);
    });
}

// Both branches write the offline battle counts, so a login does not report those of an earlier
// one again.
void ProtocolLogin::runOfflineBattle()
{
    // At a later login the time since the absence began was spent playing.
    if (LocalGameServer::instance()->takeFirstLogin())
        LocalProtocolOffline::runOfflineBattle();
    else
        getGameData()->setOfflineBattleCount(0, 0);
}

} // namespace orefall
