#pragma once

#include "data/enums/Item.h"
#include "data/enums/TableKey.h"
#include "framework/numbers/ValueTypes.h"
#include "model/GrantResults.h"
#include "server/Requests.h"

// Reading, spending, granting and buying currencies, items and tickets.

namespace orefall {

struct Res_GetCurrency : Res_GameData {
    int colonyId = 0;
    Ptr<LocalBigMoneyItem> gold;
    Ptr<LocalBigMoneyItem> gem;
    Ptr<LocalBigMoneyItem> dna;
    Ptr<LocalBigMoneyItem> energyCore;

    void describe(Fields& fields)
    {
        fields("colonyId", colonyId)("gold", gold)("gem", gem)("dna", dna)("energyCore", energyCore);
    }
};
struct Req_GetCurrency : Request<eLocalProtocol::GetCurrency, Res_GetCurrency> {};

struct Res_UseCurrency : Res_GameData {
    Ptr<LocalBigMoneyItem> currency;

    void describe(Fields& fields) { fields("currency", currency); }
};
struct Req_UseCurrency : Request<eLocalProtocol::UseCurrency, Res_UseCurrency> {
    eCurrency currencyType = eCurrency::None;
    BigInteger useValue;

    void describe(Fields& fields) { fields("currencyType", currencyType)("useValue", useValue); }
};

struct Res_BuyCurrency : Res_GameData {
    Ptr<LocalBigMoneyItem> useCurrency; ///< A blank item after a store purchase.
    Ptr<LocalAddItemResult> rewardCurrency;

    void describe(Fields& fields) { fields("useCurrency", useCurrency); }
};
/// Buys an offer of the currency shop. It counts against its limit when `shopType` is `CurrencyShop`.
struct Req_BuyCurrency : Request<eLocalProtocol::BuyCurrency, Res_BuyCurrency> {
    int shopId = 0;
    eTable shopType{};
    eBuyType buyType = eBuyType::None;
    eCurrency currencyType = eCurrency::None;
    BigInteger useValue; ///< The price, which the caller works out.

    void describe(Fields& fields)
    {
        fields("shopId", shopId)("shopType", shopType)("buyType", buyType)("currencyType", currencyType);
        fields("useValue", useValue);
    }
};

struct Res_BuyTicket : Res_GameData {
    Ptr<LocalBigMoneyItem> useCurrency; ///< A blank item after a store purchase.
    Ptr<LocalAddItemResult> rewardCurrency;

    void describe(Fields& fields) { fields("useCurrency", useCurrency); }
};
/// Buys an offer of the ticket shop, also beyond the most tickets that adverts fill up to.
struct Req_BuyTicket : Request<eLocalProtocol::BuyTicket, Res_BuyTicket> {
    int shopId = 0;
    eTable shopType{};
    eBuyType buyType = eBuyType::None;
    eCurrency currencyType = eCurrency::None;
    BigInteger useValue; ///< The price, which the caller works out.

    void describe(Fields& fields)
    {
        fields("shopId", shopId)("shopType", shopType)("buyType", buyType)("currencyType", currencyType);
        fields("useValue", useValue);
    }
};

struct Res_AddRewardItems : Res_GameData {
    Ptr<LocalAddItemResult> addItemResult;
};
struct Req_AddRewardItems : Request<eLocalProtocol::AddRewardItems, Res_AddRewardItems> {
    std::vector<IdCount> rewardItems;
    bool isShowAd = false; ///< Doubles them.

    void describe(Fields& fields) { fields("rewardItems", rewardItems)("isShowAd", isShowAd); }
};

struct Res_AddCurrency : Res_GameData {
    Ptr<LocalBigMoneyItem> currency;

    void describe(Fields& fields) { fields("currency", currency); }
};
/// A negative amount lowers the currency, but is refused if that would leave a debt.
struct Req_AddCurrency : Request<eLocalProtocol::AddCurrency, Res_AddCurrency> {
    eCurrency currencyType = eCurrency::None;
    BigInteger addValue;

    void describe(Fields& fields) { fields("currencyType", currencyType)("addValue", addValue); }
};

struct Res_GetAllIems : Res_GameData {
    Ptr<LocalBigMoneyItem> gold;
    Ptr<LocalBigMoneyItem> gem;
    Ptr<LocalItems> items;

    void describe(Fields& fields) { fields("gold", gold)("gem", gem)("items", items); }
};
struct Req_GetAllItems : Request<eLocalProtocol::GetAllItems, Res_GetAllIems> {};

struct Res_GetIsShowSkillButtonClickHandAndHide : Res_LocalData {
    bool isShowSkillButtonClickHand = false;

    void describe(Fields& fields) { fields("isShowSkillButtonClickHand", isShowSkillButtonClickHand); }
};
/// True once in the life of a save.
struct Req_GetIsShowSkillButtonClickHandAndHide
    : Request<eLocalProtocol::GetIsShowSkillButtonClickHandAndHide, Res_GetIsShowSkillButtonClickHandAndHide> {};

} // namespace orefall
