/*
 * Declares the shop requests, together with the reward count that other code can use to show an
 * offer as it would be granted. The handlers hold no data; what must outlast a request lies in the
 * save.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/ShopProtocols.h"

namespace orefall {

struct ShopOfferRow;

/// What an offer gives now: the count of a `Gold` offer is so many hours of income.
BigInteger getOfferRewardCount(const ShopOfferRow& offer);

struct LocalProtocolGetShop : GameLocalProtocol {
    Res_GetShop answer(const Req_GetShop& req);
};
struct LocalProtocolGetAdData : GameLocalProtocol {
    Res_GetLocalAd answer(const Req_GetLocalAd& req);
};
struct LocalProtocolBuyShopItemByAds : GameLocalProtocol {
    Res_BuyShopItemByAds answer(const Req_BuyShopItemByAds& req);
};
// Can add the package's record to the save, although it reads like a plain query.
struct LocalProtocolGetPackageShopData : GameLocalProtocol {
    Res_GetPackageShopData answer(const Req_GetPackageShopData& req);
};
struct LocalProtocolDrawMercenaryShopItem : GameLocalProtocol {
    Res_DrawMercenaryShopItem answer(const Req_DrawMercenaryShopItem& req);
};
struct LocalProtocolDrawBoosterShopItem : GameLocalProtocol {
    Res_DrawBoosterShopItem answer(const Req_DrawBoosterShopItem& req);
};
// Works as a pair with the next request: this one may be asked repeatedly, and the kept draw goes
// away only when it is reported as seen or a new draw replaces it.
struct LocalProtocolGetUnseenDraw : GameLocalProtocol {
    Res_GetUnseenDraw answer(const Req_GetUnseenDraw& req);
};
struct LocalProtocolSeenDraw : GameLocalProtocol {
    Res_SeenDraw answer(const Req_SeenDraw& req);
};
struct LocalProtocolBuyPackageShopItem : GameLocalProtocol {
    Res_BuyPackageShopItem answer(const Req_BuyPackageShopItem& req);
};
// Reads the flag that the request below sets.
struct LocalProtocolGetNoAds : GameLocalProtocol {
    Res_GetNoAds answer(const Req_GetNoAds& req);
};
struct LocalProtocolSetNoAds : GameLocalProtocol {
    Res_SetNoAds answer(const Req_SetNoAds& req);
};

} // namespace orefall
