/*
 * Sends requests to the local game server and turns the answers into callbacks, messages, windows
 * and scene loads. Each shortcut passes its request to `tryRequest` and goes on only when an
 * answer comes back, so a failed request never reaches the callback. Plain reads hand the answer,
 * or a few fields of it, to the caller through `relay` or `tell`; draws, offline gold and battle
 * moves go on to change what is on screen. The overrides work the other way round, carrying
 * errors, idle gold, quest updates and failed saves from the server to the interface.
 */
#include "ui/common/GameLocalDataHelper.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "data/tables/GameTable.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Time.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/UIHelper.h"
#include "model/GameHelper.h"
#include "server/GameSimulator.h"
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/ExploreProtocols.h"
#include "server/protocols/IncomeProtocols.h"
#include "server/protocols/InvasionProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "server/protocols/RepairProtocols.h"
#include "server/protocols/ShaftProtocols.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/GameUINotificationHelper.h"
#include "ui/common/UIGameToastMsg.h"

namespace orefall {

namespace {

// Lets callers leave a callback out: calling an empty `std::function` throws
// `std::bad_function_call`, so the test has to come before the call.
template <class Callback, class... Results>
void tell(const Callback& callback, const Results&... results)
{
    if (callback)
        callback(results...);
}

/// Hands the whole answer on.
template <class Req>
void relay(const Req& req, const GameLocalDataHelper::Then<typename Req::Answer>& callback)
{
    // The callback's parameter type comes from `Req::Answer`, so a request and a callback for a
    // different answer do not fit together. A method that passes on only some fields, or derives a
    // value first, uses `tell` directly.
    if (const auto res = tryRequest(req))
        tell(callback, *res);
}

// Updates the gem display after a purchase, and does nothing when the draw was paid for with some
// other item.
void showGemsSpent(int purchaseItemId, const Ptr<LocalBigMoneyItem>& gem)
{
    // The id is tested first, so an id of 0 or below never reaches the table lookup.
    if (purchaseItemId > 0 && getRow<ItemRow>(purchaseItemId)->isGem())
        postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, gem);
}

// Holds what both draw animations share: no change to the window below and a layer over the
// currency display. The shop id differs in name between the two records, so each opener fills in
// its own.
template <class Data>
Ptr<Data> makeDrawData(eResource window, const GameLocalDataHelper::DrawResults& results)
{
    const auto data =
        GameUIHelper::makeWindowData<Data>(window, UIWindowData::eInactiveCurrent::None, eUIColonyLayer::OverCurrency);
    data->results = results;
    return data;
}

} // namespace

REGISTER_COMPONENT(GameLocalDataHelper);

// One text serves all codes, with the number passed in as its argument.
std::string GameLocalDataHelper::errorToText(int error) const
{
    return StringHelper::get("system_protocol_error_occur", error);
}

// Picks the reaction by error code. Missing gold or gems only gives a toast, while missing DNA or
// energy cores leads to the shop window, and a full mercenary roster offers the way to the
// barracks.
void GameLocalDataHelper::openErrorMsgBox(int error, const Res_LocalData::ErrorArgs&, const std::string& errorText)
{
    switch (static_cast<eLocalProtocolError>(error)) {
    case eLocalProtocolError::NotEnoughGold: UIGameToastMsg::createNotEnoughCurrency(eCurrency::Gold); break;
    case eLocalProtocolError::NotEnoughGem: UIGameToastMsg::createNotEnoughCurrency(eCurrency::Gem); break;
    case eLocalProtocolError::NotEnoughDNA: gameUI().openGoToShopWindow(eCurrency::DNA); break;
    case eLocalProtocolError::NotEnoughEnergyCore: gameUI().openGoToShopWindow(eCurrency::EnergyCore); break;
    case eLocalProtocolError::NotEnoughMercenarySlot: openNotEnoughMercenarySlotMsgBox(); break;
    // The prepared text is used only here; the cases above bring their own wording or window.
    default: gameUI().openCenterMsgBox(StringHelper::get("system_error"), errorText);
    }
}

