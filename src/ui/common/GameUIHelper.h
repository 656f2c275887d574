#pragma once

#include "app/services/device/ServiceScreens.h"
#include "framework/ui/UIHelper.h"
#include "ui/battle/BattleWindowData.h"
#include "ui/colony/ColonyWindowData.h"
#include "ui/mercenary/MercenaryWindowData.h"
#include "ui/shop/ShopWindowData.h"

namespace CorvaneHelper {
class LocalBigMoneyItem;
}

namespace orefall {

/// The hub of the interface: it names windows by their `eResource`, and has an opener for each that several places
/// open. Every open gives none when that window is on top already.
class GameUIHelper : public DerivedSingleton<GameUIHelper, UIHelper>, public ServiceScreens {
public:
    using Callback = UIHelper::Callback;
    using eInactiveCurrent = UIWindowData::eInactiveCurrent;

    /// As a record's layer: that of the window on top, or else the canvas of this number.
    static constexpr int currentLayer = -1;
    /// Where windows open unless their opener says otherwise.
    static int getSceneMediumLayerByAuto();

    /// A record for `openGameWindow`, to which the caller adds the window's own fields.
    template <class Data = UIGameWindowData>
    static Ptr<Data> makeWindowData(eResource resourceId, eInactiveCurrent inactiveCurrent,
                                    EnumKey layer = getSceneMediumLayerByAuto())
    {
        const Ptr<Data> data = makePtr<Data>();
        data->resourceId = resourceId;
        data->inactiveCurrent = inactiveCurrent;
        data->layer = layer.value;
        return data;
    }

    template <class T = UIWindow>
    Ref<T> openGameWindow(const Ptr<UIGameWindowData>& data)
    {
        return prepare(data) ? openWindow<T>(data) : nullptr;
    }
    /// With a plain record.
    template <class T = UIWindow>
    Ref<T> openGameWindow(eResource resourceId, EnumKey layer,
                          eInactiveCurrent inactiveCurrent = eInactiveCurrent::Immediately)
    {
        return openGameWindow<T>(makeWindowData(resourceId, inactiveCurrent, layer));
    }
    template <class T = UIPanel>
    Ref<T> openGamePanel(const Ptr<UIGamePanelData>& data)
    {
        return prepare(data) ? openPanel<T>(data) : nullptr;
    }

    using UIHelper::closeWindow;
    using UIHelper::existWindow;
    using UIHelper::getWindow;
    using UIHelper::isCurrentWindow;
    bool isCurrentWindow(eResource window) const { return isCurrentWindow(enumName(window)); }
    bool existWindow(eResource window) const { return existWindow(enumName(window)); }
    void closeWindow(eResource window, float delay = 0) { closeWindow(enumName(window), delay); }
    template <class T = UIWindow>
    Ref<T> getWindow(eResource window) const
    {
        return getWindow<T>(enumName(window));
    }

    /// The back key closes no window.
    bool backWindow() override { return false; }
    std::string messageIdToStr(int id) const override;
    void Dispose() override;

    // Titles and bodies are finished texts. Every callback may be empty.
    Ref<UIMsgBox> openOkCancelMsgBox(std::string title, std::string body, Callback okCallback,
                                     Callback cancelCallback = {}, eResource templateId = eResource::UIMsgBox);
    Ref<UIMsgBox> openCenterMsgBox(std::string title, std::string body, Callback centerCallback = {},
                                   eResource templateId = eResource::UIMsgBox);
    Ref<UIMsgBox> openErrorMsgBox(std::string_view bodyCode, Callback centerCallback = {});
    /// Asks whether to give the battle up.
    Ref<UIMsgBox> openEndBattleMsgBox(eNormalPlanetMode normalPlanetMode);

    void openScreenFadeInOut(float fadeTime, float waitTime, Callback waitCallback, Callback doneCallback = {});
    void openScreenFadeIn(float fadeTime, Callback doneCallback = {});
    void openScreenFadeAnimationCurve(float fadeTime, Callback doneCallback = {});
    void openScreenFadeOutByAnimationCurve(float fadeTime, Callback doneCallback = {});

    void showWaitNetworkRespose(int layer);
    void closeWaitNetworkResponse();
    Ref<UIWindow> openRestartWindow(bool isLoadTable);

