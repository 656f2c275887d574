/*
 * Reports the pending invasion, picks a planet for a new one, clears it and simulates its defence.
 * The invasion record and the invaded hub's status are shared state, reached through the base
 * classes. A planet has to be chosen before a simulation, which is refused while there is no
 * invaded hub.
 */
#include "server/handlers/InvasionHandlers.h"

#include "data/tables/ColonyTables.h"

namespace orefall {

Res_GetInvasion LocalProtocolGetInvasion::answer(const Req_GetInvasion&)
{
    Res_GetInvasion res;
    res.invasion = getInvasion();
    res.playingColonyId = getPlayingColonyId();
    if (const Ptr<LocalTransportHub> hub = BattleLocalProtocol::getInvadedTransportHub())
        res.status = hub->status();
    res.isStopBattle = getGameData()->isStopDefenseBattle();
    return res;
}

Res_SetInvasionReadyStatus LocalProtocolSetInvasionReadyStatus::answer(const Req_SetInvasionReadyStatus&)
{
    const auto row = getRow<InvasionRow>(1);
    const bool isComing =
        row->isInvasionProgress() && isEnoughTotalNeedAvailableDockCount(row->m_totalNeedAvailableDockCount);
    // When no invasion is due the planet stays null, so that case and a choice without result
    // share the check below.
    const auto [colonyId, planet] = isComing ? selectInvasionNormalPlanet() : std::pair<int, Ptr<LocalNormalPlanet>>();
    if (!planet) {
        clearInvasion();
        return {};
    }

    // Invasion and hub are set together, because the login compares them and gives up a hub in
    // invasion that the invasion does not name.
    getInvasion()->setReadyStatus(colonyId, planet);
    setTransportHubStatus(colonyId, planet->transportHubId(), eTransportHubStatus::ReadyForInvasion);

    Res_SetInvasionReadyStatus res;
    res.invasion = getInvasion();
    res.isPlayingColony = colonyId == getPlayingColonyId();
    return res;
}

Res_SetInvasionBattleStatus LocalProtocolSetInvasionBattleStatus::answer(const Req_SetInvasionBattleStatus&)
{
    Res_SetInvasionBattleStatus res;
    res.invasion = getInvasion();
    return res;
}

Res_ClearInvasion LocalProtocolClearInvasion::answer(const Req_ClearInvasion&)
{
    clearInvasion();
    return {};
}

Res_GetInvasionSimulationResult
LocalProtocolGetInvasionSimulationResult::answer(const Req_GetInvasionSimulationResult& req)
{
    // Taken before simulateDefense(), so the answer holds this hub whatever the simulation does to
    // the invasion.
    const Ptr<LocalTransportHub> hub = getInvadedTransportHub();
    if (!hub)
        return refuse(eLocalProtocolError::NotInvasionReadyStatus);

    Res_GetInvasionSimulationResult res;
    res.isVictory = simulateDefense(req.isForceFail);
    res.transportHub = hub;
    return res;
}

} // namespace orefall
