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
        // The press is bound by this string, and no code here calls onClick directly. Renaming the
        // string would cut off whatever refers to it by name.
        methods("onClick", &UIBattleClearingWindow::onClick);
    }

    // Fills the window from the data it was opened with. The id means a stage in a wormhole and a
    // hub in the other modes, so the mode has to be read before the id can be put into words.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameSubCurrencyWindow::initialize(data);
        const auto battle = dataAs<UIBattleClearingWindowData>();
        m_battleMode = battle->battleMode;
        m_battlePlanetId = battle->battlePlanetId;
        m_useTicektCnt = battle->useTicketCount;
        const int id = m_battlePlanetId;
        if (m_battleMode == eNormalPlanetMode::WormHole) {
            m_title.setText(StringHelper::get("clearing_battle"));
            m_windowInfo.setText(StringHelper::get("clearing_window_info", id));
        } else {
            m_title.setText(StringHelper::get("clearing_normalplanet_title"));
            m_windowInfo.setText(Invasions::describePlace("clearing_normalplanet_desc", id));
        }
        // Switched both ways, so the note shows for a defense and is hidden for the other modes.
        m_clearingInfo.setActive(m_battleMode == eNormalPlanetMode::Defense);
        m_rewardItems->add(BattleRewards::of(m_battleMode, id));

        const eTicket ticket = Tickets::ofMode(m_battleMode);
        m_button.itemIcon->setSprite(GameResourceHelper::instance()->getSprite(ticket));
        m_button.btnTitle.setText(StringHelper::get("clearing_battle"));
        m_button.useCount.setText("X" + std::to_string(m_useTicektCnt));
        // The count is asked for once, while the window opens, and is not followed afterwards.
        // With a price of 2 and one ticket owned, the label reads X2 and the button is disabled;
        // owning exactly 2 enables it.
        m_button.button->setInteractable(Tickets::requestGetTicketItem(ticket) >= m_useTicektCnt);
    }

private:
    // Groups the parts of one button. Having its own describe lets the window list the whole group
    // as a single field.
    struct WindowButton {
        Ref<Image> itemIcon;
        TextSelector useCount, btnTitle;
        Ref<UIInteractableButton> button;

        void describe(Fields& fields)
        {
            fields("itemIcon", itemIcon)("useCount", useCount)("btnTitle", btnTitle)("button", button);
        }
    };

    // Hands over to the claim window, where the battle is really settled. The mode and the id are
    // copied into the new data before this window closes, so the claim does not depend on it.
    void onClick()
    {
        using enum eResource;
        const auto claim = GameUIHelper::makeWindowData<UIClearingClaimRewardWindowBattleModeData>(
            UIClearingClaimRewardWindow, GameUIHelper::eInactiveCurrent::None);
        claim->battleMode = m_battleMode;
        claim->id = m_battlePlanetId;
        onClose();
        // These windows offer the same battle that is about to be won, so they must not stay open
        // under the claim. A wormhole stage's window is not in the list and stays, because the
        // claim shows its reward there.
        for (const eResource entry : {UIInvasionAlarmWindow, UIOccupationWindow, UIDefenseWindow})
            gameUI().closeWindow(entry);
        gameUI().openGameWindow(claim);
    }

    TextSelector m_title;
    Ref<UIBattleWindowReward> m_rewardItems;
    WindowButton m_button;
    TextSelector m_windowInfo, m_clearingInfo;
    eNormalPlanetMode m_battleMode = eNormalPlanetMode::Mining;
    int m_battlePlanetId = 1;
    // The price in tickets, used for the label and for enabling the button. It is not passed on to
    // the claim.
    int m_useTicektCnt = 0;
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

    // Reads the type through the common base first and only then takes the data as one of the two
    // derived structs. Each derived constructor sets its own type, so the type and the struct
    // agree. The members of the other kind keep their defaults.
    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto claimData = dataAs<UIClearingClaimRewardWindowData>();
        m_type = claimData->type();
        if (m_type == eType::BattleMode) {
            const auto battle = data.as<UIClearingClaimRewardWindowBattleModeData>();
            m_battleMode = battle->battleMode;
            m_battlePlanetId = battle->id;
        } else {
            const auto items = data.as<UIClearingClaimRewardWindowRewardItemsData>();
            m_rewardItems = items->rewardItems;
            m_rewardItemsCallback = items->rewardItemsCallback;
        }
        // A swept stage keeps its window open below, and with it the counters that the reward flies into, which
        // the sweep's own window took away as it closed.
        if (m_type == eType::BattleMode && m_battleMode == eNormalPlanetMode::WormHole) {
            // The window is looked up by name and may not be open, in which case there are no
            // counters to bring back.
            if (const auto stage = UIHelper::instance()->getWindow<UIGameSubCurrencyWindow>("UIWormHoleBattleWindow"))
                stage->showCurrencies();
        }
        // A list of items is earned already, and closing would forfeit it.
        m_close->setActive(m_type == eType::BattleMode);
        // Lists the plain amounts. The doubling after an advert shows only in what the claim's
        // response brings back, not in this list.
        for (const IdCount& reward :
             m_type == eType::RewardItems ? m_rewardItems : BattleRewards::ofVictory(m_battleMode, m_battlePlanetId))
            UIClaimItemResultWindowItem::create(m_rewardItemsParent, reward.id, std::int64_t{reward.count});
    }

