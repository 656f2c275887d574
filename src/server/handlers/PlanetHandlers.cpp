/*
 * Answers requests about normal planets and wormholes: reading them, entering and leaving a
 * planet, and setting wormhole tickets. Most planet requests name a transport hub, from which the
 * planet, dock and ships are reached. Entering records the hub's id in the game data and may
 * switch the hub into a battle status; leaving reports that id and resets it to 0. Where a handler
 * checks its input, it refuses before it changes anything.
 */
#include "server/handlers/PlanetHandlers.h"

#include "data/tables/BattleTables.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/GameFirebaseHelper.h"

namespace orefall {

namespace {

// Turns the requested mode into a battle status. Defense applies whatever the hub's status was,
// while Occupation moves only a hub that is ready for a first or a repeated occupation. Any other
// combination leaves the status as it is.
void startBattle(LocalTransportHub& hub, eNormalPlanetMode mode)
{
    using enum eTransportHubStatus;
    if (mode == eNormalPlanetMode::Defense)
        hub.setStatus(DefenseBattle);
    else if (mode == eNormalPlanetMode::Occupation && hub.status() == ReadyForReoccupation)
        hub.setStatus(ReoccupationBattle);
    else if (mode == eNormalPlanetMode::Occupation && hub.status() == ReadyForFirstOccupation)
        hub.setStatus(FirstOccupationBattle);

    // Tests the status as it stands after the switch above, not the requested mode, because
    // Occupation alone does not tell a first occupation from a repeated one. The first occupation
    // is logged for hub 1 only.
    if (hub.status() == FirstOccupationBattle && hub.id() == 1)
        GameFirebaseHelper::logArea1OccupyStart();
    else if (hub.status() == ReoccupationBattle)
        GameFirebaseHelper::logReoccupation();
}

} // namespace

Res_GetNormalPlanet LocalProtocolGetNormalPlanet::answer(const Req_GetNormalPlanet& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    Res_GetNormalPlanet res;
    res.normalPlanet = getNormalPlanetByTransportHubId(hub->id());
    res.energyCore = getCurrency(eCurrency::EnergyCore);
    res.laboratory = getLaboratory();
    // With isMinimumData set, the ships and the highest planet level keep their default values in
    // the response, so a caller must not read them as real data.
    if (!req.isMinimumData) {
        res.transportShips = hub->dock()->transportShips();
        res.maxNormalPlanetLevel = getMaxNormalPlanetLevel();
    }
    return res;
}

Res_GetSimpleNormalPlanet LocalProtocolGetSimpleNormalPlanet::answer(const Req_GetSimpleNormalPlanet& req)
{
    Res_GetSimpleNormalPlanet res;
    // There is no refusal here: what the lookup yields goes into the response as it is.
    res.normalPlanet = getNormalPlanetByNormalPlanetId(req.colonyId, req.normalPlanetId);
    return res;
}

Res_EnterNormalPlanet LocalProtocolEnterNormalPlanet::answer(const Req_EnterNormalPlanet& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    getGameData()->setEnterTransportHubId(hub->id());
    // Must run before the response is filled, so that the planet and dock are read when the hub
    // already has its battle status.
    startBattle(*hub, req.normalPlanetMode);

    Res_EnterNormalPlanet res;
    res.galaxyId = getGameData()->galaxyId();
    res.normalPlanet = getNormalPlanetByTransportHubId(hub->id());
    res.dock = hub->dock();
    res.mercenaries = getBarracks()->getMercenaries(DeployedMercenaryHelper::e_uuids());
    return res;
}

Res_LeaveNormalPlanet LocalProtocolLeaveNormalPlanet::answer(const Req_LeaveNormalPlanet&)
{
    Res_LeaveNormalPlanet res;
    // Read before the reset on the next line, or the response would carry 0 instead of the hub
    // that was left.
    res.leaveTransportHubId = getGameData()->enterTransportHubId();
    getGameData()->setEnterTransportHubId(0);
    return res;
}

Res_GetRegionTotalBattlePower LocalProtocolGetRegionTotalBattlePower::answer(const Req_GetRegionTotalBattlePower& req)
{
    const Ptr<LocalNormalPlanet> planet = getNormalPlanetByTransportHubId(req.transportHubId);
    // The request names a hub, so a planet that cannot be found is reported as a missing hub.
    if (!planet)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    Res_GetRegionTotalBattlePower res;
    res.totalBattlePower = planet->getBattlePower(0);
    return res;
}

Res_EnterWormHole LocalProtocolEnterWormHole::answer(const Req_EnterWormHole& req)
{
    Res_EnterWormHole res;
    res.wormHole = getWormHoleByStageId(req.stageId);
    res.mercenaries = getBarracks()->getMercenaries(DeployedMercenaryHelper::e_uuids());
    return res;
}

Res_SetWormHoleTicket LocalProtocolSetWormHoleTicket::answer(const Req_SetWormHoleTicket& req)
{
    const Ptr<LocalWormHole> stage = getWormHoleByStageId(req.stageId);
    if (!stage)
        return refuse(eLocalProtocolError::FailedFindRow);
    // The lowest count accepted is 1: both 0 and negative counts are refused, and the stage keeps
    // the tickets it had.
    if (req.ticketCnt < 1)
        return refuse(eLocalProtocolError::NotEnoughCount);

    stage->setWormHoleTicket(req.ticketCnt);
    return {};
}

Res_GetWormHole LocalProtocolGetWormHole::answer(const Req_GetWormHole& req)
{
    Res_GetWormHole res;
    res.wormHole = getWormHoleByStageId(req.stageId);
    return res;
}

Res_GetAllWormHoles LocalProtocolGetWormHoles::answer(const Req_GetAllWormHoles&)
{
    Res_GetAllWormHoles res;
    for (const int stageId : getTable<WormHoleTable>().getSortIds()) {
        // Stages follow the table's sort order. An id without a stage is skipped, so the list
        // holds no null but can be shorter than the table, and a position in it is not a stage id.
        if (const Ptr<LocalWormHole> stage = getWormHoleByStageId(stageId))
            res.wormHoles.push_back(stage);
    }
    return res;
}

} // namespace orefall
