/*
 * Counts what the player has bought in the shops and decides whether a further purchase is
 * allowed. The currency and ticket shops share one set of counters and rules, and differ in the
 * table that offers() reads; packages have entries and rules of their own. Limits and purchase
 * types come from the tables at each call, while the saved entries hold what is left or used.
 * Entries must exist before a purchase, which is why the records create them on initialize.
 */
#include "model/records/ShopRecords.h"

#include "data/tables/ShopTables.h"
#include "model/LocalMember.h"

namespace orefall {

void LocalOfferShop::ShopItem::describe(Fields& fields)
{
    fields("shopId", shopId)("limitCount", limitCount)("buyCount", buyCount)("showAdCount", showAdCount);
}

void LocalOfferShop::describe(Fields& fields)
{
    fields("m_items", m_items);
}

void LocalOfferShop::initShopItems()
{
    // Drops all counters of this shop, not just the limits.
    m_items.clear();
    checkShopitems();
}

void LocalOfferShop::checkShopitems()
{
    for (const Offer& offer : offers()) {
        // An entry that exists is left alone, so a limit changed in the table does not alter what
        // is left in a save.
        if (!findItem(offer.id))
            m_items.push_back(makePtr<ShopItem>(ShopItem{.shopId = offer.id, .limitCount = offer.buyLimit}));
    }
}

bool LocalOfferShop::isEnableBuy(int shopId) const
{
    const Offer offer = offerOf(shopId);
    // The test for a limit of 0 must come first: such an offer has 0 left from the start, and
    // checkOverBuyLimit would take it for used up.
    return findItem(shopId) && offer.purchaseType != eBuyType::None
        && (offer.buyLimit == 0 || !checkOverBuyLimit(shopId));
}

bool LocalOfferShop::tryBuyCurrency(int shopId)
{
    if (!isEnableBuy(shopId))
        return false;
    const Offer offer = offerOf(shopId);
    // Not null here, since isEnableBuy has found the entry.
    const auto item = findItem(shopId);
    // Gold purchases count up and leave the limit alone. An advert offer with 3 left goes to 2 and
    // notes one advert watched; a gem offer goes from 3 to 2 without the note. In-app offers and
    // those without a limit return true with nothing counted.
    if (offer.purchaseType == eBuyType::Gold) {
        ++item->buyCount;
    } else if (offer.purchaseType != eBuyType::InApp && offer.buyLimit != 0) {
        --item->limitCount;
        if (offer.purchaseType == eBuyType::Ads)
            ++item->showAdCount;
    }
    return true;
}

bool LocalOfferShop::checkOverBuyLimit(int shopId) const
{
    const eBuyType purchaseType = offerOf(shopId).purchaseType;
    const auto item = findItem(shopId);
    return (purchaseType == eBuyType::Ads || purchaseType == eBuyType::Gem) && item && item->limitCount <= 0;
}

int LocalOfferShop::getBuyCount(int shopId) const
{
    const auto item = findItem(shopId);
    return item ? item->buyCount : 0;
}

int LocalOfferShop::getShowAdsCount(int shopId) const
{
    const auto item = findItem(shopId);
    return item ? item->showAdCount : 0;
}

Ptr<LocalOfferShop::ShopItem> LocalOfferShop::findItem(int shopId) const
{
    return findFirst(m_items, [=](const auto& item) { return item->shopId == shopId; });
}

// Works for any table whose rows have these three columns. It is defined here and not in the
// header, so it can be used for new tables in this file alone.
template <class ShopTable>
std::vector<LocalOfferShop::Offer> LocalOfferShop::offersIn()
{
    std::vector<Offer> offers;
    for (const auto& row : getTable<ShopTable>().rows())
        offers.push_back({row->m_id, row->m_purchaseType, row->m_buyLimit});
    return offers;
}

LocalOfferShop::Offer LocalOfferShop::offerOf(int shopId) const
{
    const std::vector<Offer> all = offers();
    const auto offer = std::ranges::find(all, shopId, &Offer::id);
    // An unknown id yields the default offer, whose type None makes isEnableBuy refuse it.
    return offer == all.end() ? Offer() : *offer;
}

void LocalCurrencyShop::setDailyReset()
{
    for (const Offer& offer : offers()) {
        // Offers without an entry are passed over; checkShopitems is what adds them.
        if (const auto item = findItem(offer.id))
            item->limitCount = offer.buyLimit;
    }
}

std::vector<LocalOfferShop::Offer> LocalCurrencyShop::offers() const
{
    return offersIn<CurrencyShopTable>();
}

std::vector<LocalOfferShop::Offer> LocalTicketShop::offers() const
{
    return offersIn<TicketShopTable>();
}

void LocalShopData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_mercenaryShop", m_mercenaryShop)("m_boosterShop", m_boosterShop)("m_currencyShop", m_currencyShop);
    fields("m_ticketShop", m_ticketShop)("m_isExistTicketShopData", m_isExistTicketShopData);
}

