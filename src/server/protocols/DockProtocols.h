/*
 * Carries the exchanges for a hub's purchase, its ships' trips and the search for hubs that
 * supply. `Req_BuildTransportHub` pays and starts the build, `Req_SetTransportHubStatus` reports
 * that the time has run out, and `Req_ReadyForFirstOccupation` leads up to the first battle. On a
 * trip, a ship takes its load at the planet and leaves it at the dock, named each time by colony,
 * hub and index. The requests about one hub's own state, such as `Req_GetDock`, take the hub id
 * alone.
 */
#pragma once

#include "data/enums/Item.h"
#include "data/save/LocalItem.h"
#include "model/colony/NormalPlanet.h"
#include "model/colony/TransportHubs.h"
#include "server/Requests.h"

// Transport ships and their docks, and a hub's first steps from its purchase to its first battle.

namespace orefall {

struct Res_LoadMineralFromNormalPlanetToTransportShip : Res_GameData {
    BigMoney loadMineral;
    // Tells which currency the load is in. `None` is only the starting value.
    eCurrency currencyType = eCurrency::None;

    void describe(Fields& fields) { fields("loadMineral", loadMineral)("currencyType", currencyType); }
};
/// Adds one full load to whatever the ship holds; a planet never runs out.
struct Req_LoadMineralFromNormalPlanetToTransportShip
    : Request<eLocalProtocol::LoadMineralFromNormalPlanetToTransportShip,
              Res_LoadMineralFromNormalPlanetToTransportShip> {
    int colonyId = 0;
    int transportHubId = 0;
    // Repeating the request stacks loads, so send it once for each arrival. With a full load of
    // 50, an empty ship holds 50 after the first request and 100 after a second without an unload
    // between them.
    int transportShipIndex = 0;

    void describe(Fields& fields)
    {
        fields("colonyId", colonyId)("transportHubId", transportHubId)("transportShipIndex", transportShipIndex);
    }
};

struct Res_UnloadMineralFromTransportShipToDock : Res_GameData {
    // The dock's store and the amount unloaded are separate values; the second is not a new total.
    BigMoney dockStoredMineral;
    BigMoney unloadMineral;

    void describe(Fields& fields) { fields("dockStoredMineral", dockStoredMineral)("unloadMineral", unloadMineral); }
};
// Names the ship but no amount, so how much leaves it is settled on the answering side.
struct Req_UnloadMineralFromTransportShipToDock
    : Request<eLocalProtocol::UnloadMineralFromTransportShipToDock, Res_UnloadMineralFromTransportShipToDock> {
    int colonyId = 0;
    int transportHubId = 0;
    int transportShipIndex = 0;

    void describe(Fields& fields)
    {
        fields("colonyId", colonyId)("transportHubId", transportHubId)("transportShipIndex", transportShipIndex);
    }
};

struct Res_GetUnloadMineralTimeFromTransportShipToDock : Res_GameData {
    // Only a duration. The mineral moves with `Req_UnloadMineralFromTransportShipToDock`, which
    // takes the same three values.
    float unloadTime = 0;

    void describe(Fields& fields) { fields("unloadTime", unloadTime); }
};
struct Req_GetUnloadMineralTimeFromTransportShipToDock
    : Request<eLocalProtocol::GetUnloadMineralTimeFromTransportShipToDock,
              Res_GetUnloadMineralTimeFromTransportShipToDock> {
    int colonyId = 0;
    int transportHubId = 0;
    int transportShipIndex = 0;

    void describe(Fields& fields)
    {
        fields("colonyId", colonyId)("transportHubId", transportHubId)("transportShipIndex", transportShipIndex);
    }
};

// Holds the colony's hubs as a whole, since the request names a colony and no single hub.
struct Res_GetTransportShipAbilities : Res_GameData {
    int transportShipId = 0;
    Ptr<LocalTransportHubs> transportHubs;

    void describe(Fields& fields) { fields("transportShipId", transportShipId)("transportHubs", transportHubs); }
};
struct Req_GetTransportShipAbilities
    : Request<eLocalProtocol::GetTransportShipAbilities, Res_GetTransportShipAbilities> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

// Needs no colony and rests on `Res_LocalData`, unlike the other answers here.
struct Res_GetTransportShipId : Res_LocalData {
    int transportShipId = 0;

    void describe(Fields& fields) { fields("transportShipId", transportShipId); }
};
struct Req_GetTransportShipId : Request<eLocalProtocol::GetTransportShipId, Res_GetTransportShipId> {};

struct Res_GetDock : Res_GameData {
    int transportShipId = 0;
    Ptr<LocalTransportHub> transportHub;
    Ptr<LocalDock> dock;
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields)
    {
        fields("transportShipId", transportShipId)("transportHub", transportHub)("dock", dock)("gold", gold);
    }
};
// Sends no colony, so the answering side has to find it from the hub id or from its own state.
struct Req_GetDock : Request<eLocalProtocol::GetDock, Res_GetDock> {
    int transportHubId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};

