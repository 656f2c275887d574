// Winning a battle by a ticket: the offer, and then the claim, which spends the ticket.

#include "app/services/GameResourceHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "data/GameTexts.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/GrantResults.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "ui/battle/clearing/ClearingWindowData.h"
#include "ui/battle/clearing/Tickets.h"
#include "ui/battle/entry/BattlePanels.h"
#include "ui/battle/invasion/Invasions.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/shop/UIClaimItemResultWindow.h"

namespace orefall {

/// Says what a ticket would win. It spends nothing itself.
class UIBattleClearingWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameSubCurrencyWindow::describe(fields);
        fields("m_title", m_title)("m_rewardItems", m_rewardItems)("m_button", m_button);
        fields("m_windowInfo", m_windowInfo)("m_clearingInfo", m_clearingInfo);
    }

    void expose(Methods& methods) override
    {
        UIGameSubCurrencyWindow::expose(methods);
        methods("onClick", &UIBattleClearingWindow::onClick);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        const auto battle = dataAs<UIBattleClearingWindowData>();
        const int id = battle->battlePlanetId;
        if (battle->battleMode == eNormalPlanetMode::WormHole) {
            m_title.setText(StringHelper::get("clearing_battle"));
            m_windowInfo.setText(StringHelper::get("clearing_window_info", id));
        } else {
            m_title.setText(StringHelper::get("clearing_normalplanet_title"));
            m_windowInfo.setText(Invasions::describePlace("clearing_normalplanet_desc", id));
        }
        m_clearingInfo.setActive(battle->battleMode == eNormalPlanetMode::Defense);
        m_rewardItems->add(BattleRewards::of(battle->battleMode, id));

        const eTicket ticket = Tickets::ofMode(battle->battleMode);
        m_button.itemIcon->setSprite(GameResourceHelper::instance()->getSprite(ticket));
        m_button.useCount.setText("X" + std::to_string(battle->useTicketCount));
        m_button.button->setInteractable(Tickets::count(ticket) >= battle->useTicketCount);
    }

private:
    struct WindowButton {
        Ref<Image> itemIcon;
        TextSelector useCount;
        Ref<UIInteractableButton> button;

        void describe(Fields& fields) { fields("itemIcon", itemIcon)("useCount", useCount)("button", button); }
    };

    void onClick()
    {
        using enum eResource;
        const auto battle = dataAs<UIBattleClearingWindowData>();
        const auto claim = GameUIHelper::makeWindowData<UIClearingClaimRewardWindowBattleModeData>(
            UIClearingClaimRewardWindow, GameUIHelper::eInactiveCurrent::None);
        claim->battleMode = battle->battleMode;
        claim->id = battle->battlePlanetId;
        onClose();
        for (const eResource entry : {UIInvasionAlarmWindow, UIOccupationWindow, UIDefenseWindow})
            gameUI().closeWindow(entry);
        gameUI().openGameWindow(claim);
    }

    TextSelector m_title;
    Ref<UIBattleWindowReward> m_rewardItems;
    WindowButton m_button;
    TextSelector m_windowInfo, m_clearingInfo;
};
REGISTER_COMPONENT(UIBattleClearingWindow);

/// Lists a reward and pays it, doubled after an advert: a cleared battle's, or a given list of items.
class UIClearingClaimRewardWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_rewardItemsParent", m_rewardItemsParent)("m_close", m_close);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onGetNormal", &UIClearingClaimRewardWindow::onGetNormal);
        methods("onGetDouble", &UIClearingClaimRewardWindow::onGetDouble);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        m_battle = data.as<UIClearingClaimRewardWindowBattleModeData>();
        m_items = data.as<UIClearingClaimRewardWindowRewardItemsData>();
        // A list of items is earned already, and closing would forfeit it.
        m_close->setActive(!m_items);
        for (const IdCount& reward :
             m_items ? m_items->rewardItems : BattleRewards::of(m_battle->battleMode, m_battle->id))
            UIClaimItemResultWindowItem::create(m_rewardItemsParent, reward.id, std::int64_t{reward.count});
    }

