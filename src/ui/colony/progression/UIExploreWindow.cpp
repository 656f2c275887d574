/*
 * Builds the expedition window, which creates a card per colony row, and runs each card. A card
 * draws its rewards, then a tap on its main button either starts the expedition or collects the
 * result, depending on m_state. Starting hands over to a timer whose end moves the card to
 * Complete, and collecting returns it to Ready with the rewards of the reply. Redrawing rewards
 * costs gems and is offered in Ready, so gem messages and state changes both pass through
 * checkCurrency to refresh that button.
 */
#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ItemTables.h"
#include "engine/ui/Image.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/ExploreProtocols.h"
#include "ui/colony/progression/UICorePlanetWindow.h"
#include "ui/colony/progression/UIExploreColonyItem.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/tutorial/UIQuestGuide.h"

namespace orefall {

/// One reward of an expedition, in its grade's frame.
class UIColonyExploreRewardItem : public Component {
public:
    void describe(Fields& fields) override
    {
        fields("m_frame", m_frame)("m_itemIcon", m_itemIcon)("m_itemCount", m_itemCount);
        fields("m_boosterMultipler", m_boosterMultipler);
    }

    void initialize(int rewardItemId, int rewardItemCount, eGrade grade)
    {
        // Kept because requestStartExplore reads the id and count back from the card.
        m_rewardItemId = rewardItemId;
        m_rewardItemCount = rewardItemCount;
        GameResourceHelper& resources = *GameResourceHelper::instance();
        m_frame->setSprite(resources.getGradeBg(grade));
        m_itemIcon->setSprite(resources.getItemSprite(rewardItemId));
        m_itemCount.setText(StringHelper::toX(rewardItemCount));
        // The boost row is looked up for boost items alone; for other items the multiplier text is
        // switched off.
        const bool isBooster = getRow<ItemRow>(rewardItemId)->isType(eItem::Boost);
        m_boosterMultipler.setActive(isBooster);
        if (isBooster)
            m_boosterMultipler.setText(StringHelper::toX(getRow<BoostRow>(rewardItemId)->m_multiple));
    }

