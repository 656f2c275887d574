// The report of the defenses that were lost, or won without the player.

#include "app/services/GameResourceHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/tables/UnitTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "framework/ui/widgets/UITab.h"
#include "model/battle/Invasion.h"
#include "server/Requests.h"
#include "server/protocols/DefenseResultProtocols.h"
#include "server/protocols/InvasionProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "ui/battle/clearing/ClearingWindowData.h"
#include "ui/battle/invasion/DefenseResultLists.h"
#include "ui/battle/invasion/Invasions.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameToastMsg.h"

namespace orefall {

/// The invasion that is under way, if there is one.
class UIDefenseBattleResultWindowInvasion : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_empty", m_empty)("m_invasion", m_invasion); }
    void expose(Methods& methods) override { methods("onGo", &UIDefenseBattleResultWindowInvasion::onGo); }

    // Listens first and then asks for the current invasion, so the panel is filled at once and
    // follows later changes. A simulated battle's result clears it by setting hub 0. When the
    // request fails, neither node is switched here.
    void initialize()
    {
        registMessage(eUIMessage::SetReadyForInvasion, &UIDefenseBattleResultWindowInvasion::setInvasion);
        registMessage(eUIMessage::SetDefenseSimulationBattleResult, [this] { setTransportHub(0); });
        if (const auto res = tryRequest(Req_GetInvasion{}))
            setInvasion(res->invasion);
    }

private:
    struct Invasion {
        Ref<Node> gameObject;
        Ref<Image> boss;
        TextSelector battleReport, invasionLevel, localBattlePower;
        Ref<UICoolTime> coolTime;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("boss", boss)("battleReport", battleReport);
            fields("invasionLevel", invasionLevel)("localBattlePower", localBattlePower)("coolTime", coolTime);
        }
    };

    // Hub ids above 0 mean an invasion; 0 or less means none. Exactly one of the two nodes is left
    // active, and the id is kept for onGo to send.
    void setTransportHub(int transportHubId)
    {
        m_transportHubId = transportHubId;
        m_invasion.gameObject->setActive(transportHubId > 0);
        m_empty->setActive(transportHubId <= 0);
    }

    // Also runs when an invasion is announced while the window is open. The hub is set first, and
    // with no hub the method ends before it reads the spawn plan or the alarm, so the old texts
    // stay behind in the hidden node.
    void setInvasion(const Ptr<LocalInvasion>& invasion)
    {
        setTransportHub(invasion->transportHubId());
        if (m_transportHubId <= 0)
            return;
        const AlienSpawnDatas& plan = *invasion->alienSpawnDatas();
        const AlienSpawnDatas::Data& group = plan.getMaxBossAlienBattlePowerData();
        // A group without bosses is pictured by its normal alien: with bossAlienCount 0 the normal
        // id is used, with 1 or more the boss id. The custom row then leads to the alien row that
        // holds the sprite.
        const int customId = group.bossAlienCount != 0 ? group.bossAlienCustomId : group.normalAlienCustomId;
        const auto alien = getRow<AlienRow>(getRow<AlienCustomRow>(customId)->m_alienId);
        GameResourceHelper::instance()->setSprite(m_invasion.boss, alien->m_spriteId);

        m_invasion.battleReport.setText(Invasions::describePlace("alien_invasion_report", m_transportHubId));
        m_invasion.invasionLevel.setText(StringHelper::get("invasion_level_with_battle_power", plan.invasionLevel,
                                                           StringHelper::toStr(plan.recommendedBattlePower, true)));
        // The region's power is a request of its own. If it fails, the rest of the panel is still
        // filled and the countdown still starts.
        if (const auto res = tryRequest(Req_GetRegionTotalBattlePower{.transportHubId = m_transportHubId})) {
            m_invasion.localBattlePower.setText(
                StringHelper::get("region_total_battle_power", StringHelper::toStr(res->totalBattlePower, true)));
        }
        m_invasion.coolTime->start(invasion->alarmCoolTime(), {}, StringHelper::getMsCoolTime);
    }

    // The window itself listens for this message and decides between moving the camera and
    // changing colony.
    void onGo() { sendMessage(eUIMessage::MoveToDefenseBattleDock, m_transportHubId); }

    Ref<Node> m_empty;
    Invasion m_invasion;
    int m_transportHubId = 0;
};
REGISTER_COMPONENT(UIDefenseBattleResultWindowInvasion);

/// The page of the defeats.
class UIDefenseBattleResultWindowDefeatContent : public UITabContent {
public:
    void describe(Fields& fields) override { fields("m_scrollView", m_scrollView)("m_invasion", m_invasion); }
    void expose(Methods& methods) override
    {
        methods("onRecoveryAll", &UIDefenseBattleResultWindowDefeatContent::onRecoveryAll);
    }

    void initialize(int tabId, const Ptr<UITabData>& data) override
    {
        UITabContent::initialize(tabId, data);
        m_scrollView->refresh();
        m_invasion->initialize();
    }

private:
    // Recovery hangs on the callback of the reward ad: it is requested only when that reports
    // success.
    void onRecoveryAll()
    {
        GameAdHelper::instance()->showReward(bound([](bool isSuccess) {
            if (isSuccess)
                requestRecoveryAll();
        }));
    }

