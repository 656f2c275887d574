/*
 * Declares the handlers for requests on currencies, tickets, reward items and the item list, one
 * struct per request type. Each derives from GameLocalProtocol, adds no data of its own and has
 * one answer(), which takes the request by const reference and returns the matching response by
 * value.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/CurrencyProtocols.h"

namespace orefall {

struct LocalProtocolGetCurrency : GameLocalProtocol {
    Res_GetCurrency answer(const Req_GetCurrency& req);
};
struct LocalProtocolUseCurrency : GameLocalProtocol {
    Res_UseCurrency answer(const Req_UseCurrency& req);
};
struct LocalProtocolBuyCurrency : GameLocalProtocol {
    Res_BuyCurrency answer(const Req_BuyCurrency& req);
};
struct LocalProtocolBuyTicket : GameLocalProtocol {
    Res_BuyTicket answer(const Req_BuyTicket& req);
};
struct LocalProtocolAddRewardItems : GameLocalProtocol {
    Res_AddRewardItems answer(const Req_AddRewardItems& req);
};
struct LocalProtocolAddCurrency : GameLocalProtocol {
    Res_AddCurrency answer(const Req_AddCurrency& req);
};
struct LocalProtocolGetAllItems : GameLocalProtocol {
    Res_GetAllIems answer(const Req_GetAllItems& req);
};
struct LocalProtocolGetIsShowSkillButtonClickHandAndHide : GameLocalProtocol {
    Res_GetIsShowSkillButtonClickHandAndHide answer(const Req_GetIsShowSkillButtonClickHandAndHide& req);
};

} // namespace orefall