struct Res_GetFirstOccupiedDock : Res_GameData {
    // Test for 0 before passing the id on to requests such as `Req_GetDock`.
    int transportHubId = 0; ///< 0 when none supplies.

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};
/// Here and in the next two, a hub under invasion does not count.
struct Req_GetFirstOccupiedDock : Request<eLocalProtocol::GetFirstOccupiedDock, Res_GetFirstOccupiedDock> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

struct Res_GetLastOccupiedDock : Res_GameData {
    int transportHubId = 0; ///< 0 when none supplies.

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};
// Where hub 3 is the only one that supplies, this and `Req_GetFirstOccupiedDock` both answer 3.
// Once hub 3 is under invasion, both answer 0.
struct Req_GetLastOccupiedDock : Request<eLocalProtocol::GetLastOccupiedDock, Res_GetLastOccupiedDock> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

struct Res_GetNextOrPrevDock : Res_GameData {
    int transportHubId = 0;
    int transportShipId = 0;
    Ptr<LocalDock> dock; ///< Empty when no hub supplies.
    // The answer can still hold a dock when this is true. Use this flag to detect the end of the
    // row and an empty `dock` to detect that nothing supplies.
    bool isEnd = false;  ///< There is none further that way, and this is the first.

    void describe(Fields& fields)
    {
        fields("transportHubId", transportHubId)("transportShipId", transportShipId)("dock", dock)("isEnd", isEnd);
    }
};
struct Req_GetNextOrPrevDock : Request<eLocalProtocol::GetNextOrPrevDock, Res_GetNextOrPrevDock> {
    int colonyId = 0;
    int transportHubId = 0;
    // False asks for the previous dock, which is also what an unset request does.
    bool isNext = false;

    void describe(Fields& fields) { fields("colonyId", colonyId)("transportHubId", transportHubId)("isNext", isNext); }
};

struct Res_GetTransportHubs : Res_GameData {
    Ptr<LocalTransportHubs> transportHubs;
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields) { fields("transportHubs", transportHubs)("gold", gold); }
};
struct Req_GetTransportHubs : Request<eLocalProtocol::GetTransportHubs, Res_GetTransportHubs> {
    int colonyId = 0;
    // `gold` in the answer is then not filled, so do not refresh a display from it.
    bool isMinimumData = false; ///< Leaves out the gold.

    void describe(Fields& fields) { fields("colonyId", colonyId)("isMinimumData", isMinimumData); }
};

// Returns everything the purchase touches, the planet, the hub and the gold left, so the screen
// can be redrawn from this one answer.
struct Res_BuildTransportHub : Res_GameData {
    int transportShipId = 0;
    Ptr<LocalNormalPlanet> normalPlanet;
    Ptr<LocalTransportHub> transportHub;
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields)
    {
        // Split over two statements for length only; both add to the same `fields`.
        fields("transportShipId", transportShipId)("normalPlanet", normalPlanet)("transportHub", transportHub);
        fields("gold", gold);
    }
};
/// Pays for the dock and starts its build time.
struct Req_BuildTransportHub : Request<eLocalProtocol::BuildTransportHub, Res_BuildTransportHub> {
    // No price is sent, unlike in `Req_BuyCurrency`, where the caller works it out.
    int transportHubId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};

// Has no gold, unlike `Res_BuildTransportHub`, whose request is the one that pays.
struct Res_ReadyForFirstOccupation : Res_GameData {
    Ptr<LocalNormalPlanet> normalPlanet;
    Ptr<LocalTransportHub> transportHub;
    int transportShipId = 0;

    void describe(Fields& fields)
    {
        fields("normalPlanet", normalPlanet)("transportHub", transportHub)("transportShipId", transportShipId);
    }
};
struct Req_ReadyForFirstOccupation : Request<eLocalProtocol::ReadyForFirstOccupation, Res_ReadyForFirstOccupation> {
    int transportHubId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};

// Adds nothing of its own, so a caller that wants to see the hub afterwards has to read it, for
// instance with `Req_GetDock`.
struct Res_SetTransportHubStatus : Res_GameData {};
/// Sent with `BuildCompleted` when the build time has run out.
struct Req_SetTransportHubStatus : Request<eLocalProtocol::SetTransportHubStatus, Res_SetTransportHubStatus> {
    int transportHubId = 0;
    // Set it before sending, as `None` is what an untouched request carries.
    eTransportHubStatus status = eTransportHubStatus::None;

    void describe(Fields& fields) { fields("transportHubId", transportHubId)("status", status); }
};

} // namespace orefall
