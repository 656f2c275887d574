/*
 * Plays the end of a battle as one sequence of title, squad, outcome and buttons, then collects
 * the reward and leads the player out. The shared base runs the sequence in coRun and leaves two
 * steps to its subclasses: coShowOutcome, which shows what was won or lost, and leaveNormalPlanet,
 * which decides how the player goes on. Closing, a watched advert and the way to the laboratory
 * all meet in requestGetBattleRewardItem, which asks for the reward, closes the window and hands a
 * BattleResult to leaveNormalPlanet. Ids, mode and verdict come from the window data through
 * battle().
 */
#include "ui/battle/result/ResultWindows.h"

#include "app/services/GameMsgHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "data/GameTexts.h"
#include "data/settings/GameSettings.h"
#include "engine/ui/Canvas.h"
#include "framework/routines/CoroutineHelper.h"
#include "model/GrantResults.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "ui/colony/UIColonyScene.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/tutorial/UIGameTutorial.h"

#include <algorithm>

namespace orefall {

namespace {

// The waiting times of every step below come from here, so the rhythm of the sequence is tuned in
// the settings and not in the code.
const GameSettings::Battle::Result& pace()
{
    return GameSettings::instance()->battle.result;
}

} // namespace

// The base window has pure virtual methods and cannot be created, so just its two concrete forms
// are registered.
REGISTER_COMPONENT(UINormalPlanetBattleResultVictoryWindow);
REGISTER_COMPONENT(UINormalPlanetBattleResultDefeatWindow);

void UINormalPlanetBattleResultWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("m_resultText", m_resultText)("m_mercenaryPanel", m_mercenaryPanel);
    fields("m_mercenaryItems", m_mercenaryItems)("m_buttons", m_buttons);
}

void UINormalPlanetBattleResultWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIGameWindow::initialize(data);
    // The hints of the battle would show through the backdrop and seem to stand on this window.
    const auto scene = UIScene::instance<UINormalPlanetScene>();
    // Each link may be null: the window can also stand outside the planet scene, as
    // leaveNormalPlanet of the victory window shows, and then there are no hints to hide.
    if (const auto manager = scene ? scene->sceneManager() : nullptr; manager && manager->bottom())
        manager->bottom()->hideSkillHints();
    // The victory window fills its reward panel after this call returns. That works because coRun
    // reaches coShowOutcome only after the title and the panel have had their turns.
    startRoutine(coRun());
}

Routine UINormalPlanetBattleResultWindow::coRun()
{
    // Each step is awaited before the next begins, since the squad and the outcome take turns in
    // the same frame. A wormhole battle goes from the title straight to the outcome.
    co_await coShowResultText();
    co_await coMoveUpResultText();
    if (normalPlanetMode() != eNormalPlanetMode::WormHole)
        co_await coShowMercenaryItems();
    co_await coShowOutcome();
    co_await showButtons();
}

Routine UINormalPlanetBattleResultWindow::coShowResultText()
{
    co_await m_resultText->coPlayShow(pace().resultText.waitTime);
}

Routine UINormalPlanetBattleResultWindow::coMoveUpResultText()
{
    // Not awaited, so the title is still rising while the panel opens.
    m_resultText->playMoveUp();
    co_await m_mercenaryPanel->coPlayShow(pace().mercenaryPanel.waitTime);
}

Routine UINormalPlanetBattleResultWindow::coShowMercenaryItems()
{
    const auto res = tryRequest(Req_GetDeployedMercenaries{.transportHubId = transportHubId(), .stageId = stageId()});
    // all_of is also true for an empty list, so a failed request, no squad and a squad of empty
    // places all skip this step and the sequence goes on.
    if (!res || std::ranges::all_of(res->mercenaries, [](const auto& mercenary) { return mercenary->isEmpty(); }))
        co_return;
    m_mercenaryItems->initialize(res->mercenaries);
    co_await m_mercenaryItems->coPlayShow(pace().mercenaryItems.showWaitTime);
    // The fallen are stamped after the squad has appeared, so that the player sees it happen;
    // without losses the squad hides again at once.
    if (m_mercenaryItems->isExistDead())
        co_await m_mercenaryItems->coSetDeadMercenary();
    co_await m_mercenaryItems->coPlayHide(pace().mercenaryItems.hideWaitTime);
}

