/*
 * Builds the wormhole map out of stretches stacked upwards, puts one item on a spot for each
 * stage, and scrolls to the stage that matters. Opening the window requests the stages, builds the
 * map and only then scrolls, since scrolling looks up the stretches and items made before. A
 * battle result comes first in choosing the position; without one the quest guide may choose it,
 * and m_isStretchChosen keeps the later choice from undoing the earlier. Items show their stage's
 * state and open its battle window, and the item of a won stage plays the reward once the window
 * has opened.
 */
#include "ui/battle/wormhole/UIWormHoleMapWindow.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"
#include "framework/text/StringHelper.h"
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
// Taken in turn: stretches 0, 1 and 2 get the three looks, and stretch 3 starts over with the
// first.
constexpr std::array panelLooks = {eResource::UIWormHoleScrollPannel_01, eResource::UIWormHoleScrollPannel_02,
                                   eResource::UIWormHoleScrollPannel_03};

// A failed request leaves the quest null, and no toast appears. The quest must be cleared, be
// about clearing wormholes and still want its notification.
void showQuestToast()
{
    const auto res = tryRequest(Req_GetQuest{});
    const auto quest = res ? res->quest : nullptr;
    if (quest && quest->isShowClearNotification() && quest->isClear() && quest->questType() == eQuest::ClearWormHole)
        UIGameToastMsg::createClearQuest();
}

} // namespace

/// A stretch of the map. Line i leads into spot i, and the line after the last spot on to the next stretch.
class UIWormHoleScrollPannel : public UIComponent {
public:
    void describe(Fields& fields) override
    {
        fields("m_wormHoleSpots", m_wormHoleSpots)("m_lines", m_lines)("m_prevBg", m_prevBg);
    }

    /// With every way hidden, the lead-in too.
    void initialize()
    {
        // buildMap lights the lines again one at a time as it places stages, so a stretch without
        // stages shows no ways.
        for (const Ref<Node>& line : m_lines)
            line->setActive(false);
        m_prevBg->setActive(false);
    }

    /// A stretch without spots of its own counts as a full one of eight.
    int getSpotCount() const { return m_wormHoleSpots.empty() ? 8 : static_cast<int>(m_wormHoleSpots.size()); }
    Ref<Node> spot(int index) const { return m_wormHoleSpots.at(static_cast<std::size_t>(index)); }
    // A spot at exactly x = 0 counts as left, so its item is not mirrored.
    bool isOnRight(int spotIndex) const { return RectNode::of(*spot(spotIndex)).anchoredPosition().x > 0; }
    /// Nothing for a line that the stretch does not have.
    void showLine(int index)
    {
        if (index >= 0 && index < std::ssize(m_lines))
            m_lines[static_cast<std::size_t>(index)]->setActive(true);
    }
    void showPrevBg() { m_prevBg->setActive(true); }
    float height() const { return RectNode::of(node()).height(); }

private:
    std::vector<Ref<Node>> m_wormHoleSpots, m_lines;
    Ref<Node> m_prevBg;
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
    // Reaches every item alike, so switching the guide off leaves no arrow behind on a stage that
    // an earlier quest named.
    void setActive(bool isActive, int questId) override
    {
        for (const Ref<UIWormHoleScrollItem>& item : m_window->e_scrollItems())
            item->setActiveQuestGuide(isActive, questId);
    }

