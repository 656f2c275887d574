/*
 * Declares the handlers for normal planets and wormholes, one struct for each kind of request.
 * They share the helpers of GameLocalProtocol and add no fields, so which planet is entered has to
 * be remembered outside them, between the enter and the leave request.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/PlanetProtocols.h"

namespace orefall {

struct LocalProtocolGetNormalPlanet : GameLocalProtocol {
    Res_GetNormalPlanet answer(const Req_GetNormalPlanet& req);
};
struct LocalProtocolGetSimpleNormalPlanet : GameLocalProtocol {
    Res_GetSimpleNormalPlanet answer(const Req_GetSimpleNormalPlanet& req);
};
struct LocalProtocolEnterNormalPlanet : GameLocalProtocol {
    Res_EnterNormalPlanet answer(const Req_EnterNormalPlanet& req);
};
struct LocalProtocolLeaveNormalPlanet : GameLocalProtocol {
    Res_LeaveNormalPlanet answer(const Req_LeaveNormalPlanet& req);
};
struct LocalProtocolGetRegionTotalBattlePower : GameLocalProtocol {
    Res_GetRegionTotalBattlePower answer(const Req_GetRegionTotalBattlePower& req);
};
struct LocalProtocolEnterWormHole : GameLocalProtocol {
    Res_EnterWormHole answer(const Req_EnterWormHole& req);
};
struct LocalProtocolSetWormHoleTicket : GameLocalProtocol {
    Res_SetWormHoleTicket answer(const Req_SetWormHoleTicket& req);
};
struct LocalProtocolGetWormHole : GameLocalProtocol {
    Res_GetWormHole answer(const Req_GetWormHole& req);
};
// Answers the request for all wormholes; its messages are called Req_GetAllWormHoles and
// Res_GetAllWormHoles, while LocalProtocolGetWormHole above handles a single stage.
struct LocalProtocolGetWormHoles : GameLocalProtocol {
    Res_GetAllWormHoles answer(const Req_GetAllWormHoles& req);
};

} // namespace orefall
