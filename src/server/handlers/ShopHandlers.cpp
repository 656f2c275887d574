/*
 * Serves the shop: lists the offers, grants advert offers and packages, and draws mercenaries and
 * boosters from chests. A draw runs in a fixed order: find the chest, check for room where it
 * matters, pay, grant, and then keep the cards as unseen. That kept draw is shared through the
 * game data: the draw handlers write it, one request rebuilds the results from it, and another
 * clears it. Checks that can refuse come before the payment or the start of an advert's wait, so a
 * refused request costs the player nothing.
 */
#include "server/handlers/ShopHandlers.h"

#include "data/Define.h"
#include "data/tables/ShopTables.h"
#include "data/tables/UnitTables.h"
#include "framework/time/TimeHelper.h"
#include "server/GameFirebaseHelper.h"
#include "server/handlers/IncomeHandlers.h"

namespace orefall {

namespace {

// Every mercenary chest draws its grade with this one row, whichever chest was asked for.
constexpr int mercenaryProbabilityRowId = 1;

/// Starts the wait of an advert offer, unless it is still running.
bool tryCheckAdCoolTime(int adCoolTimeId)
{
    // Call this last among the checks: success restarts the wait, so a refusal after it would cost
    // the player the advert.
    const Ptr<LocalAdData> adData = recordOf<LocalAdData>();
    if (TimeHelper::isCoolTime(adData->getAdCoolTime(adCoolTimeId)))
        return false;
    adData->resetAdCoolTime(adCoolTimeId);
    return true;
}

/// Kept with the draw itself, in the same save, and forgotten when its window has shown it.
void keepUnseen(eDrawItemType drawItemType, int chestShopId, const std::vector<Ptr<LocalAddResult>>& results)
{
    // One draw is kept at a time, so a new draw takes the place of one that has not been shown
    // yet.
    UnseenDraw draw{.drawItemType = drawItemType, .chestShopId = chestShopId};
    for (const Ptr<LocalAddResult>& result : results) {
        if (result->type() == LocalAddResult::eType::Mercenary) {
            const auto mercenary = result.cast<LocalAddMercenaryResult>();
            // Whether the card was new is stored with it, because by the time the draw is shown
            // again the mercenary is already owned.
            draw.cards.push_back({mercenary->mercenaryId, mercenary->isNew});
        } else if (const auto item = result.cast<LocalAddItemResult>(); !item->items().empty()) {
            draw.cards.push_back({item->items().front().id, item->items().front().isNew});
        }
    }
    GameLocalProtocol::getGameData()->setUnseenDraw(std::move(draw));
}

/// None for an id that is no chest of that kind, or a count that no chest offers.
Ptr<const ChestShopRow> findChest(int chestId, eDrawItemType drawItemType, eShopDrawCount drawCount)
{
    const auto chest = tryGetRow<ChestShopRow>(chestId);
    // The count comes from the request and later drives both the price and the draw loop, so
    // values other than One and Ten are turned away here.
    const bool isOffered = drawCount == eShopDrawCount::One || drawCount == eShopDrawCount::Ten;
    return chest && chest->m_drawItemType == drawItemType && isOffered ? chest : nullptr;
}

/// Pays with the advert's wait, with gems or with items. Gives the refusal, if there is one.
std::optional<eLocalProtocolError> payForDraws(const ChestShopRow& chest, int purchaseItemId, eShopDrawCount drawCount)
{
    // An advert chest is paid for by its wait alone, and the purchase item of the request is then
    // ignored. For other chests that item decides between gems and items. With items, each draw
    // costs one, so ten draws use ten.
    if (chest.isAd()) {
        if (!tryCheckAdCoolTime(chest.m_adCoolTimeId))
            return eLocalProtocolError::IsCoolTime;
    } else if (purchaseItemId == Define::GEM_ITEM_ID) {
        if (!GameLocalProtocol::tryUseCurrency(eCurrency::Gem, chest.getPurchaseGem(drawCount)))
            return eLocalProtocolError::NotEnoughGem;
    } else if (!GameLocalProtocol::getItems()->use(purchaseItemId, toInt(drawCount))) {
        return eLocalProtocolError::NotEnoughItem;
    }
    // An empty result means that the payment has been taken, so the caller must go on to grant the
    // draws.
    return std::nullopt;
}

/// Fills up to the most that adverts give. Bought tickets may lie beyond that, and stay.
Ptr<LocalAddItemResult> grantTicketsByAd(const ShopOfferRow& offer, eShopRewardType rewardType)
{
    const int maxCount = tables().getGameSettingValueInt(rewardType == eShopRewardType::EnterTicket
                                                             ? GameSettingRow::eType::MaxEnterWormHoleTicket
                                                             : GameSettingRow::eType::MaxAlienClearTicket);
    // The limit less what is held, but not below zero. With a limit of 5, 3 held and an offer of
    // 3, there is room for 2 and 2 are granted. With 7 held the difference is -2, which becomes 0,
    // so nothing is taken away.
    const std::int64_t room =
        std::max<std::int64_t>(maxCount - GameLocalProtocol::getItems()->getCount(offer.m_rewardItemId), 0);
    if (offer.m_shopRewardType == eShopRewardType::ClearingTicket)
        GameFirebaseHelper::logBuyClearingTicketByAd();
    else if (offer.m_shopRewardType == eShopRewardType::EnterTicket)
        GameFirebaseHelper::logBuyEnterTicketByAd();
    return GameLocalProtocol::grantItem(offer.m_rewardItemId, std::min(offer.m_rewardCount.value(), BigInteger(room)));
}

/// Made first if the offer is newer than the save; none for an id that is no offer.
Ptr<LocalPackageShopItem> getPackageShopItem(int packageShopId)
{
    // The table is asked first, so that an unknown id cannot add a record to the save.
    if (!tryGetRow<PackageShopRow>(packageShopId))
        return nullptr;
    const Ptr<LocalPackageShopData> packages = recordOf<LocalPackageShopData>();
    const Ptr<LocalPackageShopItem> item = packages->getItem(packageShopId);
    // Looking at a package can thus add its record, not just buying it.
    return item ? item : packages->addItem(packageShopId);
}

} // namespace

BigInteger getOfferRewardCount(const ShopOfferRow& offer)
{
    // Counts of other types pass through unchanged. Gold is converted at the time of the call, so
    // the result can differ between showing an offer and granting it.
    const BigInteger& count = offer.m_rewardCount.value();
    return offer.m_shopRewardType == eShopRewardType::Gold ? LocalProtocolOffline::clacGoldTimeRewardCount(count)
                                                           : count;
}

Res_GetShop LocalProtocolGetShop::answer(const Req_GetShop&)
{
    const Ptr<LocalShopData> shops = recordOf<LocalShopData>();
    Res_GetShop res;
    res.mercenaryShop = shops->mercenaryShop();
    res.boosterShop = shops->boosterShop();
    res.currencyShop = shops->currencyShop();
    res.ticketShop = shops->ticketShop();
    res.gem = getCurrency(eCurrency::Gem);
    res.items = getItems();
    return res;
}

Res_GetLocalAd LocalProtocolGetAdData::answer(const Req_GetLocalAd&)
{
    Res_GetLocalAd res;
    res.adData = recordOf<LocalAdData>();
    return res;
}

Res_BuyShopItemByAds LocalProtocolBuyShopItemByAds::answer(const Req_BuyShopItemByAds& req)
{
    using Offer = Ptr<const ShopOfferRow>;
    // The reward type of the request picks the table in which the shop id is looked up, as well as
    // the way of granting. Tickets are capped by what the player holds; currency offers are not.
    const bool isTicket =
        req.rewardType == eShopRewardType::EnterTicket || req.rewardType == eShopRewardType::ClearingTicket;
    const Offer offer =
        isTicket ? Offer(tryGetRow<TicketShopRow>(req.shopId)) : Offer(tryGetRow<CurrencyShopRow>(req.shopId));
    if (!offer)
        return refuse(eLocalProtocolError::FailedFindRow);
    // Comes after the row check, because a success starts the wait at once.
    if (!tryCheckAdCoolTime(offer->m_adCoolTimeId))
        return refuse(eLocalProtocolError::IsCoolTime);

    Res_BuyShopItemByAds res;
    res.result = isTicket ? grantTicketsByAd(*offer, req.rewardType)
                          : grantItem(offer->m_rewardItemId, getOfferRewardCount(*offer));
    // Read after the wait has been restarted, so the reply carries the new wait.
    res.adData = recordOf<LocalAdData>();
    res.currencyShop = recordOf<LocalShopData>()->currencyShop();
    res.ticketShop = recordOf<LocalShopData>()->ticketShop();
    return res;
}

Res_GetPackageShopData LocalProtocolGetPackageShopData::answer(const Req_GetPackageShopData& req)
{
    const Ptr<LocalPackageShopItem> item = getPackageShopItem(req.packageShopId);
    if (!item)
        return refuse(eLocalProtocolError::FailedFindRow);

    Res_GetPackageShopData res;
    res.packageShopItem = item;
    return res;
}

Res_DrawMercenaryShopItem LocalProtocolDrawMercenaryShopItem::answer(const Req_DrawMercenaryShopItem& req)
{
    const auto chest = findChest(req.mercenaryShopId, eDrawItemType::Mercenary, req.shopDrawCountType);
    if (!chest)
        return refuse(eLocalProtocolError::FailedFindRow);
    const Ptr<LocalBarracks> barracks = getBarracks();
    const int drawCount = toInt(req.shopDrawCountType);
    // Checked for the whole draw before paying, so a full barracks costs nothing and a draw never
    // stops halfway. With 90 of 100 slots taken, ten draws just fit; with 91 they are refused.
    if (barracks->mercenaryCount() + drawCount > barracks->maxMercenarySlot())
        return refuse(eLocalProtocolError::NotEnoughMercenarySlot);
    if (const auto error = payForDraws(*chest, req.purchaseItemId, req.shopDrawCountType))
        return refuse(*error);

    Res_DrawMercenaryShopItem res;
    for (int drawn = 0; drawn < drawCount; ++drawn) {
        // Two steps: the probability row decides the grade, and then a mercenary is drawn within
        // that grade.
        const eGrade grade = getTable<MercenaryShopProbabilityTable>().drawGrade(mercenaryProbabilityRowId);
        res.results.push_back(grantMercenary(getTable<MercenaryTable>().draw(grade)->m_id));
        // The compound assignment always evaluates its right side, so the quests are counted for
        // each draw even after an earlier one has set the flag. A short-circuiting || would skip
        // them.
        res.isUpdateQuest |= checkMercenaryQuests(grade);
    }
    res.adCoolTime = recordOf<LocalAdData>()->getAdCoolTime(chest->m_adCoolTimeId);
    res.gem = getCurrency(eCurrency::Gem);
    // Counted after the grants, so the new mercenaries are included.
    res.enableSynthesisMercenaryCount = countSyntheses();
    // Needs the finished results, so it has to follow the loop.
    keepUnseen(eDrawItemType::Mercenary, chest->m_id, res.results);
    chest->isAd() ? GameFirebaseHelper::logDrawMercenaryByAd() : GameFirebaseHelper::logDrawMercenaryByGem();
    return res;
}

Res_DrawBoosterShopItem LocalProtocolDrawBoosterShopItem::answer(const Req_DrawBoosterShopItem& req)
{
    const auto chest = findChest(req.boosterShopId, eDrawItemType::Booster, req.shopDrawCountType);
    if (!chest)
        return refuse(eLocalProtocolError::FailedFindRow);
    // There is no room check as with mercenaries, so payment follows directly on finding the
    // chest.
    if (const auto error = payForDraws(*chest, req.purchaseItemId, req.shopDrawCountType))
        return refuse(*error);

    Res_DrawBoosterShopItem res;
    for (int drawn = 0; drawn < toInt(req.shopDrawCountType); ++drawn) {
        // Boosters are granted one by one rather than summed up, so that each draw has its own
        // result and its own card. Drawing the same booster twice gives two cards.
        res.results.push_back(grantItem(getTable<BoosterProbabilityTable>().drawBooster(), 1));
        res.isUpdateQuest |= checkQuest(eQuest::GetBoosterItem, 0, 1);
    }
    res.adCoolTime = recordOf<LocalAdData>()->getAdCoolTime(chest->m_adCoolTimeId);
    res.gem = getCurrency(eCurrency::Gem);
    keepUnseen(eDrawItemType::Booster, chest->m_id, res.results);
    GameFirebaseHelper::logDrawBoostItemByGem();
    return res;
}

Res_GetUnseenDraw LocalProtocolGetUnseenDraw::answer(const Req_GetUnseenDraw&)
{
    // Reading does not clear the draw, so the same cards come back until they are reported as
    // seen.
    const UnseenDraw& draw = getGameData()->unseenDraw();
    Res_GetUnseenDraw res;
    res.drawItemType = draw.drawItemType;
    res.chestShopId = draw.chestShopId;
    for (const UnseenDraw::Card& card : draw.cards) {
        // The kept draw holds only ids and flags, so results of the matching type are rebuilt from
        // them. Nothing is granted again.
        if (draw.drawItemType == eDrawItemType::Mercenary) {
            const auto mercenary = makePtr<LocalAddMercenaryResult>();
            mercenary->mercenaryId = card.id;
            mercenary->isNew = card.isNew;
            res.results.push_back(mercenary);
        } else {
            // The booster itself may have been used up since.
            Ptr<LocalItem> booster = recordOf<LocalItemData>()->items().find(card.id);
            // The missing booster is created for this reply only and is not added to the player's
            // items. It gives the result an item with the right id to show.
            if (!booster)
                booster = LocalItem::create(card.id, {}, 0, 0, 0, 0);
            const auto item = makePtr<LocalAddItemResult>();
            item->addItem(booster, 1, card.isNew);
            res.results.push_back(item);
        }
    }
    return res;
}

Res_SeenDraw LocalProtocolSeenDraw::answer(const Req_SeenDraw&)
{
    // An empty draw replaces the kept one, so the next request for it gets no cards. Repeating
    // this does no harm.
    getGameData()->setUnseenDraw({});
    return {};
}

Res_BuyPackageShopItem LocalProtocolBuyPackageShopItem::answer(const Req_BuyPackageShopItem& req)
{
    const Ptr<LocalPackageShopItem> item = getPackageShopItem(req.purchaseItemId);
    if (!item)
        return refuse(eLocalProtocolError::FailedFindRow);
    // Uses up one purchase before the item is granted, so a package without purchases left gives
    // nothing.
    if (!item->tryBuyPackage(1))
        return refuse(eLocalProtocolError::NotEnoughBuyCount);

    Res_BuyPackageShopItem res;
    // The row is known to exist, since the lookup above refuses ids without one. The package is
    // granted as a single item.
    res.results = grantItem(getRow<PackageShopRow>(req.purchaseItemId)->m_packageItemId, 1);
    return res;
}

Res_GetNoAds LocalProtocolGetNoAds::answer(const Req_GetNoAds&)
{
    Res_GetNoAds res;
    res.isNoAds = recordOf<LocalAdData>()->isNoAds();
    return res;
}

Res_SetNoAds LocalProtocolSetNoAds::answer(const Req_SetNoAds&)
{
    // The request carries no value: it can only switch the flag on.
    recordOf<LocalAdData>()->setNoAds(true);
    return {};
}

} // namespace orefall
