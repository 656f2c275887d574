/*
 * Builds the whole shop as one scrolling list and keeps its tabs in step with it. The list adds
 * its rows from the tables and the saved purchases, and remembers the row at which each tab and
 * each kind of offer begins. The window fills the list first, then selects a tab, whose click
 * snaps the list to the remembered row. Scroll positions are handed to the tab bar once the
 * opening animation has ended, and again after a sold-out package has left the list.
 */
#include "app/services/device/GameInAppHelper.h"
#include "data/tables/ShopTables.h"
#include "engine/ui/Layout.h"
#include "framework/text/Language.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UITab.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/shop/ShopRows.h"
#include "ui/shop/ShopWindowData.h"
#include "ui/tutorial/QuestMarkInView.h"
#include "ui/tutorial/UIQuestGuide.h"

namespace orefall {

namespace {

using eRow = UIShopWindowScrollView::eItemPrefabIndex;

// A package without a purchase limit (0) needs only an answer to the request. A limited one also
// needs saved data with purchases left: with a limit of 1 and 0 left it is not listed. A no-ads
// package disappears once adverts are already off.
bool isOnSale(const PackageShopRow& package)
{
    if (package.isNoAds() && GameInAppHelper::instance()->isNoAds())
        return false;
    const auto res = tryRequest(Req_GetPackageShopData{.packageShopId = package.m_id});
    return res
        && (package.m_buyLimitCount == 0 || (res->packageShopItem && res->packageShopItem->availedPurchaseCount() > 0));
}

// Tells which rows may serve as a tab's anchor. Booster and ticket rows belong to no case, so they
// are passed over when a new anchor is sought.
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
    // Sent by a package row from its `refresh` when its last purchase is used up.
    registMessage(eUIMessage::GoOverLimitBuyPackageShopCount, &UIShopWindowScrollView::requestRemoveScrollItemCallback);
}

void UIShopWindowScrollView::initialize(const Ptr<BaseData>& data)
{
    UIScrollView::initialize(data);
    initShopItems();
}

void UIShopWindowScrollView::initShopItems()
{
    // The order of these calls is the order of the list. Booster chests get no anchor and so lie
    // under the mercenary tab. The package tab is offered two rows and keeps the first that
    // exists: the withdrawal row where there is one, otherwise the first package.
    addTabItemIndex(eShopTab::Mercenary, initChestShopItems(eDrawItemType::Mercenary, eRow::Mercenary));
    initChestShopItems(eDrawItemType::Booster, eRow::Booster);
    addTabItemIndex(eShopTab::Package, initWithdrawDateItem());
    addTabItemIndex(eShopTab::Package, initPackageItems());
    initTickets(eRow::Tickets);
    addTabItemIndex(eShopTab::Currency, initCurrencies(eRow::Currency));
}

Ref<UIScrollItem> UIShopWindowScrollView::initChestShopItems(eDrawItemType itemType, eRow kind)
{
    Ref<UIScrollItem> first;
    for (const auto& chest : getTable<ChestShopTable>().findRows(itemType)) {
        const Ref<UIScrollItem> row = addRow(kind, chest->m_id);
        first = first ? first : row;
    }
    return first;
}

Ref<UIScrollItem> UIShopWindowScrollView::initWithdrawDateItem()
{
    // In other languages the empty reference is ignored by `addTabItemIndex`, which leaves the
    // anchor to the first package.
    return LanguageHelper::language() == eLanguage::Kr ? addRow(eRow::WithdrawDate, 0) : Ref<UIScrollItem>();
}

Ref<UIScrollItem> UIShopWindowScrollView::initPackageItems()
{
    Ref<UIScrollItem> first;
    for (const int id : getTable<PackageShopTable>().getSortIds()) {
        if (!isOnSale(*getRow<PackageShopRow>(id)))
            continue;
        const Ref<UIScrollItem> row = addRow(eRow::Package, id);
        first = first ? first : row;
    }
    return first;
}

void UIShopWindowScrollView::initTickets(eRow kind)
{
    // One row stands for a whole section of offers, so it carries a reward type and has 0 for its
    // row id.
    for (const eShopRewardType type : getTable<TicketShopTable>().findRewardTypes())
        addCurrencyItemIndex(type, addRow(kind, 0, type));
}

Ref<UIScrollItem> UIShopWindowScrollView::initCurrencies(eRow kind)
{
    Ref<UIScrollItem> first;
    for (const eShopRewardType type : getTable<CurrencyShopTable>().findRewardTypes()) {
        const Ref<UIScrollItem> row = addRow(kind, 0, type);
        addCurrencyItemIndex(type, row);
        first = first ? first : row;
    }
    return first;
}

Ref<UIScrollItem> UIShopWindowScrollView::addRow(eRow kind, int rowId, eShopRewardType rewardType)
{
    const auto data = makePtr<UIShopRowData>();
    // The enum's value is the index of the row's template, so the order of `eItemPrefabIndex` has
    // to match the list's templates. The removal of sold-out packages reads the same index back to
    // recognise a package.
    data->itemTemplateIndex = toInt(kind);
    data->rowId = rowId;
    data->rewardType = rewardType;
    return addItem(data);
}

void UIShopWindowScrollView::addTabItemIndex(eShopTab tab, Ref<UIScrollItem> row)
{
    // An empty section makes no entry, for which `findAnchorIndex` later returns -1.
    if (row)
        m_tabItemIndexes.try_emplace(tab, row);
}

void UIShopWindowScrollView::addCurrencyItemIndex(eShopRewardType rewardType, Ref<UIScrollItem> row)
{
    m_currencyItemIndexes.try_emplace(rewardType, row);
}

int UIShopWindowScrollView::findAnchorIndex(eShopTab tab) const
{
    const auto found = m_tabItemIndexes.find(tab);
    // An entry can exist and still be empty, namely when the last row that could begin its section
    // was removed.
    return found != m_tabItemIndexes.end() && found->second ? getItemIndex(found->second) : -1;
}

void UIShopWindowScrollView::requestRemoveScrollItemCallback(Ref<UIScrollItem> row)
{
    // The order of the tests matters: `disposeItem` does the removal itself, so it comes last and
    // is reached only for a package row.
    if (!row || row->templateIndex() != toInt(eRow::Package) || !disposeItem(row))
        return;
    // The next row of a section takes over as its anchor; a section of sold-out packages has none.
    for (auto& [tab, anchor] : m_tabItemIndexes) {
        if (anchor == row)
            anchor = findItem<UIScrollItem>([tab](const Ref<UIScrollItem>& item) {
                return beginsSection(static_cast<eRow>(item->templateIndex()), tab);
            });
    }
    // The list is shorter now, so the positions of the other sections have changed even if their
    // anchors have not.
    setTabItemIndexes();
}

void UIShopWindowScrollView::setTabItemIndexes()
{
    // The layout is brought up to date first, as the positions are worked out from it. The old
    // entries are then cleared, so that a tab whose section has vanished leaves none behind.
    Layout::flush();
    clearTabVerticalScrollNormalized();
    for (const eShopTab tab : enumValues<eShopTab>()) {
        if (const int index = findAnchorIndex(tab); index >= 0)
            addTabVerticalScrollNormalized(calcItemVerticalNormalizeAt(index), toInt(tab));
    }
}

void UIShopWindowScrollView::selectTab(int tabId)
{
    // A tab without a section leaves the list where it is.
    if (const int index = findAnchorIndex(static_cast<eShopTab>(tabId)); index >= 0)
        snapToVerticalItem(index, false);
}

void UIShopWindowScrollView::selectCurrency(eShopRewardType rewardType)
{
    const auto found = m_currencyItemIndexes.find(rewardType);
    if (found == m_currencyItemIndexes.end() || !found->second)
        return;
    const int index = getItemIndex(found->second);
    // Steps back one row, but not from the top two: index 5 snaps to 4, while 1 and 0 stay as they
    // are.
    snapToVerticalItem(index > 1 ? index - 1 : index, false);
}

void UIShopWindowScrollView::showQuestRow(eShopTab tab)
{
    // Only within the section of the tab that the shop opened on, which a player asked for.
    const int begin = findAnchorIndex(tab);
    if (begin < 0)
        return;
    // The section ends at the nearest anchor below `begin`, or at the end of the list. With
    // anchors at 0, 6 and 12 in a list of 20, the tab at 6 searches rows 6 to 11. A tab without an
    // anchor gives -1 and never passes the test.
    int end = itemCount();
    for (const eShopTab other : enumValues<eShopTab>()) {
        if (const int index = findAnchorIndex(other); index > begin)
            end = std::min(end, index);
    }
    for (int index = begin; index < end; ++index) {
        if (const auto arrow = getItem(index)->node().findInChildren<UIQuestGuideArrow>()) {
            // The arrow hangs under the control that it marks, so its parent is what must be in
            // view. The first arrow found ends the search.
            showQuestMark(*this, *arrow->node().parent());
            return;
        }
    }
}

/// The shop's tab bar, which opens on the tab that it is asked for.
class UIShopWindowTab : public UITab {
public:
    struct Data : UITabData {
        eShopTab tab = eShopTab::Mercenary;
    };