void GameLocalDataHelper::openNotEnoughMercenarySlotMsgBox()
{
    // Captures nothing, so it can still run when the player answers the box, long after this
    // method has returned.
    const auto openBarracks = [] {
        // Closing has to come first, or the barracks window would be closed along with the rest.
        gameUI().closeAllWindow();
        gameUI().openBarracksWindow();
    };
    gameUI().openOkCancelMsgBox(StringHelper::get("not_enough_mercenary_slot"),
                                StringHelper::get("is_full_mercenary_slot"), openBarracks);
}

void GameLocalDataHelper::onQuestUpdated()
{
    gameUI().sendMessage(eUIMessage::UpdateQuest);
}

void GameLocalDataHelper::onSaveFailed()
{
    constexpr double secondsBetweenTellings = 60;
    const double now = Time::unscaledNow();
    // The optional is empty until a failure has been shown, so one in the first minute of play is
    // not held back. After a toast at 100 seconds, a failure at 130 stays silent (30 < 60) and one
    // at 160 is shown again, as 60 is not below 60.
    if (m_toldSaveFailedAt && now - *m_toldSaveFailedAt < secondsBetweenTellings)
        return;
    // Before the first scene with a screen nobody would see it; the next failure tells.
    const Ref<Node> screen =
        UIHelper::isNullInstance() ? nullptr : UIHelper::instance()->canvasGroup().getLastSafeArea();
    if (!screen)
        return;
    // Set only once a screen has been found, so a failure that could not be shown does not start
    // the minute of silence.
    m_toldSaveFailedAt = now;
    UIGameToastMsg::create(screen, "", StringHelper::get("data_save_failed"), 4.0f);
}

void GameLocalDataHelper::onIdleGold(const Money& gold)
{
    postMsg<SetCurrencyItemMsg>(eCurrencyValueId::None, gold, false, false, false);
}

// Ends in one of three ways: a failed request returns without calling back, zero gold calls back
// with false at once, and a positive result passes the callback on to the window. A caller that
// waits for the callback must allow for the first case.
void GameLocalDataHelper::requestCalcOfflineGold(std::function<void(bool)> disposeCallback)
{
    const auto res = tryRequest(Req_CalcOfflineGold{});
    if (!res)
        return;
    if (res->offlineGold == 0) {
        // No window opens on this path, so the absence is closed here, before the caller hears of
        // it.
        GameSimulator::closeAbsence();
        tell(disposeCallback, false);
    } else
        gameUI().openOfflineGoldWindow(res->colonyId, res->offlineGold, res->offlineTime, std::move(disposeCallback));
}

// Runs in a fixed order after a successful draw: callback, gem display, animation window, then the
// synthesis notification and count.
void GameLocalDataHelper::requestDrawMercenaryShopItem(int mercenaryShopId, int purchaseItemId,
                                                       eShopDrawCount shopDrawCountType,
                                                       const Then<Res_DrawMercenaryShopItem>& callback)
{
    const auto res = tryRequest(Req_DrawMercenaryShopItem{
        .mercenaryShopId = mercenaryShopId, .purchaseItemId = purchaseItemId, .shopDrawCountType = shopDrawCountType});
    if (!res)
        return;
    // The caller hears first, while the animation window is not open yet, so the callback cannot
    // rely on finding it.
    tell(callback, *res);
    showGemsSpent(purchaseItemId, res->gem);
    openMercenaryDrawAnimationWindow(mercenaryShopId, res->results);
    // New mercenaries can change what may be synthesized, so both the notification and the count
    // are brought up to date.
    GameUINotificationHelper::instance()->refresh(eNotification::SynthesisMercenary);
    gameUI().sendMessage(eUIMessage::SetEnableSynthesisMercenaryCount, res->enableSynthesisMercenaryCount);
}

