/*
 * Shows a colony's purification progress with the planet model, a strip of step rewards and a
 * gauge towards the next shot. A polling routine requests the purification once a second, and
 * updatePurification passes a changed state on to the percent, the reward cards, the next-colony
 * button and the gauge. A tapped card sends a message rather than claiming by itself, and the
 * window decides between the reward window and the completion event. Once all rewards are
 * received, the button enters the next colony or opens the move window.
 */
#include "app/services/GameResourceHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "data/GameTexts.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UIGauge.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/colony/Colony.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/colony/progression/ProgressionWindowData.h"
#include "ui/colony/progression/UICorePlanetWindow.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/TextWidgets.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/tutorial/UIQuestGuideHelper.h"
#include "world/colony/ColonyManager.h"
#include "world/colony/objects/CorePlanet.h"

namespace orefall {

namespace {

void showToast(std::string_view code)
{
    UIGameToastMsg::create("", StringHelper::get(code), toInt(eUIColonyLayer::Currency), 3.0f);
}

} // namespace

/// The reward of one purification step, with the button that claims it.
class UIPlanetPurificationRewardItem : public UIComponent {
public:
    NESTED_ENUM(eStatus, IsReceived, EnableClaim, NotAchieved);

    void describe(Fields& fields) override
    {
        fields("m_itemIcon", m_itemIcon)("m_itemCount", m_itemCount)("m_received", m_received)("m_glow", m_glow);
        fields("m_purificationStepPercent", m_purificationStepPercent)("m_claimButtonBg", m_claimButtonBg);
        fields("m_claimButtonText", m_claimButtonText)("m_fire", m_fire)("m_boostMultiple", m_boostMultiple);
    }
    void expose(Methods& methods) override { methods("onClaim", &UIPlanetPurificationRewardItem::onClaim); }

    void initialize(int purificationStep, int rewardItemId, int rewardItemCount)
    {
        m_purificationStep = purificationStep;
        m_rewardItemId = rewardItemId;
        m_rewardItemCount = rewardItemCount;
        m_itemIcon->setSprite(GameResourceHelper::instance()->getItemSprite(rewardItemId));
        m_itemCount.setText(StringHelper::toX(rewardItemCount));
        showBoostMultiple(m_boostMultiple, rewardItemId);
        // Counted in the steps of the playing colony, the one that every opening of the window shows.
        const auto playing = tryRequest(Req_GetPlayingColony{});
        const int percent = getTable<PurificationTable>().purificationStepToPercent(
            playing ? playing->playingColonyId : 0, purificationStep);
        m_purificationStepPercent.percent.setText(StringHelper::toPercent(percent));
        // Claiming stays off until setStatus has judged the step.
        m_isEnableClaim = false;
    }

    // Received is tested first, then whether the step has been fired. With three steps fired, a
    // received step 2 is IsReceived, an unreceived step 3 is EnableClaim and step 4 is
    // NotAchieved.
    void setStatus(bool isReceived, int firePurificationStep, bool isFire)
    {
        // Switched off up front, so that the EnableClaim branch is the only one that leaves it on.
        m_isEnableClaim = false;
        m_received->setActive(isReceived);
        m_fire->setActive(isFire);
        if (isReceived) {
            m_status = eStatus::IsReceived;
            m_purificationStepPercent.percent.setColor(m_purificationStepPercent.receivedColor);
            m_claimButtonBg.bg->setSprite(m_claimButtonBg.receivedSprite);
            m_claimButtonBg.bg->setColor(m_claimButtonBg.receivedColor);
            m_claimButtonText.text.setActive(false);
            m_glow->setActive(false);
        } else if (firePurificationStep < m_purificationStep) {
            m_status = eStatus::NotAchieved;
            m_purificationStepPercent.percent.setColor(m_purificationStepPercent.notAchieveColor);
            m_claimButtonText.text.setColor(m_claimButtonText.notAchieveColor);
            m_claimButtonBg.bg->setSprite(m_claimButtonBg.notAchieveSprite);
            // Needed in both unreceived branches, as the received one hides the caption.
            m_claimButtonText.text.setActive(true);
            m_glow->setActive(false);
        } else {
            m_status = eStatus::EnableClaim;
            m_isEnableClaim = true;
            m_purificationStepPercent.percent.setColor(m_purificationStepPercent.enableClaimColor);
            m_claimButtonText.text.setColor(m_claimButtonText.enableClaimColor);
            m_claimButtonBg.bg->setSprite(m_claimButtonBg.enableClaimSprite);
            m_claimButtonText.text.setActive(true);
            m_glow->setActive(true);
        }
    }

