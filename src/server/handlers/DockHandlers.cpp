/*
 * Answers the requests on transport hubs, their docks and their ships. Mineral is added to a
 * ship's load and later moved from there into the dock's stock, both through the same
 * loadMineral(). The paging handlers choose a dock from the hubs that supply mineral, while
 * building and the two status requests change a hub in place. Handlers that need a certain ship or
 * hub look it up first and refuse the request before anything is changed.
 */
#include "server/handlers/DockHandlers.h"

#include "data/tables/ColonyTables.h"
#include "server/GameFirebaseHelper.h"
#include "server/handlers/MineralTransfer.h"

namespace orefall {

namespace {

// A colony without hubs gives an empty list, so callers need to test only for that. First, last,
// next and previous all follow the order of this list.
std::vector<int> getSupplyingHubIds(int colonyId)
{
    const Ptr<LocalTransportHubs> hubs = GameLocalProtocol::getTransportHubs(colonyId);
    return hubs ? hubs->getMineralSupplyTransportHubIds() : std::vector<int>();
}

// The dock must exist. Both callers make sure of it by first finding a ship under the same ids.
const LocalAbilities& getShipAbilities(int colonyId, int transportHubId)
{
    return GameLocalProtocol::getDock(colonyId, transportHubId)->transportShips()->lastAbilities();
}

} // namespace

Res_LoadMineralFromNormalPlanetToTransportShip LocalProtocolLoadMineralFromNormalPlanetToTransportShip::answer(
    const Req_LoadMineralFromNormalPlanetToTransportShip& req)
{
    const Ptr<LocalTransportShip> ship = getTransportShip(req.colonyId, req.transportHubId, req.transportShipIndex);
    if (!ship)
        return refuse(eLocalProtocolError::FailedFindRow);

    Res_LoadMineralFromNormalPlanetToTransportShip res;
    res.loadMineral = getShipAbilities(req.colonyId, req.transportHubId).getBigIntegerValue(eAbility::PayLoad);
    res.currencyType = eCurrency::Gold;
    // The payload is added to what is already aboard and does not replace it: a load of 100 with a
    // payload of 40 becomes 140.
    ship->loadMineral() += res.loadMineral;
    return res;
}

Res_UnloadMineralFromTransportShipToDock
LocalProtocolUnloadMineralFromTransportShipToDock::answer(const Req_UnloadMineralFromTransportShipToDock& req)
{
    const Ptr<LocalTransportShip> ship = getTransportShip(req.colonyId, req.transportHubId, req.transportShipIndex);
    if (!ship)
        return refuse(eLocalProtocolError::FailedFindRow);

    // Held by reference, so that the move changes the dock's own stock and the response can report
    // the new total afterwards.
    BigMoney& stock = getDock(req.colonyId, req.transportHubId)->storedMineral();
    Res_UnloadMineralFromTransportShipToDock res;
    // The ship's load is passed both as the amount and as the source, so the whole load is to be
    // moved. The response reports what move() returns.
    res.unloadMineral = MineralTransfer::move(ship->loadMineral(), ship->loadMineral(), stock);
    res.dockStoredMineral = stock;
    return res;
}

Res_GetUnloadMineralTimeFromTransportShipToDock LocalProtocolGetUnloadMineralTimeFromTransportShipToDock::answer(
    const Req_GetUnloadMineralTimeFromTransportShipToDock& req)
{
    const Ptr<LocalTransportShip> ship = getTransportShip(req.colonyId, req.transportHubId, req.transportShipIndex);
    if (!ship)
        return refuse(eLocalProtocolError::FailedFindRow);

    Res_GetUnloadMineralTimeFromTransportShipToDock res;
    // Only computes a time from the present load; the mineral stays aboard until the unload
    // request.
    res.unloadTime = MineralTransfer::getTime(ship->loadMineral(), getShipAbilities(req.colonyId, req.transportHubId));
    return res;
}

Res_GetTransportShipAbilities LocalProtocolGetTransportShipAbilities::answer(const Req_GetTransportShipAbilities& req)
{
    Res_GetTransportShipAbilities res;
    res.transportShipId = getGameData()->transportShipId();
    res.transportHubs = getTransportHubs(req.colonyId);
    return res;
}

Res_GetTransportShipId LocalProtocolGetTransportShipId::answer(const Req_GetTransportShipId&)
{
    Res_GetTransportShipId res;
    res.transportShipId = getGameData()->transportShipId();
    return res;
}

Res_GetDock LocalProtocolGetDock::answer(const Req_GetDock& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    Res_GetDock res;
    res.transportShipId = getGameData()->transportShipId();
    res.transportHub = hub;
    res.dock = hub->dock();
    res.gold = getCurrency(eCurrency::Gold);
    return res;
}

Res_GetFirstOccupiedDock LocalProtocolGetFirstOccupiedDock::answer(const Req_GetFirstOccupiedDock& req)
{
    const std::vector<int> ids = getSupplyingHubIds(req.colonyId);
    Res_GetFirstOccupiedDock res;
    // An id of 0 tells the caller that no hub of the colony supplies mineral.
    res.transportHubId = ids.empty() ? 0 : ids.front();
    return res;
}

Res_GetLastOccupiedDock LocalProtocolGetLastOccupiedDock::answer(const Req_GetLastOccupiedDock& req)
{
    const std::vector<int> ids = getSupplyingHubIds(req.colonyId);
    Res_GetLastOccupiedDock res;
    res.transportHubId = ids.empty() ? 0 : ids.back();
    return res;
}

Res_GetNextOrPrevDock LocalProtocolGetNextOrPrevDock::answer(const Req_GetNextOrPrevDock& req)
{
    const std::vector<int> ids = getSupplyingHubIds(req.colonyId);
    // The hub on show may have been invaded meanwhile; it then counts as standing before the first.
    const auto shown = std::ranges::find(ids, req.transportHubId);
    // With hubs 11, 12 and 13, going on from 12 gives index 2 and going back gives 0. From 13 the
    // next index is 3, which is past the end. A hub that is not in the list gives 0 for next, the
    // first hub, and -2 for previous.
    const auto index = (shown == ids.end() ? -1 : shown - ids.begin()) + (req.isNext ? 1 : -1);

    Res_GetNextOrPrevDock res;
    res.transportShipId = getGameData()->transportShipId();
    // std::ssize is signed, so a negative index compares correctly. With an empty list this is
    // true for either direction.
    res.isEnd = index < 0 || index >= std::ssize(ids);
    if (!ids.empty()) {
        // Past either end the first hub is given, also when going back from the first. The end
        // test must come before the cast, which would turn a negative index into a huge one.
        res.transportHubId = ids[res.isEnd ? 0 : static_cast<std::size_t>(index)];
        res.dock = getDock(req.colonyId, res.transportHubId);
    }
    return res;
}

Res_GetTransportHubs LocalProtocolGetTransportHubs::answer(const Req_GetTransportHubs& req)
{
    Res_GetTransportHubs res;
    res.transportHubs = getTransportHubs(req.colonyId);
    if (!req.isMinimumData)
        res.gold = getCurrency(eCurrency::Gold);
    return res;
}

Res_BuildTransportHub LocalProtocolBuildTransportHub::answer(const Req_BuildTransportHub& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);
    // Only a hub that was never built passes, so a repeated request cannot take the gold twice.
    if (hub->status() != eTransportHubStatus::NotBuild)
        return refuse(eLocalProtocolError::AlreadyBuilding);
    const auto buildRow = getTable<DockBuildTable>().findRow(hub->id());
    if (!buildRow)
        return refuse(eLocalProtocolError::FailedFindRow);
    // This takes the gold at once, so it stands after the other checks. A refusal added below this
    // point would cost the player the price without a hub.
    const Ptr<LocalBigMoneyItem> gold = tryUseCurrency(eCurrency::Gold, buildRow->m_openGold.value());
    if (!gold)
        return refuse(eLocalProtocolError::NotEnoughGold);

