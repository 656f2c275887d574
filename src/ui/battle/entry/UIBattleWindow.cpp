/*
 * Carries a player from a squad being chosen to the battle itself. A change of the squad reaches
 * `refreshDeployState` by message, where a derived window can compare powers and update the battle
 * button and the strength icons. Its `onBattle` can go through `warnOrEnterBattle`, which either
 * enters directly or opens the warning window, whose own button calls the same static
 * `enterBattle`. The quest guide at the end marks that warning button when the battle fits the
 * quest.
 */
#include "ui/battle/entry/UIBattleWindow.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/tables/ColonyTables.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/progress/Progress.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/Requests.h"
#include "server/protocols/ColonyProtocols.h"
#include "ui/battle/entry/UIMercenaryDeployPanel.h"
#include "ui/common/GameUIHelper.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "world/colony/ColonyManager.h"

namespace orefall {

namespace {

// In the colony that the player is already in, a state change starts the battle and no scene is
// loaded here. For another colony the server must first accept the entry; if the request fails, no
// scene is loaded.
void enterOccupation(int transportHubId)
{
    Logx::check(transportHubId > 0, "Failed UIOccupationWindow onBattle());");
    const int colonyId = getRow<TransportHubRow>(transportHubId)->m_colonyId;
    if (colonyId == ColonyManager::instance()->colonyId())
        postMsg<SetColonyStateMsg>(eColonyState::OccupationStartEvent,
                                   Args::of(transportHubId, eNormalPlanetMode::Occupation));
    else if (tryRequest(Req_EnterColony{.colonyId = colonyId}))
        GameSceneHelper::instance()->loadNormalPlanetScene(transportHubId, eNormalPlanetMode::Occupation);
}

} // namespace

void UIBattleWindow::describe(Fields& fields)
{
    UIGameSubCurrencyWindow::describe(fields);
    fields("m_mercenaryDeployPanel", m_mercenaryDeployPanel)("m_battle", m_battle);
    fields("m_enermyStrongIcon", m_enermyStrongIcon)("m_allyStrongIcon", m_allyStrongIcon);
}

void UIBattleWindow::expose(Methods& methods)
{
    UIGameSubCurrencyWindow::expose(methods);
    methods("onBattle", &UIBattleWindow::onBattle);
}

// An override has to call this one, or changes of the squad no longer reach `refreshDeployState`.
void UIBattleWindow::initMessage()
{
    registMessage(eUIMessage::ModifiedDeployedMercenary, &UIBattleWindow::refreshDeployState);
}

void UIBattleWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIGameSubCurrencyWindow::initialize(data);
    // The deployment is kept outside the window, so a squad left from an earlier one would
    // otherwise fill the slots.
    DeployedMercenaryHelper::undeployAll();
}

// Equal powers are enough: 500 against 500 is not weak, 499 against 500 is. A power of 0 or less
// on either side counts as weak, so 500 against 0 still brings the warning.
bool UIBattleWindow::isLackAllyBattlePower(std::int64_t allyPower, std::int64_t enemyPower)
{
    return allyPower <= 0 || enemyPower <= 0 || allyPower < enemyPower;
}

bool UIBattleWindow::isDeployed() const
{
    return m_mercenaryDeployPanel->isDeployed();
}

// For a quest to clear stage 7, only `stageId` 7 passes. Quests of other types pass with any
// stage, so the caller has to check the battle's mode itself.
bool UIBattleWindow::isForQuest(int stageId, const LocalQuest& quest)
{
    return quest.questType() != eQuest::ClearWormHole || stageId == quest.typeArg();
}

// Differs from `isDeployed`, since a filled slot may hold a mercenary who is not alive.
bool UIBattleWindow::hasLivingSquad() const
{
    return m_mercenaryDeployPanel->getAliveDeployedMercenaryCount() > 0;
}

void UIBattleWindow::showReadiness(bool isWeakAlly)
{
    // Only a living squad matters here. A weak one can still press the button and gets the warning
    // instead.
    m_battle->setInteractable(hasLivingSquad());
    m_enermyStrongIcon->setActive(isWeakAlly);
    m_allyStrongIcon->setActive(!isWeakAlly);
}

void UIBattleWindow::compareSquadWith(std::int64_t enemyPower)
{
    // The result is worked out once and given to both the panel and the icons, so the two cannot
    // disagree.
    const bool isWeak = isLackAllyBattlePower(m_mercenaryDeployPanel->totalBattlePower(), enemyPower);
    m_mercenaryDeployPanel->setCompareTotalBattlePower(isWeak);
    showReadiness(isWeak);
}