    eStatus status() const { return m_status; }

private:
    /// The step's percent, coloured by status.
    struct PurificationStepPercent {
        TextSelector percent;
        Color receivedColor, enableClaimColor, notAchieveColor;

        void describe(Fields& fields)
        {
            fields("percent", percent)("receivedColor", receivedColor)("enableClaimColor", enableClaimColor);
            fields("notAchieveColor", notAchieveColor);
        }
    };
    /// The claim button's face, one sprite per status.
    struct ClaimButtonBg {
        Ref<Image> bg;
        Ptr<Sprite> receivedSprite, enableClaimSprite, notAchieveSprite;
        Color receivedColor;

        void describe(Fields& fields)
        {
            fields("bg", bg)("receivedSprite", receivedSprite)("enableClaimSprite", enableClaimSprite);
            fields("notAchieveSprite", notAchieveSprite)("receivedColor", receivedColor);
        }
    };
    /// The claim button's caption, hidden once received.
    struct ClaimButtonText {
        TextSelector text;
        Color enableClaimColor, notAchieveColor;

        void describe(Fields& fields)
        {
            fields("text", text)("enableClaimColor", enableClaimColor)("notAchieveColor", notAchieveColor);
        }
    };

    void onClaim()
    {
        // The card only reports the tap, with the item, the count and the step; the window's claim
        // handles it. An unclaimable card explains itself with a toast.
        if (m_isEnableClaim)
            sendMessage(eUIMessage::ClaimPurificationReward, m_rewardItemId, m_rewardItemCount, m_purificationStep);
        else
            showToast("can_get_after_achieve_purification");
    }

    Ref<Image> m_itemIcon;
    TextSelector m_itemCount, m_boostMultiple;
    Ref<Node> m_received, m_glow;
    PurificationStepPercent m_purificationStepPercent;
    ClaimButtonBg m_claimButtonBg;
    ClaimButtonText m_claimButtonText;
    Ref<Node> m_fire;
    int m_purificationStep = 0;
    bool m_isEnableClaim = false;
    int m_rewardItemId = 0;
    int m_rewardItemCount = 0;
    eStatus m_status = eStatus::NotAchieved;
};
REGISTER_COMPONENT(UIPlanetPurificationRewardItem);

/// The strip of a colony's purification rewards.
class UIPlanetPurificationReward : public Component {
public:
    // Creates missing cards and refreshes all of them, so it can run on every update without
    // rebuilding the strip. Steps count from 1 and the lists from 0: step 1 uses rows[0] and
    // m_items[0].
    void setStatus(int colonyId, LocalPurification& purification)
    {
        const auto rows = getTable<PurificationTable>().getRowsByColony(colonyId);
        const int firedStep = purification.firePurificationStep();
        for (int step = 1; step <= std::ssize(rows); ++step) {
            const PurificationRow& row = *rows[step - 1];
            // True only for steps that have no card yet. With no cards and five rows, the first
            // call makes five and later calls make none.
            if (step > std::ssize(m_items)) {
                m_items.push_back(GameResourceHelper::instance()->instantiate<Item>(
                    eResource::UIPlanetPurificationRewardItem, &node()));
                m_items.back()->initialize(step, row.m_rewardItemId, row.m_rewardItemCount);
            }
            // Marks the one step that can be fired now: the step right after the last fired, with
            // enough mineral delivered. With two steps fired, step 3 needing 100 is marked at 100
            // but not at 99, and step 4 is not marked at any amount.
            const bool isFire = step == firedStep + 1 && row.m_needMineral <= purification.purificationMineral();
            m_items[step - 1]->setStatus(purification.isReceivedReward(step), firedStep, isFire);
        }
    }

    // Tells whether exactly one reward is still unreceived, going by the statuses of the last
    // setStatus. Steps not yet achieved count as left too, so with one claimable and one
    // unachieved step this is false. With no cards it is false as well.
    bool isLastClaim() const
    {
        const auto isLeft = [](const Ref<Item>& item) { return item->status() != Item::eStatus::IsReceived; };
        return std::ranges::count_if(m_items, isLeft) == 1;
    }

private:
    using Item = UIPlanetPurificationRewardItem;

