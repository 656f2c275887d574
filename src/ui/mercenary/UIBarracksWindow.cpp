/*
 * Runs the barracks window, which switches between a usual face and a sell mode that share a
 * single list. The usual face fills the list for the chosen tab and keeps the slot count and the
 * price of repairing all up to date. Its sell button sends SetActiveBarracksSellMode with the
 * list, whereupon the window activates the sell mode, which moves the list under its own node.
 * Cancelling puts the list back first and then sends the same message with false, and the window
 * refreshes the totals.
 */
#include "app/services/GamePoolHelper.h"
#include "data/tables/GameTableHelper.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "framework/ui/widgets/UITab.h"
#include "model/GameHelper.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/RepairProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/CurrencyWidgets.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/MercenaryActions.h"
#include "ui/mercenary/UIBarracksScrollView.h"
#include "ui/tutorial/UIQuestGuideHelper.h"

namespace orefall {

namespace {

using eInactiveCurrent = UIWindowData::eInactiveCurrent;

/// The barracks' usual face: the list under its tabs, and the ways to the other mercenary windows.
class UIBarracksMercenaryMode : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_attackTypeTab", m_attackTypeTab)("m_mercenaryCount", m_mercenaryCount);
        fields("m_allRecovery", m_allRecovery)("m_scrollView", m_scrollView);
    }

    void expose(Methods& methods) override
    {
        using Self = UIBarracksMercenaryMode;
        methods("onSelect", &Self::onSelect)("onMercenaryCount", &Self::onMercenaryCount)("onSell", &Self::onSell);
        methods("onCatalog", &Self::onCatalog)("onSynthesis", &Self::onSynthesis);
        methods("onAllRecovery", &Self::onAllRecovery);
    }

    void initialize()
    {
        // Nothing here fills the list directly: that happens in onSelect, when the tab reports a
        // choice.
        initMessage();
        m_attackTypeTab->initialize();
        m_attackTypeTab->setTab(eAttackTypeTab::All);
        m_allRecovery->setCurrencyType(eCurrency::Gold);
        refreshTotals();
    }

    /// The count of mercenaries and the price of repairing all.
    void refreshTotals()
    {
        // If the request fails the old count stays, but the price below is still brought up to
        // date.
        if (const auto res = tryRequest(Req_GetBarracks{}))
            setMercenaryCount(res->barracks->mercenaryCount(), res->barracks->maxMercenarySlot());
        setRecoveryAllStatus();
    }

private:
    // Grouped with its own describe, so the outer class binds the whole counter as one field.
    struct MercenaryCount {
        Ref<UIInteractableButton> button;
        TextSelector count;
        Ref<Node> plus, max;

        void describe(Fields& fields) { fields("button", button)("count", count)("plus", plus)("max", max); }
    };

    void initMessage()
    {
        registMessage(eUIMessage::ExpandMercenarySlot, [this](int count, int slots) {
            // The message brings both numbers, so no request is needed here.
            setMercenaryCount(count, slots);
            GamePoolHelper::instance()->popUIExpandMercenarySlotEffect(&m_mercenaryCount.button->node());
        });
        // Repairing one mercenary changes what repairing all costs, so the price is asked for
        // again.
        registMessage(eUIMessage::RecoveryMercenary, &UIBarracksMercenaryMode::setRecoveryAllStatus);
        registMessage(eUIMessage::UpdateCurrency, [this](eCurrency currency) {
            // The button shows the price against the gold held, so other currencies do not matter
            // to it.
            if (currency == eCurrency::Gold)
                setRecoveryAllStatus();
        });
        // Level and battle power decide the order of the list, so an upgrade calls for a new fill.
        registMessage(eUIMessage::UpgradeMercenary, &UIBarracksMercenaryMode::initScrollView);
        // These can change how many mercenaries there are, so the totals are refreshed along with
        // the list.
        for (const eUIMessage id : {eUIMessage::UpdateBarracksInfo, eUIMessage::SynthesisMercenary}) {
            registMessage(id, [this] {
                initScrollView();
                refreshTotals();
            });
        }
    }

    void onSelect(UITab::Click click)
    {
        selectAttackTypeTab(static_cast<eAttackTypeTab>(click.id));
        // Comes after the new fill, so that a tab opens at its strongest mercenaries and not at
        // the old position.
        m_scrollView->scrollToTop();
        // The first report of the tab does not wake the quest guide; later ones do.
        if (!click.isFirst)
            UIQuestGuideHelper::checkActive();
    }

    void selectAttackTypeTab(eAttackTypeTab tab)
    {
        m_attackType = tab;
        initScrollView();
    }

    void initScrollView()
    {
        // This also works while the sell mode has the list: the reference stays valid under
        // another parent, and fill keeps the mode but clears the marks.
        GameLocalDataHelper::requestGetBarracks(m_attackType, [this](const LocalMercenaries& mercenaries, const auto&) {
            m_scrollView->fill(mercenaries, GameHelper::getAttackTypeTabToSortType(m_attackType));
        });
    }

