/*
 * Fills the panels of the station, the shaft and the cannon and carries their taps to windows and
 * requests. UIColonyScrollView creates the component and calls initialize, which asks the server
 * for the station and the cannon, has ColonyManager build them in the world, then starts a polling
 * routine. Levels, the percentage text and the shaft's gauge later change through messages, and
 * mineral counts through the setters that the scroll view calls. The fire gauge is polled instead.
 * Whether the cannon can fire is kept in the active state of fireText, which setFireStatus writes
 * through setFireReady and onFire reads.
 */
#include "ui/colony/UIColonyScrollStationItem.h"

#include "app/services/GameCoroutineHelper.h"
#include "app/services/GameMsgHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "framework/messages/ObjectMsgHelper.h"
#include "framework/scenes/Scene.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIEffects.h"
#include "framework/ui/widgets/UIGauge.h"
#include "model/colony/Colony.h"
#include "server/Requests.h"
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "server/protocols/ShaftProtocols.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/GameUINotificationHelper.h"
#include "ui/common/SmallWidgets.h"
#include "world/colony/ColonyManager.h"
#include "world/colony/objects/Cannon.h"

namespace orefall {

REGISTER_COMPONENT(UIColonyScrollStationItem);

void UIColonyScrollStationItem::StationPanel::describe(Fields& fields)
{
    fields("gameObject", gameObject)("storedMineral", storedMineral)("upgrade", upgrade)("level", level);
}

void UIColonyScrollStationItem::CannonPanel::describe(Fields& fields)
{
    fields("gameObject", gameObject)("addValueEffect", addValueEffect)("level", level)("fireText", fireText);
    fields("fireGauge", fireGauge)("fireGaugeGlowEffect", fireGaugeGlowEffect);
    fields("purificationPercent", purificationPercent)("purificationPercentUpdateTime", purificationPercentUpdateTime);
    fields("clickHandPosition", clickHandPosition);
}

void UIColonyScrollStationItem::ShaftPanel::describe(Fields& fields)
{
    fields("gameObject", gameObject)("storedMineral", storedMineral)("loadGauge", loadGauge);
}

void UIColonyScrollStationItem::describe(Fields& fields)
{
    fields("m_stationPanel", m_stationPanel)("m_cannonPanel", m_cannonPanel)("m_shaftPanel", m_shaftPanel);
}

void UIColonyScrollStationItem::expose(Methods& methods)
{
    // The strings are keys of their own: renaming a method in C++ leaves its key as it was, so
    // whatever looks it up by that key still finds it.
    methods("onStation", &UIColonyScrollStationItem::onStation)("onCannon", &UIColonyScrollStationItem::onCannon);
    methods("onFire", &UIColonyScrollStationItem::onFire)("onPurification", &UIColonyScrollStationItem::onPurification);
}

void UIColonyScrollStationItem::onCreate()
{
    // These four handlers are the same methods that direct callers use, so a message's arguments
    // must fit their parameters: an int for the percentage and both levels, a float for the
    // gauge's load time.
    registMessage(eUIMessage::UpdatePurificationPercent, &UIColonyScrollStationItem::setPurificationPercent);
    registMessage(eUIMessage::UpgradeStation, &UIColonyScrollStationItem::setStationLevel);
    registMessage(eUIMessage::UpgradeCannon, &UIColonyScrollStationItem::setCannonLevel);
    registMessage(eUIMessage::PlayShaftLoadGauge, &UIColonyScrollStationItem::playShaftLoadGauge);
}

void UIColonyScrollStationItem::initialize(const Data& data)
{
    // Must come first, because setStationDatas, setCannonDatas and the purification request below
    // all read m_colonyId.
    m_colonyId = data.colonyId;
    m_shaftPanel.loadGauge->node().setActive(false);
    // Starting hidden means "not ready". The first poll that finds the cannon ready then counts as
    // a change, so it shows the text and sends the alert message.
    m_cannonPanel.fireText->setActive(false);
    m_cannonPanel.fireGaugeGlowEffect->setActive(false);
    m_cannonPanel.addValueEffect->setIcon(GameResourceHelper::instance()->getGoldSprite());
    setStationDatas(data.corePlanetId);
    setCannonDatas(data.isTutorial);
    // Asked for once, to fill the text at the start. Later values arrive with
    // UpdatePurificationPercent, as the polling routine moves the gauge but leaves this text
    // alone.
    if (const auto res = tryRequest(Req_GetPurification{.colonyId = m_colonyId}))
        setPurificationPercent(res->purification->getFirePurificationPercent(m_colonyId));
    // Last, so that the routine starts from the hidden state set above and with the colony's id in
    // place.
    startRoutine(coUpdateFireStatus());
}

void UIColonyScrollStationItem::setStationDatas(int corePlanetId)
{
    // When this request fails, the station is not built in the world and its labels keep what they
    // showed. The cannon has a request of its own and is still set up.
    const auto res = tryRequest(Req_GetStation{.colonyId = m_colonyId});
    if (!res)
        return;
    // The world receives the nodes of both panels together with the model, since one call creates
    // the station and its shaft.
    ColonyManager::instance()->loadStation({.localStation = res->station,
                                            .corePlanetId = corePlanetId,
                                            .uiStationPanel = m_stationPanel.gameObject,
                                            .uiShaftPanel = m_shaftPanel.gameObject});
    setStationStoredMineral(res->station->storedMineral());
    setShaftStoredMineral(res->station->shaft()->storedMineral());
    setStationLevel(res->station->level());
}

void UIColonyScrollStationItem::setCannonDatas(bool isTutorial)
{
    const auto res = tryRequest(Req_GetCannon{.colonyId = m_colonyId});
    if (!res)
        return;
    // The cargo ship's id travels with the cannon, so both come from this one reply.
    ColonyManager::instance()->loadCannon({.localCannon = res->cannon,
                                           .uiCannonPanel = m_cannonPanel.gameObject,
                                           .cargoShipId = res->cargoShipId,
                                           .isTutorial = isTutorial});
    setCannonLevel(res->cannon->level());
}

void UIColonyScrollStationItem::setStationStoredMineral(const BigMoney& value)
{
    m_stationPanel.storedMineral.value.setText(value.toString());
}

void UIColonyScrollStationItem::setShaftStoredMineral(const BigMoney& value)
{
    m_shaftPanel.storedMineral.value.setText(value.toString());
}

void UIColonyScrollStationItem::setCannonStoredMineral(const BigMoney& value)
{
    // A zero would play the effect for a delivery that added nothing.
    if (value != 0)
        m_cannonPanel.addValueEffect->play(value);
}

void UIColonyScrollStationItem::playShaftLoadGauge(float loadTime)
{
    GameCoroutineHelper::instance()->playLoadGauge(m_shaftPanel.loadGauge, loadTime);
}

void UIColonyScrollStationItem::setPurificationPercent(int percent)
{
    m_cannonPanel.purificationPercent.setText(StringHelper::toPercent(percent));
}

// Polls once per purificationPercentUpdateTime, which is one second by default. A failed request
// just skips that round. The gauge's own active flag is the loop's condition: setFireStatus hides
// the gauge at the last purification step, and the routine ends after one more wait.
Routine UIColonyScrollStationItem::coUpdateFireStatus()
{
    const Req_GetPurification req; // for the playing colony
    while (m_cannonPanel.fireGauge->node().isActiveSelf()) {
        if (const auto res = tryRequest(req))
            setFireStatus(*res->purification);
        co_await seconds(m_cannonPanel.purificationPercentUpdateTime);
    }
}

void UIColonyScrollStationItem::setFireStatus(LocalPurification& purification)
{
    // At the last step there is nothing left to charge. The text, the glow and the hand go first,
    // then the gauge, which also stops coUpdateFireStatus.
    if (purification.isLastPurificationStep()) {
        setFireReady(false);
        m_cannonPanel.fireGauge->node().setActive(false);
        return;
    }

    const bool isReady = isReadyToFire(m_colonyId, purification);
    // Acts on a change only. Polls that read false, true, true, false from a hidden start send the
    // message twice, at the second and the fourth, rather than on each round.
    if (isReady != m_cannonPanel.fireText->isActiveSelf()) {
        setFireReady(isReady);
        ObjectMsgHelper::instance()->sendMessage(eObjectMessage::SetPurificationFireAlert);
    }
    // The call below needs this argument, but the gauge uses only the returned share, so the
    // amount is not read here.
    BigMoney needMineral;
    // A ready cannon shows a full gauge, 1 of 1, whatever the step's share is. Otherwise the share
    // itself is shown: 0.4 fills it to two fifths.
    m_cannonPanel.fireGauge->setValue(
        isReady ? 1 : purification.getCurrentPurificationStepPercent(m_colonyId, needMineral), 1);
}

void UIColonyScrollStationItem::setFireReady(bool isReady)
{
    m_cannonPanel.fireText->setActive(isReady);
    m_cannonPanel.fireGaugeGlowEffect->setActive(isReady);
    // The hand's pointer tells whether one exists, so repeated calls with the same value neither
    // stack a second hand nor destroy one twice.
    if (isReady && !m_clickHand) {
        m_clickHand = GameResourceHelper::instance()->instantiate<UIClickHand>(eResource::UIClickHand,
                                                                               m_cannonPanel.clickHandPosition);
    } else if (!isReady && m_clickHand) {
        // The exchange empties m_clickHand before the node is destroyed, so the member doesn't
        // keep the old hand and the next ready state can create a new one.
        std::exchange(m_clickHand, nullptr)->node().destroy();
    }
}

void UIColonyScrollStationItem::onStation()
{
    gameUI().openObjectUpgradeWindow(eObjectUpgradeType::Shaft, m_colonyId, 0);
}

void UIColonyScrollStationItem::onCannon()
{
    gameUI().openObjectUpgradeWindow(eObjectUpgradeType::CargoShip, m_colonyId, 0);
}

// One button with two meanings, told apart by what the player sees: with the fire text hidden it
// opens the purification window, with it shown it fires.
void UIColonyScrollStationItem::onFire()
{
    // A tap is dropped while the colony is in another state, so firing cannot start a second event
    // over a running one.
    if (!WorldScene::instance()->isCurStateMachineCase(eColonyState::Default))
        return;
    if (!m_cannonPanel.fireText->isActiveSelf()) {
        // The text may be as old as the last poll, so the request below has the final word on
        // firing. If it fails, the state stays as it is and no event starts.
        onPurification();
    } else if (const auto res = tryRequest(Req_FirePurificationCannon{.colonyId = m_colonyId})) {
        // The event gets the step before the shot and the step after it. Both come from the reply,
        // because by then the shot has already been applied.
        postMsg<SetColonyStateMsg>(eColonyState::PurificationEvent,
                                   Args::of(res->oldFirePurificationStep, res->curFirePurificationStep));
        GameUINotificationHelper::instance()->refresh(eNotification::Purification);
    }
}

void UIColonyScrollStationItem::onPurification()
{
    gameUI().openPlanetPurificationWindow(m_colonyId);
}

} // namespace orefall
