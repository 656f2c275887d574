#pragma once

#include "data/enums/Ability.h"
#include "data/enums/Item.h"
#include "data/enums/Unit.h"
#include "framework/core/Uuid.h"
#include "framework/numbers/BigMoney.h"
#include "server/LocalGameServer.h"
#include "server/Requests.h"

namespace orefall {

class LocalAddResult;
class LocalBarracks;
class LocalBoost;
class LocalGameOption;
class LocalLaboratoryValuesByAbility;
class LocalMercenary;
struct BattleResult;
struct Res_DrawBoosterShopItem;
struct Res_DrawMercenaryShopItem;
struct Res_GetCannon;
struct Res_GetColony;
struct Res_GetCurrency;
struct Res_GetInvasion;
struct Res_GetMercenary;
struct Res_GetStation;
struct Res_GetTransportHubs;

/// The local server as the game places it: it shows refusals and idle income, and offers shortcuts for the requests
/// that several screens send. A shortcut calls back before it returns, and on success only; its callback may be empty.
class GameLocalDataHelper : public DerivedSingleton<GameLocalDataHelper, LocalGameServer> {
public:
    template <class... Results>
    using Then = std::function<void(const Results&...)>;
    using Money = Ptr<LocalBigMoneyItem>;
    using DrawResults = std::vector<Ptr<LocalAddResult>>;

    std::string errorToText(int error) const override;
    void onIdleGold(const Money& gold) override;
    void onReturnFromAbsence() override { requestCalcOfflineGold(); }
    static void openNotEnoughMercenarySlotMsgBox();

    // These go on to open a window, load a scene or tell the screens.
    /// With nothing earned it opens no window, and calls back with false.
    static void requestCalcOfflineGold(std::function<void(bool)> disposeCallback = {});
    static void requestDrawMercenaryShopItem(int mercenaryShopId, int purchaseItemId, eShopDrawCount shopDrawCountType,
                                             const Then<Res_DrawMercenaryShopItem>& callback = {});
    static void requestDrawBoosterShopItem(int boosterShopId, int purchaseItemId, eShopDrawCount shopDrawCountType,
                                           const Then<Res_DrawBoosterShopItem>& callback = {});
    static void openMercenaryDrawAnimationWindow(int mercenaryShopId, const DrawResults& results);
    static void openBoosterDrawAnimationWindow(int boosterShopId, const DrawResults& results);
    static void requestLeaveNormalPlanet(const Ptr<BattleResult>& battleResult = nullptr, bool isClickOpenLab = false);
    static void requestSetInvasionRealBattleStatus(int transportHubId);
    static void requestUpdateBoost();

    static void requestHideQuestClearNotification();
    static void requestSetTransportHubStatus(int transportHubId, eTransportHubStatus status,
                                             const Then<>& callback = {});
    static void requestGetGameOption(const Then<Ptr<LocalGameOption>>& callback);
    static void requestGetCurrency(const Then<Res_GetCurrency>& callback);
    static void requestGetMercenary(Uuid mercenaryUuid, const Then<Res_GetMercenary>& callback);
    /// With the energy cores and the highest level.
    static void requestGetBarracks(const Then<Ptr<LocalBarracks>, Money, int>& callback);
    /// The tab's mercenaries, strongest first, and the energy cores.
    static void requestGetBarracks(eAttackTypeTab tabId, const Then<std::vector<Ptr<LocalMercenary>>, Money>& callback);
    static void requestGetColony(int colonyId, const Then<Res_GetColony>& callback);
    static void requestGetStation(int colonyId, const Then<Res_GetStation>& callback);
    static void requestGetCannon(int colonyId, bool isMinimumData, const Then<Res_GetCannon>& callback);
    static void requestGetTransportHubs(int colonyId, const Then<Res_GetTransportHubs>& callback);
    /// The cost and the player's gold.
    static void requestGetAllEntitiesRepairCost(int transportHubId, const Then<BigMoney, Money>& callback);
    /// With whether it is the playing colony that is invaded.
    static void requestGetInvasion(const Then<Res_GetInvasion, bool>& callback);
    /// With the DNA.
    static void requestGetLaboratory(const Then<Ptr<LocalLaboratory>, Money>& callback);
    static void requestGetLaboratoryAbilityValues(eLabAppliedEntityType appliedEntityType,
                                                  const Then<LocalLaboratoryValuesByAbility>& callback);
    /// With what the laboratory adds to the multiple.
    static void requestGetBoost(const Then<Ptr<LocalBoost>, float>& callback);
    static void requestCalcShopRewardGoldCost(int shopId, const Then<BigMoney>& callback);

protected:
    void openErrorMsgBox(int error, const Res_LocalData::ErrorArgs& errorArgs, const std::string& errorText) override;
    void onQuestUpdated() override;
    /// Tells the player, at most once a minute: the colony tries to save every few seconds.
    void onSaveFailed() override;

private:
    /// Of unscaled time; none before the first failure that the player was told of.
    std::optional<double> m_toldSaveFailedAt;
};

} // namespace orefall