    hub->build();
    GameFirebaseHelper::logBuyDock(hub->id());

    Res_BuildTransportHub res;
    res.transportShipId = getGameData()->transportShipId();
    res.normalPlanet = getNormalPlanetByTransportHubId(hub->id());
    res.transportHub = hub;
    res.gold = gold;
    return res;
}

Res_ReadyForFirstOccupation LocalProtocolReadyForFirstOccupation::answer(const Req_ReadyForFirstOccupation& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    hub->setStatus(eTransportHubStatus::ReadyForFirstOccupation);

    Res_ReadyForFirstOccupation res;
    res.normalPlanet = getNormalPlanetByTransportHubId(hub->id());
    res.transportHub = hub;
    res.transportShipId = getGameData()->transportShipId();
    return res;
}

Res_SetTransportHubStatus LocalProtocolSetTransportHubStatus::answer(const Req_SetTransportHubStatus& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);
    // The test relies on the order of the enum, with NotBuild lowest and Repair highest. A status
    // added outside that range would be refused here.
    if (req.status < eTransportHubStatus::NotBuild || req.status > eTransportHubStatus::Repair)
        return refuse(eLocalProtocolError::FailedFindRow);

    hub->setStatus(req.status);

    Res_SetTransportHubStatus res;
    // Set for each accepted status, without asking checkQuest.
    res.isUpdateQuest = true;
    return res;
}

} // namespace orefall
