#pragma once

#include "server/handlers/BattleLocalProtocol.h"
#include "server/protocols/IncomeProtocols.h"

namespace orefall {

/// What the colonies earn unwatched, and the invasions of an absence. Times are seconds.
class LocalProtocolOffline : public BattleLocalProtocol {
public:
    // The mineral that one stage moves in that time; 0 in a colony that has not been reached.
    static BigInteger getLastShaftAbilitiesValue(int colonyId, double simulationTime);
    static BigInteger getLastCargoShipAbilitiesValue(int colonyId, double simulationTime);
    static BigInteger getLastTransportShipAbilitiesValue(int colonyId, double simulationTime);
    /// The gold of one colony: what its slowest stage moves, with research and boosts.
    static BigInteger calcColonyCollectedMineral(int colonyId, double simulationTime);
    /// The gold of all colonies.
    static BigInteger calcOfflineGold(double offlineTime);
    /// What a shop's offer of so many hours of gold pays. Research does not raise its limit.
    static BigInteger clacGoldTimeRewardCount(const BigMoney& hours);

    /// Decides the invasions that came since the absence began, and stores their counts.
    static void runOfflineBattle();

protected:
    /// Negative when the clock was set back; 0 before the first absence. It counts from `notBefore` when that is later.
    static double getAbsenceTime(std::int64_t notBefore = 0);

private:
    static void calcOfflineBattle(double offlineTime, int& victoryCount, int& defeatCount);
};

struct LocalProtocolSetOfflineTime : GameLocalProtocol {
    Res_SetOfflineTime answer(const Req_SetOfflineTime& req);
};
struct LocalProtocolGetOfflineGold : GameLocalProtocol {
    Res_GetOfflineGold answer(const Req_GetOfflineGold& req);
};
struct LocalProtocolCalcOfflineGold : LocalProtocolOffline {
    Res_CalcOfflineGold answer(const Req_CalcOfflineGold& req);
};
struct LocalProtocolCalcOfflineTime : LocalProtocolOffline {
    Res_CalcOfflineTime answer(const Req_CalcOfflineTime& req);
};
struct LocalProtocolCalcGoldShopItemCost : LocalProtocolOffline {
    Res_CalcShopGoldCost answer(const Req_CalcShopGoldCost& req);
};
struct LocalProtocolCalcSimulationGoldInColony : LocalProtocolOffline {
    Res_CalcSimulationGoldInColony answer(const Req_CalcSimulationGoldInColony& req);
};
struct LocalProtocolGetPlayingColonySimulationGolds : LocalProtocolOffline {
    Res_GetPlayingColonySimulationGolds answer(const Req_GetPlayingColonySimulationGolds& req);
};
struct LocalProtocolGetSimulationGolds : LocalProtocolOffline {
    Res_GetSimulationGolds answer(const Req_GetSimulationGolds& req);
};
struct LocalProtocolSetSimulationGolds : GameLocalProtocol {
    Res_SetSimulationGolds answer(const Req_SetSimulationGolds& req);
};
struct LocalProtocolGetAndResetIsOfflineBattle : GameLocalProtocol {
    Res_GetAndResetIsOfflineBattle answer(const Req_GetAndResetIsOfflineBattle& req);
};

} // namespace orefall
