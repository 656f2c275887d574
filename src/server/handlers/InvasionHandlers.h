/*
 * Declares the handlers that turn each invasion request into its response. Those that choose a
 * target, clear the invasion or simulate the defence build on BattleLocalProtocol, while the two
 * that just report the current state need no more than GameLocalProtocol.
 */
#pragma once

#include "server/handlers/BattleLocalProtocol.h"
#include "server/protocols/InvasionProtocols.h"

namespace orefall {

struct LocalProtocolGetInvasion : GameLocalProtocol {
    Res_GetInvasion answer(const Req_GetInvasion& req);
};
struct LocalProtocolSetInvasionReadyStatus : BattleLocalProtocol {
    Res_SetInvasionReadyStatus answer(const Req_SetInvasionReadyStatus& req);
};
struct LocalProtocolSetInvasionBattleStatus : GameLocalProtocol {
    Res_SetInvasionBattleStatus answer(const Req_SetInvasionBattleStatus& req);
};
struct LocalProtocolClearInvasion : BattleLocalProtocol {
    Res_ClearInvasion answer(const Req_ClearInvasion& req);
};
struct LocalProtocolGetInvasionSimulationResult : BattleLocalProtocol {
    Res_GetInvasionSimulationResult answer(const Req_GetInvasionSimulationResult& req);
};

} // namespace orefall