// Follows the same order as the mercenary draw, but ends with the window, as there is no synthesis
// count to pass on.
void GameLocalDataHelper::requestDrawBoosterShopItem(int boosterShopId, int purchaseItemId,
                                                     eShopDrawCount shopDrawCountType,
                                                     const Then<Res_DrawBoosterShopItem>& callback)
{
    const auto res = tryRequest(Req_DrawBoosterShopItem{
        .boosterShopId = boosterShopId, .purchaseItemId = purchaseItemId, .shopDrawCountType = shopDrawCountType});
    if (!res)
        return;
    tell(callback, *res);
    showGemsSpent(purchaseItemId, res->gem);
    openBoosterDrawAnimationWindow(boosterShopId, res->results);
}

// Sends no request itself; it shows results that the caller already has.
void GameLocalDataHelper::openMercenaryDrawAnimationWindow(int mercenaryShopId, const DrawResults& results)
{
    const auto data =
        makeDrawData<UIMercenaryDrawAnimationWindowData>(eResource::UIMercenaryDrawAnimationWindow, results);
    data->mercenaryShopId = mercenaryShopId;
    gameUI().openGameWindow(data);
}

void GameLocalDataHelper::openBoosterDrawAnimationWindow(int boosterShopId, const DrawResults& results)
{
    const auto data = makeDrawData<UIBoosterDrawAnimationWindowData>(eResource::UIBoosterDrawAnimationWindow, results);
    data->boosterShopId = boosterShopId;
    gameUI().openGameWindow(data);
}

// The colony scene loads only if the server accepts the departure; otherwise the current scene
// stays.
void GameLocalDataHelper::requestLeaveNormalPlanet(const Ptr<BattleResult>& battleResult, bool isClickOpenLab)
{
    if (!tryRequest(Req_LeaveNormalPlanet{}))
        return;
    LoadColonySceneData data;
    data.battleResult = battleResult;
    // Leaving without a battle result is allowed and gives hub id 0. With a result whose
    // `victoryTransportHubId` is 7, the colony scene receives 7.
    data.snapTransportHubId = battleResult ? battleResult->victoryTransportHubId : 0;
    data.isClickOpenLab = isClickOpenLab;
    GameSceneHelper::instance()->loadColonyScene(data);
}

// The request carries no hub id; `transportHubId` serves only to load the planet in defense mode
// once the status has been set.
void GameLocalDataHelper::requestSetInvasionRealBattleStatus(int transportHubId)
{
    if (tryRequest(Req_SetInvasionBattleStatus{}))
        GameSceneHelper::instance()->loadNormalPlanetScene(transportHubId, eNormalPlanetMode::Defense);
}

// Tells two kinds of listeners from one answer: the first message has no values, the second brings
// the boost and the laboratory's part.
void GameLocalDataHelper::requestUpdateBoost()
{
    if (const auto res = tryRequest(Req_UpdateBoost{})) {
        gameUI().sendMessage(eUIMessage::UpdateMainBoost);
        gameUI().sendMessage(eUIMessage::UpdateItemBoost, res->boost, res->laboratoryIncMultipleValue);
    }
}

// The result is dropped, so the caller cannot tell whether the request succeeded.
void GameLocalDataHelper::requestHideQuestClearNotification()
{
    tryRequest(Req_HideQuestClearNotification{});
}

// The callback takes no arguments; being called at all is the sign of success.
void GameLocalDataHelper::requestSetTransportHubStatus(int transportHubId, eTransportHubStatus status,
                                                       const Then<>& callback)
{
    if (tryRequest(Req_SetTransportHubStatus{.transportHubId = transportHubId, .status = status}))
        tell(callback);
}

void GameLocalDataHelper::requestGetGameOption(const Then<Ptr<LocalGameOption>>& callback)
{
    if (const auto res = tryRequest(Req_GetGameOption{}))
        tell(callback, res->localGameOption);
}

void GameLocalDataHelper::requestGetCurrency(const Then<Res_GetCurrency>& callback)
{
    relay(Req_GetCurrency{}, callback);
}

void GameLocalDataHelper::requestGetMercenary(Uuid mercenaryUuid, const Then<Res_GetMercenary>& callback)
{
    relay(Req_GetMercenary{.mercenaryUuid = mercenaryUuid}, callback);
}