private:
    using eType = UIClearingClaimRewardWindowData::eType;

    void onGetNormal() { claim(false); }

    void onGetDouble()
    {
        // An advert that does not succeed changes nothing: the window stays open, and the player
        // can try again or take the plain reward.
        GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
            if (isSuccess)
                claim(true);
        }));
    }

    // Both buttons end here. A list of items needs one request, while a battle needs two, the
    // victory and then its reward, and the reward is not asked for unless the victory was
    // accepted. When a request fails the window stays open.
    void claim(bool isShowAd)
    {
        // A second press, or an advert that ends late, can arrive while the window is closing.
        // Without this check the same reward would be requested again.
        if (isClosing())
            return;
        if (m_type == eType::RewardItems)
            claimItems(isShowAd);
        else if (m_battleMode == eNormalPlanetMode::Defense && !Invasions::alarmOf(m_battlePlanetId))
            onClose(); // The invasion was settled while this window was open.
        else if (requestVictory())
            claimBattleReward(isShowAd);
    }

    void claimItems(bool isShowAd)
    {
        // The window closes only after a response has come. It has no close button in this mode,
        // so closing on a failure would lose the items.
        if (const auto res = tryRequest(Req_AddRewardItems{.rewardItems = m_rewardItems, .isShowAd = isShowAd})) {
            onClose();
            gameUI().openClaimItemResultWindow(res->addItemResult, false, m_rewardItemsCallback,
                                               eCurrencyValueId::InSide);
        }
    }

    // Settles the battle as won and tells whether a response came. The isClearing flag marks the
    // hub battles as won by ticket rather than fought. A mode that is neither occupation nor
    // defense is treated as a wormhole stage.
    bool requestVictory() const
    {
        const int id = m_battlePlanetId;
        // An occupation has a single id in this window, so it serves as both the hub and the
        // stage.
        if (m_battleMode == eNormalPlanetMode::Occupation)
            return tryRequest(Req_SuccessOccupy{.transportHubId = id, .stageId = id, .isClearing = true}) != nullptr;
        if (m_battleMode == eNormalPlanetMode::Defense)
            return tryRequest(Req_SuccessDefense{.transportHubId = id, .isClearing = true}) != nullptr;
        if (!tryRequest(Req_ClearWormHole{.stageId = id}))
            return false;
        // Sent only after the stage was cleared, so whoever shows the dungeon tickets does not
        // refresh on a failed request. The hub battles send no such message; their colony is
        // loaded anew instead.
        sendMessage(eUIMessage::UpdateDungeonTicket, false);
        return true;
    }

    void claimBattleReward(bool isShowAd)
    {
        // The one id fills both the hub and the stage, and normalPlanetMode goes along to tell
        // which is meant. Runs only after requestVictory has succeeded.
        const auto res = tryRequest(Req_GetBattleRewardItem{.normalPlanetMode = m_battleMode,
                                                            .transportHubId = m_battlePlanetId,
                                                            .stageId = m_battlePlanetId,
                                                            .isShowAd = isShowAd,
                                                            .isVictory = true});
        if (!res)
            return;
        // Closes before anything is shown, which also makes claim turn down further presses.
        onClose();
        if (m_battleMode == eNormalPlanetMode::WormHole)
            showStageReward(res->addItemResult, isShowAd);
        else
            showHubReward(res->addItemResult, isShowAd);
    }

    void showStageReward(const Ptr<LocalAddItemResult>& reward, bool isShowAd)
    {
        // A doubled reward gets its own result window, with no callback, as there is no colony to
        // load again after a stage.
        if (isShowAd) {
            gameUI().openClaimItemResultWindow(reward, false, {}, eCurrencyValueId::InSide);
            return;
        }
        // The plain reward opens no window. The stage window's counters are handed each currency's
        // item first, and then the whole reward is posted to the main ones.
        for (const LocalAddItemResult::Currency& currency : reward->getCurrencyEnumerator())
            postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, currency.item);
        postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::Main, reward, &node());
    }

    // Packs the win as a battle result, so that the colony is loaded the same way as after a
    // fought battle. Without an advert that happens at once; with one it waits for the result
    // window, which would otherwise be lost in the change.
    void showHubReward(const Ptr<LocalAddItemResult>& reward, bool isShowAd) const
    {
        const auto result = makePtr<BattleResult>();
        result->normalPlanetMode = m_battleMode;
        result->victoryTransportHubId = m_battlePlanetId;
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
        // An invasion can be in a colony other than the one on screen. In that case the hub's own
        // colony is entered, and the result goes along either way.
        if (Invasions::isInShownColony(result->victoryTransportHubId))
            GameLocalDataHelper::requestLeaveNormalPlanet(result);
        else
            Invasions::enterColonyOf(result->victoryTransportHubId, result);
    }

    Ref<Node> m_rewardItemsParent, m_close;
    eType m_type = eType::BattleMode;
    eNormalPlanetMode m_battleMode = eNormalPlanetMode::Mining;
    // A wormhole stage or a hub, as m_battleMode says. Unused for a list of items.
    int m_battlePlanetId = 0;
    std::vector<IdCount> m_rewardItems; ///< Only for a list of items.
    // Kept from the opening data and passed on to the result window, so it runs after the claim
    // and not when this window closes.
    std::function<void()> m_rewardItemsCallback;
};
REGISTER_COMPONENT(UIClearingClaimRewardWindow);

} // namespace orefall
