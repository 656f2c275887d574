/*
 * Reads and buys the offers of the ticket shop and the currency shop through one small value, a
 * kind and a shop id. The kind decides which table, saved shop and request are used; the rest is
 * read from the row when needed. A purchase sends its request first and only on success posts the
 * messages that update currencies, tickets and toasts.
 */
#include "ui/shop/ShopOffer.h"

#include "app/services/GameResourceHelper.h"
#include "app/services/device/GameInAppHelper.h"
#include "data/tables/ItemTables.h"
#include "framework/text/StringHelper.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameToastMsg.h"

namespace orefall {

void showObtainedToast(int nameId)
{
    UIGameToastMsg::create("", StringHelper::get("obtained_package", StringHelper::get(nameId)), obtainedToastTime);
}

// Falls back to the "buy" text while the store gives no price for the product.
std::string toStorePrice(int productId)
{
    const std::string price = GameInAppHelper::instance()->getPrice(productId);
    return price.empty() ? StringHelper::get("buy") : price;
}

// Tickets have a table of their own; any other kind gets the whole currency table, whatever the
// rows reward. Callers narrow the list down themselves.
std::vector<ShopOffer> ShopOffer::all(eItem kind)
{
    std::vector<ShopOffer> offers;
    for (const int id : getTable(kind == eItem::Ticket ? eTable::TicketShop : eTable::CurrencyShop).getIds())
        offers.emplace_back(kind, id);
    return offers;
}

// Returns the first match in table order. Without one the result is a default-constructed offer,
// which the caller must tell apart before using its row.
ShopOffer ShopOffer::findAdCurrencyShopRow(eItem kind, int subType)
{
    for (const ShopOffer& offer : all(kind)) {
        const ShopOfferRow& row = offer.row();
        // A cooldown id above 0 is what makes an offer count as one obtainable by advert.
        if (row.m_adCoolTimeId > 0 && getRow<ItemRow>(row.m_rewardItemId)->isType(kind, subType))
            return offer;
    }
    return {};
}

std::vector<ShopOffer> ShopOffer::findOnSale(eItem kind, eShopRewardType rewardType)
{
    std::vector<ShopOffer> offers = all(kind);
    // The reward type is compared first, so isSoldOut is asked only for offers that match it.
    std::erase_if(offers, [=](const ShopOffer& offer) {
        return offer.row().m_shopRewardType != rewardType || offer.isSoldOut();
    });
    return offers;
}

// Both row types are returned as their common base. Fields or methods particular to one table need
// a getRow with that type, as in getIconSprite.
const ShopOfferRow& ShopOffer::row() const
{
    if (isTicket())
        return *getRow<TicketShopRow>(m_shopId);
    return *getRow<CurrencyShopRow>(m_shopId);
}

Ptr<Sprite> ShopOffer::getIconSprite() const
{
    GameResourceHelper& resources = *GameResourceHelper::instance();
    return isTicket() ? resources.getSprite(row().m_iconId)
                      : resources.getSprite(getRow<CurrencyShopRow>(m_shopId)->getIconPath());
}

// For gold the row's own count isn't used; the amount is calculated by request. The callback
// writes to a local by reference, so it has to run before the call returns.
BigMoney ShopOffer::rewardCount() const
{
    if (row().m_shopRewardType != eShopRewardType::Gold)
        return row().m_rewardCount;
    BigMoney gold;
    GameLocalDataHelper::requestCalcShopRewardGoldCost(m_shopId, [&](const BigMoney& worth) { gold = worth; });
    return gold;
}

// Nothing is cached: each call sends a request, so avoid calling it repeatedly for one offer.
Ptr<LocalOfferShop> ShopOffer::savedShop() const
{
    const auto res = tryRequest(Req_GetShop{});
    if (isTicket())
        return res->ticketShop;
    return res->currencyShop;
}

// A gold price depends on how often the offer was bought before, a gem price is fixed. Every other
// way of buying gives 0, including store purchases, whose price text comes from toStorePrice.
BigMoney ShopOffer::price() const
{
    switch (row().m_purchaseType) {
    case eBuyType::Gold: return row().getBuyCost(savedShop()->getBuyCount(m_shopId));
    case eBuyType::Gem: return row().m_costValue;
    default: return 0;
    }
}

// No value means no limit, which is different from 0 left. With a limit of 5 and no saved entry
// the result is 5; with an entry whose limitCount is 2 it is 2.
std::optional<int> ShopOffer::purchasesLeft() const
{
    if (row().m_buyLimit <= 0)
        return std::nullopt;
    const auto entry = savedShop()->findItem(m_shopId);
    return entry ? entry->limitCount : row().m_buyLimit;
}

// Req must offer the fields named below, and its reply useCurrency and rewardCurrency. On failure
// nothing is posted and the caller gets false.
template <class Req>
bool ShopOffer::buyWith(eTable shopType, Ref<Node> origin) const
{
    const auto res = tryRequest(Req{.shopId = m_shopId,
                                    .shopType = shopType,
                                    .buyType = row().m_purchaseType,
                                    .currencyType = row().getPurchaseCurrencyType(),
                                    .useValue = price().value()});
    if (!res)
        return false;
    const bool isFromStore = row().m_purchaseType == eBuyType::InApp;
    // Tickets end here: the spent currency is updated and the tickets are announced, but no reward
    // currency is posted and origin goes unused.
    if (isTicket()) {
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->useCurrency);
        announceTickets();
        return true;
    }
    // A store purchase costs no game currency, so it shows a toast where the others update the
    // balance. The reward is posted in both cases.
    if (isFromStore)
        showObtainedToast(row().m_nameId);
    else
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->useCurrency);
    postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::InSide, res->rewardCurrency, origin);
    return true;
}

bool ShopOffer::requestBuyItem(Ref<Node> origin) const
{
    return isTicket() ? requestBuyTicket(origin) : requestBuyCurrency(origin);
}

// Request and table belong together, and buyWith reads the reply according to isTicket. Call this
// only on a currency offer and requestBuyTicket only on a ticket; requestBuyItem chooses correctly
// between them.
bool ShopOffer::requestBuyCurrency(Ref<Node> origin) const
{
    return buyWith<Req_BuyCurrency>(eTable::CurrencyShop, origin);
}

bool ShopOffer::requestBuyTicket(Ref<Node> origin) const
{
    return buyWith<Req_BuyTicket>(eTable::TicketShop, origin);
}

// No price is sent and no spent currency posted, only the reward: tickets are announced, anything
// else goes out with origin.
bool ShopOffer::requestBuyItemByAds(Ref<Node> origin) const
{
    const auto res = tryRequest(Req_BuyShopItemByAds{.shopId = m_shopId, .rewardType = row().m_shopRewardType});
    if (!res)
        return false;
    if (isTicket())
        announceTickets();
    else
        postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::InSide, res->result, origin);
    return true;
}

void ShopOffer::announceTickets() const
{
    showObtainedToast(row().m_nameId);
    // Any reward type but ClearingTicket counts as a dungeon ticket, so a third type of ticket
    // would need its own case here.
    const bool isClearing = row().m_shopRewardType == eShopRewardType::ClearingTicket;
    gameUI().sendMessage(isClearing ? eUIMessage::UpdateClearingTicket : eUIMessage::UpdateDungeonTicket, true);
}

} // namespace orefall
