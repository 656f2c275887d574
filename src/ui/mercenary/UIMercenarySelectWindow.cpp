/*
 * Lets the player pick a mercenary for one deployment slot, deploy it there or take it back. A tap
 * on a list entry requests that mercenary and sends it by message to the selector, which lays
 * itself over the entry and shows the buttons that fit its state. Deploying or undeploying
 * refreshes the entry, hands the mercenary to the slot's callback if there is one, and tells other
 * screens by message. The tabs fill the list, and a tab change puts the selector away.
 */
#include "framework/ui/widgets/UITab.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/mercenary/MercenaryLists.h"

namespace orefall {

namespace {

/// A mercenary on offer for a deployment slot, ticked while it is deployed.
class UIMercenarySelectScrollItem : public UIMercenaryScrollItem {
public:
    // Also runs for an entry already on screen: updateMercenary calls it after a deployment or
    // undeployment, so that the deployed mark is set afresh.
    void setMercenary(const Ptr<LocalMercenary>& mercenary) override
    {
        UIMercenaryScrollItem::setMercenary(mercenary);
        card().setShowDeployed();
        card().setDeployed();
    }

    // Requests the mercenary by its uuid on each tap. If the request fails no message goes out,
    // and the selector stays as it was.
    void onClick() override
    {
        if (const auto res = tryRequest(Req_GetMercenary{.mercenaryUuid = mercenaryUuid()}))
            sendMessage(eUIMessage::SelectMercenarySelectWindowScrollItem, Ref(this), res->mercenary);
    }
};
REGISTER_COMPONENT(UIMercenarySelectScrollItem);

/// The mercenaries of the chosen tab.
class UIMercenarySelectScrollView : public UIMercenaryScrollView {};
REGISTER_COMPONENT(UIMercenarySelectScrollView);

/// Lies over the tapped mercenary and offers what can be done with it.
class UIMercenarySelectWindowSelector : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_selectItem", m_selectItem)("m_deployButton", m_deployButton)("m_undeployButton", m_undeployButton);
        fields("m_mercenaryItemParent", m_mercenaryItemParent);
    }

    void expose(Methods& methods) override
    {
        using Self = UIMercenarySelectWindowSelector;
        methods("onDeploy", &Self::onDeploy)("onUndeploy", &Self::onUndeploy)("onInfo", &Self::onInfo);
        methods("onClick", &Self::unselect);
    }

    // Has to run before an entry is tapped, as it registers the handlers for the entry's message
    // and keeps the slot that onDeploy reads. An upgrade sends the whole mercenary and not a uuid,
    // hence the lambda in front of onMercenaryChanged.
    void initialize(const Ptr<UIMercenarySelectWindowData>& slot)
    {
        using Self = UIMercenarySelectWindowSelector;
        m_slot = slot;
        registMessage(eUIMessage::SelectMercenarySelectWindowScrollItem, &Self::select);
        registMessage(eUIMessage::UnselectMercenarySelectWindowScrollItem, &Self::unselect);
        registMessage(eUIMessage::RecoveryMercenary, &Self::onMercenaryChanged);
        registMessage(eUIMessage::UpgradeMercenary,
                      [this](const Ptr<LocalMercenary>& mercenary) { onMercenaryChanged(mercenary->uuid()); });
    }

protected:
    // The entry moves when the list scrolls, so its position is taken over again at each update.
    void onUpdate() override { followEntry(); }

private:
    Ptr<LocalMercenary> mercenary() const { return m_mercenaryItemParent->mercenary(); }

    void select(Ref<UIMercenarySelectScrollItem> entry, const Ptr<LocalMercenary>& mercenary)
    {
        // Set before followEntry, which does nothing without a target. Calling that here already
        // puts the selector in place, without a wait for the next update.
        m_syncTargetScrollItem = entry;
        node().setActive(true);
        show(mercenary);
        followEntry();
    }

    // Reached by message on a tab change, through the exposed onClick, and after an undeployment.
    void unselect()
    {
        m_syncTargetScrollItem = nullptr;
        node().setActive(false);
    }

    void show(Ptr<LocalMercenary> mercenary)
    {
        m_mercenaryItemParent->show(mercenary);
        const bool isDeployed = DeployedMercenaryHelper::isDeployed(mercenary->uuid());
        m_undeployButton->setActive(isDeployed);
        // A deployed mercenary gets only the undeploy button, a living one that is not deployed
        // only the deploy button, and a dead one that is not deployed neither.
        m_deployButton->setActive(!isDeployed && !mercenary->isDead());
    }

