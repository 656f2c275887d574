#pragma once

#include "data/tables/ShopTables.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace orefall {

class LocalOfferShop;

/// Seconds for which a toast tells of a purchase or a gift.
constexpr float obtainedToastTime = 3;

/// Tells the player that the thing of that name is theirs.
void showObtainedToast(int nameId);

/// The store's price of a product, or a plain "Buy" while the store is unavailable.
std::string toStorePrice(int productId);

/// A row of the currency shop or of the ticket shop, with the ways to buy it.
class ShopOffer {
public:
    ShopOffer() = default;
    /// `kind` is `Currency` or `Ticket`.
    ShopOffer(eItem kind, int shopId) : m_kind(kind), m_shopId(shopId) {}

    /// The first offer that gives such an item for an advert; there may be none.
    static ShopOffer findAdCurrencyShopRow(eItem kind, int subType);
    /// The offers of one section that are still on sale.
    static std::vector<ShopOffer> findOnSale(eItem kind, eShopRewardType rewardType);

    explicit operator bool() const { return m_shopId != 0; }
    eItem kind() const { return m_kind; }
    int shopId() const { return m_shopId; }
    bool isTicket() const { return m_kind == eItem::Ticket; }
    const ShopOfferRow& row() const;
    Ptr<Sprite> getIconSprite() const;
    /// What it gives at present; for gold, the worth of its hours.
    BigMoney rewardCount() const;
    /// The price in gold or gems at present.
    BigMoney price() const;
    /// Only for an offer with a limit.
    std::optional<int> purchasesLeft() const;
    bool isSoldOut() const { return purchasesLeft().value_or(1) <= 0; }

    // Both show what was spent and gained, with currencies flying from `origin`, and tell whether it was granted.
    /// For gold or gems, or once the store has charged for it.
    bool requestBuyItem(Ref<Node> origin) const;
    /// Once its advert was watched.
    bool requestBuyItemByAds(Ref<Node> origin) const;
    /// `requestBuyItem` for an offer of the currency shop, or of the ticket shop.
    bool requestBuyCurrency(Ref<Node> origin) const;
    bool requestBuyTicket(Ref<Node> origin) const;

private:
    static std::vector<ShopOffer> all(eItem kind);
    Ptr<LocalOfferShop> savedShop() const;
    template <class Req>
    bool buyWith(eTable shopType, Ref<Node> origin) const;
    void announceTickets() const;

    eItem m_kind = eItem::Currency;
    int m_shopId = 0;
};

} // namespace orefall
