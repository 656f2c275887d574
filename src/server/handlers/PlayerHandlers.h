/*
 * Declares the handlers for gifts, options, the defense battle switch and player info. Each of
 * them has a single answer method and no fields. The get and receive handlers of a gift are
 * separate structs, so a claim cannot rely on an earlier get and has to check for itself that the
 * gift is due.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/PlayerProtocols.h"

namespace orefall {

struct LocalProtocolGetLoginGift : GameLocalProtocol {
    Res_GetLoginGift answer(const Req_GetLoginGift& req);
};
struct LocalProtocolGetPlayTimeGift : GameLocalProtocol {
    Res_GetPlayTimeGift answer(const Req_GetPlayTimeGift& req);
};
struct LocalProtocolReceiveLoginGift : GameLocalProtocol {
    Res_ReceiveLoginGift answer(const Req_ReceiveLoginGift& req);
};
struct LocalProtocolReceivePlayTimeGift : GameLocalProtocol {
    Res_ReceivePlayTimeGift answer(const Req_ReceivePlayTimeGift& req);
};
struct LocalProtocolGetGameOption : GameLocalProtocol {
    Res_GetGameOption answer(const Req_GetGameOption& req);
};
// Its response carries an option object back, unlike the thumbnail setter below, which answers
// with an empty success.
struct LocalProtocolSetGameOption : GameLocalProtocol {
    Res_SetGameOption answer(const Req_SetGameOption& req);
};
struct LocalProtocolGetInvasionVaild : GameLocalProtocol {
    Res_GetInvasionVaild answer(const Req_GetInvasionVaild& req);
};
struct LocalProtocolSetInvasionVaild : GameLocalProtocol {
    Res_SetInvasionVaild answer(const Req_SetInvasionVaild& req);
};
struct LocalProtocolGetPlayerInfo : GameLocalProtocol {
    Res_GetPlayerInfo answer(const Req_GetPlayerInfo& req);
};
struct LocalProtocolSetPlayerThumbnail : GameLocalProtocol {
    Res_SetPlayerThumbnail answer(const Req_SetPlayerThumbnail& req);
};

} // namespace orefall