    // Works without the page's members, since it closes the window that holds the page. A failed
    // request, or an answer with no reward items, leaves the window open and changes nothing on
    // screen.
    static void requestRecoveryAll()
    {
        const auto res = tryRequest(Req_RecoveryAllFailDefenseBattle{});
        if (!res || res->rewardItems.empty())
            return;
        gameUI().closeWindow(eResource::UIDefenseBattleResultWindow);
        const auto claim = GameUIHelper::makeWindowData<UIClearingClaimRewardWindowRewardItemsData>(
            eResource::UIClearingClaimRewardWindow, GameUIHelper::eInactiveCurrent::None);
        claim->rewardItems = res->rewardItems;
        // Captures nothing, so it can run after the result window is gone. The colony is loaded
        // from here, once the claim window calls back, and the toast travels with the arrival
        // data.
        claim->rewardItemsCallback = [] {
            LoadColonySceneData arrival;
            arrival.toastMsg = StringHelper::get("all_recovery_completed");
            GameSceneHelper::instance()->loadColonyScene(arrival);
        };
        gameUI().openGameWindow(claim);
    }

    Ref<UIDefenseBattleResultWindowDefeatScrollView> m_scrollView;
    Ref<UIDefenseBattleResultWindowInvasion> m_invasion;
};
REGISTER_COMPONENT(UIDefenseBattleResultWindowDefeatContent);

/// The page of the victories, with the switch that stops invasions.
class UIDefenseBattleResultWindowRewardContent : public UITabContent {
public:
    void describe(Fields& fields) override
    {
        fields("m_scrollView", m_scrollView)("m_onCheck", m_onCheck)("m_offCheck", m_offCheck);
    }

    void expose(Methods& methods) override
    {
        using Self = UIDefenseBattleResultWindowRewardContent;
        methods("onReceiveAllReward", &Self::onReceiveAllReward);
        methods("onSetOnInvasionBattle", &Self::onSetOnInvasionBattle);
        methods("onSetOffInvasionBattle", &Self::onSetOffInvasionBattle);
    }

    void initialize(int tabId, const Ptr<UITabData>& data) override
    {
        UITabContent::initialize(tabId, data);
        m_scrollView->refresh();
        refreshSwitch();
    }

private:
    // With an empty list, a toast for 3 seconds ends the matter. Otherwise the request waits for
    // the player's OK, since it takes all rewards at once.
    void onReceiveAllReward()
    {
        constexpr float toastTime = 3;
        if (m_scrollView->isEmpty())
            return UIGameToastMsg::create("", StringHelper::get(" not_exist_reward"), toastTime);
        gameUI().openOkCancelMsgBox(StringHelper::get("receive_all"),
                                    StringHelper::get("receive_all_reward_at_once") + "\n\n"
                                        + StringHelper::get("do_you_want_to_continue"),
                                    bound([this] { requestReceiveAll(); }));
    }

    // The scroll view shows what the answer says was received, both results and currencies; on
    // failure the list stays as it is.
    void requestReceiveAll()
    {
        if (const auto res = tryRequest(Req_ReceiveAllDefenseBattleRewards{}))
            m_scrollView->showReceived(*res->defenseBattleResults, res->currencies, &node());
    }

    // The switch is named for invasions being on, the request for battles being stopped, so the
    // flag is the opposite: turning invasions on sends false.
    void onSetOnInvasionBattle() { requestStopBattle(false); }
    void onSetOffInvasionBattle() { requestStopBattle(true); }

    // The marks are not flipped here. After a successful change the state is asked for again, so
    // they show what the answer holds; after a failed one they stay.
    void requestStopBattle(bool isStopBattle)
    {
        if (tryRequest(Req_SetInvasionVaild{.isStopBattle = isStopBattle}))
            refreshSwitch();
    }

    void refreshSwitch()
    {
        if (const auto res = tryRequest(Req_GetInvasionVaild{})) {
            m_onCheck->setActive(!res->isStopBattle);
            m_offCheck->setActive(res->isStopBattle);
        }
    }

    Ref<UIDefenseBattleResultWindowRewardScrollView> m_scrollView;
    Ref<Node> m_onCheck, m_offCheck;
};
REGISTER_COMPONENT(UIDefenseBattleResultWindowRewardContent);

/// Holds the two pages, and takes the player to a hub that they name.
class UIDefenseBattleResultWindow : public UIGameSubCurrencyWindow {
public:
    NESTED_ENUM(eTab, Defeats = 1, Victories);

    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_tab", m_tab);
    }

    // The tabs are initialized before one is chosen. The window data decides which page opens
    // first: victories when isVictory is set, else defeats.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        m_tab->initialize();
        m_tab->setTab(dataAs<UIDefenseBattleResultWindowData>()->isVictory ? eTab::Victories : eTab::Defeats);
        sendMessage(eUIMessage::HideWorldMapCorePlanetWindowCorePlanetModel);
        sendMessage(eUIMessage::HidePurificationWindowCorePlanetModel);
        sendMessage(eUIMessage::HideMercenaryInfoModel);
    }

protected:
    void initMessage() override
    {
        registMessage(eUIMessage::MoveToDefenseBattleDock, &UIDefenseBattleResultWindow::moveToDock);
    }

private:
    // A hub in another colony needs a scene load, and enterColonyOf names the hub in the arrival
    // data so that the camera finds it there. Within the shown colony the window closes first, and
    // a posted message moves the camera.
    void moveToDock(int transportHubId)
    {
        if (!Invasions::isInShownColony(transportHubId))
            return Invasions::enterColonyOf(transportHubId);
        onClose();
        postMsg<SnapCameraPositionToTransportHubMsg>(transportHubId);
    }

    Ref<UITab> m_tab;
};
REGISTER_COMPONENT(UIDefenseBattleResultWindow);

} // namespace orefall
