#pragma once

#include "data/save/LocalItem.h"
#include "server/Requests.h"

#include <map>

// The gold that is not earned on screen. Times are seconds, and a "simulation gold" is gold per second.

namespace orefall {

/// Gold per second by colony id.
using SimulationGolds = std::map<int, BigInteger>;

} // namespace orefall

namespace engine {
ENGINE_DECLARE_CODEC(orefall::SimulationGolds); // [[colony id, gold], ...]
} // namespace engine

namespace orefall {

struct Res_SetOfflineTime : Res_GameData {};
/// Notes that an absence begins now.
struct Req_SetOfflineTime : Request<eLocalProtocol::SetOfflineTime, Res_SetOfflineTime> {};

struct Res_GetOfflineGold : Res_GameData {
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields) { fields("gold", gold); }
};
/// Pays what `Req_CalcOfflineGold` offered, and closes that absence.
struct Req_GetOfflineGold : Request<eLocalProtocol::GetOfflineGold, Res_GetOfflineGold> {
    BigInteger offlineGold;
    bool isDouble = false;

    void describe(Fields& fields) { fields("offlineGold", offlineGold)("isDouble", isDouble); }
};

struct Res_CalcOfflineGold : Res_GameData {
    int colonyId = 0;
    BigInteger offlineGold; ///< 0 for too short an absence.
    double offlineTime = 0;

    void describe(Fields& fields)
    {
        fields("colonyId", colonyId)("offlineGold", offlineGold)("offlineTime", offlineTime);
    }
};
struct Req_CalcOfflineGold : Request<eLocalProtocol::CalcOfflineGold, Res_CalcOfflineGold> {};

struct Res_CalcOfflineTime : Res_GameData {
    BigInteger offlineTime; ///< 0 when nothing is earned.

    void describe(Fields& fields) { fields("offlineTime", offlineTime); }
};
/// How long all colonies take to earn that much.
struct Req_CalcOfflineTime : Request<eLocalProtocol::CalcOfflineTime, Res_CalcOfflineTime> {
    BigInteger mineral;

    void describe(Fields& fields) { fields("mineral", mineral); }
};

struct Res_CalcShopGoldCost : Res_GameData {
    BigInteger offlineGold;

    void describe(Fields& fields) { fields("offlineGold", offlineGold); }
};
/// What an offer of so many hours of gold pays.
struct Req_CalcShopGoldCost : Request<eLocalProtocol::CalcShopGoldCost, Res_CalcShopGoldCost> {
    int shopId = 0;

    void describe(Fields& fields) { fields("shopId", shopId); }
};

struct Res_CalcSimulationGoldInColony : Res_GameData {
    BigInteger simulationGold;

    void describe(Fields& fields) { fields("simulationGold", simulationGold); }
};
struct Req_CalcSimulationGoldInColony
    : Request<eLocalProtocol::CalcSimulationGoldInColony, Res_CalcSimulationGoldInColony> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

struct Res_GetPlayingColonySimulationGolds : Res_GameData {
    int playingColonyId = 0;
    BigInteger simulationGold;

    void describe(Fields& fields) { fields("playingColonyId", playingColonyId)("simulationGold", simulationGold); }
};
struct Req_GetPlayingColonySimulationGolds
    : Request<eLocalProtocol::GetPlayingColonySimulationGolds, Res_GetPlayingColonySimulationGolds> {};

struct Res_GetSimulationGolds : Res_GameData {
    SimulationGolds simulationGolds; ///< Without the colonies that earn nothing.

    void describe(Fields& fields) { fields("simulationGolds", simulationGolds); }
};
struct Req_GetSimulationGolds : Request<eLocalProtocol::GetSimulationGolds, Res_GetSimulationGolds> {};

struct Res_SetSimulationGolds : Res_GameData {
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields) { fields("gold", gold); }
};
/// Pays those rates for that time.
struct Req_SetSimulationGolds : Request<eLocalProtocol::SetSimulationGolds, Res_SetSimulationGolds> {
    bool isExecptPlayingColony = false;
    int simulationTime = 0;
    SimulationGolds simulationGolds;

    void describe(Fields& fields)
    {
        fields("isExecptPlayingColony", isExecptPlayingColony)("simulationTime", simulationTime);
        fields("simulationGolds", simulationGolds);
    }
};

struct Res_GetAndResetIsOfflineBattle : Res_LocalData {
    int offlineBattleVictoryCount = 0;
    int offlineBattleDefeatCount = 0;

    void describe(Fields& fields)
    {
        fields("offlineBattleVictoryCount", offlineBattleVictoryCount);
        fields("offlineBattleDefeatCount", offlineBattleDefeatCount);
    }
};
/// The counts stay until the next login.
struct Req_GetAndResetIsOfflineBattle
    : Request<eLocalProtocol::GetAndResetIsOfflineBattle, Res_GetAndResetIsOfflineBattle> {};

} // namespace orefall
