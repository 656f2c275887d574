/*
 * Tells the player of an invasion and of its outcome: a warning at the hub, an alarm window with a
 * countdown, and a short toast. The warning leads to the defense window. The alarm moves the
 * camera to the hub when it closes, and opens the defense window on arrival if the player pressed
 * OK within the colony being played; for another colony it loads that one instead. The toast
 * closes by itself and hands over to the window of results.
 */
#include "ui/battle/invasion/InvasionNotices.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "engine/ui/Canvas.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UICoolTime.h"
#include "model/battle/Invasion.h"
#include "server/Requests.h"
#include "server/protocols/ColonyProtocols.h"
#include "ui/battle/clearing/Tickets.h"
#include "ui/battle/invasion/Invasions.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIInvasionTransportHubItemWarning);

void UIInvasionTransportHubItemWarning::describe(Fields& fields)
{
    fields("m_canvasGroup", m_canvasGroup)("m_coolTime", m_coolTime);
}

void UIInvasionTransportHubItemWarning::initialize(const LocalInvasion& invasion)
{
    m_transportHubId = invasion.transportHubId();
    // Shows the time only: no callback is passed, so nothing here happens when the countdown ends.
    m_coolTime->start(invasion.alarmCoolTime(), {}, StringHelper::getMsCoolTime);
    // The fade runs only on an active node; an inactive one still gets its hub and its countdown.
    if (node().isActive())
        startRoutine(coFadeIn());
}

Routine UIInvasionTransportHubItemWarning::coFadeIn()
{
    constexpr float fadeTime = 0.5f;
    // The alpha follows the share of the half second that has passed.
    co_await CoroutineHelper::coUpdateTime(fadeTime, [this](float share) { m_canvasGroup->setAlpha(share); });
}

void UIInvasionTransportHubItemWarning::onClick()
{
    // The remaining time is asked for at the click, not kept from initialize(), so the window gets
    // the current value. Without an alarm for the hub the click does nothing.
    if (const auto coolTime = Invasions::alarmOf(m_transportHubId))
        clickReadyStatus(*coolTime);
}

void UIInvasionTransportHubItemWarning::clickReadyStatus(std::int64_t coolTime)
{
    gameUI().openDefenseWindow(m_transportHubId, coolTime);
}

/// Announces an invasion until the player acts or its time is up.
class UIInvasionAlarmWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_where", m_where)("m_invasionLevel", m_invasionLevel)("m_remainTime", m_remainTime);
        fields("m_clearingBtnText", m_clearingBtnText);
    }

    void expose(Methods& methods) override
    {
        using Self = UIInvasionAlarmWindow;
        UIGameWindow::expose(methods);
        methods("onOk", &Self::onOk)("onOpenBattleAlarm", &Self::onOpenBattleAlarm);
        methods("onOpenClearingBattleWindow", &Self::onOpenClearingBattleWindow);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        const Ptr<LocalInvasion> invasion = alarm()->invasion;
        // Kept for onOk(), which takes a different way for the colony on screen than for another
        // one.
        m_isPlayingColony = alarm()->isPlayingColony;
        m_transportHubId = invasion->transportHubId();
        m_colonyId = invasion->colonyId();
        m_where.setText(Invasions::describePlace("alien_invasion_where", m_transportHubId));
        m_invasionLevel.setText(StringHelper::get("invasion_level_value", invasion->alienSpawnDatas()->invasionLevel));
        // The first fill of the button text. Later changes come through the message registered in
        // initMessage().
        refreshTickets();
    }

    void open() override
    {
        UIGameWindow::open();
        // Not before it is open: a countdown that is over closes it at once.
        m_remainTime->start(alarm()->invasion->alarmCoolTime(), bound([this] { onClose(); }),
                            [](int d, int h, int m, int s) {
                                return StringHelper::get("remain_time_value", StringHelper::getMsCoolTime(d, h, m, s));
                            });
    }

    void onClose() override
    {
        // Not while it closes: after OK, a countdown that ends meanwhile would replace OK's own snap, whose arrival
        // opens the defense window.
        if (!isClosing())
            postMsg<SnapCameraPositionToTransportHubMsg>(m_transportHubId);
        UIGameWindow::onClose();
    }

