/*
 * Declares the handlers for a colony's cannon and its cargo ships, one struct per request and
 * without fields. Loading and unloading each come as a pair, a query for the time and a request
 * that makes the transfer, and both name the ship by colony id and index.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/CannonProtocols.h"

namespace orefall {

struct LocalProtocolGetCannon : GameLocalProtocol {
    Res_GetCannon answer(const Req_GetCannon& req);
};
struct LocalProtocolGetCargoShipAbilities : GameLocalProtocol {
    Res_GetCargoShipAbilities answer(const Req_GetCargoShipAbilities& req);
};
struct LocalProtocolGetCargoShipId : GameLocalProtocol {
    Res_GetCargoShipId answer(const Req_GetCargoShipId& req);
};
struct LocalProtocolGetLoadMineralTimeFromStationToCargoShip : GameLocalProtocol {
    Res_GetLoadMineralTimeFromStationToCargoShip answer(const Req_GetLoadMineralTimeFromStationToCargoShip& req);
};
struct LocalProtocolLoadMineralFromStationToCargoShip : GameLocalProtocol {
    Res_LoadMineralFromStationToCargoShip answer(const Req_LoadMineralFromStationToCargoShip& req);
};
struct LocalProtocolGetUnloadMineralTimeFromCargoShipToCannon : GameLocalProtocol {
    Res_GetUnloadMineralTimeFromCargoShipToCannon answer(const Req_GetUnloadMineralTimeFromCargoShipToCannon& req);
};
// Besides emptying the ship, this one credits the gold.
struct LocalProtocolUnloadMineralFromCargoShipToCannon : GameLocalProtocol {
    Res_UnloadMineralFromCargoShipToCannon answer(const Req_UnloadMineralFromCargoShipToCannon& req);
};

} // namespace orefall
