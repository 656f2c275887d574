#pragma once

#include "data/enums/Item.h"
#include "data/enums/Unit.h"
#include "data/tables/GameTable.h"

#include <map>

namespace orefall {

/// A chest that mercenaries or boosters are drawn from.
struct ChestShopRow : TableRow {
    static constexpr eTable key = eTable::ChestShop;

    int m_nameId = 0;
    int m_descId = 0;
    int m_iconId = 0;
    int m_chestMaterialId = 0;
    int m_adCoolTimeId = 0; ///< 0 when no advert opens it.
    int m_onePurchaseGem = 0;
    int m_tenPurchaseGem = 0;
    eDrawItemType m_drawItemType{};

    void parse(Cells& cells) override;
    bool isAd() const { return m_adCoolTimeId > 0; }
    int getPurchaseGem(eShopDrawCount drawCount) const;
};

/// The shop's chests.
class ChestShopTable : public Table<ChestShopRow> {
public:
    Rows findRows(eDrawItemType drawItemType) const;
};

/// An amount of one item for sale.
struct ShopOfferRow : TableRow {
    int m_nameId = 0;
    int m_descId = 0;
    int m_iconId = 0;
    eBuyType m_purchaseType{};
    BigMoney m_costValue;
    int m_adCoolTimeId = 0;
    int m_buyLimit = 0; ///< Purchases between two resets.
    eShopResetType m_shopResetType{};
    eShopRewardType m_shopRewardType{};
    int m_rewardItemId = 0;
    BigMoney m_rewardCount;
    int m_increaseRate = 0; ///< Percent by which each purchase raises the price.
    int m_goldIconIndex = 0;
    int m_productId = 0;

    void parse(Cells& cells) override;
    /// The price after so many purchases.
    BigMoney getBuyCost(int buyCount) const;
    /// `None` for an offer that is paid by advert or in the store.
    eCurrency getPurchaseCurrencyType() const;
};

/// Offers, grouped by what they give.
template <class R>
class ShopOfferTable : public Table<R> {
public:
    Table<R>::Rows findRowsByRewardType(eShopRewardType rewardType) const
    {
        return this->findRowsBy(&R::m_shopRewardType, rewardType);
    }

    /// In the order of their first offers.
    std::vector<eShopRewardType> findRewardTypes() const
    {
        std::vector<eShopRewardType> types;
        for (const Ptr<const R>& row : this->rows()) {
            if (std::ranges::find(types, row->m_shopRewardType) == types.end())
                types.push_back(row->m_shopRewardType);
        }
        return types;
    }
};

/// An offer of a currency.
struct CurrencyShopRow : ShopOfferRow {
    static constexpr eTable key = eTable::CurrencyShop;

    /// The path of its sprite: gold and gem offers have a pile for each size.
    std::string getIconPath() const;
};
using CurrencyShopTable = ShopOfferTable<CurrencyShopRow>;

/// An offer of tickets.
struct TicketShopRow : ShopOfferRow {
    static constexpr eTable key = eTable::TicketShop;
};
using TicketShopTable = ShopOfferTable<TicketShopRow>;

/// An offer of a package.
struct PackageShopRow : TableRow {
    static constexpr eTable key = eTable::PackageShop;

    int m_nameId = 0;
    int m_descId = 0;
    int m_iconId = 0;
    eBuyType m_buyType{};
    int m_buyLimitCount = 0;
    eShopResetType m_resetType{};
    int m_packageItemId = 0;
    int m_productId = 0;

    void parse(Cells& cells) override;
    bool isNoAds() const;
};
using PackageShopTable = Table<PackageShopRow>;

/// A product of the platform's store.
struct InAppProductRow : TableRow {
    static constexpr eTable key = eTable::InAppProduct;

    std::string m_androidProductId;
    std::string m_iosProductId;
    bool m_isNoAds = false;
    bool m_isConsume = false;

    void parse(Cells& cells) override;
    const std::string& productId() const { return m_androidProductId; }
};
using InAppProductTable = Table<InAppProductRow>;

/// The wait between two purchases by advert.
struct ShopAdCoolTimeRow : TableRow {
    static constexpr eTable key = eTable::ShopAdCoolTime;

    eShop m_shopType{};
    std::int64_t m_adCoolTime = 0; ///< Seconds.

    void parse(Cells& cells) override;
};
using ShopAdCoolTimeTable = Table<ShopAdCoolTimeRow>;

/// A weight for each grade.
struct GradeProbabilityRow : TableRow {
    std::map<eGrade, Decimal> m_probabilities;

    void parse(Cells& cells) override;
    Decimal getTotalProbability() const;
    /// Its share of the total.
    Decimal getProbability(eGrade grade) const;
    eGrade drawGrade() const;
};

/// The grade weights of the shop's mercenary draw.
struct MercenaryShopProbabilityRow : GradeProbabilityRow {
    static constexpr eTable key = eTable::MercenaryShopProbability;
};

/// The weights of the shop's mercenary draws.
class MercenaryShopProbabilityTable : public Table<MercenaryShopProbabilityRow> {
public:
    eGrade drawGrade(int rowId) const { return getRow(rowId)->drawGrade(); }
};

/// The weight of one booster in the shop's draw.
struct BoosterShopProbabilityRow : TableRow {
    static constexpr eTable key = eTable::BoosterShopProbability;

    int m_itemId = 0;
    Decimal m_probabilities;

    void parse(Cells& cells) override;
};

/// The weights of the shop's booster draw.
class BoosterProbabilityTable : public Table<BoosterShopProbabilityRow> {
public:
    /// An item id; 0 for an empty table.
    int drawBooster() const;
    /// The row's share of the total.
    Decimal getProbability(int rowId) const;
};

} // namespace orefall
