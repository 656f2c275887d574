/*
 * Declares the colony handlers, one struct per request, each answering from the records it reaches
 * through GameLocalProtocol. Entering a colony and moving to the next one change which colony is
 * being played; the rest only report.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/ColonyProtocols.h"

namespace orefall {

struct LocalProtocolEnterColony : GameLocalProtocol {
    Res_EnterColony answer(const Req_EnterColony& req);
};
struct LocalProtocolMoveNextColony : GameLocalProtocol {
    Res_MoveNextColony answer(const Req_MoveNextColony& req);
};
struct LocalProtocolGetPlayingColony : GameLocalProtocol {
    Res_GetPlayingColony answer(const Req_GetPlayingColony& req);
};
struct LocalProtocolGetLastColony : GameLocalProtocol {
    Res_GetLastColony answer(const Req_GetLastColony& req);
};
struct LocalProtocolGetColony : GameLocalProtocol {
    Res_GetColony answer(const Req_GetColony& req);
};
struct LocalProtocolGetColonies : GameLocalProtocol {
    Res_GetColonies answer(const Req_GetColonies& req);
};

} // namespace orefall
