#include "app/services/device/GameInAppHelper.h"
#include "data/tables/ShopTables.h"
#include "engine/ui/Layout.h"
#include "framework/text/Language.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UITab.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/shop/ShopRows.h"
#include "ui/shop/ShopWindowData.h"

namespace orefall {

namespace {

using eRow = UIShopWindowScrollView::eItemPrefabIndex;

bool isOnSale(const PackageShopRow& package)
{
    if (package.isNoAds() && GameInAppHelper::instance()->isNoAds())
        return false;
    const auto res = tryRequest(Req_GetPackageShopData{.packageShopId = package.m_id});
    return res
        && (package.m_buyLimitCount == 0 || (res->packageShopItem && res->packageShopItem->availedPurchaseCount() > 0));
}

bool beginsSection(eRow row, eShopTab tab)
{
    switch (tab) {
    case eShopTab::Mercenary: return row == eRow::Mercenary;
    case eShopTab::Package: return row == eRow::WithdrawDate || row == eRow::Package;
    case eShopTab::Currency: return row == eRow::Currency;
    }
    return false;
}

} // namespace

void UIShopWindowScrollView::onCreate()
{
    UIScrollView::onCreate();
    registMessage(eUIMessage::GoOverLimitBuyPackageShopCount, [this](Ref<UIScrollItem> row) {
        if (disposeItem(row))
            setTabItemIndexes();
    });
}

void UIShopWindowScrollView::initialize(const Ptr<BaseData>& data)
{
    UIScrollView::initialize(data);
    for (const auto& chest : getTable<ChestShopTable>().findRows(eDrawItemType::Mercenary))
        addRow(eRow::Mercenary, chest->m_id);
    for (const auto& chest : getTable<ChestShopTable>().findRows(eDrawItemType::Booster))
        addRow(eRow::Booster, chest->m_id);
    if (LanguageHelper::language() == eLanguage::Kr)
        addRow(eRow::WithdrawDate, 0);
    initPackageItems();
    for (const eShopRewardType type : getTable<TicketShopTable>().findRewardTypes())
        m_currencyItems[type] = addRow(eRow::Tickets, 0, type);
    for (const eShopRewardType type : getTable<CurrencyShopTable>().findRewardTypes())
        m_currencyItems[type] = addRow(eRow::Currency, 0, type);
}

void UIShopWindowScrollView::initPackageItems()
{
    for (const int id : getTable<PackageShopTable>().getSortIds()) {
        if (isOnSale(*getRow<PackageShopRow>(id)))
            addRow(eRow::Package, id);
    }
}

Ref<UIScrollItem> UIShopWindowScrollView::addRow(eRow kind, int rowId, eShopRewardType rewardType)
{
    const auto data = makePtr<UIShopRowData>();
    data->itemTemplateIndex = toInt(kind);
    data->rowId = rowId;
    data->rewardType = rewardType;
    return addItem(data);
}

int UIShopWindowScrollView::findAnchorIndex(int tabId) const
{
    // A section has no rows once all its packages are sold out.
    const Ref<UIScrollItem> anchor = findItem<UIScrollItem>([=](const Ref<UIScrollItem>& row) {
        return beginsSection(static_cast<eRow>(row->templateIndex()), static_cast<eShopTab>(tabId));
    });
    return anchor ? getItemIndex(anchor) : -1;
}

void UIShopWindowScrollView::setTabItemIndexes()
{
    Layout::flush();
    clearTabVerticalScrollNormalized();
    for (const eShopTab tab : enumValues<eShopTab>()) {
        if (const int index = findAnchorIndex(toInt(tab)); index >= 0)
            addTabVerticalScrollNormalized(calcItemVerticalNormalizeAt(index), toInt(tab));
    }
}

void UIShopWindowScrollView::selectTab(int tabId)
{
    if (const int index = findAnchorIndex(tabId); index >= 0)
        snapToVerticalItem(index, false);
}

void UIShopWindowScrollView::selectCurrency(eShopRewardType rewardType)
{
    if (!m_currencyItems.contains(rewardType))
        return;
    const int index = getItemIndex(m_currencyItems[rewardType]);
    snapToVerticalItem(index > 1 ? index - 1 : index, false);
}

/// Every offer of the game in one list, under three tabs that jump to its sections.
class UIShopWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_title", m_title)("m_tab", m_tab)("m_scrollView", m_scrollView);
    }

    void expose(Methods& methods) override
    {
        UIGameSubCurrencyWindow::expose(methods);
        methods("onSelectTab", &UIShopWindow::onSelectTab);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        const auto shopData = data.as<UIShopWindowData>();
        const UIShopWindowData wish = shopData ? *shopData : UIShopWindowData();
        m_scrollView->initialize(nullptr);
        m_tab->initialize();
        m_tab->setTab(wish.tab);
        if (wish.tab == eShopTab::Currency && wish.rewardType != eShopRewardType::None)
            startRoutine(coSelectCurrencyItem(wish.rewardType));
        sendMessage(eUIMessage::HideMercenaryInfoModel);
    }

    void onAnimationOpenEndEvent() override
    {
        UIGameSubCurrencyWindow::onAnimationOpenEndEvent();
        m_scrollView->setTabItemIndexes();
    }

private:
    void onSelectTab(UITab::Click click)
    {
        constexpr std::array titleCodes{"purchase_hire", "purchase_bundle", "purchase_currency"};
        m_title.setText(StringHelper::get(titleCodes.at(click.id - toInt(eShopTab::Mercenary))));
        m_scrollView->selectTab(click.id);
    }

    Routine coSelectCurrencyItem(eShopRewardType rewardType)
    {
        co_await endOfFrame();
        m_scrollView->selectCurrency(rewardType);
    }

    TextSelector m_title;
    Ref<UITab> m_tab;
    Ref<UIShopWindowScrollView> m_scrollView;
};

REGISTER_COMPONENT(UIShopWindowScrollView);
REGISTER_COMPONENT(UIShopWindow);

} // namespace orefall
