/*
 * Moves mineral from the docks of a colony through its shaft into its station, and answers what
 * those trips need to know: the next dock, the loading times, the abilities and the station
 * itself. The time requests move nothing, while the load and unload requests change the stores. A
 * dock's load time and the load itself start from the same amount, so they agree as long as the
 * stores and abilities stay the same in between. The handlers keep no state of their own.
 */
#include "server/handlers/ShaftHandlers.h"

#include "server/handlers/MineralTransfer.h"

namespace orefall {

namespace {

// Both dock requests take their amount from here, so the time quoted is for the mineral that a
// load would move at that moment.
BigMoney getLoadable(LocalDock& dock, LocalShaft& shaft)
{
    return MineralTransfer::getLoadable(dock.storedMineral(), shaft.storedMineral(), shaft.lastAbilities(), "Shaft");
}

} // namespace

Res_GetNextVisitDockIndex LocalProtocolGetNextVisitDockIndex::answer(const Req_GetNextVisitDockIndex& req)
{
    const Ptr<LocalTransportHubs> hubs = getTransportHubs(req.colonyId);
    if (!hubs)
        return refuse(eLocalProtocolError::FailedFindColony);

    Res_GetNextVisitDockIndex res;
    // Stays -1 when no occupied dock lies beyond the current one. With docks 0 and 2 occupied,
    // index 0 leads to 2, and 2 leads to -1.
    res.nextVisitDockIndex = -1;
    for (int index = 0; index < hubs->memberCount(); ++index) {
        // The comparison is strict, so the current dock is never given again, and a current index
        // of -1 starts the search at dock 0.
        if (index > req.curVisitDockIndex && hubs->getMember(index)->isOccupied()) {
            res.nextVisitDockIndex = index;
            break;
        }
    }
    return res;
}

Res_GetLoadMineralTimeFromDockToShaft
LocalProtocolGetLoadMineralTimeFromDockToShaft::answer(const Req_GetLoadMineralTimeFromDockToShaft& req)
{
    const Ptr<LocalDock> dock = getDock(req.colonyId, req.transportHubId);
    if (!dock)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    const Ptr<LocalShaft> shaft = getStation(req.colonyId)->shaft();
    Res_GetLoadMineralTimeFromDockToShaft res;
    res.loadTime = MineralTransfer::getTime(getLoadable(*dock, *shaft), shaft->lastAbilities());
    return res;
}

Res_LoadMineralFromDockToShaft
LocalProtocolLoadMineralFromDockToShaft::answer(const Req_LoadMineralFromDockToShaft& req)
{
    const Ptr<LocalDock> dock = getDock(req.colonyId, req.transportHubId);
    if (!dock)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    const Ptr<LocalShaft> shaft = getStation(req.colonyId)->shaft();
    Res_LoadMineralFromDockToShaft res;
    res.loadMineral = MineralTransfer::move(getLoadable(*dock, *shaft), dock->storedMineral(), shaft->storedMineral());
    res.shaftPayLoad = shaft->lastAbilities().getBigIntegerValue(eAbility::PayLoad);
    res.shaftStoredMineral = shaft->storedMineral();
    res.dockStoredMineral = dock->storedMineral();
    // Read after the move: mineral left in the dock means the shaft could not take it all. Of 100
    // in the dock, 60 loaded leave 40, so this is true; 50 loaded out of 50 give false.
    res.isFull = dock->storedMineral() > 0;
    return res;
}

Res_GetUnloadMineralTimeFromShaftToStation
LocalProtocolGetUnloadMineralTimeFromShaftToStation::answer(const Req_GetUnloadMineralTimeFromShaftToStation& req)
{
    const Ptr<LocalStation> station = getStation(req.colonyId);
    if (!station)
        return refuse(eLocalProtocolError::FailedFindColony);

    Res_GetUnloadMineralTimeFromShaftToStation res;
    res.unloadTime = MineralTransfer::getTime(station->shaft()->storedMineral(), station->shaft()->lastAbilities());
    return res;
}

Res_UnloadMineralFromShaftToStation
LocalProtocolUnloadMineralFromShaftToStation::answer(const Req_UnloadMineralFromShaftToStation& req)
{
    const Ptr<LocalStation> station = getStation(req.colonyId);
    if (!station)
        return refuse(eLocalProtocolError::FailedFindColony);

    // A reference, so that the move empties the shaft's own store; a copy would leave the shaft as
    // it was.
    BigMoney& load = station->shaft()->storedMineral();
    Res_UnloadMineralFromShaftToStation res;
    res.unloadMineral = MineralTransfer::move(load, load, station->storedMineral());
    res.stationStoredMineral = station->storedMineral();
    return res;
}

Res_GetShaftAbilities LocalProtocolGetShaftAbilities::answer(const Req_GetShaftAbilities& req)
{
    const Ptr<LocalStation> station = getStation(req.colonyId);
    if (!station)
        return refuse(eLocalProtocolError::FailedFindColony);

    Res_GetShaftAbilities res;
    res.abilities = station->shaft()->lastAbilities();
    return res;
}

Res_GetStation LocalProtocolGetStation::answer(const Req_GetStation& req)
{
    Res_GetStation res;
    // An unknown colony is not refused here: the station goes out just as the lookup gave it, so
    // the receiver has to check it.
    res.station = getStation(req.colonyId);
    res.gold = getCurrency(eCurrency::Gold);
    return res;
}

} // namespace orefall
