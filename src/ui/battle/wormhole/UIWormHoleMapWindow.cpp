#include "ui/battle/wormhole/UIWormHoleMapWindow.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "model/GrantResults.h"
#include "model/battle/WormHole.h"
#include "model/progress/Progress.h"
#include "server/Requests.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/battle/entry/BattlePanels.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameHud.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/tutorial/UIQuestGuide.h"

namespace orefall {

namespace {

constexpr auto keepBelow = GameUIHelper::eInactiveCurrent::None;
constexpr std::array panelLooks = {eResource::UIWormHoleScrollPannel_01, eResource::UIWormHoleScrollPannel_02,
                                   eResource::UIWormHoleScrollPannel_03};

void showQuestToast()
{
    const auto res = tryRequest(Req_GetQuest{});
    const auto quest = res ? res->quest : nullptr;
    if (quest && quest->isShowClearNotification() && quest->isClear() && quest->questType() == eQuest::ClearWormHole)
        UIGameToastMsg::createClearQuest();
}

} // namespace

/// A stretch of the map. Line i leads into spot i, and the last line on to the next stretch.
class UIWormHoleScrollPannel : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_wormHoleSpots", m_wormHoleSpots)("m_lines", m_lines)("m_prevBg", m_prevBg);
    }

    /// A stretch without spots of its own counts as a full one of eight.
    std::size_t getSpotCount() const { return m_wormHoleSpots.empty() ? 8 : m_wormHoleSpots.size(); }
    bool isFull() const { return m_usedCount == getSpotCount(); }

    /// The next free spot, with the way to it shown.
    Ref<Node> takeSpot(bool isFirstStage)
    {
        (isFirstStage ? m_prevBg : m_lines.at(m_usedCount))->setActive(true);
        return m_wormHoleSpots.at(m_usedCount++);
    }

    void showExit() { m_lines.back()->setActive(true); }

private:
    std::vector<Ref<Node>> m_wormHoleSpots, m_lines;
    Ref<Node> m_prevBg;
    std::size_t m_usedCount = 0;
};
REGISTER_COMPONENT(UIWormHoleScrollPannel);

/// Points at the stage that the quest names.
class UIWormHoleQuestGuide : public UIQuestGuide {
public:
    void describe(Fields& fields) override
    {
        UIQuestGuide::describe(fields);
        fields("m_window", m_window);
    }

protected:
    void setActive(bool isActive, int questId) override
    {
        for (const Ref<UIWormHoleScrollItem>& item : m_window->e_scrollItems())
            item->setActiveQuestGuide(isActive, questId);
    }

    void refresh(const LocalQuest& quest) override
    {
        for (const Ref<UIWormHoleScrollItem>& item : m_window->e_scrollItems())
            item->setActiveQuestGuide(item->stageId() == quest.typeArg(), quest.questId());
    }

private:
    Ref<UIWormHoleMapWindow> m_window;
};
REGISTER_COMPONENT(UIWormHoleQuestGuide);

REGISTER_COMPONENT(UIWormHoleScrollItem);
REGISTER_COMPONENT(UIWormHoleMapWindow);

void UIWormHoleScrollItem::Mission::describe(Fields& fields)
{
    fields("gameObject", gameObject)("missionIcon", missionIcon)("clearIcon", clearIcon)("mission", mission);
}

void UIWormHoleScrollItem::describe(Fields& fields)
{
    fields("m_missions", m_missions)("m_title", m_title)("m_lockIcon", m_lockIcon)("m_clearPannel", m_clearPannel);
    fields("m_wormHoleNormal", m_wormHoleNormal)("m_wormHoleActive", m_wormHoleActive);
    fields("m_wormHoleComplete", m_wormHoleComplete)("m_questGuideArrow", m_questGuideArrow)("m_rewards", m_rewards);
}

void UIWormHoleScrollItem::expose(Methods& methods)
{
    methods("onOpenWormHoleBattleWindow", &UIWormHoleScrollItem::onOpenWormHoleBattleWindow);
}

void UIWormHoleScrollItem::initialize(const LocalWormHole& wormHole)
{
    using enum eWormHoleState;
    m_stageId = wormHole.stageId();
    m_isLock = wormHole.isLockDungeon();
    node().setName("Stage" + std::to_string(m_stageId));
    m_title.setText(std::to_string(m_stageId));
    m_rewards->add(BattleRewards::ofWormHole(m_stageId));
    m_missions.mission.setText(
        StringHelper::toRatio(std::ssize(wormHole.getClearMisssions()), std::ssize(wormHole.missions())));
    setState(m_isLock                       ? Lock
             : !wormHole.isClearDungeon()   ? UnLock
             : wormHole.isAllMissionClear() ? MissionAllClear
                                            : Clear);
}

