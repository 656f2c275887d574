/*
 * Declares the requests that drive the shaft's round through a colony. A caller finds the next
 * occupied dock, asks how long the load takes, then requests the load, and goes on until no later
 * dock is occupied. The station end works in the same two steps, first the time and then the
 * unload. Asking for a time and moving mineral are separate requests, which leaves the caller room
 * to wait in between.
 */
#pragma once

#include "data/save/LocalItem.h"
#include "model/colony/Colony.h"
#include "server/Requests.h"

// The mineral's way from the docks up the shaft to the station. Times are seconds.

namespace orefall {

struct Res_GetNextVisitDockIndex : Res_GameData {
    int nextVisitDockIndex = 0; ///< -1 when no later hub is occupied.

    void describe(Fields& fields) { fields("nextVisitDockIndex", nextVisitDockIndex); }
};
// Feeding each answer back as curVisitDockIndex walks the occupied docks in order. With hubs at
// docks 0 and 3, sending -1, 0 and 3 brings back 0, 3 and -1, and the -1 ends the walk.
struct Req_GetNextVisitDockIndex : Request<eLocalProtocol::GetNextVisitDockIndex, Res_GetNextVisitDockIndex> {
    int colonyId = 0;
    int curVisitDockIndex = 0; ///< -1 before the first visit.

    void describe(Fields& fields) { fields("colonyId", colonyId)("curVisitDockIndex", curVisitDockIndex); }
};

struct Res_GetLoadMineralTimeFromDockToShaft : Res_GameData {
    float loadTime = 0;

    void describe(Fields& fields) { fields("loadTime", loadTime); }
};
// Takes the same two ids as the load that follows, so both must name the same hub for the time to
// fit the load.
struct Req_GetLoadMineralTimeFromDockToShaft
    : Request<eLocalProtocol::GetLoadMineralTimeFromDockToShaft, Res_GetLoadMineralTimeFromDockToShaft> {
    int colonyId = 0;
    int transportHubId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId)("transportHubId", transportHubId); }
};

struct Res_LoadMineralFromDockToShaft : Res_GameData {
    BigInteger shaftPayLoad;
    BigMoney shaftStoredMineral;
    BigMoney dockStoredMineral;
    BigMoney loadMineral;
    float loadTime = 0;  ///< Left at 0: it is asked for before the load.
    // The test is for more, not for as much. With room for 30 left in the shaft, a dock holding 50
    // sets this, while a dock holding exactly 30 does not.
    bool isFull = false; ///< The dock held more than the shaft could take.

    void describe(Fields& fields)
    {
        fields("shaftPayLoad", shaftPayLoad)("shaftStoredMineral", shaftStoredMineral);
        fields("dockStoredMineral", dockStoredMineral)("loadMineral", loadMineral)("loadTime", loadTime);
        fields("isFull", isFull);
    }
};
struct Req_LoadMineralFromDockToShaft
    : Request<eLocalProtocol::LoadMineralFromDockToShaft, Res_LoadMineralFromDockToShaft> {
    int colonyId = 0;
    int transportHubId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId)("transportHubId", transportHubId); }
};

struct Res_GetUnloadMineralTimeFromShaftToStation : Res_GameData {
    float unloadTime = 0;

    void describe(Fields& fields) { fields("unloadTime", unloadTime); }
};
// The colony is enough here, whereas a load must also say which hub's dock it takes from.
struct Req_GetUnloadMineralTimeFromShaftToStation
    : Request<eLocalProtocol::GetUnloadMineralTimeFromShaftToStation, Res_GetUnloadMineralTimeFromShaftToStation> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

struct Res_UnloadMineralFromShaftToStation : Res_GameData {
    BigMoney stationStoredMineral;
    BigMoney unloadMineral;
    float unloadTime = 0; ///< Left at 0: it is asked for before the unload.

    void describe(Fields& fields)
    {
        fields("stationStoredMineral", stationStoredMineral)("unloadMineral", unloadMineral)("unloadTime", unloadTime);
    }
};
struct Req_UnloadMineralFromShaftToStation
    : Request<eLocalProtocol::UnloadMineralFromShaftToStation, Res_UnloadMineralFromShaftToStation> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

struct Res_GetShaftAbilities : Res_GameData {
    LocalAbilities abilities;

    void describe(Fields& fields) { fields("abilities", abilities); }
};
struct Req_GetShaftAbilities : Request<eLocalProtocol::GetShaftAbilities, Res_GetShaftAbilities> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

// Getting this response does not prove that the colony has a station, so station has to be checked
// before it is read.
struct Res_GetStation : Res_GameData {
    Ptr<LocalStation> station; ///< Empty for a colony that has not been reached.
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields) { fields("station", station)("gold", gold); }
};
struct Req_GetStation : Request<eLocalProtocol::GetStation, Res_GetStation> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

} // namespace orefall
