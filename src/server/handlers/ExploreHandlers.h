/*
 * Declares the handlers for explorations and boosts, one struct per request, each with a single
 * answer() and no data of its own.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/ExploreProtocols.h"

namespace orefall {

struct LocalProtocolStartExplore : GameLocalProtocol {
    Res_StartExplore answer(const Req_StartExplore& req);
};
struct LocalProtocolGetExploreReward : GameLocalProtocol {
    Res_GetExploreReward answer(const Req_GetExploreReward& req);
};
struct LocalProtocolRefreshExploreReward : GameLocalProtocol {
    Res_RefreshExploreReward answer(const Req_RefreshExploreReward& req);
};
// Not a pure read: it also draws rewards for explorations that have none yet.
struct LocalProtocolGetExplores : GameLocalProtocol {
    Res_GetExplores answer(const Req_GetExplores& req);
};
struct LocalProtocolGetBoost : GameLocalProtocol {
    Res_GetBoost answer(const Req_GetBoost& req);
};
struct LocalProtocolActiveMainBoost : GameLocalProtocol {
    Res_ActiveMainBoost answer(const Req_ActiveMainBoost& req);
};
struct LocalProtocolActiveItemBoost : GameLocalProtocol {
    Res_ActiveItemBoost answer(const Req_ActiveItemBoost& req);
};
// Changes the boost record before answering, whereas LocalProtocolGetBoost only reports it.
struct LocalProtocolUpdateBoost : GameLocalProtocol {
    Res_UpdateBoost answer(const Req_UpdateBoost& req);
};

} // namespace orefall