private:
    void onGetNormal() { claim(false); }

    void onGetDouble()
    {
        GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
            if (isSuccess)
                claim(true);
        }));
    }

    void claim(bool isShowAd)
    {
        if (isClosing())
            return;
        if (m_items)
            claimItems(isShowAd);
        else if (m_battle->battleMode == eNormalPlanetMode::Defense && !Invasions::alarmOf(m_battle->id))
            onClose(); // The invasion was settled while this window was open.
        else if (requestVictory())
            claimBattleReward(isShowAd);
    }

    void claimItems(bool isShowAd)
    {
        if (const auto res =
                tryRequest(Req_AddRewardItems{.rewardItems = m_items->rewardItems, .isShowAd = isShowAd})) {
            onClose();
            gameUI().openClaimItemResultWindow(res->addItemResult, false, m_items->rewardItemsCallback,
                                               eCurrencyValueId::InSide);
        }
    }

    bool requestVictory() const
    {
        const int id = m_battle->id;
        if (m_battle->battleMode == eNormalPlanetMode::Occupation)
            return tryRequest(Req_SuccessOccupy{.transportHubId = id, .stageId = id, .isClearing = true}) != nullptr;
        if (m_battle->battleMode == eNormalPlanetMode::Defense)
            return tryRequest(Req_SuccessDefense{.transportHubId = id, .isClearing = true}) != nullptr;
        if (!tryRequest(Req_ClearWormHole{.stageId = id}))
            return false;
        sendMessage(eUIMessage::UpdateDungeonTicket, false);
        return true;
    }

    void claimBattleReward(bool isShowAd)
    {
        const auto res = tryRequest(Req_GetBattleRewardItem{.normalPlanetMode = m_battle->battleMode,
                                                            .transportHubId = m_battle->id,
                                                            .stageId = m_battle->id,
                                                            .isShowAd = isShowAd,
                                                            .isVictory = true});
        if (!res)
            return;
        onClose();
        if (m_battle->battleMode == eNormalPlanetMode::WormHole)
            showStageReward(res->addItemResult, isShowAd);
        else
            showHubReward(res->addItemResult, isShowAd);
    }

    void showStageReward(const Ptr<LocalAddItemResult>& reward, bool isShowAd)
    {
        if (isShowAd) {
            gameUI().openClaimItemResultWindow(reward, false, {}, eCurrencyValueId::InSide);
            return;
        }
        for (const LocalAddItemResult::Currency& currency : reward->currencies())
            postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, currency.item);
        postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, reward, &node());
    }

    void showHubReward(const Ptr<LocalAddItemResult>& reward, bool isShowAd) const
    {
        const auto result = makePtr<BattleResult>();
        result->normalPlanetMode = m_battle->battleMode;
        result->victoryTransportHubId = m_battle->id;
        result->addItemResult = reward;
        if (isShowAd)
            gameUI().openClaimItemResultWindow(
                reward, true, [result] { refreshClearing(result); }, eCurrencyValueId::InSide);
        else
            refreshClearing(result);
    }

    /// Loads the hub's colony anew, as after a battle.
    static void refreshClearing(const Ptr<BattleResult>& result)
    {
        if (Invasions::isInShownColony(result->victoryTransportHubId))
            GameLocalDataHelper::requestLeaveNormalPlanet(result);
        else
            Invasions::enterColonyOf(result->victoryTransportHubId, result);
    }

    Ref<Node> m_rewardItemsParent, m_close;
    // It has one of these two.
    Ptr<UIClearingClaimRewardWindowBattleModeData> m_battle;
    Ptr<UIClearingClaimRewardWindowRewardItemsData> m_items;
};
REGISTER_COMPONENT(UIClearingClaimRewardWindow);

} // namespace orefall