void LocalShopData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    checkValid();
}

void LocalShopData::checkValid()
{
    // The exchange returns the old flag while setting it, so the ticket shop is built from nothing
    // once and afterwards keeps its counters.
    if (!std::exchange(m_isExistTicketShopData, true))
        m_ticketShop->initShopItems();
    m_currencyShop->checkShopitems();
    m_ticketShop->checkShopitems();
}

void LocalPackageShopItem::describe(Fields& fields)
{
    fields("m_availedPurchaseCount", m_availedPurchaseCount)("m_packageShopId", m_packageShopId);
    fields("m_isSoldOut", m_isSoldOut)("m_ownCount", m_ownCount);
}

// Starts from default values, so nothing of an earlier offer remains in a reused entry.
void LocalPackageShopItem::create(int packageShopId)
{
    *this = {};
    m_packageShopId = packageShopId;
    m_availedPurchaseCount = getRow<PackageShopRow>(packageShopId)->m_buyLimitCount;
}

bool LocalPackageShopItem::tryBuyPackage(int buyCnt)
{
    if (getRow<PackageShopRow>(m_packageShopId)->m_buyLimitCount == 0)
        return true;
    // All or nothing: with 3 left, buying 2 leaves 1, and a second purchase of 2 is refused
    // without taking the last one.
    if (m_availedPurchaseCount < buyCnt)
        return false;
    m_availedPurchaseCount -= buyCnt;
    m_isSoldOut = m_availedPurchaseCount <= 0;
    m_ownCount += buyCnt;
    return true;
}

void LocalPackageShopItem::resetPurChaseItem(eShopResetType type)
{
    const auto row = getRow<PackageShopRow>(m_packageShopId);
    if (row->m_resetType != type)
        return;
    m_isSoldOut = false;
    // The owned count is not touched, so it goes on adding up across refills.
    m_availedPurchaseCount = row->m_buyLimitCount;
}

void LocalPackageShopData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_items", m_items);
}

void LocalPackageShopData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    // Builds the list anew, which discards any entries it held; setDailyReset is the call that
    // keeps them.
    initShopItems();
}

void LocalPackageShopData::setDailyReset()
{
    for (const auto& row : getTable<PackageShopTable>().rows()) {
        // Entries with another reset type stay as they are. A new entry starts with its full limit
        // and needs no refill.
        if (const auto item = getItem(row->m_id))
            item->resetPurChaseItem(eShopResetType::Daily);
        else
            addItem(row->m_id);
    }
}

void LocalPackageShopData::initShopItems()
{
    m_items.clear();
    for (const auto& row : getTable<PackageShopTable>().rows())
        addItem(row->m_id);
}

Ptr<LocalPackageShopItem> LocalPackageShopData::addItem(int shopId)
{
    // There is no check for duplicates. A second entry with the same id would be hidden, as
    // getItem returns the first.
    const auto item = makePtr<LocalPackageShopItem>();
    item->create(shopId);
    return m_items.emplace_back(item);
}

Ptr<LocalPackageShopItem> LocalPackageShopData::getItem(int shopId) const
{
    return findFirst(m_items, [=](const auto& item) { return item->packageShopId() == shopId; });
}

} // namespace orefall
