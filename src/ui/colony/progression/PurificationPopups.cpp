// What follows a purification step: its claim, the celebration of the last, and the move to the next colony.

#include "app/services/GameResourceHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "data/GameTexts.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/ui/widgets/UIGauge.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "ui/colony/progression/ProgressionWindowData.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/GameUINotificationHelper.h"
#include "ui/shop/UIClaimItemResultWindow.h"
#include "world/colony/ColonyManager.h"
#include "world/colony/objects/CorePlanet.h"
#include "world/colony/scene/ColonyStates.h"

namespace orefall {

/// Pays one step's reward, plain or doubled by an advert.
class UIPlanetPurificationClaimRewardWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_rewardItemsParent", m_rewardItemsParent)("m_rewardIcon", m_rewardIcon);
    }
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onGetNormal", &UIPlanetPurificationClaimRewardWindow::onGetNormal);
        methods("onGetDouble", &UIPlanetPurificationClaimRewardWindow::onGetDouble);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto reward = dataAs<UIPlanetPurificationClaimRewardWindowData>();
        m_rewardIcon->setSprite(GameResourceHelper::instance()->getItemSprite(reward->rewardItemId));
        addRewardItem(reward->rewardItemId, reward->rewardItemCount);
        // The planet model is shown by another screen, so it is hidden through a message and not
        // by a direct call.
        sendMessage(eUIMessage::HidePurificationWindowCorePlanetModel);
    }

private:
    void addRewardItem(int itemId, std::int64_t itemCount)
    {
        UIClaimItemResultWindowItem::create(m_rewardItemsParent, itemId, itemCount);
    }

    void onGetNormal() { claim(false); }

    void onGetDouble()
    {
        // If the advert is not completed, nothing is claimed and the window stays open, so the
        // plain reward can still be taken.
        GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
            if (isSuccess)
                claim(true);
        }));
    }

    // Both buttons end here and differ only in the flag, which also decides how the result is
    // shown.
    void claim(bool isDouble)
    {
        const auto reward = dataAs<UIPlanetPurificationClaimRewardWindowData>();
        // The count sent is the plain one, also for the doubled claim. For 50 items the request
        // says 50 with isDouble set, and what was really paid is read from the answer.
        const auto res = tryRequest(Req_ClaimPurificationReward{.rewardItemId = reward->rewardItemId,
                                                                .rewardItemCount = reward->rewardItemCount,
                                                                .purificationStep = reward->purificationStep,
                                                                .isDouble = isDouble});
        // A refused claim leaves the window open and sends no messages, so the player can try
        // again.
        if (!res)
            return;
        // The window closes before the result is shown, so that the result window does not open on
        // top of this one.
        onClose();
        sendMessage(eUIMessage::UpdatePlanetPurification);
        // The doubled reward gets a result window of its own. The plain one is passed on with the
        // node that held it, and no further window opens.
        if (isDouble)
            gameUI().openClaimItemResultWindow(res->addItemResult, false, {}, eCurrencyValueId::InSide);
        else
            postMsg<SetAddItemResultCurrencyMsg>(eCurrencyValueId::InSide, res->addItemResult, m_rewardItemsParent);
        // The refresh follows the successful claim, so the notification is worked out from the
        // state after it.
        GameUINotificationHelper::instance()->refresh(eNotification::Purification);
    }

    // Parent of the reward's entry, and later handed over with the currency message of a plain
    // claim.
    Ref<Node> m_rewardItemsParent;
    Ref<Image> m_rewardIcon;
};
REGISTER_COMPONENT(UIPlanetPurificationClaimRewardWindow);