    /// Selecting the tab raises the click event, which snaps the list to its section.
    void initialize(const Ptr<BaseData>& data) override
    {
        UITab::initialize(data);
        // Data of another type leaves the tab as the base class set it up.
        if (const auto shopTab = data.as<Data>())
            setTab(shopTab->tab);
    }
};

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
        // Must come before `initTab`: selecting a tab snaps the list at once, which needs the rows
        // and their anchors.
        m_scrollView->initialize(nullptr);
        initTab(wish.tab);
        m_tabWished = wish.tab;
        // A reward type counts only together with the currency tab; with another tab it is
        // ignored.
        m_isSectionWished = wish.tab == eShopTab::Currency && wish.rewardType != eShopRewardType::None;
        if (m_isSectionWished)
            startRoutine(coSelectCurrencyItem(wish.rewardType));
        sendMessage(eUIMessage::HideMercenaryInfoModel);
    }

    void onAnimationOpenEndEvent() override
    {
        UIGameSubCurrencyWindow::onAnimationOpenEndEvent();
        m_scrollView->setTabItemIndexes();
        // A section asked for is shown; otherwise what the current quest marks in the section of the tab asked for,
        // once the guides have looked.
        if (!m_isSectionWished)
            m_scrollView->showQuestRow(m_tabWished);
    }

