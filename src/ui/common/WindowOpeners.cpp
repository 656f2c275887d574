/*
 * Opens the game's windows. The usual path makes the window's data with its resource, its
 * treatment of the window below and at times a layer, fills in what the caller gave and hands it
 * to `openGameWindow`, whose window is returned. Two openers do more: offline gold is gathered in
 * `m_heldOfflineGold` while its window is up and offered again when that goes, and the login gift
 * asks the server first and calls back at once if no window opens.
 */
#include "model/GrantResults.h"
#include "server/Requests.h"
#include "server/protocols/PlayerProtocols.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {
namespace {

// What becomes of the window that is current when a new one opens: it stays, is set inactive
// later, or is set inactive at once.
constexpr auto keepBelow = UIWindowData::eInactiveCurrent::None;
constexpr auto hideBelowLater = UIWindowData::eInactiveCurrent::Lazy;
constexpr auto hideBelow = UIWindowData::eInactiveCurrent::Immediately;

std::function<void(bool)> both(std::function<void(bool)> first, std::function<void(bool)> second)
{
    // With one of them empty the other is returned as it is, and with both empty so is the result,
    // so it can still be tested before a call.
    if (!first || !second)
        return first ? first : second;
    // Both get the same flag, the earlier one first. Joined again with a third callback, the
    // result runs all three in the order they were added.
    return [first, second](bool flag) {
        first(flag);
        second(flag);
    };
}

} // namespace

void GameUIHelper::showWaitNetworkRespose(int layer)
{
    openGameWindow(eResource::UIWaitNetworkResponse, layer, keepBelow);
}

void GameUIHelper::closeWaitNetworkResponse()
{
    closeWindow(eResource::UIWaitNetworkResponse);
}

