#pragma once

#include "data/enums/Item.h"
#include "model/records/GameRecords.h"

namespace orefall {

/// A shop of draws keeps no counters, but has its place in the save.
struct LocalDrawItemShop {
    void describe(Fields&) {}
};
struct LocalMercenaryShop : LocalDrawItemShop {};
struct LocalBoosterShop : LocalDrawItemShop {};

/// The player's counters for the offers of one shop table. An unknown offer gives false, 0 or none.
class LocalOfferShop {
public:
    struct ShopItem {
        int shopId = 0;
        int limitCount = 0;  ///< Purchases left, where the offer has a limit.
        int buyCount = 0;    ///< Purchases for gold; the price rises with it.
        int showAdCount = 0; ///< Adverts watched for a limited offer.

        void describe(Fields& fields);
    };

    virtual ~LocalOfferShop() = default;
    void describe(Fields& fields);

    void initShopItems();
    /// Adds entries for the offers that have none.
    void checkShopitems();

    /// Whether the offer exists and its limit allows a purchase.
    bool isEnableBuy(int shopId) const;
    /// Counts a purchase, unless the limit forbids it. Payment is the caller's.
    bool tryBuyCurrency(int shopId);
    /// Also true for an advert or gem offer that has no limit.
    bool checkOverBuyLimit(int shopId) const;
    int getBuyCount(int shopId) const;
    int getShowAdsCount(int shopId) const;
    Ptr<ShopItem> findItem(int shopId) const;
    const std::vector<Ptr<ShopItem>>& items() const { return m_items; }

protected:
    struct Offer {
        int id = 0;
        eBuyType purchaseType = eBuyType::None;
        int buyLimit = 0; ///< 0 for no limit.
    };

    template <class ShopTable>
    static std::vector<Offer> offersIn();
    /// In table order.
    virtual std::vector<Offer> offers() const = 0;

private:
    Offer offerOf(int shopId) const;

    std::vector<Ptr<ShopItem>> m_items;
};

/// The offers of gold, gems, DNA and energy cores.
class LocalCurrencyShop : public LocalOfferShop {
public:
    using CurrencyShopItem = ShopItem;

    /// Refills every limit, whatever the offer's reset type.
    void setDailyReset();

protected:
    std::vector<Offer> offers() const override;
};

/// The offers of tickets. Their limits are never refilled.
class LocalTicketShop : public LocalOfferShop {
public:
    using TicketShopItem = ShopItem;

protected:
    std::vector<Offer> offers() const override;
};

/// Holds the shops other than the packages.
class LocalShopData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Shop;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    void checkValid() override;
    void setDailyReset() override { m_currencyShop->setDailyReset(); }

    const Ptr<LocalMercenaryShop>& mercenaryShop() const { return m_mercenaryShop; }
    const Ptr<LocalBoosterShop>& boosterShop() const { return m_boosterShop; }
    const Ptr<LocalCurrencyShop>& currencyShop() const { return m_currencyShop; }
    const Ptr<LocalTicketShop>& ticketShop() const { return m_ticketShop; }

private:
    Ptr<LocalMercenaryShop> m_mercenaryShop = makePtr<LocalMercenaryShop>();
    Ptr<LocalBoosterShop> m_boosterShop = makePtr<LocalBoosterShop>();
    Ptr<LocalCurrencyShop> m_currencyShop = makePtr<LocalCurrencyShop>();
    Ptr<LocalTicketShop> m_ticketShop = makePtr<LocalTicketShop>();
    bool m_isExistTicketShopData = false;
};

/// What is left of one package offer.
class LocalPackageShopItem {
public:
    void describe(Fields& fields);
    void create(int packageShopId);

    /// Counts the purchases, unless the limit forbids them. An offer without a limit counts nothing.
    bool tryBuyPackage(int buyCnt);
    /// Refills the limit if the offer has that reset type.
    void resetPurChaseItem(eShopResetType type);

    int packageShopId() const { return m_packageShopId; }
    int availedPurchaseCount() const { return m_availedPurchaseCount; }
    bool isSoldOut() const { return m_isSoldOut; }

private:
    int m_availedPurchaseCount = 0;
    int m_packageShopId = 0;
    bool m_isSoldOut = false;
    int m_ownCount = 0;
};

/// Holds the package offers.
class LocalPackageShopData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::PackageShops;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    /// Refills the daily offers and adds entries for new ones.
    void setDailyReset() override;

    void initShopItems();
    /// For an offer that has no entry yet.
    Ptr<LocalPackageShopItem> addItem(int shopId);
    Ptr<LocalPackageShopItem> getItem(int shopId) const;

private:
    std::vector<Ptr<LocalPackageShopItem>> m_items;
};

} // namespace orefall