    int rewardItemId() const { return m_rewardItemId; }
    int rewardItemCount() const { return m_rewardItemCount; }

private:
    Ref<Image> m_frame, m_itemIcon;
    TextSelector m_itemCount, m_boosterMultipler;
    int m_rewardItemId = 0;
    int m_rewardItemCount = 0;
};
REGISTER_COMPONENT(UIColonyExploreRewardItem);

REGISTER_COMPONENT(UIExploreColonyItem);

void UIExploreColonyItem::describe(Fields& fields)
{
    fields("m_reloadButton", m_reloadButton)("m_startExploreButton", m_startExploreButton)("m_coolTime", m_coolTime);
    fields("m_title", m_title)("m_startBtnText", m_startBtnText)("m_unlockDesc", m_unlockDesc);
    fields("m_rewardItemParent", m_rewardItemParent)("m_lockPannel", m_lockPannel);
    fields("m_corePlanetImage", m_corePlanetImage);
}

void UIExploreColonyItem::expose(Methods& methods)
{
    methods("onStartExplore", &UIExploreColonyItem::onStartExplore)("onReload", &UIExploreColonyItem::onReload);
}

void UIExploreColonyItem::initialize(int colonyId, int itemIndex)
{
    m_colonyId = colonyId;
    m_itemIndex = itemIndex;
    // Must come before the first exploreRow() call below, which searches by this id.
    m_corePlanetId = getRow<ColonyRow>(colonyId)->m_corePlanetId;
    const std::string name = StringHelper::getCorePlanetName(colonyId);
    m_title.setText(StringHelper::get("explore_core_planet", name));
    m_unlockDesc.setText(StringHelper::get("explore_use_condition", name));
    GameResourceHelper::instance()->setSprite(m_corePlanetImage, getRow<CorePlanetRow>(m_corePlanetId)->m_spriteId);
    m_reloadButton->setNeedCurrency(exploreRow()->m_cost.toString());
    // A failed request counts as 0 and leaves the card locked. At 99 percent the panel still
    // shows, at 100 it goes.
    m_lockPannel->setActive(requestPurificationPercent(colonyId).value_or(0) < 100);
    registMessage(eUIMessage::UpdateCurrency, [this] { checkCurrency(); });

    // Ready is the starting point, so a failed request or a colony without an expedition still
    // leaves a usable state. A running expedition then replaces it.
    setItemState(eExploreState::Ready);
    const auto res = tryRequest(Req_GetExplores{});
    if (const auto explore = res ? res->explores->findExplore(colonyId) : nullptr) {
        setRewardItems(explore->rewardIds());
        // A completion time of 0 means that nothing has been started, so the rewards are shown and
        // the card stays Ready.
        if (explore->completeExploreTime() > 0)
            startCoolTime(explore->completeExploreTime());
    }
}

Ptr<const ExploreRow> UIExploreColonyItem::exploreRow() const
{
    return getTable<ExploreTable>().findRowByCorePlanetId(m_corePlanetId);
}

void UIExploreColonyItem::checkCurrency()
{
    // When the request fails, the last known answer stands. An exact balance is enough: 50 gems
    // against a cost of 50 is no lack.
    if (const auto res = tryRequest(Req_GetCurrency{}))
        m_isLackCurrency = res->gem->count() < exploreRow()->m_cost;
    // Short of gems it only looks unavailable, since a tap leads to the shop.
    m_reloadButton->setInteractable(m_state == eExploreState::Ready);
    if (m_state == eExploreState::Ready)
        m_reloadButton->setInteractable(!m_isLackCurrency, true);
}

void UIExploreColonyItem::setItemState(eExploreState state)
{
    // Set before checkCurrency, which reads m_state to decide on the reload button.
    m_state = state;
    checkCurrency();
    // Ready and Complete both need the button, one to start and one to collect.
    m_startExploreButton->setInteractable(state != eExploreState::Exploring);
    // Leaves before the timer reset below, as startCoolTime sets the timer itself for this state.
    if (state == eExploreState::Exploring)
        return m_startBtnText.setText(StringHelper::get("exploring"));

    const bool isReady = state == eExploreState::Ready;
    // Ready shows how long the expedition will take, Complete shows zero. An explore time of 5400
    // seconds becomes 01:30:00.
    const TimeParts time = TimeHelper::secondToHourTime(isReady ? static_cast<int>(exploreRow()->m_exploreTime) : 0);
    m_startBtnText.setText(StringHelper::get(isReady ? "start_explore" : "complete_explore"));
    m_coolTime->setDefaultText(formatText("{0:00}:{1:00}:{2:00}", time.h, time.m, time.s));
    m_coolTime->start(0); // also drops the end callback, which it would repeat when it is next shown
}

void UIExploreColonyItem::startCoolTime(std::int64_t completeExploreTime)
{
    setItemState(eExploreState::Exploring);
    m_coolTime->start(completeExploreTime, bound([this] { endCoolTime(); }));
}

void UIExploreColonyItem::setRewardItems(const std::vector<int>& rewardIds)
{
    // Nodes and list are emptied together; otherwise the old cards would still be counted in the
    // next start request.
    GraphicHelper::destroyAllChilds(m_rewardItemParent);
    m_uiColonyExploreRewardItems.clear();
    // Cleared first because the loop can only switch it on: one SSS row among the rewards is
    // enough, wherever it stands.
    m_isContainHighstGrade = false;
    for (const int rewardId : rewardIds) {
        const auto row = getRow<ExploreRewardRow>(rewardId);
        const auto item = GameResourceHelper::instance()->instantiate<UIColonyExploreRewardItem>(
            eResource::UIColonyExploreRewardItem, m_rewardItemParent);
        item->initialize(row->m_itemId, row->m_value, row->m_grade);
        m_uiColonyExploreRewardItems.push_back(item);
        m_isContainHighstGrade |= row->m_grade == eGrade::SSS;
    }
}

// One button serves two purposes, chosen by the state. In Exploring neither branch applies and the
// call does nothing.
void UIExploreColonyItem::onStartExplore()
{
    if (m_state == eExploreState::Ready)
        requestStartExplore();
    else if (m_state == eExploreState::Complete)
        requestGetExploreReward();
}

void UIExploreColonyItem::requestStartExplore()
{
    // The request carries the item ids and counts of the cards on show, in their order, rather
    // than reward row ids.
    std::vector<IdCount> rewards;
    for (const auto& item : m_uiColonyExploreRewardItems)
        rewards.push_back({item->rewardItemId(), item->rewardItemCount()});
    // The end time comes from the reply. On failure the card stays Ready and can be tapped again.
    if (const auto res = tryRequest(Req_StartExplore{.colonyId = m_colonyId, .rewards = rewards}))
        startCoolTime(res->explore->completeExploreTime());
}

void UIExploreColonyItem::requestGetExploreReward()
{
    const auto res = tryRequest(Req_GetExploreReward{.colonyId = m_colonyId});
    if (!res)
        return;
    // Reached only after a successful reply, so a failed collection leaves the card in Complete
    // for another try. The reply also brings the rewards for the next expedition, which replace
    // the collected ones.
    setItemState(eExploreState::Ready);
    setRewardItems(res->explore->rewardIds());
    postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::InSide, res->rewardItems, &node());
}

void UIExploreColonyItem::onReload()
{
    // The SSS question comes before the gem check. Without an SSS reward, a lack of gems opens the
    // shop, and otherwise the redraw starts at once.
    if (m_isContainHighstGrade) {
        gameUI().openOkCancelMsgBox(StringHelper::get("title_explore_reward"),
                                    StringHelper::get("desc_explore_reward_max"), bound([this] { requestReload(); }));
    } else if (m_isLackCurrency) {
        gameUI().openGoToShopWindow(eCurrency::Gem);
    } else {
        requestReload();
    }
}

void UIExploreColonyItem::requestReload()
{
    // Payment goes first, and the new rewards are requested only once it has succeeded.
    const auto paid =
        tryRequest(Req_UseCurrency{.currencyType = eCurrency::Gem, .useValue = exploreRow()->m_cost.value()});
    if (!paid)
        return;
    postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, paid->currency);
    if (const auto res = tryRequest(Req_RefreshExploreReward{.colonyId = m_colonyId}))
        setRewardItems(res->rewardIds);
}

/// Shows only on the first card.
class UIExploreColonyItemQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override
    {
        // Index 0 is the card of the first colony row, as UIExploreWindow numbers the cards. The
        // guide's node has to sit below a card for the search to find one.
        setActive(node().findInParents<UIExploreColonyItem>()->itemIndex() == 0, quest.questId());
    }
};
REGISTER_COMPONENT(UIExploreColonyItemQuestGuide);

/// A card for every colony's expedition.
class UIExploreWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_parent", m_parent);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        // Counts from 0 in table order, which fixes the card that carries the quest guide.
        int index = 0;
        for (const auto& colony : getTable<ColonyTable>().rows()) {
            GameResourceHelper::instance()
                ->instantiate<UIExploreColonyItem>(eResource::UIExploreColonyItem, m_parent)
                ->initialize(colony->m_id, index++);
        }
    }

private:
    Ref<Node> m_parent;
};
REGISTER_COMPONENT(UIExploreWindow);

} // namespace orefall