// An ordinary function that returns the fade's routine: the buttons are switched on when it is
// called, and the fade then sets their alpha step by step.
Routine UINormalPlanetBattleResultWindow::showButtons()
{
    m_buttons->node().setActive(true);
    return CoroutineHelper::coFadeOut(ChangeType::timeType(pace().buttonShowTime),
                                      [this](float alpha, bool) { m_buttons->setAlpha(alpha); });
}

void UINormalPlanetBattleResultWindow::requestGetBattleRewardItem(bool isShowAd)
{
    // Closing, the advert and the laboratory button can each lead here; once the window is
    // closing, a further call must not ask for the reward again.
    if (isClosing())
        return;
    setActiveBlock(true);
    // Read before the window closes, because the verdict is needed again for the result below.
    const bool isVictory = battle()->isVictory;
    const auto res = tryRequest(Req_GetBattleRewardItem{.normalPlanetMode = normalPlanetMode(),
                                                        .transportHubId = transportHubId(),
                                                        .stageId = stageId(),
                                                        .isShowAd = isShowAd,
                                                        .isVictory = isVictory});
    if (!res)
        return;
    // Called by its qualified name on purpose: this class overrides onClose to call this very
    // method, so a plain onClose() would come back here instead of closing the window.
    UIGameWindow::onClose();

    const auto result = makePtr<BattleResult>();
    result->addItemResult = res->addItemResult;
    result->normalPlanetMode = normalPlanetMode();
    // A defeat leaves both ids at 0. After losing stage 12 the result carries
    // victoryStageDungeonId 0, which the wormhole map takes as no stage won.
    result->victoryTransportHubId = isVictory ? transportHubId() : 0;
    result->victoryStageDungeonId = isVictory ? stageId() : 0;
    leaveNormalPlanet(result, isShowAd);
}

void UINormalPlanetBattleResultVictoryWindow::describe(Fields& fields)
{
    UINormalPlanetBattleResultWindow::describe(fields);
    fields("m_rewardPanel", m_rewardPanel)("m_close", m_close);
}

void UINormalPlanetBattleResultVictoryWindow::expose(Methods& methods)
{
    UINormalPlanetBattleResultWindow::expose(methods);
    methods("onShowAd", &UINormalPlanetBattleResultVictoryWindow::onShowAd);
}

void UINormalPlanetBattleResultVictoryWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UINormalPlanetBattleResultWindow::initialize(data);
    const bool isWormHole = normalPlanetMode() == eNormalPlanetMode::WormHole;
    // The panel takes a single id and reads it by the mode: for stage 7 of a wormhole it gets 7,
    // for any other battle the hub's id.
    m_rewardPanel->initialize(isWormHole ? stageId() : transportHubId(), normalPlanetMode());
    if (UITutorialHelper::isAtStep(eTutorialId::EndOccupation)) {
        // Above the title, where the advice and its advisor find room on the screen; else just below it.
        using eAnchor = UITutorialHelper::eAnchor;
        UIGameTutorialTrigger::attach(*m_close, eTutorialId::EndOccupation, eAnchor::C, eAnchor::CT);
    }
}

Routine UINormalPlanetBattleResultVictoryWindow::coShowOutcome()
{
    return m_rewardPanel->coPlayShow(pace().rewardPanel.waitTime);
}

// The reward is asked for only when the advert reports success. After a failure the window stays
// as it was, and closing it still brings the plain reward.
void UINormalPlanetBattleResultVictoryWindow::onShowAd()
{
    GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
        if (isSuccess)
            requestGetBattleRewardItem(true);
    }));
}

void UINormalPlanetBattleResultVictoryWindow::leaveNormalPlanet(const Ptr<BattleResult>& battleResult, bool isShowAd)
{
    // Offered again after the game died on it, the reward is taken where the player is.
    if (!UIScene::instance<UINormalPlanetScene>()) {
        const Ptr<LocalAddItemResult> reward = battleResult->addItemResult;
        // Holds its own pointer to the reward, so the count can still be posted after this window
        // is gone.
        const auto countUp = [reward] { postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, reward); };
        // The claim window is tried only after an advert. Without one, or if it does not open, the
        // currency is counted up right away, starting from this node.
        if (!isShowAd || !gameUI().openClaimItemResultWindow(reward, true, countUp, eCurrencyValueId::InSide))
            postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, reward, &node());
        return;
    }
    // Captures the result and not the window, which is already closing when the claim window calls
    // back.
    const auto leave = [battleResult] { GameLocalDataHelper::requestLeaveNormalPlanet(battleResult); };
    // With the claim window open, leaving waits for its callback; otherwise it happens here, so
    // the player is never left in a finished battle.
    if (!isShowAd
        || !gameUI().openClaimItemResultWindow(battleResult->addItemResult, true, leave, eCurrencyValueId::InSide))
        leave();
}