/// Asks whether to move on to the next colony.
class UINextPlanetMoveWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_currentCorePlanet", m_currentCorePlanet)("m_nextCorePlanet", m_nextCorePlanet)("m_desc", m_desc);
        fields("m_canvasPlaneDistance", m_canvasPlaneDistance);
    }
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onOk", &UINextPlanetMoveWindow::onOk);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        m_canvas = gameUI().canvasGroup().getCanvas(layer()).canvas();
        // The canvas belongs to the layer and not to this window, so its distance is saved before
        // it is changed and put back in onDispose. Until then, everything else on that layer is
        // drawn at the new distance as well.
        m_oldCanvasPlaneDistance = m_canvas->distance();
        m_canvas->setDistance(m_canvasPlaneDistance);

        const auto colony = getRow<ColonyRow>(dataAs<UINextPlanetMoveWindowData>()->colonyId);
        // A next id of 0 or less marks a colony with none after it. The planets and the text are
        // then left unset, while the canvas has already been changed and is still restored on
        // disposal.
        if (colony->m_nextId <= 0)
            return;
        cur_ColonyId = colony->m_id;
        next_ColonyId = colony->m_nextId;
        showPlanet(m_currentCorePlanet, cur_ColonyId);
        showPlanet(m_nextCorePlanet, next_ColonyId);
        m_desc.setText(StringHelper::get("move_galaxy_zone_desc", StringHelper::getCorePlanetName(next_ColonyId)));
    }

private:
    static void showPlanet(Ref<Image> image, int colonyId)
    {
        // A colony id is not a planet id, so the planet's row is looked up through the colony
        // before its sprite is taken.
        GameResourceHelper::instance()->setSprite(image, tables().getCorePlanetRowFromColonyId(colonyId)->m_spriteId);
    }

    void onDispose() override
    {
        // The canvas is unset if the window is disposed before initialize has run, and then there
        // is no distance to restore.
        if (m_canvas)
            m_canvas->setDistance(m_oldCanvasPlaneDistance);
        UIGameWindow::onDispose();
    }

    void onOk()
    {
        // The request names no colony. The server decides where to go, and the scene is loaded for
        // the id in its answer, not for the one shown in this window.
        if (const auto res = tryRequest(Req_MoveNextColony{})) {
            // The entities are stopped before loading begins, so that they do not go on acting in
            // a colony that is being left.
            ColonyManager::instance()->stopAllEntities();
            GameSceneHelper::instance()->loadColonyScene({.nextMoveColonyId = res->colonyId});
        }
    }

    Ref<Image> m_currentCorePlanet, m_nextCorePlanet;
    TextSelector m_desc;
    Ref<Canvas> m_canvas;
    // A default that the layout can replace, since describe lists the field.
    float m_canvasPlaneDistance = 2;
    int cur_ColonyId = 0;
    int next_ColonyId = 0;
    float m_oldCanvasPlaneDistance = 0;
};
REGISTER_COMPONENT(UINextPlanetMoveWindow);

/// Celebrates a healed planet over the camera's close-up, then offers the last reward. It is not on the window stack.
class UIPurificationCompleteEventWindow : public PurificationCompleteEventTarget {
public:
    void describe(Fields& fields) override
    {
        fields("m_canvas", m_canvas)("m_purificationGauge", m_purificationGauge)("m_flash", m_flash);
        fields("m_corePlanetName", m_corePlanetName)("m_purificationComplete", m_purificationComplete);
        fields("m_openExploreDesc", m_openExploreDesc);
    }

    void run(int colonyId, int rewardItemId, int rewardItemCount, int purificationStep) override
    {
        const std::string name = StringHelper::getCorePlanetName(colonyId);
        m_corePlanetName.setText(name);
        m_openExploreDesc.setText(StringHelper::get("completed_purification_explore", name));
        // This sets the gauge's maximum to 100. The animation in coRun passes only the value and
        // relies on the maximum given here.
        m_purificationGauge.gauge->setValue(0, 100);
        // The description, the completion notice and the flash are brought in by coRun one after
        // the other, so they are hidden before it starts, whatever state the layout left them in.
        m_openExploreDesc.setActive(false);
        m_purificationComplete.gameObject->setActive(false);
        m_flash.image->node().setActive(false);
        startRoutine(coRun(rewardItemId, rewardItemCount, purificationStep));
    }

private:
    // All times are seconds.
    struct CanvasFade {
        Ref<CanvasGroup> canvasGroup;
        float fadeOutTime = 1;

