/*
 * Holds the colony's screen together: the bars at the top and bottom, the scrolling list between
 * them, and the windows and fades that go with them. initializeLazy must run before rows are
 * looked up, because it creates the scroll view that the lookups read. It also passes on the
 * result of a battle, to the wormhole map or to the currency counters. The messages registered in
 * onCreate block the screen and run the purification event, in which each fade of the shared
 * canvas group ends with a message that moves the camera.
 */
#include "ui/colony/UIColonyScene.h"

#include "app/services/GameResourceHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "data/save/LocalItem.h"
#include "data/settings/GameSettings.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "engine/ui/Canvas.h"
#include "framework/messages/ObjectMsgHelper.h"
#include "framework/routines/CoroutineHelper.h"
#include "model/GrantResults.h"
#include "model/colony/Colony.h"
#include "model/colony/TransportHubs.h"
#include "model/research/ActiveSkills.h"
#include "server/Requests.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "ui/colony/ColonyBars.h"
#include "ui/colony/UIColonyScrollStationItem.h"
#include "ui/colony/UIColonyScrollTransportHubItem.h"
#include "ui/colony/UIColonyScrollView.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "world/colony/ColonyManager.h"
#include "world/colony/objects/CorePlanet.h"

namespace orefall {

REGISTER_COMPONENT(UIColonyScene);

void UIColonyScene::describe(Fields& fields)
{
    UIGameScene::describe(fields);
    fields("m_mediumArea", m_mediumArea)("m_hudParent", m_hudParent)("m_canvasGroup", m_canvasGroup);
    fields("m_bottom", m_bottom)("m_top", m_top);
}

void UIColonyScene::expose(Methods& methods)
{
    methods("onLaboratory", &UIColonyScene::onLaboratory)("onActieSkill", &UIColonyScene::onActieSkill);
}

void UIColonyScene::onCreate()
{
    UIGameScene::onCreate();
    gameUI().registMessage(*this, eUIMessage::SetActiveSceneBlock, [this](bool isBlock) { setActiveBlock(isBlock); });
    gameUI().registMessage(*this, eUIMessage::PurificationCompleteEventFadeIn,
                           &UIColonyScene::beginPurificationCompleteEvent);
    gameUI().registMessage(*this, eUIMessage::PurificationCompleteEventFadeOut,
                           &UIColonyScene::endPurificationCompleteEvent);
}

void UIColonyScene::initializeLazy(const Ptr<LocalColony>& localColony, int snapTransportHubId, int transportShipId,
                                   bool isTutorial)
{
    const auto battleResult = SceneHelper::instance()->sceneLoadData().cast<ColonySceneLoadData>()->battleResult;
    m_colonyId = localColony->id();
    m_top->initialize(m_colonyId, battleResult ? battleResult->addItemResult : nullptr);

    m_colonyScrollView =
        GameResourceHelper::instance()->instantiate<UIColonyScrollView>(eResource::UIColonyScrollView, m_mediumArea);
    m_colonyScrollView->initialize({localColony, snapTransportHubId, transportShipId, isTutorial});

    // The list must stand before the result is handled, since throwResultReward looks up a row in
    // it. A reward is thrown only after a Defense battle with a victory hub; the id 0 stands for
    // none.
    if (battleResult) {
        setMainMenu(battleResult);
        if (battleResult->normalPlanetMode == eNormalPlanetMode::Defense && battleResult->victoryTransportHubId != 0)
            throwResultReward(*battleResult);
    }
}

void UIColonyScene::setMainMenu(const Ptr<BattleResult>& battleResult)
{
    if (battleResult->normalPlanetMode == eNormalPlanetMode::WormHole)
        gameUI().openWormHoleMapWindow(battleResult);
}

void UIColonyScene::throwResultReward(const BattleResult& battleResult)
{
    if (!battleResult.addItemResult)
        return;
    // A hub of another colony has no row to throw from, but the counters must still count up.
    const auto row = getTransportHubItem(battleResult.victoryTransportHubId);
    postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, battleResult.addItemResult,
                                         row ? row->openTransportHubObject() : nullptr);
}

// Does nothing, and asks for nothing, unless the button was pressed. A locked QuantumBomb comes
// first; the nuclear lab follows only when its condition is met and the skill is locked or no bomb
// is in stock. With both skills open and 2 bombs, no window opens.
void UIColonyScene::checkOpenLabWindow(bool isClickBtn)
{
    const auto res = isClickBtn ? tryRequest(Req_GetActiveSkills{}) : nullptr;
    if (!res)
        return;
    const auto isLock = [&](eActiveSkill skill) {
        return res->activeSkills->findLocalActiveSkill(skill)->findAbility(eActiveSkillAbility::OpenLock)->isLock;
    };
    const bool hasBomb = res->item && res->item->count() > 0;
    if (isLock(eActiveSkill::QuantumBomb))
        openActiveSkillLabWindow();
    else if (checkIsAvildNuclearOpenCondition() && (isLock(eActiveSkill::Nuclear) || !hasBomb))
        openNuclearLabWindow();
}

