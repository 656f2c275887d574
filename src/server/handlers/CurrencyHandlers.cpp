/*
 * Spends, adds and sells currencies, tickets and reward items. Whatever takes in-game funds away
 * asks checkSpend first, so a refusal comes before any balance changes. Both shops go through
 * buyOffer, which is given the type of the offer row and the shop to count in, and their handlers
 * add just the logging. Reward items follow the same order: the whole list is checked, then
 * granted.
 */
#include "server/handlers/CurrencyHandlers.h"

#include "data/Define.h"
#include "data/tables/ShopTables.h"
#include "server/GameFirebaseHelper.h"
#include "server/handlers/ShopHandlers.h"

namespace orefall {

namespace {

/// Why so much cannot be spent, if it cannot.
std::optional<eLocalProtocolError> checkSpend(eCurrency currencyType, const BigInteger& amount)
{
    // Spending a negative amount would raise the balance, so it is refused before the funds are
    // looked at.
    if (amount < 0)
        return eLocalProtocolError::NotEnoughCount;
    const auto currency = GameLocalProtocol::getCurrency(currencyType);
    // A currency without a record is refused with the same error as one that is too low.
    if (!currency || !currency->isEnough(amount))
        return GameLocalProtocol::getNotEnoughCurrencyError(currencyType);
    return std::nullopt;
}

/// Buys an offer of either shop. A refusal leaves both the limit and the funds as they were: the price is checked
/// before the buy is counted, so that a purchase the player could not pay for does not use up the offer's limit.
template <class Row, class Req>
Req::Answer buyOffer(const Req& req, LocalOfferShop& shop)
{
    using Res = Req::Answer;
    const auto refusal = [](eLocalProtocolError error) { return Res_LocalData::createError<Res>(toInt(error)); };

    const bool isCounted = req.shopType == Row::key;
    const bool isPaid = req.buyType == eBuyType::InApp;
    if (isCounted && !shop.isEnableBuy(req.shopId))
        return refusal(eLocalProtocolError::NotEnoughBuyCount);
    const auto offer = tryGetRow<Row>(req.shopId);
    if (!offer)
        return refusal(eLocalProtocolError::FailedFindRow);
    // An in-app purchase takes no in-game currency, so it skips this check and later answers with
    // an empty useCurrency.
    if (const auto error = isPaid ? std::nullopt : checkSpend(req.currencyType, req.useValue))
        return refusal(*error);

    if (isCounted)
        shop.tryBuyCurrency(req.shopId);
    Res res;
    res.useCurrency =
        isPaid ? makePtr<LocalBigMoneyItem>() : GameLocalProtocol::tryUseCurrency(req.currencyType, req.useValue);
    res.rewardCurrency = GameLocalProtocol::grantItem(offer->m_rewardItemId, getOfferRewardCount(*offer));
    return res;
}

// Logs only DNA and energy cores, and goes by the offer's own m_purchaseType, not by the buyType
// of the request. Offers bought with anything but ads or gold leave no entry.
void logCurrencyPurchase(const ShopOfferRow& offer)
{
    if (offer.m_shopRewardType != eShopRewardType::DNAnEnergyCore)
        return;
    const bool isDna = offer.m_rewardItemId == Define::DNA_ITEM_ID;
    if (!isDna && offer.m_rewardItemId != Define::ENERGY_CORE_ITEM_ID)
        return;
    if (offer.m_purchaseType == eBuyType::Ads)
        isDna ? GameFirebaseHelper::logBuyDnaByAd() : GameFirebaseHelper::logBuyEnergyCoreByAd();
    else if (offer.m_purchaseType == eBuyType::Gold)
        isDna ? GameFirebaseHelper::logBuyDnaByGold() : GameFirebaseHelper::logBuyEnergyCoreByGold();
}

// Does not look at how the offer is paid, unlike the currency log, so the caller invokes it only
// for a Gem purchase.
void logTicketPurchaseByGem(const ShopOfferRow& offer)
{
    if (offer.m_shopRewardType == eShopRewardType::EnterTicket)
        GameFirebaseHelper::logBuyEnterTicketByGem();
    else if (offer.m_shopRewardType == eShopRewardType::ClearingTicket)
        GameFirebaseHelper::logBuyClearingTicketByGem();
}

} // namespace

Res_GetCurrency LocalProtocolGetCurrency::answer(const Req_GetCurrency&)
{
    Res_GetCurrency res;
    res.colonyId = getPlayingColonyId();
    res.gold = getCurrency(eCurrency::Gold);
    res.gem = getCurrency(eCurrency::Gem);
    res.dna = getCurrency(eCurrency::DNA);
    res.energyCore = getCurrency(eCurrency::EnergyCore);
    return res;
}

Res_UseCurrency LocalProtocolUseCurrency::answer(const Req_UseCurrency& req)
{
    if (const auto error = checkSpend(req.currencyType, req.useValue))
        return refuse(*error);

    Res_UseCurrency res;
    res.currency = tryUseCurrency(req.currencyType, req.useValue);
    return res;
}

Res_AddCurrency LocalProtocolAddCurrency::answer(const Req_AddCurrency& req)
{
    // Adding a negative amount works as spending and needs the funds for it: -30 is checked as a
    // spend of 30, while 50 is checked as a spend of 0.
    if (const auto error = checkSpend(req.currencyType, std::max(-req.addValue, BigInteger(0))))
        return refuse(*error);

    Res_AddCurrency res;
    res.currency = addCurrency(req.currencyType, req.addValue);
    return res;
}

Res_BuyCurrency LocalProtocolBuyCurrency::answer(const Req_BuyCurrency& req)
{
    Res_BuyCurrency res = buyOffer<CurrencyShopRow>(req, *recordOf<LocalShopData>()->currencyShop());
    // A successful buy means that the row was found, so it can be dereferenced here without
    // another check.
    if (res.isSuccess())
        logCurrencyPurchase(*getRow<CurrencyShopRow>(req.shopId));
    return res;
}

Res_BuyTicket LocalProtocolBuyTicket::answer(const Req_BuyTicket& req)
{
    Res_BuyTicket res = buyOffer<TicketShopRow>(req, *recordOf<LocalShopData>()->ticketShop());
    if (res.isSuccess() && req.buyType == eBuyType::Gem)
        logTicketPurchaseByGem(*getRow<TicketShopRow>(req.shopId));
    return res;
}

Res_AddRewardItems LocalProtocolAddRewardItems::answer(const Req_AddRewardItems& req)
{
    // Checks the whole list before the first item is added, so that one bad entry refuses
    // everything and leaves nothing half granted.
    for (const IdCount& reward : req.rewardItems) {
        if (const auto error = checkGrant(reward.id, reward.count))
            return refuse(*error);
    }

    Res_AddRewardItems res;
    res.addItemResult = makePtr<LocalAddItemResult>();
    // All rewards gather in one result, and isShowAd is passed on as the flag for doubling.
    for (const IdCount& reward : req.rewardItems)
        addItem(reward.id, BigInteger(reward.count), req.isShowAd, *res.addItemResult);
    return res;
}

Res_GetAllIems LocalProtocolGetAllItems::answer(const Req_GetAllItems&)
{
    Res_GetAllIems res;
    res.gold = getCurrency(eCurrency::Gold);
    res.gem = getCurrency(eCurrency::Gem);
    res.items = getItems();
    return res;
}

Res_GetIsShowSkillButtonClickHandAndHide
LocalProtocolGetIsShowSkillButtonClickHandAndHide::answer(const Req_GetIsShowSkillButtonClickHandAndHide&)
{
    Res_GetIsShowSkillButtonClickHandAndHide res;
    res.isShowSkillButtonClickHand = getGameData()->getIsShowSkillButtonClickHandAndHide();
    return res;
}

} // namespace orefall