void GameLocalDataHelper::requestGetBarracks(const Then<Ptr<LocalBarracks>, Money, int>& callback)
{
    if (const auto res = tryRequest(Req_GetBarracks{}))
        tell(callback, res->barracks, res->energyCore, res->maxMercenaryLevel);
}

// Sends the same request as the overload without a tab. Filtering and sorting happen here, on the
// answer.
void GameLocalDataHelper::requestGetBarracks(eAttackTypeTab tabId, const Then<LocalMercenaries, Money>& callback)
{
    const auto res = tryRequest(Req_GetBarracks{});
    if (!res)
        return;
    // `All` is handled apart, so the conversion from tab to attack type is called only for tabs
    // that stand for one type.
    const LocalMercenaries mercenaries =
        tabId == eAttackTypeTab::All ? res->barracks->getMercenaries()
                                     : res->barracks->getMercenaries(GameHelper::geteAttackTypeTabToAttackType(tabId));
    tell(callback, LocalBarracks::sortOrderByBattlePower(mercenaries), res->energyCore);
}

void GameLocalDataHelper::requestGetColony(int colonyId, const Then<Res_GetColony>& callback)
{
    relay(Req_GetColony{.colonyId = colonyId}, callback);
}

void GameLocalDataHelper::requestGetStation(int colonyId, const Then<Res_GetStation>& callback)
{
    relay(Req_GetStation{.colonyId = colonyId}, callback);
}

void GameLocalDataHelper::requestGetCannon(int colonyId, bool isMinimumData, const Then<Res_GetCannon>& callback)
{
    relay(Req_GetCannon{.colonyId = colonyId, .isMinimumData = isMinimumData}, callback);
}

void GameLocalDataHelper::requestGetTransportHubs(int colonyId, const Then<Res_GetTransportHubs>& callback)
{
    relay(Req_GetTransportHubs{.colonyId = colonyId}, callback);
}

// Cost and gold are passed on side by side without being compared, so whether the player can pay
// is for the caller to decide.
void GameLocalDataHelper::requestGetAllEntitiesRepairCost(int transportHubId, const Then<BigMoney, Money>& callback)
{
    if (const auto res = tryRequest(Req_GetAllEntitiesRepairCost{.transportHubId = transportHubId}))
        tell(callback, res->cost, res->currentGold);
}

void GameLocalDataHelper::requestGetInvasion(const Then<Res_GetInvasion, bool>& callback)
{
    // The flag compares colony ids: an invasion of colony 3 gives true while colony 3 is being
    // played, and false while colony 2 is.
    if (const auto res = tryRequest(Req_GetInvasion{}))
        tell(callback, *res, res->invasion->colonyId() == res->playingColonyId);
}

void GameLocalDataHelper::requestGetLaboratory(const Then<Ptr<LocalLaboratory>, Money>& callback)
{
    if (const auto res = tryRequest(Req_GetLaboratory{}))
        tell(callback, res->laboratory, res->DNA);
}

void GameLocalDataHelper::requestGetLaboratoryAbilityValues(eLabAppliedEntityType appliedEntityType,
                                                            const Then<LocalLaboratoryValuesByAbility>& callback)
{
    if (const auto res = tryRequest(Req_GetLaboratoryAbilityValues{.appliedEntityType = appliedEntityType}))
        tell(callback, res->abilityValues);
}

void GameLocalDataHelper::requestGetBoost(const Then<Ptr<LocalBoost>, float>& callback)
{
    if (const auto res = tryRequest(Req_GetBoost{}))
        tell(callback, res->boost, res->laboratoryIncMultipleValue);
}

// The answer holds the amount in `offlineGold`, which is turned into a `BigMoney` for the
// callback.
void GameLocalDataHelper::requestCalcShopRewardGoldCost(int shopId, const Then<BigMoney>& callback)
{
    if (const auto res = tryRequest(Req_CalcShopGoldCost{.shopId = shopId}))
        tell(callback, BigMoney(res->offlineGold));
}

} // namespace orefall