void UIWormHoleScrollItem::setState(eWormHoleState state)
{
    const bool isLocked = state == eWormHoleState::Lock;
    const bool isComplete = state == eWormHoleState::MissionAllClear;
    for (const Ref<Node>& part : {m_lockIcon, m_wormHoleNormal})
        part->setActive(isLocked);
    for (const Ref<Node>& part : {m_missions.missionIcon, m_wormHoleActive})
        part->setActive(!isLocked && !isComplete);
    for (const Ref<Node>& part : {m_missions.clearIcon, m_wormHoleComplete, m_clearPannel})
        part->setActive(isComplete);
    m_missions.gameObject->setActive(!isLocked);
}

void UIWormHoleScrollItem::setActiveQuestGuide(bool isActive, int questId)
{
    constexpr int stageHint = 2;
    m_questGuideArrow->setActive(isActive, questId, stageHint);
}

void UIWormHoleScrollItem::doResultItemAnimation(const Ptr<LocalAddItemResult>& battleItemResult)
{
    postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, battleItemResult, &node());
}

void UIWormHoleScrollItem::onOpenWormHoleBattleWindow()
{
    if (m_isLock)
        return UIGameToastMsg::createLockStage(m_stageId);
    const auto data =
        GameUIHelper::makeWindowData<UIWormHoleBattleWindowData>(eResource::UIWormHoleBattleWindow, keepBelow);
    data->stageId = m_stageId;
    gameUI().openGameWindow(data);
}

void UIWormHoleMapWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("m_scroll", m_scroll);
}

void UIWormHoleMapWindow::expose(Methods& methods)
{
    UIGameWindow::expose(methods);
    methods("onMoveToLastWormHolePosition", &UIWormHoleMapWindow::onMoveToLastWormHolePosition);
    methods("onOpenBarracks", &UIWormHoleMapWindow::onOpenBarracks);
}

void UIWormHoleMapWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIGameWindow::initialize(data);
    m_battleResult = dataAs<UIWormHoleMapWindowData>()->battleResult;
    if (const auto res = tryRequest(Req_GetAllWormHoles{}))
        buildMap(res->wormHoles);
    showQuestToast();
}

void UIWormHoleMapWindow::open()
{
    UIGameWindow::open();
    if (const auto item = findWonItem())
        scrollTo(*item, true);
}

void UIWormHoleMapWindow::buildMap(const std::vector<Ptr<LocalWormHole>>& wormHoles)
{
    for (const Ptr<LocalWormHole>& wormHole : wormHoles) {
        if (wormHole->stageId() == 0)
            continue;
        if (m_scrollPannels.empty() || m_scrollPannels.back()->isFull()) {
            if (!m_scrollPannels.empty())
                m_scrollPannels.back()->showExit();
            const eResource look = panelLooks[m_scrollPannels.size() % panelLooks.size()];
            m_scrollPannels.push_back(UIGameHud::create<UIWormHoleScrollPannel>(m_scroll->content(), look));
        }
        const Ref<Node> spot = m_scrollPannels.back()->takeSpot(m_scrollItems.empty());
        m_scrollItems.push_back(UIGameHud::create<UIWormHoleScrollItem>(spot, eResource::UIWormHoleScrollItem));
        m_scrollItems.back()->initialize(*wormHole);
    }
}

Ref<UIWormHoleScrollItem> UIWormHoleMapWindow::findWonItem() const
{
    if (!m_battleResult || !m_battleResult->addItemResult)
        return nullptr;
    const auto item = std::ranges::find_if(
        m_scrollItems, [this](const auto& item) { return item->stageId() == m_battleResult->victoryStageDungeonId; });
    return item != m_scrollItems.end() ? *item : nullptr;
}

void UIWormHoleMapWindow::onAnimationOpenEndEvent()
{
    UIGameWindow::onAnimationOpenEndEvent();
    if (const auto item = findWonItem())
        item->doResultItemAnimation(m_battleResult->addItemResult);
}

void UIWormHoleMapWindow::scrollTo(const UIWormHoleScrollItem& item, bool isImmediately)
{
    Layout::flush();
    const auto heightOf = [this](const Component& stage) {
        return m_scroll->content()->worldToLocal(stage.node().position()).y;
    };
    // The first stage rests a quarter of the way down the view, so another quarter centres this one.
    const float offset = heightOf(*m_scrollItems.front()) - heightOf(item) - m_scroll->getViewPortRect()->size().y / 4;
    const float extent = std::max(m_scroll->getScrolledContentSizeDelta().y, 1.0f);
    m_scroll->setVerticalNomalize_n(1 - std::clamp(offset / extent, 0.0f, 1.0f), isImmediately);
}

void UIWormHoleMapWindow::onMoveToLastWormHolePosition()
{
    const auto firstLocked = std::ranges::find_if(m_scrollItems, [](const auto& item) { return item->isLock(); });
    if (firstLocked != m_scrollItems.begin())
        scrollTo(**std::prev(firstLocked), false);
}

void UIWormHoleMapWindow::onOpenBarracks()
{
    gameUI().openGameWindow(GameUIHelper::makeWindowData<UIBarracksWindowData>(eResource::UIBarracksWindow, keepBelow));
}

} // namespace orefall
