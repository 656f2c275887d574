/*
 * Declares the handlers that settle battles and pay for them, one struct per request with an
 * answer method and no fields. Some build on BattleLocalProtocol, which offers the invasion and
 * defense helpers, the others directly on GameLocalProtocol.
 */
#pragma once

#include "server/handlers/BattleLocalProtocol.h"
#include "server/protocols/BattleProtocols.h"

namespace orefall {

struct LocalProtocolSuccessOccupy : BattleLocalProtocol {
    Res_SuccessOccupy answer(const Req_SuccessOccupy& req);
};
struct LocalProtocolFailedOccupy : BattleLocalProtocol {
    Res_FailedOccupy answer(const Req_FailedOccupy& req);
};
struct LocalProtocolSuccessDefense : BattleLocalProtocol {
    Res_SuccessDefense answer(const Req_SuccessDefense& req);
};
struct LocalProtocolFailedDefense : BattleLocalProtocol {
    Res_FailedDefense answer(const Req_FailedDefense& req);
};
struct LocalProtocolClearWormHole : BattleLocalProtocol {
    Res_ClearWormHole answer(const Req_ClearWormHole& req);
};
struct LocalProtocolFailedWormHole : BattleLocalProtocol {
    Res_FailedWormHole answer(const Req_FailedWormHole& req);
};
// Pays a victory that the occupation, defense or worm hole handler has recorded, so it yields
// items only after one of them has run.
struct LocalProtocolGetBattleRewardItem : GameLocalProtocol {
    Res_GetBattleRewardItem answer(const Req_GetBattleRewardItem& req);
};
struct LocalProtocolGetUnclaimedVictories : GameLocalProtocol {
    Res_GetUnclaimedVictories answer(const Req_GetUnclaimedVictories& req);
};
struct LocalProtocolGetOfflineBattleRewardItem : GameLocalProtocol {
    Res_GetOfflineBattleRewardItem answer(const Req_GetOfflineBattleRewardItem& req);
};
struct LocalProtocolUpdateAlienCatalog : BattleLocalProtocol {
    Res_SetAlienCatalogs answer(const Req_SetAlienCatalogs& req);
};
// Gives nullopt for any request without reading it, which is why the return type is optional,
// unlike that of the handlers above.
struct LocalProtocolGetBattleRewardItems : BattleLocalProtocol {
    std::optional<Res_GetBattleRewardItems> answer(const Req_GetBattleRewardItems&) { return std::nullopt; }
};
struct LocalProtocolSetMercenaryHp : GameLocalProtocol {
    std::optional<Res_SetMercenaryHp> answer(const Req_SetMercenaryHp&) { return std::nullopt; }
};

} // namespace orefall
