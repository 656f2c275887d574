#pragma once

#include "data/enums/Item.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/widgets/UIScrollView.h"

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
    void selectTab(int tabId);
    /// Keeps the row above that section in view.
    void selectCurrency(eShopRewardType rewardType);

protected:
    void onCreate() override;

private:
    Ref<UIScrollItem> addRow(eItemPrefabIndex kind, int rowId, eShopRewardType rewardType = eShopRewardType::None);
    void initPackageItems();
    /// The first row of that tab's section; -1 when it has none.
    int findAnchorIndex(int tabId) const;

    std::map<eShopRewardType, Ref<UIScrollItem>> m_currencyItems;
};

} // namespace orefall
