/*
 * Reads the shop's rows from their cells and works out what an offer costs, which sprite shows it
 * and what a draw yields. Each `parse` fills the fields of one row, and the other methods are
 * const and compute from those fields on demand. Weights are relative and need not add up to 100,
 * because a share is divided by the sum when it is asked for. A draw fills a new selector with the
 * same weights on each call, so there is no cached state to refresh.
 */
#include "data/tables/ShopTables.h"

#include "data/tables/GameTableHelper.h"
#include "framework/numbers/ProbabilityHelper.h"
#include "framework/text/StringHelper.h"

namespace orefall {

void ChestShopRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("descId", m_descId)("iconId", m_iconId)("chestMaterialId", m_chestMaterialId);
    cells("adCoolTimeId", m_adCoolTimeId)("onePurchaseGem", m_onePurchaseGem)("tenPurchaseGem", m_tenPurchaseGem);
    cells("drawItemType", m_drawItemType);
}

int ChestShopRow::getPurchaseGem(eShopDrawCount drawCount) const
{
    switch (drawCount) {
    case eShopDrawCount::One: return m_onePurchaseGem;
    case eShopDrawCount::Ten: return m_tenPurchaseGem;
    }
    return 0;
}

ChestShopTable::Rows ChestShopTable::findRows(eDrawItemType drawItemType) const
{
    return findRowsBy(&Row::m_drawItemType, drawItemType);
}

void ShopOfferRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("descId", m_descId)("iconId", m_iconId)("purchaseType", m_purchaseType);
    // Read as an int although the field is a BigMoney, since `getBuyCost` may raise it far beyond
    // that. The call has to stay between `purchaseType` and `adCoolTimeId`, as cells are taken in
    // column order.
    m_costValue = cells.toInt("costValue");
    cells("adCoolTimeId", m_adCoolTimeId)("buyLimit", m_buyLimit)("shopResetType", m_shopResetType);
    cells("shopRewardType", m_shopRewardType)("rewardItemId", m_rewardItemId)("rewardCount", m_rewardCount);
    cells("increaseRate", m_increaseRate)("goldIconIndex", m_goldIconIndex)("productId", m_productId);
}

// The raise compounds, and each step drops the fraction. A price of 15 at 10 percent goes to 16,
// 17 and 18 after three purchases, while a price of 5 stays at 5. With a count of 0 or less the
// base price comes back.
BigMoney ShopOfferRow::getBuyCost(int buyCount) const
{
    BigInteger price = m_costValue.value();
    for (int bought = 0; bought < buyCount; ++bought)
        price += price * m_increaseRate / 100;
    return price;
}

eCurrency ShopOfferRow::getPurchaseCurrencyType() const
{
    switch (m_purchaseType) {
    case eBuyType::Gem: return eCurrency::Gem;
    case eBuyType::Gold: return eCurrency::Gold;
    default: return eCurrency::None;
    }
}

std::string CurrencyShopRow::getIconPath() const
{
    const std::string path = tables().getResourcePath(m_iconId);
    // Only these two kinds have a placeholder to fill in their path; gem offers use
    // `m_goldIconIndex` as well, despite its name.
    const bool isPile = m_shopRewardType == eShopRewardType::Gold || m_shopRewardType == eShopRewardType::Gem;
    return isPile ? StringHelper::toFormat(path, m_goldIconIndex) : path;
}

void PackageShopRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("descId", m_descId)("iconId", m_iconId)("buyType", m_buyType);
    cells("buyLimitCount", m_buyLimitCount)("resetType", m_resetType)("packageItemId", m_packageItemId);
    cells("productId", m_productId);
}

bool PackageShopRow::isNoAds() const
{
    // The answer belongs to the store product, so `m_productId` must name an existing row there.
    return getRow<InAppProductRow>(m_productId)->m_isNoAds;
}

void InAppProductRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("androidProductId", m_androidProductId)("iosProductId", m_iosProductId)("isNoAds", m_isNoAds);
    cells("isConsume", m_isConsume);
}

void ShopAdCoolTimeRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("shopType", m_shopType)("adCoolTime", m_adCoolTime);
}

void GradeProbabilityRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    // Takes one cell for each grade in enum order, so a grade added to the enum needs a column at
    // the same place. `None` has no column and can't be drawn.
    for (const eGrade grade : enumValues<eGrade>()) {
        if (grade != eGrade::None)
            m_probabilities[grade] = cells.toDecimal(enumName(grade));
    }
}

Decimal GradeProbabilityRow::getTotalProbability() const
{
    Decimal total;
    for (const auto& [grade, weight] : m_probabilities)
        total += weight;
    return total;
}

Decimal GradeProbabilityRow::getProbability(eGrade grade) const
{
    const auto found = m_probabilities.find(grade);
    const Decimal total = getTotalProbability();
    // A fraction, not a percentage: weights of 60, 30 and 10 give 0.3 for the second. The test of
    // the total prevents a division by zero.
    return found != m_probabilities.end() && total > 0 ? found->second / total : 0;
}

eGrade GradeProbabilityRow::drawGrade() const
{
    ProbabilityHelper::Selector selector;
    for (const auto& [grade, weight] : m_probabilities)
        selector.add(toInt(grade), weight.toFloat());
    return static_cast<eGrade>(selector.selectId());
}

void BoosterShopProbabilityRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("itemId", m_itemId)("probabilities", m_probabilities);
}

// Gives an item id, whereas `getProbability` takes a row id; the two must not be mixed up.
int BoosterProbabilityTable::drawBooster() const
{
    ProbabilityHelper::Selector selector;
    for (const RowPtr& row : rows())
        selector.add(row->m_itemId, row->m_probabilities.toFloat());
    return selector.selectId();
}

Decimal BoosterProbabilityTable::getProbability(int rowId) const
{
    Decimal total;
    for (const RowPtr& row : rows())
        total += row->m_probabilities;
    // With a total of 0 the row isn't even looked up, so an empty table gives 0 for whatever id is
    // passed.
    return total > 0 ? getRow(rowId)->m_probabilities / total : 0;
}

} // namespace orefall