protected:
    void initMessage() override
    {
        registMessage(eUIMessage::UpdateClearingTicket, &UIInvasionAlarmWindow::refreshTickets);
    }

private:
    Ptr<UIInvasionAlarmWindowData> alarm() const { return dataAs<UIInvasionAlarmWindowData>(); }
    void refreshTickets()
    {
        // Any count other than 0 offers the battle; 0 turns the button into an offer to charge
        // tickets.
        m_clearingTicketCount = Tickets::requestGetTicketItem(eTicket::Clearing);
        m_clearingBtnText.setText(StringHelper::get(m_clearingTicketCount != 0 ? "clearing_battle" : "charge_ticket"));
    }

    void onOk()
    {
        if (m_isPlayingColony) {
            // Calls the base version to skip this class's own snap, which would be a second one
            // without the callback that opens the defense window.
            UIGameWindow::onClose();
            postMsg<SnapCameraPositionToTransportHubMsg>(
                m_transportHubId, [hubId = m_transportHubId] { Invasions::openDefenseWindow(hubId); });
        } else if (tryRequest(Req_EnterColony{.colonyId = m_colonyId})) {
            GameSceneHelper::instance()->loadColonyScene();
        }
    }

    // The planet is still held, so the ticket goes to a defense, unlike in the list of defeats.
    void onOpenClearingBattleWindow() { Tickets::clearOrOfferShop(eNormalPlanetMode::Defense, m_transportHubId); }
    void onOpenBattleAlarm() { gameUI().openDefenseBattleResultWindow(true); }

    TextSelector m_where, m_invasionLevel;
    Ref<UICoolTime> m_remainTime;
    TextSelector m_clearingBtnText;
    bool m_isPlayingColony = false;
    int m_transportHubId = 0;
    int m_colonyId = 0;
    std::int64_t m_clearingTicketCount = 0;
};
REGISTER_COMPONENT(UIInvasionAlarmWindow);

UIInvasionResultToastWindowData::UIInvasionResultToastWindowData(bool isVictory) : isShowVictory(isVictory)
{
    // Must be set before the path, which is built from it:
    // "UI/Battle/UIInvasionResultToastWindow".
    name = "UIInvasionResultToastWindow";
    resPath = "UI/Battle/" + name;
    layer = GameUIHelper::getSceneMediumLayerByAuto();
    inactiveCurrent = eInactiveCurrent::None;
}

/// Says for a moment how a defense ended, and then gives way to the report.
class UIInvasionResultToastWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_showTime", m_showTime)("m_victory", m_victory)("m_defeat", m_defeat);
    }

    void open() override
    {
        UIGameWindow::open();
        // Copied into a member, so that onDispose() can pass the outcome on without reading the
        // window's data again.
        m_isShowVictory = dataAs<UIInvasionResultToastWindowData>()->isShowVictory;
        m_victory->setActive(m_isShowVictory);
        m_defeat->setActive(!m_isShowVictory);
        // Started once the right picture is shown. The close it causes makes isClosing() true, and
        // that is what lets onDispose() open the results.
        onCloseAfter(m_showTime);
    }

protected:
    void onDispose() override
    {
        // One that goes with its scene leads nowhere.
        if (isClosing())
            gameUI().openDefenseBattleResultWindow(m_isShowVictory);
        UIGameWindow::onDispose();
    }

private:
    float m_showTime = 2;
    Ref<Node> m_victory, m_defeat;
    bool m_isShowVictory = false;
};
REGISTER_COMPONENT(UIInvasionResultToastWindow);

} // namespace orefall
