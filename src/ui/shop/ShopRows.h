#pragma once

#include "data/enums/Item.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "ui/shop/ShopWindowData.h"

namespace engine {
class Image;
}

namespace orefall {

/// What a row of the shop is made from.
struct UIShopRowData : UIScrollItemData {
    int rowId = 0;                                      ///< Of a chest or a package.
    eShopRewardType rewardType = eShopRewardType::None; ///< Of a section of offers.
};

/// A row of the shop with a picture, a name and a description.
class UIShopWindowScrollItem : public UIScrollItem {
public:
    void describe(Fields& fields) override;

protected:
    int rowId() const { return dataAs<UIShopRowData>()->rowId; }
    /// `descValue` fills the description's "{0}".
    void setTexts(int nameId, int iconId, int descId, int descValue = 0);

private:
    TextSelector m_name, m_desc;
    Ref<Image> m_icon;
};

/// The shop's one list: chests, packages, tickets and currencies.
class UIShopWindowScrollView : public UIScrollView {
public:
    NESTED_ENUM(eItemPrefabIndex, Mercenary, Booster, WithdrawDate, Package, Tickets, Currency);

    void initialize(const Ptr<BaseData>& data) override;
    /// Tells the tab bar where the sections begin; again whenever the list's length has changed.
    void setTabItemIndexes();
    /// The list of chests, packages and offers, built from the tables and the saved purchases.
    void initShopItems();
    void selectTab(int tabId);
    /// Keeps the row above that section in view.
    void selectCurrency(eShopRewardType rewardType);
    /// Brings into view the row of that tab's section whose control a guide of the current quest marks, when that
    /// control is not wholly in view, such as a chest below the fold of a shorter screen.
    void showQuestRow(eShopTab tab);

protected:
    void onCreate() override;

private:
    Ref<UIScrollItem> addRow(eItemPrefabIndex kind, int rowId, eShopRewardType rewardType = eShopRewardType::None);
    /// Returns the first row added, if any.
    Ref<UIScrollItem> initChestShopItems(eDrawItemType itemType, eItemPrefabIndex kind);
    Ref<UIScrollItem> initWithdrawDateItem();
    Ref<UIScrollItem> initPackageItems();
    void initTickets(eItemPrefabIndex kind);
    Ref<UIScrollItem> initCurrencies(eItemPrefabIndex kind);
    /// Only the first row given for a tab is its anchor.
    void addTabItemIndex(eShopTab tab, Ref<UIScrollItem> row);
    void addCurrencyItemIndex(eShopRewardType rewardType, Ref<UIScrollItem> row);
    /// The index of that tab's anchor row; -1 when it has none.
    int findAnchorIndex(eShopTab tab) const;
    /// A sold-out package leaves the list, and the sections below it move up.
    void requestRemoveScrollItemCallback(Ref<UIScrollItem> row);

    // Rows rather than indexes, so that a removal above them leaves them right.
    std::map<eShopTab, Ref<UIScrollItem>> m_tabItemIndexes;
    std::map<eShopRewardType, Ref<UIScrollItem>> m_currencyItemIndexes;
};

} // namespace orefall
