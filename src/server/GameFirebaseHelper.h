/*
 * Gives the game's analytics events a function each, with the event name fixed inside, so that
 * callers pass at most ids. Names with numbers go through `logNumbered` to `logEvent`, and all
 * calls end at the one shared `FirebaseHelper`. No log function consults `isInitialized`; an event
 * logged before `initialize` is left to that helper.
 */
#pragma once

#include "framework/FirebaseHelper.h"

namespace orefall {

/// The analytics events of the game. Nearly all are logged by a handler, at the moment its rule succeeds.
class GameFirebaseHelper {
public:
    static void initialize() { FirebaseHelper::instance()->initialize(); }
    static bool isInitialized() { return FirebaseHelper::instance()->isInitialized(); }
    static void logEvent(const std::string& eventName) { FirebaseHelper::instance()->logEvent(eventName); }
    static void logEvent(const std::string& eventName, const std::string& parameterName, const std::string& value)
    {
        FirebaseHelper::instance()->logEvent(eventName, parameterName, value);
    }

    static void logGetPurificationReward(int colonyId, int purificationStep)
    {
        // The slots are numbered, so argument order matters: colony 2 at step 3 gives
        // `CorePlanet2_PurifyReward_3`.
        logNumbered("CorePlanet{0}_PurifyReward_{1}", colonyId, purificationStep);
    }
    static void logGetPurificationDoubleReward() { logEvent("Purification_Reward_Double_Count"); }
    // The area number here is a transport hub id, while the occupation events below put a normal
    // planet id in the same place.
    static void logBuyDock(int transportHubId) { logNumbered("Area_{0}_Buy", transportHubId); }
    // The area is part of the text, so the caller must make sure that it is area 1.
    static void logArea1OccupyStart() { logEvent("Area1_Occupy_Start"); }
    static void logReoccupation() { logEvent("Area_Reoccupation_Count"); }
    static void logFirstSuccessOccupy(int normalPlanetId) { logNumbered("Area_{0}_OccupyWin_Count", normalPlanetId); }
    static void logFailedOccupy(int normalPlanetId) { logNumbered("Area_{0}_OccupyLose_Count", normalPlanetId); }
    static void logSuccessStageDungeon(int stageId) { logNumbered("Stage_{0}_Win_Count", stageId); }
    static void logFailedStageDungeon(int stageId) { logNumbered("Stage_{0}_Lose_Count", stageId); }
    static void logAdRecovery() { logEvent("Area_ADRecovery_Count"); }
    static void logBuyEnterTicketByAd() { logEvent("TicketRecharge_Ad_Count"); }
    static void logBuyClearingTicketByAd() { logEvent("TicketAlienPurge_Ad_Count"); }
    static void logBuyEnterTicketByGem() { logEvent("TicketRecharge_Gem_Count"); }
    static void logBuyClearingTicketByGem() { logEvent("TicketAlienPurge_Gem_Count"); }
    static void logUseMainBooster() { logEvent("MainBooster_AD_Count"); }
    static void logUseBoostItem() { logEvent("BoosterItem_Use_Count"); }
    // Event names use other words than the functions, here `Mech` for a mercenary. Analytics tells
    // events apart by name, so changing a string starts a separate count.
    static void logDrawMercenaryByAd() { logEvent("Mech_Draw_AD_Count"); }
    static void logDrawMercenaryByGem() { logEvent("Mech_Draw_GEM_Count"); }
    static void logDrawBoostItemByGem() { logEvent("Booster_Draw_GEM_Count"); }
    static void logBuyDnaByGold() { logEvent("Buy_DNA_Count"); }
    static void logBuyDnaByAd() { logEvent("Buy_DNA_Ad_Count"); }
    static void logBuyEnergyCoreByGold() { logEvent("Buy_EnergyCore_Count"); }
    static void logBuyEnergyCoreByAd() { logEvent("Buy_EnergyCore_Ad_Count"); }
    static void logManufactureNuclearItemCount() { logEvent("Product_Nuke_Count"); }
    static void logReduceNuclearManufacturingTimeByAd() { logEvent("Product_Nuke_AD_Count"); }
    static void logGetOccupyDoubleReward() { logEvent("Conquest_Result_Double_Count"); }
    static void logGetDefenseDoubleReward() { logEvent("Defence_Result_Double_Count"); }
    static void logGetWormHoleDoubleReward() { logEvent("Stage_Result_Double_Count"); }
    static void logGetDoubleOfflineReward() { logEvent("OffReward_Double_Count"); }
    static void logIntroClear() { logEvent("MainScenario_Clear"); }

private:
    // A format with only `{0}` ignores `second`. The text is parsed at run time, so a slot such as
    // `{2}` would compile and then throw when logged.
    static void logNumbered(std::string_view format, int first, int second = 0);
};

} // namespace orefall