private:
    /// Selecting the tab snaps the list to its section, through `onSelectTab`.
    void initTab(eShopTab tab)
    {
        const auto data = makePtr<UIShopWindowTab::Data>();
        data->tab = tab;
        m_tab->initialize(data);
    }

    void onSelectTab(UITab::Click click)
    {
        constexpr std::array titleCodes{"purchase_hire", "purchase_bundle", "purchase_currency"};
        // Tab ids start at 1 and the titles at 0, so the package tab, id 2, takes index 1,
        // "purchase_bundle". The titles must keep the order of `eShopTab`; an id outside it makes
        // `at` throw.
        m_title.setText(StringHelper::get(titleCodes.at(click.id - toInt(eShopTab::Mercenary))));
        m_scrollView->selectTab(click.id);
    }

    Routine coSelectCurrencyItem(eShopRewardType rewardType)
    {
        // Waits until the frame ends, so that this snap follows the one made by selecting the tab
        // and decides where the list rests. The type is passed by value because `wish` is gone by
        // then.
        co_await endOfFrame();
        m_scrollView->selectCurrency(rewardType);
    }

    TextSelector m_title;
    Ref<UIShopWindowTab> m_tab;
    Ref<UIShopWindowScrollView> m_scrollView;
    // Both wishes are kept from `initialize` until the opening animation ends, when they decide
    // whether the quest's row is sought.
    eShopTab m_tabWished = eShopTab::Mercenary;
    bool m_isSectionWished = false;
};

REGISTER_COMPONENT(UIShopWindowTab);
REGISTER_COMPONENT(UIShopWindowScrollView);
REGISTER_COMPONENT(UIShopWindow);

} // namespace orefall