    void setMercenaryCount(int count, int slots)
    {
        // The table's limit is the largest number of slots that can be reached. With a limit of
        // 100, 90 slots show the plus and allow a tap, while 100 slots show the max sign and
        // switch the button off.
        const bool canExpand = slots < tables().getGameSettingValueInt(GameSettingRow::eType::ExpandedMaxMercenarySlot);
        m_mercenaryCount.button->setInteractable(canExpand);
        m_mercenaryCount.plus->setActive(canExpand);
        m_mercenaryCount.max->setActive(!canExpand);
        m_mercenaryCount.count.setText(StringHelper::toRatio(count, slots));
    }

    void setRecoveryAllStatus()
    {
        const auto res = tryRequest(Req_GetAllMercenairesRecoveryCost{});
        // On failure the button keeps its last price and visibility.
        if (!res)
            return;
        // A price of zero means that nobody needs repair, and the button disappears instead of
        // offering a free repair.
        if (res->cost <= BigMoney(0))
            return setNothingRecovery();
        // The button may have been hidden by setNothingRecovery, so it is shown again before it
        // gets its price.
        m_allRecovery->node().setActive(true);
        m_allRecovery->setCurrencyValue(res->currentGold, res->cost);
    }

    void setNothingRecovery()
    {
        m_allRecovery->setCurrencyValue(nullptr, 0);
        m_allRecovery->node().setActive(false);
    }

    void onAllRecovery()
    {
        gameUI().openOkCancelMsgBox(StringHelper::get("information"), StringHelper::get("want_to_recovery_all"),
                                    bound([this] { recoverAll(); }));
    }

    void recoverAll()
    {
        const auto res = tryRequest(Req_RecoveryAllMercenaries{});
        if (!res)
            return;
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->gold);
        // Names the mercenaries that the server reports as recovered; the list handles this
        // message and updates those cards one by one.
        sendMessage(eUIMessage::RecoveryMercenaries, res->recoveryMercenaryUuids);
        announceBarracksChange(res->enableSynthesisMercenaryCount);
        // Asked for after the repair has gone through, so the new price covers only what is still
        // left to repair.
        setRecoveryAllStatus();
    }

    // Reads the state from the plus node, so the answer is the one that setMercenaryCount last
    // gave.
    bool isMaxMercenarySlot() const { return !m_mercenaryCount.plus->isActiveSelf(); }

    void onMercenaryCount()
    {
        if (isMaxMercenarySlot())
            return;
        gameUI().openGameWindow(
            GameUIHelper::makeWindowData(eResource::UIMercenarySlotExpandWindow, eInactiveCurrent::None));
    }

    void onCatalog()
    {
        gameUI().openGameWindow(GameUIHelper::makeWindowData(eResource::UICatalogWindow, eInactiveCurrent::Lazy));
    }

    void onSynthesis() { gameUI().openMercenarySynthesisWindow(); }
    // The list travels with the message, because the sell mode has no reference to it until then.
    void onSell() { sendMessage(eUIMessage::SetActiveBarracksSellMode, true, m_scrollView); }

    Ref<UITab> m_attackTypeTab;
    MercenaryCount m_mercenaryCount;
    Ref<UICurrencyButton> m_allRecovery;
    Ref<UIBarracksMercenaryScrollView> m_scrollView;
    // Remembered so that fills caused by messages keep to the tab that is open.
    eAttackTypeTab m_attackType = eAttackTypeTab::All;
};
REGISTER_COMPONENT(UIBarracksMercenaryMode);

/// Borrows the barracks' list, and sells the mercenaries that are marked in it.
class UIBarracksSellMode : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_scrollViewParent", m_scrollViewParent)("m_sellCostText", m_sellCostText);
        fields("m_sellCostIcon", m_sellCostIcon);
    }

    void expose(Methods& methods) override
    {
        methods("onSell", &UIBarracksSellMode::onSell)("onCancel", &UIBarracksSellMode::onCancel);
    }

    void setActive(bool isActive, Ref<UIBarracksMercenaryScrollView> scrollView)
    {
        node().setActive(isActive);
        // Leaving needs no list, which is why the callers may pass none. Giving the list back is
        // the work of onCancel, not of this method.
        if (!isActive)
            return;
        m_scrollView = scrollView;
        // Parent and place must be noted before setParent below, which would otherwise leave only
        // this mode's own node to remember.
        m_oldScrollViewParent = scrollView->node().parent();
        m_oldScrollViewSiblingIndex = scrollView->node().siblingIndex();
        scrollView->setSellMode(true);
        // Matches setSellMode(true), which has just cleared the marks without sending a message.
        setSellCost(0);
        scrollView->setParent(m_scrollViewParent, SetParentOption::fullAndReset());
    }