    void followEntry()
    {
        if (m_syncTargetScrollItem)
            m_selectItem->setPosition(m_syncTargetScrollItem->node().position());
    }

    // Changes to other mercenaries are ignored. For the one on show the buttons are chosen again,
    // so one that is no longer dead gets its deploy button.
    void onMercenaryChanged(Uuid mercenaryUuid)
    {
        if (m_mercenaryItemParent->holds(mercenaryUuid))
            show(mercenary());
    }

    // On failure the window stays open with nothing changed. On success it closes last, because
    // the steps before it still use its entry and its slot.
    void onDeploy()
    {
        const auto res = tryRequest(Req_DeployMercenary{.normalPlanetDeploySlotIndex = m_slot->deploySlotIndex,
                                                        .mercenaryUuid = mercenary()->uuid(),
                                                        .transportHubId = m_slot->transportHubId,
                                                        .stageId = m_slot->stageId});
        if (!res)
            return;
        updateMercenary(res->mercenary);
        sendMessage(eUIMessage::ModifiedDeployedMercenary);
        gameUI().closeWindow(eResource::UIMercenarySelectWindow);
    }

    void onUndeploy()
    {
        const Uuid uuid = mercenary()->uuid();
        if (const auto res = tryRequest(Req_UndeployMercenaries{.mercenaryUuids = {uuid}})) {
            // Only one uuid was sent, so the first mercenary of the answer is the one undeployed.
            updateMercenary(res->mercenaries.at(0));
            sendMessage(eUIMessage::UndeployMercenary, uuid);
            unselect();
        }
        sendMessage(eUIMessage::ModifiedNormalPlanetEntity);
    }

    void onInfo()
    {
        gameUI().openMercenaryInfoWindow(mercenary()->id(), mercenary()->uuid(), eMercenaryInfoLocation::Common);
    }

    // Needs a selected entry, since it writes through m_syncTargetScrollItem. That is why
    // onUndeploy calls it before unselect.
    void updateMercenary(const Ptr<LocalMercenary>& mercenary)
    {
        m_syncTargetScrollItem->setMercenary(mercenary);
        if (m_slot->selectCallback)
            m_slot->selectCallback(mercenary);
    }

    Ref<Node> m_selectItem, m_deployButton, m_undeployButton;
    Ref<UIMercenaryItemHolder> m_mercenaryItemParent;
    Ptr<UIMercenarySelectWindowData> m_slot;
    // Null while nothing is selected.
    Ref<UIMercenarySelectScrollItem> m_syncTargetScrollItem;
};
REGISTER_COMPONENT(UIMercenarySelectWindowSelector);

/// Picks the mercenary for one deployment slot.
class UIMercenarySelectWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_tab", m_tab)("m_scrollView", m_scrollView)("m_selector", m_selector);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onSelectTab", &UIMercenarySelectWindow::onSelectTab);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        // Comes before the tab is set, so that the unselect message of a tab change finds its
        // handler registered.
        m_selector->initialize(dataAs<UIMercenarySelectWindowData>());
        m_tab->initialize();
        m_tab->setTab(eAttackTypeTab::All);
    }

    /// Back from a mercenary's information window, which hid the currency bar as it closed: the bar comes back as the
    /// screens below show it, the battle windows and the planet's mining screen alike, with all but DNA.
    void resume(const Ptr<UIWindowData>& data) override
    {
        UIGameWindow::resume(data);
        sendMessage(eUIMessage::OpenSubCurrencyUI, eCurrencyFlag::UseEnergyCore);
    }

private:
    // The tab's id is cast straight to eAttackTypeTab, so the ids set up for the tabs must match
    // that enum. The selector is put away because its entry may now stand for another mercenary.
    void onSelectTab(UITab::Click click)
    {
        const auto fill = [this](const LocalMercenaries& mercenaries, const auto&) {
            m_scrollView->setMercenaries(mercenaries);
            m_scrollView->scrollToTop();
        };
        GameLocalDataHelper::requestGetBarracks(static_cast<eAttackTypeTab>(click.id), fill);
        sendMessage(eUIMessage::UnselectMercenarySelectWindowScrollItem);
    }

    Ref<UITab> m_tab;
    Ref<UIMercenarySelectScrollView> m_scrollView;
    Ref<UIMercenarySelectWindowSelector> m_selector;
};
REGISTER_COMPONENT(UIMercenarySelectWindow);

} // namespace

} // namespace orefall