    // Position i holds the card of step i + 1, an order that setStatus keeps by appending.
    std::vector<Ref<Item>> m_items;
};
REGISTER_COMPONENT(UIPlanetPurificationReward);

/// How far a core planet is healed, the rewards for that, and the way on to the next colony.
class UIPlanetPurificationWindow : public UICorePlanetWindow {
public:
    void describe(Fields& fields) override
    {
        UICorePlanetWindow::describe(fields);
        fields("m_planetName", m_planetName)("m_purificationPercent", m_purificationPercent);
        fields("m_purificationPercentGauge", m_purificationPercentGauge)("m_fireGauge", m_fireGauge);
        fields("m_purificationReward", m_purificationReward)("m_nextCorePlanet", m_nextCorePlanet);
        fields("m_tip", m_tip)("m_comingSoon", m_comingSoon)("m_purifiedEffect", m_purifiedEffect);
    }
    void expose(Methods& methods) override
    {
        UICorePlanetWindow::expose(methods);
        methods("onNextCorePlanet", &UIPlanetPurificationWindow::onNextCorePlanet);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UICorePlanetWindow::initialize(data);
        // Set before anything else is filled in, since the rows, the name, the model and the
        // polling all depend on it.
        m_colonyId = dataAs<UIPlanetPurificationWindowData>()->colonyId;
        m_nextColonyId = getRow<ColonyRow>(m_colonyId)->m_nextId;
        // A next id of 0 ends the chain, and so does a next colony without a transport hub entry.
        // Either way the coming-soon node replaces the tip and the button.
        m_isLastColony = m_nextColonyId == 0 || !getTable<TransportHubTable>().isExistColony(m_nextColonyId);
        m_planetName.setText(StringHelper::getCorePlanetName(m_colonyId));
        m_tip->setActive(!m_isLastColony);
        m_nextCorePlanet->setActive(!m_isLastColony);
        m_comingSoon->setActive(m_isLastColony);
        // The model has to exist before polling begins, because setPercent uses m_corePlanet
        // without a test.
        loadCorePlanet(m_colonyId);
        startPolling();
    }

    void resume(const Ptr<UIWindowData>& data) override
    {
        UICorePlanetWindow::resume(data);
        // A window that is already closing must not start polling again.
        if (!isClosing())
            startPolling();
    }

private:
    /// The way to the cannon's next shot.
    struct FireGauge {
        Ref<Node> gameObject;
        Ref<UIGauge> gauge;
        TextSelector currentStep, purificationMineral, needMineral;

        void describe(Fields& fields)
        {
            fields("gameObject", gameObject)("currentStep", currentStep)("gauge", gauge);
            fields("purificationMineral", purificationMineral)("needMineral", needMineral);
        }
    };

    void initMessage() override
    {
        // Forced, because a received reward changes the cards without changing the mineral, and
        // the comparison in updatePurification would skip it.
        registMessage(eUIMessage::UpdatePlanetPurification, [this] { updatePurification(true); });
        registMessage(eUIMessage::HidePurificationWindowCorePlanetModel, [this] { hideCorePlanet(); });
        registMessage(eUIMessage::ClaimPurificationReward, &UIPlanetPurificationWindow::claim);
    }

    void startPolling()
    {
        // Called from both initialize and resume, so the test keeps a second loop from running
        // beside the first.
        if (!m_coPoll.isRunning())
            m_coPoll = startRoutine(coPoll());
    }

    Routine coPoll()
    {
        while (true) {
            // Updates before waiting, so the window does not stay blank for the first second.
            updatePurification(false);
            co_await seconds(1);
        }
    }

    void updatePurification(bool isForceUpdate)
    {
        const auto res = tryRequest(Req_GetPurification{.colonyId = m_colonyId});
        // A failed request leaves the display as it was. The stored mineral starts out empty,
        // which equals no amount, so the first reply is drawn even when the mineral is 0.
        if (!res || (!isForceUpdate && res->purification->purificationMineral() == m_oldPurificationMineral))
            return;
        LocalPurification& purification = *res->purification;
        m_oldPurificationMineral = purification.purificationMineral();
        setPercent(purification.getFirePurificationPercent(m_colonyId));
        // Also renews the statuses that isLastClaim counts when a reward is tapped.
        m_purificationReward->setStatus(m_colonyId, purification);
        // Stores the new answer and keeps the old one, so that the quest guides are checked again
        // only when it changes.
        const bool wasReceivedAllReward =
            std::exchange(m_isReceivedAllReward, purification.isAllReceivedReward(m_colonyId));
        // Before all rewards are received the button merely looks unavailable; a tap still reaches
        // onNextCorePlanet, which then shows why.
        if (!m_isLastColony)
            m_nextCorePlanet->setInteractable(m_isReceivedAllReward, true);
        // The way on to the next colony is marked only once it leads there.
        if (m_isReceivedAllReward != wasReceivedAllReward)
            UIQuestGuideHelper::checkActive();
        setFireGauge(purification);
    }