    /// While one offer is open, further ones are added up and shown after it.
    Ref<UIWindow> openOfflineGoldWindow(int colonyId, const BigInteger& offlineGold, double offlineTime,
                                        std::function<void(bool)> disposeCallback);
    Ref<UIWindow> openPlanetPurificationWindow(int colonyId);
    Ref<UIWindow> openPlanetPurificationClaimRewardWindow(int rewardItemId, int rewardItemCount, int purificationStep);

    Ref<UIWindow> openNormalPlanetBattleResultVictoryWindow(int transportHubId, eNormalPlanetMode normalPlanetMode,
                                                            bool isReoccupation, int stageId);
    Ref<UIWindow> openNormalPlanetBattleResultDefeatWindow(int transportHubId, eNormalPlanetMode normalPlanetMode,
                                                           int stageId);
    Ref<UIWindow> openBattleVsWindow(int colonyId, int stageId, int normalPlanetId, eNormalPlanetMode normalPlanetMode,
                                     eNormalPlanetState nextNormalPlanetState);
    Ref<UIWindow> openOccupationWindow(int transportHubId);
    Ref<UIWindow> openDefenseWindow(int transportHubId, std::int64_t coolTime);
    Ref<UIWindow> openDefenseBattleResultWindow(bool isVictory);
    Ref<UIWindow> openInvasionAlarmWindow(const Ptr<LocalInvasion>& invasion, bool isPlayingColony);
    Ref<UIWindow> openWormHoleMapWindow(const Ptr<BattleResult>& battleResult = nullptr);

    Ref<UIWindow> openBarracksWindow();
    Ref<UIWindow> openMercenarySelectWindow(int deploySlotIndex, int transportHubId, int stageId,
                                            UIMercenarySelectWindowData::SelectCallback selectCallback);
    Ref<UIWindow> openMercenaryInfoWindow(int mercenaryId, Uuid mercenaryUuid, eMercenaryInfoLocation location,
                                          Callback destroyCallback = {});
    Ref<UIWindow> openCatalogInfoWindow(int objectId, eCatalog catalog, Callback destroyCallback = {});
    Ref<UIWindow> openMercenarySynthesisWindow();
    Ref<UIWindow> openMercenarySynthesisResultWindow(const Ptr<LocalMercenary>& mercenary,
                                                     const Ptr<LocalBigMoneyItem>& energyCore,
                                                     const BigInteger& returnEnergyCore, bool isShownAgain);
    Ref<UIWindow> openObjectUpgradeWindow(eObjectUpgradeType type, int colonyId, int transportHubId);
    Ref<UIWindow> openLaboratoryWindow(eInactiveCurrent inactiveCurrent);

    Ref<UIWindow> openShopWindow(eShopTab tab, eShopRewardType rewardType = eShopRewardType::None);
    /// Hides the window below.
    Ref<UIWindow> openShopWindowFromBaracks(eShopTab tab);
    Ref<UIWindow> openGoToShopWindow(eCurrency currencyType);
    Ref<UIWindow> openClaimItemResultWindow(const Ptr<LocalAddItemResult>& addItemResult, bool isDisableAnimation,
                                            Callback destroyCallback, eCurrencyValueId currencyValueId);
    /// Shows the item's whole amount as the gain.
    Ref<UIWindow> openClaimItemResultWindow(const Ptr<LocalBigMoneyItem>& currency, bool isDisableAnimation,
                                            Callback destroyCallback, eCurrencyValueId currencyValueId);
    /// Calls back when the window has gone, or at once when there is no gift to show. `isLogIn` also skips a day whose
    /// gift is taken.
    void openLoginGiftWindow(Callback callback, bool isLogIn);

protected:
    void onCreate() override;
    /// The game has no pause box.
    void onAppPause(bool) override {}

private:
    Ref<Component> openNoticeBox(std::string body, Callback centerCallback) override;
    Ref<Component> openQuestionBox(std::string body, Callback okCallback, Callback cancelCallback) override;
    void setSceneBlock(bool isActive) override;
    bool isTutorialShown() const override;

    /// Fills in the name and the path; false when it is not to be opened.
    bool prepare(const Ptr<UIGameWindowData>& data) const;
    static bool prepare(const Ptr<UIGamePanelData>& data);
    Ref<UIWindow> openHeldOfflineGold();

    Ptr<UIOfflineGoldWindowData> m_heldOfflineGold;
};

inline GameUIHelper& gameUI()
{
    return *GameUIHelper::instance();
}

} // namespace orefall
