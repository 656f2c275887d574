/*
 * Shows the gold earned during an absence and lets the player take it plainly or, after a
 * completed advert, doubled. Both buttons go through claim, which lets one successful request
 * through and then refuses. On the NormalPlanet scene the window pauses time when it opens and
 * resumes it on close or disposal, whichever comes first. Disposal also calls the opener's
 * callback.
 */
#include "app/services/GameResourceHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/TextSelector.h"
#include "model/GrantResults.h"
#include "server/GameSimulator.h"
#include "server/protocols/IncomeProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

/// Offers the gold of an absence, plain or doubled by an advert. On a planet it holds game time.
class UIOfflineGoldWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_offlineGoldValue", m_offlineGoldValue)("m_goldIcon", m_goldIcon)("m_offlineTime", m_offlineTime);
    }
    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onNormalGet", &UIOfflineGoldWindow::onNormalGet)("onDoubleGet", &UIOfflineGoldWindow::onDoubleGet);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const auto offer = dataAs<UIOfflineGoldWindowData>();
        m_disposeCallback = offer->disposeCallback;
        m_offlineGold = offer->offlineGold;
        m_offlineGoldValue.setText(BigMoney(m_offlineGold).toString());
        m_goldIcon->setSprite(GameResourceHelper::instance()->getGoldSprite());
        // A negative absence is shown as zero. 3725 seconds become 1 hour, 2 minutes and 5
        // seconds.
        const TimeParts away = TimeHelper::secondToHourTime(static_cast<int>(std::max(offer->offlineTime, 0.0)));
        m_offlineTime.setText(StringHelper::get("offline_time", away.h, away.m, away.s));

        // Remembers whether this window paused time, so that releaseTime resumes nothing it did
        // not pause.
        m_isHoldingTime = GameSceneHelper::instance()->isCurrentScene(eScene::NormalPlanet);
        if (m_isHoldingTime)
            TimeHelper::pause();
    }

    void onClose() override
    {
        releaseTime();
        UIGameWindow::onClose();
    }

private:
    void onDispose() override
    {
        // Covers a disposal that did not pass through onClose; after onClose it has no effect.
        releaseTime();
        // Emptied before the call, so the callback runs at most once.
        if (const auto callback = std::exchange(m_disposeCallback, nullptr))
            callback(true);
        UIGameWindow::onDispose();
    }

    void releaseTime()
    {
        if (std::exchange(m_isHoldingTime, false))
            TimeHelper::resume();
    }

    void onNormalGet()
    {
        if (const auto gold = claim(false)) {
            postMsg<SetCurrencyItemMsg>(eCurrencyValueId::Main, gold, &m_goldIcon->node());
            onClose();
        }
    }

    void onDoubleGet()
    {
        // The claim waits for the advert's result; without success nothing is requested and the
        // plain claim remains open.
        GameAdHelper::instance()->showReward(bound([this](bool isSuccess) {
            const auto gold = isSuccess ? claim(true) : nullptr;
            if (!gold)
                return;
            const auto gain = makePtr<LocalAddItemResult>();
            // Takes the balance after the grant and the amount gained: an offer of 500 is listed
            // as a gain of 1000.
            gain->addCurrency(eCurrency::Gold, gold, m_offlineGold * 2);
            gameUI().openClaimItemResultWindow(gain, false, bound([this] { onClose(); }), eCurrencyValueId::Main);
        }));
    }

    /// The player's gold afterwards. The rules pay every request, so only one is ever granted here.
    Ptr<LocalBigMoneyItem> claim(bool isDouble)
    {
        if (m_isClaimed)
            return nullptr;
        const auto res = tryRequest(Req_GetOfflineGold{.offlineGold = m_offlineGold, .isDouble = isDouble});
        // Stays false after a failed request, so either button can try again.
        m_isClaimed = res && res->gold;
        if (m_isClaimed)
            GameSimulator::closeAbsence();
        return m_isClaimed ? res->gold : nullptr;
    }

    TextSelector m_offlineGoldValue, m_offlineTime;
    Ref<Image> m_goldIcon;
    BigInteger m_offlineGold;
    std::function<void(bool)> m_disposeCallback;
    bool m_isHoldingTime = false;
    bool m_isClaimed = false;
};
REGISTER_COMPONENT(UIOfflineGoldWindow);

} // namespace orefall
