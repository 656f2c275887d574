/*
 * Declares the handlers for transport hubs, docks and transport ships, one struct per request.
 * None of them holds data: what they read and change is reached through GameLocalProtocol.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/DockProtocols.h"

namespace orefall {

struct LocalProtocolLoadMineralFromNormalPlanetToTransportShip : GameLocalProtocol {
    Res_LoadMineralFromNormalPlanetToTransportShip answer(const Req_LoadMineralFromNormalPlanetToTransportShip& req);
};
struct LocalProtocolUnloadMineralFromTransportShipToDock : GameLocalProtocol {
    Res_UnloadMineralFromTransportShipToDock answer(const Req_UnloadMineralFromTransportShipToDock& req);
};
// Changes nothing. Ask before unloading, since the time depends on what the ship carries at that
// moment.
struct LocalProtocolGetUnloadMineralTimeFromTransportShipToDock : GameLocalProtocol {
    Res_GetUnloadMineralTimeFromTransportShipToDock answer(const Req_GetUnloadMineralTimeFromTransportShipToDock& req);
};
struct LocalProtocolGetTransportShipAbilities : GameLocalProtocol {
    Res_GetTransportShipAbilities answer(const Req_GetTransportShipAbilities& req);
};
struct LocalProtocolGetTransportShipId : GameLocalProtocol {
    Res_GetTransportShipId answer(const Req_GetTransportShipId& req);
};
struct LocalProtocolGetDock : GameLocalProtocol {
    Res_GetDock answer(const Req_GetDock& req);
};
// Answers with hub id 0 if the colony has no supplying hub, so test for 0 before using the id.
struct LocalProtocolGetFirstOccupiedDock : GameLocalProtocol {
    Res_GetFirstOccupiedDock answer(const Req_GetFirstOccupiedDock& req);
};
struct LocalProtocolGetLastOccupiedDock : GameLocalProtocol {
    Res_GetLastOccupiedDock answer(const Req_GetLastOccupiedDock& req);
};
// When a step leaves the list, isEnd is set and the first supplying hub is given.
struct LocalProtocolGetNextOrPrevDock : GameLocalProtocol {
    Res_GetNextOrPrevDock answer(const Req_GetNextOrPrevDock& req);
};
struct LocalProtocolGetTransportHubs : GameLocalProtocol {
    Res_GetTransportHubs answer(const Req_GetTransportHubs& req);
};
// Succeeds only for an unbuilt hub with a build row and enough gold.
struct LocalProtocolBuildTransportHub : GameLocalProtocol {
    Res_BuildTransportHub answer(const Req_BuildTransportHub& req);
};
struct LocalProtocolReadyForFirstOccupation : GameLocalProtocol {
    Res_ReadyForFirstOccupation answer(const Req_ReadyForFirstOccupation& req);
};
struct LocalProtocolSetTransportHubStatus : GameLocalProtocol {
    Res_SetTransportHubStatus answer(const Req_SetTransportHubStatus& req);
};

} // namespace orefall