    void setPercent(int percent)
    {
        // Setting the planet starts its smoke anew, which must not happen with every delivery.
        if (std::exchange(m_shownPercent, percent) == percent)
            return;
        m_purificationPercent.setText(StringHelper::get("purification_progress", percent));
        m_purificationPercentGauge->setValue(static_cast<float>(percent), 100);
        m_purifiedEffect->setActive(percent >= 100);
        m_corePlanet->setPurificationPercent(percent, true);
    }

    void setFireGauge(const LocalPurification& purification)
    {
        // After the last step there is no further shot to fill up for, so the gauge is hidden and
        // the rest is skipped.
        m_fireGauge.gameObject->setActive(!purification.isLastPurificationStep());
        if (purification.isLastPurificationStep())
            return;
        BigMoney needMineral;
        // This call also fills needMineral, so it must run before the text for the needed amount
        // is set below. The gauge takes a fraction with 1 as full.
        m_fireGauge.gauge->setValue(purification.getCurrentPurificationStepPercent(m_colonyId, needMineral), 1);
        // Names the shot being filled, not the last one fired: after two shots it reads 3.
        m_fireGauge.currentStep.setText(
            StringHelper::get("extraction_of_fire_purification_cannon", purification.firePurificationStep() + 1));
        m_fireGauge.purificationMineral.setText(purification.getCurrentPurificationMineralValue(m_colonyId));
        m_fireGauge.needMineral.setText(BigMoney::toUnit(needMineral.value()));
    }

    // Receives the message of a tapped card. While other rewards are left it opens the claim
    // window; the last one starts the completion event instead. Since only a claimable card sends
    // the message, the single reward left is the one that was tapped.
    void claim(int rewardItemId, int rewardItemCount, int purificationStep)
    {
        if (!m_purificationReward->isLastClaim()) {
            gameUI().openPlanetPurificationClaimRewardWindow(rewardItemId, rewardItemCount, purificationStep);
            return;
        }
        // The model is switched off before the event's fade begins; resuming the window brings it
        // back.
        hideCorePlanet();
        sendMessage(eUIMessage::PurificationCompleteEventFadeIn, rewardItemId, rewardItemCount, purificationStep);
    }

    // The answer to the colony request decides the way: a colony that exists is entered directly,
    // and without one the move window opens.
    void onNextCorePlanet()
    {
        if (m_isLastColony)
            return;
        if (!m_isReceivedAllReward)
            return showToast("need_receive_all_reward_for_next_planet");
        GameLocalDataHelper::requestGetColony(m_nextColonyId, [this](const Res_GetColony& res) {
            if (res.colony)
                enterNextColony();
            else
                openNextPlanetMoveWindow();
        });
    }

    void enterNextColony() const
    {
        // Entities are stopped and the scene is loaded only after the server side has accepted the
        // change of colony; on failure the player stays here.
        if (!tryRequest(Req_EnterColony{.colonyId = m_nextColonyId}))
            return;
        ColonyManager::instance()->stopAllEntities();
        GameSceneHelper::instance()->loadColonyScene();
    }

    void openNextPlanetMoveWindow() const
    {
        const auto data = GameUIHelper::makeWindowData<UINextPlanetMoveWindowData>(
            eResource::UINextPlanetMoveWindow, UIWindowData::eInactiveCurrent::None);
        // Hands over the colony being left, not the next one.
        data->colonyId = m_colonyId;
        gameUI().openGameWindow(data);
    }

    TextSelector m_planetName, m_purificationPercent;
    Ref<UIGauge> m_purificationPercentGauge;
    FireGauge m_fireGauge;
    Ref<UIPlanetPurificationReward> m_purificationReward;
    Ref<UIInteractableButton> m_nextCorePlanet;
    Ref<Node> m_tip, m_comingSoon, m_purifiedEffect;
    RoutineHandle m_coPoll;
    std::optional<BigMoney> m_oldPurificationMineral;
    // No real percent is -1, so the first value is drawn even when it is 0.
    int m_shownPercent = -1;
    int m_colonyId = 0;
    int m_nextColonyId = 0;
    // Starts false, so a colony whose rewards are all received already triggers the quest guide
    // check on its first update.
    bool m_isReceivedAllReward = false;
    bool m_isLastColony = false;
};
REGISTER_COMPONENT(UIPlanetPurificationWindow);

} // namespace orefall
