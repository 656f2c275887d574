/*
 * Carries the exchanges that load a cargo ship at the station and unload it at the cannon, along
 * with the reads that show both. Each leg has two requests: one answers with the time it takes,
 * the other with the amounts of mineral. Both name the ship by colony and index, so the same pair
 * of values serves the whole trip. The amounts are settled on the answering side, as no request
 * here carries one.
 */
#pragma once

#include "data/save/LocalItem.h"
#include "model/colony/Colony.h"
#include "server/Requests.h"

// The mineral's way from the station to the cannon, where it becomes gold. Times are seconds.

namespace orefall {

struct Res_GetCannon : Res_GameData {
    int cargoShipId = 0;
    // Check it before use: any colony id can be asked for, reached or not.
    Ptr<LocalCannon> cannon; ///< Empty for a colony that has not been reached.
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields) { fields("cargoShipId", cargoShipId)("cannon", cannon)("gold", gold); }
};
struct Req_GetCannon : Request<eLocalProtocol::GetCannon, Res_GetCannon> {
    int colonyId = 0;
    // `cargoShipId` then keeps its 0, which must not be taken for an id.
    bool isMinimumData = false; ///< Leaves out the ship's id.

    void describe(Fields& fields) { fields("colonyId", colonyId)("isMinimumData", isMinimumData); }
};

// Holds the ships of the colony together with a single ship id; the request has no index to pick
// one ship.
struct Res_GetCargoShipAbilities : Res_GameData {
    int cargoShipId = 0;
    Ptr<LocalCargoShips> cargoShips;

    void describe(Fields& fields) { fields("cargoShipId", cargoShipId)("cargoShips", cargoShips); }
};
struct Req_GetCargoShipAbilities : Request<eLocalProtocol::GetCargoShipAbilities, Res_GetCargoShipAbilities> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

// Built on `Res_LocalData`, where the other answers here use `Res_GameData`. Its request takes no
// colony, so the id cannot depend on one the caller picks.
struct Res_GetCargoShipId : Res_LocalData {
    int cargoShipId = 0;

    void describe(Fields& fields) { fields("cargoShipId", cargoShipId); }
};
struct Req_GetCargoShipId : Request<eLocalProtocol::GetCargoShipId, Res_GetCargoShipId> {};

struct Res_GetLoadMineralTimeFromStationToCargoShip : Res_GameData {
    float loadTime = 0;

    void describe(Fields& fields) { fields("loadTime", loadTime); }
};
struct Req_GetLoadMineralTimeFromStationToCargoShip
    : Request<eLocalProtocol::GetLoadMineralTimeFromStationToCargoShip, Res_GetLoadMineralTimeFromStationToCargoShip> {
    int colonyId = 0;
    // A position among the colony's ships, not the `cargoShipId` of the answers above. Left unset,
    // it asks for index 0.
    int cargoShipIndex = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId)("cargoShipIndex", cargoShipIndex); }
};

struct Res_LoadMineralFromStationToCargoShip : Res_GameData {
    // Sent along with the load, so the caller can show the station's store without a second
    // request.
    BigMoney stationStoredMineral;
    BigMoney loadMineral;

    void describe(Fields& fields) { fields("stationStoredMineral", stationStoredMineral)("loadMineral", loadMineral); }
};
// Carries no amount, so the caller cannot ask for part of a load.
struct Req_LoadMineralFromStationToCargoShip
    : Request<eLocalProtocol::LoadMineralFromStationToCargoShip, Res_LoadMineralFromStationToCargoShip> {
    int colonyId = 0;
    int cargoShipIndex = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId)("cargoShipIndex", cargoShipIndex); }
};

struct Res_GetUnloadMineralTimeFromCargoShipToCannon : Res_GameData {
    float unloadTime = 0;

    void describe(Fields& fields) { fields("unloadTime", unloadTime); }
};
struct Req_GetUnloadMineralTimeFromCargoShipToCannon
    : Request<eLocalProtocol::GetUnloadMineralTimeFromCargoShipToCannon,
              Res_GetUnloadMineralTimeFromCargoShipToCannon> {
    int colonyId = 0;
    int cargoShipIndex = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId)("cargoShipIndex", cargoShipIndex); }
};

struct Res_UnloadMineralFromCargoShipToCannon : Res_GameData {
    // It may differ from what the ship carried. If boosts doubled a load of 100, this would be 200
    // and gold would rise by 200, so do not subtract it from the ship's cargo.
    BigMoney unloadMineral; ///< With research and boosts: what gold and purification rose by.
    // The gold item itself, while `unloadMineral` is only the rise.
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields) { fields("unloadMineral", unloadMineral)("gold", gold); }
};
struct Req_UnloadMineralFromCargoShipToCannon
    : Request<eLocalProtocol::UnloadMineralFromCargoShipToCannon, Res_UnloadMineralFromCargoShipToCannon> {
    int colonyId = 0;
    int cargoShipIndex = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId)("cargoShipIndex", cargoShipIndex); }
};

} // namespace orefall