Ref<UIWindow> GameUIHelper::openRestartWindow(bool isLoadTable)
{
    // The last argument puts the window on a layer; the openers that leave it out take the default
    // of `makeWindowData`.
    const auto data =
        makeWindowData<UIRestartWindowData>(eResource::UIRestartWindow, hideBelow, eUIColonyLayer::OverCurrency);
    data->isLoadTable = isLoadTable;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openOfflineGoldWindow(int colonyId, const BigInteger& offlineGold, double offlineTime,
                                                  std::function<void(bool)> disposeCallback)
{
    // One offer at most is held. A call made while one is held adds to it, so the player gets a
    // single window for all of them.
    if (!m_heldOfflineGold)
        m_heldOfflineGold = makeWindowData<UIOfflineGoldWindowData>(eResource::UIOfflineGoldWindow, keepBelow);
    UIOfflineGoldWindowData& offer = *m_heldOfflineGold;
    // The colony of the last call wins, while the amounts add up: 100 gold for a time of 60 and
    // then 50 for 30 make 150 for 90.
    offer.colonyId = colonyId;
    offer.offlineGold += offlineGold;
    offer.offlineTime += offlineTime;
    offer.disposeCallback = both(offer.disposeCallback, std::move(disposeCallback));
    // Gives null while an offline gold window is up; the offer then stays held.
    return openHeldOfflineGold();
}

Ref<UIWindow> GameUIHelper::openHeldOfflineGold()
{
    // Nothing held is a normal case here, as each offline gold window calls this when it is
    // destroyed.
    if (!m_heldOfflineGold || existWindow(eResource::UIOfflineGoldWindow))
        return nullptr;
    // Taken out of the hold before anything is closed or opened, so that an offer made from now on
    // starts a new sum and does not change the data of the window shown.
    const auto data = std::exchange(m_heldOfflineGold, nullptr);
    // Leads to the next offer when this window goes. `existWindow` must no longer report the
    // window by then, or the held offer would stay where it is.
    data->destroyCallback = bound([this] { openHeldOfflineGold(); });
    if (isCurrentMsgBox())
        closeCurrentWindow();
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openPlanetPurificationWindow(int colonyId)
{
    const auto data = makeWindowData<UIPlanetPurificationWindowData>(eResource::UIPlanetPurificationWindow, hideBelow,
                                                                     eUIColonyLayer::ObjectMenu);
    data->colonyId = colonyId;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openPlanetPurificationClaimRewardWindow(int rewardItemId, int rewardItemCount,
                                                                    int purificationStep)
{
    const auto data = makeWindowData<UIPlanetPurificationClaimRewardWindowData>(
        eResource::UIPlanetPurificationClaimRewardWindow, keepBelow);
    data->rewardItemId = rewardItemId;
    data->rewardItemCount = rewardItemCount;
    data->purificationStep = purificationStep;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openNormalPlanetBattleResultVictoryWindow(int transportHubId,
                                                                      eNormalPlanetMode normalPlanetMode,
                                                                      bool isReoccupation, int stageId)
{
    const auto data = makeWindowData<UINormalPlanetBattleResultWindowData>(
        eResource::UINormalPlanetBattleResultVictoryWindow, hideBelow, eUINormalPlanetLayer::Bottom);
    data->transportHubId = transportHubId;
    data->normalPlanetMode = normalPlanetMode;
    data->stageId = stageId;
    data->isReoccupation = isReoccupation;
    data->isVictory = true;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openNormalPlanetBattleResultDefeatWindow(int transportHubId,
                                                                     eNormalPlanetMode normalPlanetMode, int stageId)
{
    // The same data type as for a victory, but `isVictory` and `isReoccupation` are not set here
    // and keep their defaults.
    const auto data = makeWindowData<UINormalPlanetBattleResultWindowData>(
        eResource::UINormalPlanetBattleResultDefeatWindow, hideBelow, eUINormalPlanetLayer::Bottom);
    data->transportHubId = transportHubId;
    data->normalPlanetMode = normalPlanetMode;
    data->stageId = stageId;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openBattleVsWindow(int colonyId, int stageId, int normalPlanetId,
                                               eNormalPlanetMode normalPlanetMode,
                                               eNormalPlanetState nextNormalPlanetState)
{
    const auto data =
        makeWindowData<UIBattleVsWindowData>(eResource::UIBattleVsWindow, keepBelow, eUINormalPlanetLayer::Bottom);
    data->colonyId = colonyId;
    data->stageId = stageId;
    data->normalPlanetId = normalPlanetId;
    data->normalPlanetMode = normalPlanetMode;
    data->nextNormalPlanetState = nextNormalPlanetState;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openOccupationWindow(int transportHubId)
{
    const auto data = makeWindowData<UIOccupationWindowData>(eResource::UIOccupationWindow, keepBelow);
    data->transportHubId = transportHubId;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openDefenseWindow(int transportHubId, std::int64_t coolTime)
{
    const auto data = makeWindowData<UIDefenseWindowData>(eResource::UIDefenseWindow, keepBelow);
    data->transportHubId = transportHubId;
    data->coolTime = coolTime;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openDefenseBattleResultWindow(bool isVictory)
{
    const auto data =
        makeWindowData<UIDefenseBattleResultWindowData>(eResource::UIDefenseBattleResultWindow, keepBelow);
    data->isVictory = isVictory;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openInvasionAlarmWindow(const Ptr<LocalInvasion>& invasion, bool isPlayingColony)
{
    const auto data =
        makeWindowData<UIInvasionAlarmWindowData>(eResource::UIInvasionAlarmWindow, hideBelow, currentLayer);
    data->invasion = invasion;
    data->isPlayingColony = isPlayingColony;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openWormHoleMapWindow(const Ptr<BattleResult>& battleResult)
{
    const auto data = makeWindowData<UIWormHoleMapWindowData>(eResource::UIWormHoleMapWindow, hideBelowLater);
    data->battleResult = battleResult;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openBarracksWindow()
{
    // Nothing is filled in: the window opens with the defaults of its own data type.
    return openGameWindow(makeWindowData<UIBarracksWindowData>(eResource::UIBarracksWindow, hideBelow));
}

Ref<UIWindow> GameUIHelper::openMercenarySelectWindow(int deploySlotIndex, int transportHubId, int stageId,
                                                      UIMercenarySelectWindowData::SelectCallback selectCallback)
{
    const auto data = makeWindowData<UIMercenarySelectWindowData>(eResource::UIMercenarySelectWindow, keepBelow);
    data->deploySlotIndex = deploySlotIndex;
    data->transportHubId = transportHubId;
    data->stageId = stageId;
    data->selectCallback = std::move(selectCallback);
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openMercenaryInfoWindow(int mercenaryId, Uuid mercenaryUuid,
                                                    eMercenaryInfoLocation location, Callback destroyCallback)
{
    const auto data =
        makeWindowData<UIMercenaryInfoWindowData>(eResource::UIMercenaryInfoWindow, keepBelow, currentLayer);
    data->mercenaryId = mercenaryId;
    data->mercenaryUuid = mercenaryUuid;
    data->location = location;
    // The callback is part of the data common to all windows, not of this type, so any opener can
    // set it.
    data->destroyCallback = std::move(destroyCallback);
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openCatalogInfoWindow(int objectId, eCatalog catalog, Callback destroyCallback)
{
    const auto data = makeWindowData<UICatalogInfoWindowData>(eResource::UICatalogInfoWindow, keepBelow, currentLayer);
    data->objectId = objectId;
    data->catalog = catalog;
    data->destroyCallback = std::move(destroyCallback);
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openMercenarySynthesisWindow()
{
    // No type is named because the window is given nothing beyond the common data.
    return openGameWindow(makeWindowData(eResource::UIMercenarySynthesisWindow, hideBelowLater));
}

Ref<UIWindow> GameUIHelper::openMercenarySynthesisResultWindow(const Ptr<LocalMercenary>& mercenary,
                                                               const Ptr<LocalBigMoneyItem>& energyCore,
                                                               const BigInteger& returnEnergyCore, bool isShownAgain)
{
    const auto data =
        makeWindowData<UIMercenarySynthesisResultWindowData>(eResource::UIMercenarySynthesisResultWindow, keepBelow);
    data->mercenary = mercenary;
    data->energyCore = energyCore;
    data->returnEnergyCore = returnEnergyCore;
    data->isShownAgain = isShownAgain;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openObjectUpgradeWindow(eObjectUpgradeType type, int colonyId, int transportHubId)
{
    const auto data = makeWindowData<UIObjectUpgradeWindowData>(eResource::UIObjectUpgradeWindow, hideBelow);
    data->type = type;
    data->colonyId = colonyId;
    data->transportHubId = transportHubId;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openLaboratoryWindow(eInactiveCurrent inactiveCurrent)
{
    // The caller chooses what becomes of the window below, unlike in the other openers here.
    return openGameWindow(makeWindowData(eResource::UILaboratoryWindow, inactiveCurrent));
}

Ref<UIWindow> GameUIHelper::openShopWindow(eShopTab tab, eShopRewardType rewardType)
{
    const auto data = makeWindowData<UIShopWindowData>(eResource::UIShopWindow, keepBelow);
    data->tab = tab;
    data->rewardType = rewardType;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openShopWindowFromBaracks(eShopTab tab)
{
    // Differs from `openShopWindow` in two ways: the window below is set inactive at once, and the
    // reward type keeps the default of the data.
    const auto data = makeWindowData<UIShopWindowData>(eResource::UIShopWindow, hideBelow);
    data->tab = tab;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openGoToShopWindow(eCurrency currencyType)
{
    const auto data = makeWindowData<UIGoToShopWindowData>(eResource::UIGotoShopWindow, keepBelow);
    data->currencyType = currencyType;
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openClaimItemResultWindow(const Ptr<LocalAddItemResult>& addItemResult,
                                                      bool isDisableAnimation, Callback destroyCallback,
                                                      eCurrencyValueId currencyValueId)
{
    const auto data = makeWindowData<UIClaimItemResultWindowData>(eResource::UIClaimItemResultWindow, keepBelow);
    data->addItemResult = addItemResult;
    data->isDisableGetAnimation = isDisableAnimation;
    data->currencyValueId = currencyValueId;
    data->destroyCallback = std::move(destroyCallback);
    return openGameWindow(data);
}

Ref<UIWindow> GameUIHelper::openClaimItemResultWindow(const Ptr<LocalBigMoneyItem>& currency, bool isDisableAnimation,
                                                      Callback destroyCallback, eCurrencyValueId currencyValueId)
{
    const auto result = makePtr<LocalAddItemResult>();
    // The currency and its full count go into a fresh result, so both overloads end in the same
    // window. `sub` must hold an `eCurrency` value, as the cast does not check it.
    result->addCurrency(static_cast<eCurrency>(currency->type().sub), currency, currency->count().value());
    return openClaimItemResultWindow(result, isDisableAnimation, std::move(destroyCallback), currencyValueId);
}

void GameUIHelper::openLoginGiftWindow(Callback callback, bool isLogIn)
{
    const auto res = tryRequest(Req_GetLoginGift{});
    // No window after a failed request, once every reward is taken, or at login when today's is
    // already taken. With `isLogIn` false it still opens on such a day, as long as rewards are
    // left.
    if (res && !res->loginGift->isAllReceiveReward() && !(isLogIn && res->loginGift->isAlreadyReceiveCurrentDay())) {
        const auto data = makeWindowData(eResource::UILoginGiftWindow, hideBelow);
        // Copied, not moved: if `openGameWindow` gives null, the callback is still needed below.
        data->destroyCallback = callback;
        if (openGameWindow(data))
            return;
    }
    // Reached only when no window opened, so the caller can go on at once; otherwise the callback
    // waits for the window's end.
    if (callback)
        callback();
}

} // namespace orefall