protected:
    void onCreate() override
    {
        registMessage(eUIMessage::SelectBarracksSellItem, [this](bool isSelected) {
            // Each message stands for one toggle, so the total moves by one sale at a time. At 5
            // gems a sale, three marks give 15, and taking one away gives 10.
            setSellCost(m_sellCost + (isSelected ? 1 : -1) * Req_SellBarracksItems::gemsPerSale);
        });
        // The list is filled anew, which takes its marks away.
        registMessage(eUIMessage::UpdateBarracksInfo, [this] { setSellCost(0); });
    }

private:
    void setSellCost(int sellCost)
    {
        m_sellCost = sellCost;
        m_sellCostText.setText(std::to_string(sellCost));
    }

    void onSell()
    {
        // The total is above zero only when something is marked, so this stops an empty sale
        // before the question is asked.
        if (m_sellCost <= 0)
            return;
        gameUI().openOkCancelMsgBox(StringHelper::get("sell_mercenary"),
                                    StringHelper::get("mercenary_cannot_be_recovered") + "\n\n"
                                        + StringHelper::get("do_you_want_to_continue"),
                                    bound([this] { sell(); }));
    }

    void sell()
    {
        // Read when the player confirms, and kept because the same ids are needed for the request
        // and then to remove the items.
        const std::vector<Uuid> uuids = m_scrollView->getSelectItemUuids();
        const auto res = tryRequest(Req_SellBarracksItems{.uuids = uuids});
        // A refused sale leaves the marks and the total standing, and nothing is removed from the
        // list.
        if (!res)
            return;
        m_scrollView->sellItems(uuids);
        // The marks disappeared together with the items sold, with no message for each, so the
        // total is reset by hand.
        setSellCost(0);
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, res->gem, m_sellCostIcon);
        // The answer to the sale is not used for the synthesis count, so that is requested on its
        // own. If this fails, the sale still stands and only the announcement is left out.
        if (const auto syntheses = tryRequest(Req_GetEnableSynthesisMercenaryCount{}))
            announceBarracksChange(syntheses->count);
    }

    void onCancel()
    {
        // Has to come before the message, because the window answers that by deactivating this
        // mode's node, and the list must no longer be under it.
        restoreScrollView();
        sendMessage(eUIMessage::SetActiveBarracksSellMode, false, Ref<UIBarracksMercenaryScrollView>());
    }

    void restoreScrollView()
    {
        m_scrollView->setParent(m_oldScrollViewParent, SetParentOption::fullAndReset());
        // Set after the parent, as the index counts among the siblings there. Without it the list
        // could end up drawn above or below the wrong neighbours.
        m_scrollView->node().setSiblingIndex(m_oldScrollViewSiblingIndex);
        // Also clears marks that were never sold, so taps open the information window again.
        m_scrollView->setSellMode(false);
    }

    Ref<Node> m_scrollViewParent, m_sellCostIcon;
    TextSelector m_sellCostText;
    Ref<UIBarracksMercenaryScrollView> m_scrollView;
    // Where the list came from; meaningful only from setActive(true, ...) until the list is put
    // back.
    Ref<Node> m_oldScrollViewParent;
    int m_oldScrollViewSiblingIndex = 0;
    int m_sellCost = 0;
};
REGISTER_COMPONENT(UIBarracksSellMode);

/// The player's mercenaries, to look after or to sell.
class UIBarracksWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_mercenaryMode", m_mercenaryMode)("m_sellMode", m_sellMode);
    }

    void expose(Methods& methods) override
    {
        UIGameSubCurrencyWindow::expose(methods);
        methods("onEnterMercenaryShop", &UIBarracksWindow::onEnterMercenaryShop);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        m_mercenaryMode->initialize();
        // The window opens with its usual face; no list is handed over, as the sell mode ignores
        // it when switched off.
        m_sellMode->setActive(false, nullptr);
    }

protected:
    void initMessage() override
    {
        // Both directions arrive here: true from the usual face with its list, false from the sell
        // mode without one.
        registMessage(eUIMessage::SetActiveBarracksSellMode, &UIBarracksWindow::setActiveSellMode);
    }

private:
    void setActiveSellMode(bool isActive, Ref<UIBarracksMercenaryScrollView> scrollView)
    {
        // On entering, the list moves to the sell mode before the usual face is hidden, so it does
        // not vanish along with it. On leaving, onCancel has already put it back.
        m_sellMode->setActive(isActive, scrollView);
        m_mercenaryMode->node().setActive(!isActive);
        // Sales change the number of mercenaries and perhaps the repair price, and the sell mode
        // does not update either, so both are fetched on the way back.
        if (!isActive)
            m_mercenaryMode->refreshTotals();
    }

    void onEnterMercenaryShop() { gameUI().openShopWindow(eShopTab::Mercenary); }

    Ref<UIBarracksMercenaryMode> m_mercenaryMode;
    Ref<UIBarracksSellMode> m_sellMode;
};
REGISTER_COMPONENT(UIBarracksWindow);

} // namespace

} // namespace orefall