        void describe(Fields& fields) { fields("canvasGroup", canvasGroup)("fadeOutTime", fadeOutTime); }
    };
    struct PurificationGauge {
        Ref<UIGauge> gauge;
        float animationTime = 2;

        void describe(Fields& fields) { fields("gauge", gauge)("animationTime", animationTime); }
    };
    struct Flash {
        Ref<Image> image;
        // Played in the order of fade-out, waiting and fade-in, which is not the order in which
        // they are declared.
        float fadeOutTime = 1, fadeInTime = 1, fadeWaitingTime = 1;

        void describe(Fields& fields)
        {
            fields("image", image)("fadeOutTime", fadeOutTime)("fadeInTime", fadeInTime);
            fields("fadeWaitingTime", fadeWaitingTime);
        }
    };
    struct PurificationComplete {
        Ref<Node> gameObject;
        // Used twice: half of it passes before the description appears, and the whole of it after
        // that. The default of 3 gives 1.5 and then 3 seconds.
        float waitingTime = 3;

        void describe(Fields& fields) { fields("gameObject", gameObject)("waitingTime", waitingTime); }
    };

    // Each step waits for the one before it. With the defaults that is 1 second for the canvas, 2
    // for the gauge, 3 for the flash and 4.5 for the texts, so the reward window opens after about
    // 10.5 seconds. The parameters are passed by value, because the routine goes on after run has
    // returned.
    Routine coRun(int rewardItemId, int rewardItemCount, int purificationStep)
    {
        co_await CoroutineHelper::coFadeOut(ChangeType::timeType(m_canvas.fadeOutTime),
                                            [this](float alpha, bool) { m_canvas.canvasGroup->setAlpha(alpha); });
        // The range runs up to the maximum that run gave the gauge, so the bar ends exactly full.
        co_await CoroutineHelper::coChangeValue(
            0, 100, ChangeType::timeType(m_purificationGauge.animationTime),
            [this](float value, bool) { m_purificationGauge.gauge->setValue(value); });
        co_await coFlash();
        m_purificationComplete.gameObject->setActive(true);
        co_await seconds(m_purificationComplete.waitingTime / 2);
        m_openExploreDesc.setActive(true);
        co_await seconds(m_purificationComplete.waitingTime);

        gameUI().sendMessage(eUIMessage::PurificationCompleteEventFadeOut);
        // The step's reward is only offered here. It is paid when the player claims it in that
        // window.
        gameUI().openPlanetPurificationClaimRewardWindow(rewardItemId, rewardItemCount, purificationStep);
        ColonyManager::instance()->corePlanet()->setActiveName(true);
        // No window stack removes this object, so it destroys itself. This has to come last,
        // because the routine works on members of the object that goes away with the node.
        node().destroy();
    }

    Routine coFlash()
    {
        m_flash.image->node().setActive(true);
        co_await CoroutineHelper::coFadeOut(m_flash.image, ChangeType::timeType(m_flash.fadeOutTime));
        // With a waiting time of 0 or less the pause is skipped, and the fade-in follows directly.
        if (m_flash.fadeWaitingTime > 0)
            co_await seconds(m_flash.fadeWaitingTime);
        co_await CoroutineHelper::coFadeIn(m_flash.image, ChangeType::timeType(m_flash.fadeInTime));
    }

    CanvasFade m_canvas;
    PurificationGauge m_purificationGauge;
    Flash m_flash;
    PurificationComplete m_purificationComplete;
    TextSelector m_corePlanetName, m_openExploreDesc;
};
REGISTER_COMPONENT(UIPurificationCompleteEventWindow);

} // namespace orefall