void UINormalPlanetBattleResultDefeatWindow::describe(Fields& fields)
{
    UINormalPlanetBattleResultWindow::describe(fields);
    fields("m_inactiveNormalPlanet", m_inactiveNormalPlanet)("m_tip", m_tip);
    fields("m_occupationTip", m_occupationTip)("m_inactiveNormalPlanetDesc", m_inactiveNormalPlanetDesc);
    fields("m_gotoActiveSkillLabBtn", m_gotoActiveSkillLabBtn)("m_gotoNuclearLabBtn", m_gotoNuclearLabBtn);
}

void UINormalPlanetBattleResultDefeatWindow::expose(Methods& methods)
{
    UINormalPlanetBattleResultWindow::expose(methods);
    methods("onOpenLab", &UINormalPlanetBattleResultDefeatWindow::onOpenLab);
}

std::string UINormalPlanetBattleResultDefeatWindow::getNormalPlanetName() const
{
    return StringHelper::getNormalPlanetName(transportHubId());
}

Routine UINormalPlanetBattleResultDefeatWindow::coShowOutcome()
{
    // A lost defense shows its own message; the other two cases share m_tip and differ in the
    // text. The text is set before the piece is shown.
    if (normalPlanetMode() == eNormalPlanetMode::Defense) {
        setInactiveNormalPlanetDesc();
        return m_inactiveNormalPlanet->coPlayShow(pace().inactiveNormalPlanetTextWaitTime);
    }
    if (normalPlanetMode() == eNormalPlanetMode::WormHole)
        setWormHoleTip();
    else
        setOccupationTip();
    return m_tip->coPlayShow(pace().defeatTipWaitTime);
}

void UINormalPlanetBattleResultDefeatWindow::setInactiveNormalPlanetDesc()
{
    m_gotoActiveSkillLabBtn->setActive(false);
    m_gotoNuclearLabBtn->setActive(false);
    m_inactiveNormalPlanetDesc.setText(StringHelper::get("inactive_normalplanet_desc", getNormalPlanetName()));
}

void UINormalPlanetBattleResultDefeatWindow::setOccupationTip()
{
    setGotoLabBtns();
    m_occupationTip.setText(StringHelper::get("occupy_fail_desc", getNormalPlanetName()));
}

// A wormhole has no planet to name, so its text takes no argument.
void UINormalPlanetBattleResultDefeatWindow::setWormHoleTip()
{
    setGotoLabBtns();
    m_occupationTip.setText(StringHelper::get("occupy_fail"));
}

void UINormalPlanetBattleResultDefeatWindow::setGotoLabBtns()
{
    // Without an answer both buttons keep the state they had.
    const auto res = tryRequest(Req_GetActiveSkills{});
    if (!res)
        return;
    const auto isLocked = [&](eActiveSkill skill) {
        return res->activeSkills->findLocalActiveSkill(skill)->findAbility(eActiveSkillAbility::OpenLock)->isLock;
    };
    // The two buttons never show together, and the quantum bomb comes first. If both bombs are
    // locked, only the skill laboratory is offered. If the quantum bomb is open and the nuclear
    // one is unlocked with 0 in stock, the nuclear laboratory is offered, provided its opening
    // condition is met.
    const bool lacksQuantum = isLocked(eActiveSkill::QuantumBomb);
    // A missing item counts as an empty stock.
    const bool lacksNuclear = isLocked(eActiveSkill::Nuclear) || !res->item || res->item->count() < 1;
    m_gotoActiveSkillLabBtn->setActive(lacksQuantum);
    m_gotoNuclearLabBtn->setActive(!lacksQuantum && lacksNuclear && UIColonyScene::checkIsAvildNuclearOpenCondition());
}

void UINormalPlanetBattleResultDefeatWindow::onOpenLab()
{
    // Set before the request, because leaveNormalPlanet reads it once the answer is in.
    m_isClickOpenLabBtn = true;
    requestGetBattleRewardItem(false);
}

// The advert flag goes unnamed: closing and onOpenLab both pass false.
void UINormalPlanetBattleResultDefeatWindow::leaveNormalPlanet(const Ptr<BattleResult>& battleResult, bool)
{
    GameLocalDataHelper::requestLeaveNormalPlanet(battleResult, m_isClickOpenLabBtn);
}

} // namespace orefall