    // Gives each item its own answer, so that only the stage named by the quest is marked and the
    // others lose their mark, and then asks the window to bring that stage into view. The window
    // may decline if it already has a position.
    void refresh(const LocalQuest& quest) override
    {
        for (const Ref<UIWormHoleScrollItem>& item : m_window->e_scrollItems())
            item->setActiveQuestGuide(item->stageId() == quest.typeArg(), quest.questId());
        m_window->showQuestStage(quest.typeArg());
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

// The details are optional, and mirrorDetails does nothing without them.
void UIWormHoleScrollItem::describe(Fields& fields)
{
    fields("m_missions", m_missions)("m_title", m_title)("m_lockIcon", m_lockIcon)("m_clearPannel", m_clearPannel);
    fields("m_wormHoleNormal", m_wormHoleNormal)("m_wormHoleActive", m_wormHoleActive);
    fields("m_wormHoleComplete", m_wormHoleComplete)("m_questGuideArrow", m_questGuideArrow)("m_rewards", m_rewards);
    fields.optional("m_details", m_details);
}

void UIWormHoleScrollItem::expose(Methods& methods)
{
    methods("onOpenWormHoleBattleWindow", &UIWormHoleScrollItem::onOpenWormHoleBattleWindow);
}

void UIWormHoleScrollItem::initialize(const LocalWormHole& wormHole)
{
    using enum eWormHoleState;
    m_stageId = wormHole.stageId();
    // A copy from the time the map was built; the press on the item goes by it and not by a new
    // request.
    m_isLock = wormHole.isLockDungeon();
    node().setName("Stage" + std::to_string(m_stageId));
    m_title.setText(std::to_string(m_stageId));
    m_rewards->add(BattleRewards::ofWormHole(m_stageId));
    // Cleared missions against all missions, such as 2 out of 3.
    m_missions.mission.setText(
        StringHelper::toRatio(std::ssize(wormHole.getClearMisssions()), std::ssize(wormHole.missions())));
    // The order matters: a lock outweighs everything, and the missions are looked at only for a
    // stage that has been won. A won stage with 2 of 3 missions cleared is Clear, with all 3 it is
    // MissionAllClear.
    setState(m_isLock                       ? Lock
             : !wormHole.isClearDungeon()   ? UnLock
             : wormHole.isAllMissionClear() ? MissionAllClear
                                            : Clear);
}

// UnLock and Clear light the same parts; of the open stages only the complete one looks different.
// Each part is set in every call, so the method can move an item from any state to any other.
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

// Reflects the rectangle about the vertical middle of its parent. Left and right swap, which is
// why each new minimum comes from an old maximum: anchors from 0 to 0.25 become 0.75 to 1, and
// offsets from 10 to 60 become -60 to -10. The vertical values stay. A second call would turn it
// back.
void UIWormHoleScrollItem::mirrorDetails()
{
    if (!m_details)
        return;
    const Vec2 min = m_details->anchorMin(), max = m_details->anchorMax();
    const Vec2 low = m_details->offsetMin(), high = m_details->offsetMax();
    m_details->setAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    m_details->setOffsets({-high.x, low.y}, {-low.x, high.y});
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
    // A locked stage answers with a toast that names it and opens no window.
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
    fields("m_itemParent", m_itemParent).optional("m_scrollContentRect", m_scrollContentRect);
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
    // Only a won stage with a reward counts here; an id of 0 stands for no stage won.
    if (m_battleResult && m_battleResult->addItemResult && m_battleResult->victoryStageDungeonId > 0) {
        const int wonStageId = m_battleResult->victoryStageDungeonId;
        // The walk stops at the first stage beyond the one won: after winning stage 5 it stops at
        // 6 and shows 5. This needs the stages in ascending order.
        scrollToStage([wonStageId](const LocalWormHole& wormHole) { return wormHole.stageId() > wonStageId; });
        m_isStretchChosen = true;
    } else if (m_battleResult) {
        // A lost battle's result names no stage: the map comes back at the latest open one, as its button moves it.
        onMoveToLastWormHolePosition();
        m_isStretchChosen = true;
    }
}

void UIWormHoleMapWindow::showQuestStage(int stageId)
{
    // A stage that is not on the map leaves the position open, so a later quest can still choose
    // it.
    const auto item =
        std::ranges::find_if(m_scrollItems, [stageId](const auto& one) { return one->stageId() == stageId; });
    if (m_isStretchChosen || item == m_scrollItems.end())
        return;
    // From here on no other quest moves the map, so it does not jump away while the player is
    // looking at it.
    m_isStretchChosen = true;
    scrollToStage([stageId](const LocalWormHole& wormHole) { return wormHole.stageId() > stageId; });
    // The stage itself in the middle of the view, where its halo, arrow and hint stand clear of the edges.
    const RectNode* view = m_scrollContentRect ? m_scrollContentRect->parentRect() : nullptr;
    // Without a view, or with one that has no height on the screen yet, the scale below would have
    // nothing to divide by; the rough scroll above then has to do.
    const Rect seen = view ? view->screenRect() : Rect{};
    if (!view || seen.height() <= 0)
        return;
    // The scroll above has just moved the content, and the item is measured on the screen next, so
    // the layout has to be settled first.
    Layout::flush();
    // Distances are measured on the screen but the content moves in its own units. With a view
    // 1000 units high on 500 pixels, one pixel is 2 units, and a stage 100 pixels off the centre
    // moves the content by 200.
    const float unitsPerPixel = view->height() / seen.height();
    const float away = RectNode::of((*item)->node()).screenRect().center().y - seen.center().y;
    const Vec2 at = m_scrollContentRect->anchoredPosition();
    m_scrollContentRect->setAnchoredPosition({at.x, at.y - away * unitsPerPixel});
}

void UIWormHoleMapWindow::buildMap(const std::vector<Ptr<LocalWormHole>>& wormHoles)
{
    // Eight to a stretch, and one more that waits for the stages to come.
    constexpr std::size_t stagesPerPanel = 8;
    // The <= gives the extra stretch: 20 stages make 20 / 8 + 1 = 3 stretches, and 16 make 3 as
    // well, the last of them empty.
    for (std::size_t index = 0; index <= wormHoles.size() / stagesPerPanel; ++index) {
        const auto panel =
            UIGameHud::create<UIWormHoleScrollPannel>(m_itemParent, panelLooks[index % panelLooks.size()]);
        // Before any stage is placed, because it hides the lines that the loop below lights.
        panel->initialize();
        // The map climbs: each stretch goes above the ones before it.
        panel->node().setAsFirstSibling();
        // Kept in climbing order, the lowest first, although the siblings in the layout run the
        // other way. Lookups by panelIndex depend on this.
        m_scrollPannels.push_back(panel);
    }

    std::size_t panelIndex = 0;
    for (const Ptr<LocalWormHole>& wormHole : wormHoles) {
        const int stageId = wormHole->stageId();
        // A stage 0 gets no item, which also keeps findWonItem from matching the 0 of a lost
        // battle.
        if (stageId == 0)
            continue;
        UIWormHoleScrollPannel& panel = *m_scrollPannels.at(panelIndex);
        const int spotCount = panel.getSpotCount();
        // Stage ids start at 1 and spots at 0. With eight spots, stage 8 takes spot 7 and stage 9
        // takes spot 0 of the next stretch.
        const int spotIndex = (stageId - 1) % spotCount;
        // Stage 1 has no stage before it to be reached from, so it gets the lead-in picture in
        // place of a line.
        if (stageId >= 2)
            panel.showLine(spotIndex);
        else
            panel.showPrevBg();
        m_scrollItems.push_back(
            UIGameHud::create<UIWormHoleScrollItem>(panel.spot(spotIndex), eResource::UIWormHoleScrollItem));
        m_scrollItems.back()->initialize(*wormHole);
        // A stage's details go to the outer side of the map, clear of the ways between the stages.
        if (panel.isOnRight(spotIndex))
            m_scrollItems.back()->mirrorDetails();
        if (stageId % spotCount == 0) {
            panel.showLine(spotCount);
            ++panelIndex;
        }
    }
}

// Null after no battle or without a reward. A defeat names stage 0, which no item carries, so it
// finds nothing either.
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
    // The reward waits for the end of the opening, when the item it starts from is in its place.
    if (const auto item = findWonItem())
        item->doResultItemAnimation(m_battleResult->addItemResult);
}

// Shows the stage just before the first one for which isPast is true. If that holds for no stage,
// the walk ends at the last one.
void UIWormHoleMapWindow::scrollToStage(const std::function<bool(const LocalWormHole&)>& isPast)
{
    if (!m_scrollContentRect)
        return;
    const auto res = tryRequest(Req_GetAllWormHoles{});
    if (!res)
        return;
    // Heights and positions are read below, so the layout of newly created stretches and items
    // must be settled by now.
    Layout::flush();
    // The stretches of the stages before it are passed whole: the content moves down by their heights.
    int index = -1;
    std::size_t panelIndex = 0;
    float offset = 0;
    for (const Ptr<LocalWormHole>& wormHole : res->wormHoles) {
        if (isPast(*wormHole))
            break;
        // Counts stages from 0, so index also points at the item of the stage last passed.
        ++index;
        const UIWormHoleScrollPannel& panel = *m_scrollPannels.at(panelIndex);
        // True at the first stage of each further stretch. With eight spots, a walk that ends on
        // stage 10 passes index 8, takes off the height of the first stretch and goes on in the
        // second, ending with index 9. The height is that of the stretch being left, which is why
        // panelIndex moves only afterwards.
        if (index > 0 && index % panel.getSpotCount() == 0) {
            offset -= panel.height();
            ++panelIndex;
        }
    }
    // A walk that ends before the first stage, or beyond the stages shown, has no stage to show.
    if (index < 0 || index >= std::ssize(m_scrollItems))
        return;
    const float stageY = RectNode::of(m_scrollItems[static_cast<std::size_t>(index)]->node()).anchoredPosition().y;
    // Only the vertical position changes; the horizontal one is kept.
    m_scrollContentRect->setAnchoredPosition({m_scrollContentRect->anchoredPosition().x, offset + stageY});
}

void UIWormHoleMapWindow::onMoveToLastWormHolePosition()
{
    // Stops at the first locked stage: with 1 to 7 open and 8 locked, the map goes to 7. With
    // nothing locked it goes to the last stage.
    scrollToStage([](const LocalWormHole& wormHole) { return wormHole.isLockDungeon(); });
}

void UIWormHoleMapWindow::onOpenBarracks()
{
    gameUI().openGameWindow(GameUIHelper::makeWindowData<UIBarracksWindowData>(eResource::UIBarracksWindow, keepBelow));
}

} // namespace orefall