// Static, because the warning window calls it too and has no `UIBattleWindow` of its own to ask.
void UIBattleWindow::enterBattle(eNormalPlanetMode mode, int id)
{
    sendMessage(eUIMessage::CloseSubCurrencyUI);
    if (mode == eNormalPlanetMode::Occupation)
        enterOccupation(id);
    else
        GameSceneHelper::instance()->loadNormalPlanetScene(id, mode, mode == eNormalPlanetMode::WormHole ? id : 0);
}

// Reads the squad's power at the press, so the latest deployment decides.
void UIBattleWindow::warnOrEnterBattle(eNormalPlanetMode mode, int id, std::int64_t enemyPower) const
{
    if (isLackAllyBattlePower(m_mercenaryDeployPanel->totalBattlePower(), enemyPower))
        openLowPowerWarning(mode, id, enemyPower);
    else
        enterBattle(mode, id);
}

void UIBattleWindow::openLowPowerWarning(eNormalPlanetMode mode, int id, std::int64_t enemyPower) const
{
    // The id goes into one field only, chosen by the mode, and the other keeps its 0. Stage 7
    // gives `stageId` 7 and `transportHubId` 0, which `onBattle` undoes by the same test on the
    // mode.
    const auto data = GameUIHelper::makeWindowData<UINormalPlanetLowBattlePowerWindowData>(
        eResource::UILowPowerCaution, GameUIHelper::eInactiveCurrent::None);
    (mode == eNormalPlanetMode::WormHole ? data->stageId : data->transportHubId) = id;
    data->allyTotalBattlePower = m_mercenaryDeployPanel->totalBattlePower();
    data->enemiesTotalBattlePower = enemyPower;
    data->mode = mode;
    gameUI().openGameWindow(data);
}

/// Asks a player whose squad is the weaker side whether to fight anyway.
class NormalPlanetLowBattlePowerWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_allyBattleInfo", m_allyBattleInfo)("m_enemyBattleInfo", m_enemyBattleInfo);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onBattle", &NormalPlanetLowBattlePowerWindow::onBattle);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        // The base has to take the data first, since `battle()` reads it back from there.
        UIGameWindow::initialize(data);
        m_allyBattleInfo.set("ally_total_battle_power", battle()->allyTotalBattlePower);
        m_enemyBattleInfo.set("alien_total_battle_power", battle()->enemiesTotalBattlePower);
    }

    eNormalPlanetMode mode() const { return battle()->mode; }
    int stageId() const { return battle()->stageId; }

    // Fights with the mode and id stored when the warning was opened, and does not compare the
    // powers again.
    void onBattle()
    {
        const bool isWormHole = battle()->mode == eNormalPlanetMode::WormHole;
        UIBattleWindow::enterBattle(battle()->mode, isWormHole ? battle()->stageId : battle()->transportHubId);
    }

private:
    // The window must be opened with this type of data; the methods above use the result
    // unchecked.
    Ptr<UINormalPlanetLowBattlePowerWindowData> battle() const
    {
        return dataAs<UINormalPlanetLowBattlePowerWindowData>();
    }

    /// One side's heading and total.
    struct BattleInfo {
        TextSelector title, totalBattlePower;

        void describe(Fields& fields) { fields("title", title)("totalBattlePower", totalBattlePower); }
        void set(const char* titleCode, std::int64_t power)
        {
            title.setText(StringHelper::get(titleCode));
            totalBattlePower.setText(StringHelper::toStr(power, true));
        }
    };

    BattleInfo m_allyBattleInfo, m_enemyBattleInfo;
};

REGISTER_COMPONENT(NormalPlanetLowBattlePowerWindow);

/// On the warning's way on into the battle, where it is a battle of the kind that the quest asks to win.
class UILowPowerWarningQuestGuide : public UIQuestGuide {
    void refresh(const LocalQuest& quest) override
    {
        // The search can end without a window, so the pointer is tested before the mode and the
        // stage are read.
        const auto window = node().findInParents<NormalPlanetLowBattlePowerWindow>();
        setActive(window && window->mode() == battleModeOf(quest.questType())
                      && UIBattleWindow::isForQuest(window->stageId(), quest),
                  quest.questId());
    }

    // Both occupation quests lead to the same mode. Types without a battle here become `Mining`,
    // so they match only a warning that carries `Mining`.
    static eNormalPlanetMode battleModeOf(eQuest type)
    {
        switch (type) {
        case eQuest::Occupation:
        case eQuest::VictoryOccupation: return eNormalPlanetMode::Occupation;
        case eQuest::VictoryDefense: return eNormalPlanetMode::Defense;
        case eQuest::ClearWormHole: return eNormalPlanetMode::WormHole;
        default: return eNormalPlanetMode::Mining;
        }
    }
};
REGISTER_COMPONENT(UILowPowerWarningQuestGuide);

} // namespace orefall
