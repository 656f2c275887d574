/*
 * Moves mineral from a colony's station into a cargo ship and from there to the cannon, where it
 * is paid for in gold. For each leg one request asks for the time and another makes the transfer.
 * Both loading requests work out the amount through getLoadable, so they agree as long as the
 * stock, the load and the abilities stay the same in between.
 */
#include "server/handlers/CannonHandlers.h"

#include "server/handlers/MineralTransfer.h"

namespace orefall {

namespace {

// All ships of a colony share these abilities. The cannon is used without a null check, so callers
// look up the ship first and refuse if there is none.
const LocalAbilities& getShipAbilities(int colonyId)
{
    return GameLocalProtocol::getCannon(colonyId)->cargoShips()->lastAbilities();
}

BigMoney getLoadable(int colonyId, LocalCargoShip& ship)
{
    return MineralTransfer::getLoadable(GameLocalProtocol::getStation(colonyId)->storedMineral(), ship.loadMineral(),
                                        getShipAbilities(colonyId), "CargoShip");
}

} // namespace

// With isMinimumData set, the cargo ship id is left out of the answer. Nothing is refused here:
// the answer carries whatever getCannon returns for the colony.
Res_GetCannon LocalProtocolGetCannon::answer(const Req_GetCannon& req)
{
    Res_GetCannon res;
    res.cannon = getCannon(req.colonyId);
    res.gold = getCurrency(eCurrency::Gold);
    if (!req.isMinimumData)
        res.cargoShipId = getGameData()->cargoShipId();
    return res;
}

Res_GetCargoShipAbilities LocalProtocolGetCargoShipAbilities::answer(const Req_GetCargoShipAbilities& req)
{
    const Ptr<LocalCannon> cannon = getCannon(req.colonyId);
    if (!cannon)
        return refuse(eLocalProtocolError::FailedFindColony);

    Res_GetCargoShipAbilities res;
    res.cargoShipId = getGameData()->cargoShipId();
    res.cargoShips = cannon->cargoShips();
    return res;
}

Res_GetCargoShipId LocalProtocolGetCargoShipId::answer(const Req_GetCargoShipId&)
{
    Res_GetCargoShipId res;
    res.cargoShipId = getGameData()->cargoShipId();
    return res;
}

Res_GetLoadMineralTimeFromStationToCargoShip
LocalProtocolGetLoadMineralTimeFromStationToCargoShip::answer(const Req_GetLoadMineralTimeFromStationToCargoShip& req)
{
    const Ptr<LocalCargoShip> ship = getCargoShip(req.colonyId, req.cargoShipIndex);
    if (!ship)
        return refuse(eLocalProtocolError::FailedFindRow);

    Res_GetLoadMineralTimeFromStationToCargoShip res;
    res.loadTime = MineralTransfer::getTime(getLoadable(req.colonyId, *ship), getShipAbilities(req.colonyId));
    return res;
}

Res_LoadMineralFromStationToCargoShip
LocalProtocolLoadMineralFromStationToCargoShip::answer(const Req_LoadMineralFromStationToCargoShip& req)
{
    const Ptr<LocalCargoShip> ship = getCargoShip(req.colonyId, req.cargoShipIndex);
    if (!ship)
        return refuse(eLocalProtocolError::FailedFindRow);

    // A reference to the station's own stock, not a copy, so the amount reported after the move is
    // what the station then holds.
    BigMoney& stock = getStation(req.colonyId)->storedMineral();
    Res_LoadMineralFromStationToCargoShip res;
    res.loadMineral = MineralTransfer::move(getLoadable(req.colonyId, *ship), stock, ship->loadMineral());
    res.stationStoredMineral = stock;
    return res;
}

Res_GetUnloadMineralTimeFromCargoShipToCannon
LocalProtocolGetUnloadMineralTimeFromCargoShipToCannon::answer(const Req_GetUnloadMineralTimeFromCargoShipToCannon& req)
{
    const Ptr<LocalCargoShip> ship = getCargoShip(req.colonyId, req.cargoShipIndex);
    if (!ship)
        return refuse(eLocalProtocolError::FailedFindRow);

    Res_GetUnloadMineralTimeFromCargoShipToCannon res;
    res.unloadTime = MineralTransfer::getTime(ship->loadMineral(), getShipAbilities(req.colonyId));
    return res;
}

Res_UnloadMineralFromCargoShipToCannon
LocalProtocolUnloadMineralFromCargoShipToCannon::answer(const Req_UnloadMineralFromCargoShipToCannon& req)
{
    const Ptr<LocalCargoShip> ship = getCargoShip(req.colonyId, req.cargoShipIndex);
    if (!ship)
        return refuse(eLocalProtocolError::FailedFindRow);

    Res_UnloadMineralFromCargoShipToCannon res;
    // The exchange resets the ship's load and hands back the old one, so the same mineral cannot
    // be sold twice.
    res.unloadMineral = applyEarnMineralBuffer(std::exchange(ship->loadMineral(), {}).value());
    // The amount after applyEarnMineralBuffer counts from here on, not the raw load. If a load of
    // 100 comes back as 150, purification and gold are both credited with 150.
    getPurification(req.colonyId)->purificationMineral() += res.unloadMineral;
    res.gold = addCurrency(eCurrency::Gold, res.unloadMineral.value());
    return res;
}

} // namespace orefall