// Looks at the first colony in the table, whichever colony is shown, so the hub id in the settings
// must belong to that one. The comparison relies on the order of eTransportHubStatus:
// BuildCompleted and all values after it pass.
bool UIColonyScene::checkIsAvildNuclearOpenCondition()
{
    const auto res = tryRequest(Req_GetTransportHubs{.colonyId = getTable<ColonyTable>().firstRowId()});
    const int hubId = tables().getGameSettingValueInt(GameSettingRow::eType::NuclearOpenConditionTransportHubId);
    return res && res->transportHubs->findMember(hubId)->status() >= eTransportHubStatus::BuildCompleted;
}

void UIColonyScene::onLaboratory()
{
    gameUI().openLaboratoryWindow(UIWindowData::eInactiveCurrent::Immediately);
}

void UIColonyScene::openActiveSkillLabWindow()
{
    gameUI().openGameWindow(eResource::UIActiveSkillNormalLabWindow, eUIColonyLayer::Currency,
                            UIWindowData::eInactiveCurrent::None);
}

void UIColonyScene::openNuclearLabWindow()
{
    gameUI().openGameWindow(eResource::UIActiveSkillNuclearLabWindow, eUIColonyLayer::Currency,
                            UIWindowData::eInactiveCurrent::None);
}

void UIColonyScene::fadeIn(float fadeInTime, Callback callback)
{
    CoroutineHelper::instance()->fadeIn(ChangeType::timeType(fadeInTime), fadeStep(std::move(callback)));
}

void UIColonyScene::fadeOut(float fadeOutTime, Callback callback)
{
    CoroutineHelper::instance()->fadeOut(ChangeType::timeType(fadeOutTime), fadeStep(std::move(callback)));
}

// Makes the step that both fades share. The callback is moved into it, because it runs only on the
// step marked as done, which can come after fadeIn or fadeOut has returned. It may be empty.
std::function<void(float, bool)> UIColonyScene::fadeStep(Callback callback)
{
    return bound([this, callback = std::move(callback)](float alpha, bool isDone) {
        m_canvasGroup->setAlpha(alpha);
        if (isDone && callback)
            callback();
    });
}

void UIColonyScene::beginPurificationCompleteEvent(int rewardItemId, int rewardItemCount, int purificationStep)
{
    setActiveBlock(true); // the faded claim button could be tapped again
    ColonyManager::instance()->corePlanet()->setActiveName(false);
    // The camera is told to move only when the fade is done. The lambda copies the reward's
    // values, since they must outlast this call.
    fadeIn(GameSettings::instance()->colony.purificationCompleteEvent.uiFadeInTime, [=, this] {
        ObjectMsgHelper::instance()->sendMessage(eObjectMessage::PurificationCompleteEventCameraStartMove, m_colonyId,
                                                 rewardItemId, rewardItemCount, purificationStep);
    });
}

void UIColonyScene::endPurificationCompleteEvent()
{
    setActiveBlock(false);
    fadeOut(GameSettings::instance()->colony.purificationCompleteEvent.uiFadeOutTime, [] {
        ObjectMsgHelper::instance()->sendMessage(eObjectMessage::PurificationCompleteEventCameraRestoreMove);
    });
}

Ref<Node> UIColonyScene::top() const
{
    return &m_top->node();
}

Ref<Node> UIColonyScene::bottom() const
{
    return &m_bottom->node();
}

// Gathers what lies over the list. The children are found by name, and a name that matches nothing
// drops out below without notice, together with the covers that are not active.
std::vector<Ref<Node>> UIColonyScene::coversOfList() const
{
    std::vector<Ref<Node>> covers{top(), bottom()};
    for (const char* path : {"QuestPlace/QuestPanel/Strip", "BattleAlarm", "MainBoost"})
        covers.push_back(node().findChild(path));
    // The shortcuts belong to the station's row and are reached through the list; the tests allow
    // for a list or a row that does not exist yet.
    if (m_colonyScrollView && m_colonyScrollView->stationItem())
        covers.push_back(m_colonyScrollView->stationItem()->node().findChild("Shortcuts"));
    std::erase_if(covers, [](const Ref<Node>& cover) { return !cover || !cover->isActive(); });
    return covers;
}

// May return null, as for a hub of another colony, so callers have to test for it.
Ref<UIColonyScrollTransportHubItem> UIColonyScene::getTransportHubItem(int transportHubId) const
{
    return m_colonyScrollView->tryGetTransportHubItem(transportHubId);
}

Ref<UIColonyScrollStationItem> UIColonyScene::getStationItem() const
{
    return m_colonyScrollView->stationItem();
}

} // namespace orefall
