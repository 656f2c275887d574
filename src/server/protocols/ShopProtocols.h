#pragma once

#include "model/GrantResults.h"
#include "model/records/RewardRecords.h"
#include "model/records/ShopRecords.h"
#include "server/Requests.h"

// The shop's draws, advert offers and packages.

namespace orefall {

struct Res_GetShop : Res_GameData {
    Ptr<LocalMercenaryShop> mercenaryShop;
    Ptr<LocalBoosterShop> boosterShop;
    Ptr<LocalCurrencyShop> currencyShop;
    Ptr<LocalTicketShop> ticketShop;
    Ptr<LocalBigMoneyItem> gem;
    Ptr<LocalItems> items;

    void describe(Fields& fields)
    {
        fields("mercenaryShop", mercenaryShop)("boosterShop", boosterShop)("currencyShop", currencyShop);
        fields("ticketShop", ticketShop)("gem", gem)("items", items);
    }
};
struct Req_GetShop : Request<eLocalProtocol::GetShop, Res_GetShop> {};

struct Res_GetLocalAd : Res_GameData {
    Ptr<LocalAdData> adData;

    void describe(Fields& fields) { fields("adData", adData); }
};
struct Req_GetLocalAd : Request<eLocalProtocol::GetAdData, Res_GetLocalAd> {};

struct Res_BuyShopItemByAds : Res_GameData {
    Ptr<LocalAdData> adData;
    Ptr<LocalCurrencyShop> currencyShop;
    Ptr<LocalTicketShop> ticketShop;
    Ptr<LocalAddItemResult> result;

    void describe(Fields& fields) { fields("adData", adData)("currencyShop", currencyShop)("ticketShop", ticketShop); }
};
/// Grants an offer whose advert was watched, and starts its wait.
struct Req_BuyShopItemByAds : Request<eLocalProtocol::BuyShopItemByAds, Res_BuyShopItemByAds> {
    int shopId = 0;
    eShopRewardType rewardType = eShopRewardType::None; ///< Tells the ticket shop from the currency shop.

    void describe(Fields& fields) { fields("shopId", shopId)("rewardType", rewardType); }
};

struct Res_GetPackageShopData : Res_GameData {
    Ptr<LocalPackageShopItem> packageShopItem;

    void describe(Fields& fields) { fields("packageShopItem", packageShopItem); }
};
struct Req_GetPackageShopData : Request<eLocalProtocol::GetPackageShopData, Res_GetPackageShopData> {
    int packageShopId = 0;

    void describe(Fields& fields) { fields("packageShopId", packageShopId); }
};

struct Res_DrawMercenaryShopItem : Res_GameData {
    std::vector<Ptr<LocalAddResult>> results;
    std::int64_t adCoolTime = 0; ///< 0 for a paid draw.
    Ptr<LocalBigMoneyItem> gem;
    int enableSynthesisMercenaryCount = 0;

    void describe(Fields& fields)
    {
        fields("adCoolTime", adCoolTime)("gem", gem)("enableSynthesisMercenaryCount", enableSynthesisMercenaryCount);
    }
};
struct Req_DrawMercenaryShopItem : Request<eLocalProtocol::DrawMercenaryShopItem, Res_DrawMercenaryShopItem> {
    int mercenaryShopId = 0; ///< A row of the chest table.
    int purchaseItemId = 0;  ///< Gems, or an item of which each draw takes one.
    eShopDrawCount shopDrawCountType = eShopDrawCount::One;

    void describe(Fields& fields)
    {
        fields("mercenaryShopId", mercenaryShopId)("purchaseItemId", purchaseItemId);
        fields("shopDrawCountType", shopDrawCountType);
    }
};

struct Res_GetUnseenDraw : Res_GameData {
    eDrawItemType drawItemType = eDrawItemType::None;
    int chestShopId = 0; ///< 0 when every draw has been seen.
    std::vector<Ptr<LocalAddResult>> results;

    void describe(Fields& fields) { fields("drawItemType", drawItemType)("chestShopId", chestShopId); }
};
/// The draw whose cards a game that died before they turned over has still to show.
struct Req_GetUnseenDraw : Request<eLocalProtocol::GetUnseenDraw, Res_GetUnseenDraw> {};

struct Res_SeenDraw : Res_GameData {};
/// The cards of the last draw have been shown.
struct Req_SeenDraw : Request<eLocalProtocol::SeenDraw, Res_SeenDraw> {};

struct Res_DrawBoosterShopItem : Res_GameData {
    std::vector<Ptr<LocalAddResult>> results;
    std::int64_t adCoolTime = 0; ///< 0 for a paid draw.
    Ptr<LocalBigMoneyItem> gem;

    void describe(Fields& fields) { fields("adCoolTime", adCoolTime)("gem", gem); }
};
struct Req_DrawBoosterShopItem : Request<eLocalProtocol::DrawBoosterShopItem, Res_DrawBoosterShopItem> {
    int boosterShopId = 0;  ///< A row of the chest table.
    int purchaseItemId = 0; ///< Gems, or an item of which each draw takes one.
    eShopDrawCount shopDrawCountType = eShopDrawCount::One;

    void describe(Fields& fields)
    {
        fields("boosterShopId", boosterShopId)("purchaseItemId", purchaseItemId);
        fields("shopDrawCountType", shopDrawCountType);
    }
};

struct Res_BuyPackageShopItem : Res_GameData {
    Ptr<LocalAddItemResult> results;
};
/// Grants a package that the store has charged for.
struct Req_BuyPackageShopItem : Request<eLocalProtocol::BuyPakageShopItem, Res_BuyPackageShopItem> {
    int purchaseItemId = 0; ///< A row of the package shop table.

    void describe(Fields& fields) { fields("purchaseItemId", purchaseItemId); }
};

struct Res_GetNoAds : Res_LocalData {
    bool isNoAds = false;

    void describe(Fields& fields) { fields("isNoAds", isNoAds); }
};
struct Req_GetNoAds : Request<eLocalProtocol::GetNoAds, Res_GetNoAds> {};

struct Res_SetNoAds : Res_LocalData {};
struct Req_SetNoAds : Request<eLocalProtocol::SetNoAds, Res_SetNoAds> {};

} // namespace orefall
