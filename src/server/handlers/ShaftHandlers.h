/*
 * Declares the requests of a shaft's round trip: find the next dock, ask for the load time, load,
 * ask for the unload time, unload. Each handler is a stateless struct with one answer method.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/ShaftProtocols.h"

namespace orefall {

struct LocalProtocolGetNextVisitDockIndex : GameLocalProtocol {
    Res_GetNextVisitDockIndex answer(const Req_GetNextVisitDockIndex& req);
};
struct LocalProtocolGetLoadMineralTimeFromDockToShaft : GameLocalProtocol {
    Res_GetLoadMineralTimeFromDockToShaft answer(const Req_GetLoadMineralTimeFromDockToShaft& req);
};
// Changes the stores of dock and shaft, unlike the time request above, which can be repeated
// freely.
struct LocalProtocolLoadMineralFromDockToShaft : GameLocalProtocol {
    Res_LoadMineralFromDockToShaft answer(const Req_LoadMineralFromDockToShaft& req);
};
struct LocalProtocolGetUnloadMineralTimeFromShaftToStation : GameLocalProtocol {
    Res_GetUnloadMineralTimeFromShaftToStation answer(const Req_GetUnloadMineralTimeFromShaftToStation& req);
};
struct LocalProtocolUnloadMineralFromShaftToStation : GameLocalProtocol {
    Res_UnloadMineralFromShaftToStation answer(const Req_UnloadMineralFromShaftToStation& req);
};
struct LocalProtocolGetShaftAbilities : GameLocalProtocol {
    Res_GetShaftAbilities answer(const Req_GetShaftAbilities& req);
};
// Replies with the player's gold as well as the station.
struct LocalProtocolGetStation : GameLocalProtocol {
    Res_GetStation answer(const Req_GetStation& req);
};

} // namespace orefall
