/*
 * Declares the requests that raise carriers, planets and turrets, each bound to the response that
 * brings back the raised object and the currency it was paid with. Carriers and planets are asked
 * for by the level to reach, a turret by its slot and one level at a time. The shaft and cargo
 * ship requests name no colony, so their responses say which one was meant. A turret is bought
 * into a slot first and is then addressed by planet and slot.
 */
#pragma once

#include "data/save/LocalItem.h"
#include "data/tables/CarrierTables.h"
#include "model/colony/Colony.h"
#include "model/colony/NormalPlanet.h"
#include "model/colony/TransportHubs.h"
#include "model/research/Laboratory.h"
#include "server/Requests.h"

// Raising the three carriers with gold, and a planet's storage facility and turrets with energy cores.

namespace orefall {

struct Res_UpgradeTransportShip : Res_GameData {
    int transportShipId = 0;
    ObjectUpgradeReward objectUpgradeReward;
    int level = 0;
    Ptr<LocalTransportHub> transportHub;
    Ptr<LocalDock> dock;
    Ptr<LocalBigMoneyItem> gold;

    // Leaves out objectUpgradeReward, as the shaft's and cargo ship's responses do, so code that
    // goes through Fields does not meet it. A caller reads it from the struct itself.
    void describe(Fields& fields)
    {
        fields("transportShipId", transportShipId)("level", level)("transportHub", transportHub)("dock", dock);
        fields("gold", gold);
    }
};
struct Req_UpgradeTransportShip : Request<eLocalProtocol::UpgradeTransportShip, Res_UpgradeTransportShip> {
    int transportHubId = 0;
    // A target, not a step: for a ship at level 3, a value of 10 asks for seven levels at once.
    // Sending the same request again still names level 10, not seven levels more.
    int upgradeLevel = 0; ///< The level to reach.

    void describe(Fields& fields) { fields("transportHubId", transportHubId)("upgradeLevel", upgradeLevel); }
};

struct Res_UpgradeShaft : Res_GameData {
    ObjectUpgradeReward objectUpgradeReward;
    int level = 0;
    // The request does not name a colony, so the caller learns here which one the upgrade belongs
    // to.
    int colonyId = 0;
    Ptr<LocalStation> station;
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields) { fields("level", level)("colonyId", colonyId)("station", station)("gold", gold); }
};
/// In the playing colony.
struct Req_UpgradeShaft : Request<eLocalProtocol::UpgradeShaft, Res_UpgradeShaft> {
    int upgradeLevel = 0; ///< The level to reach.

    void describe(Fields& fields) { fields("upgradeLevel", upgradeLevel); }
};

// Has no level member, unlike the responses for the transport ship and the shaft, so code shared
// between the three carriers cannot rely on one.
struct Res_UpgradeCargoShip : Res_GameData {
    ObjectUpgradeReward objectUpgradeReward;
    int colonyId = 0;
    Ptr<LocalCannon> cannon;
    int cargoShipId = 0;
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields)
    {
        fields("colonyId", colonyId)("cannon", cannon)("cargoShipId", cargoShipId)("gold", gold);
    }
};
/// In the playing colony.
struct Req_UpgradeCargoShip : Request<eLocalProtocol::UpgradeCargoShip, Res_UpgradeCargoShip> {
    int upgradeLevel = 0; ///< The level to reach.

    void describe(Fields& fields) { fields("upgradeLevel", upgradeLevel); }
};

struct Res_UpgradeNormalPlanet : Res_GameData {
    bool isMaxLevel = false;
    Ptr<LocalNormalPlanet> normalPlanet;
    Ptr<LocalBigMoneyItem> energyCore;
    int maxNormalPlanetLevel = 0;
    Ptr<LocalLaboratory> laboratory;

    void describe(Fields& fields)
    {
        fields("isMaxLevel", isMaxLevel)("normalPlanet", normalPlanet)("energyCore", energyCore);
        fields("maxNormalPlanetLevel", maxNormalPlanetLevel)("laboratory", laboratory);
    }
};
/// Raises the storage facility and the drones, and adds the drones of the slots that open.
struct Req_UpgradeNormalPlanet : Request<eLocalProtocol::UpgradeNormalPlanet, Res_UpgradeNormalPlanet> {
    // The planet is named through its hub here, while the turret requests below take a
    // normalPlanetId.
    int transportHubId = 0;
    int upgradeLevel = 0; ///< The level to reach.

    void describe(Fields& fields) { fields("transportHubId", transportHubId)("upgradeLevel", upgradeLevel); }
};

struct Res_BuyTurret : Res_GameData {
    Ptr<LocalTurret> turret;
    int normalPlanetLevel = 0;
    Ptr<LocalBigMoneyItem> energyCore;

    void describe(Fields& fields)
    {
        fields("turret", turret)("normalPlanetLevel", normalPlanetLevel)("energyCore", energyCore);
    }
};
// turretId picks what to build and turretSlotIndex where. The later turret requests pass only the
// planet and the slot, so a slot stands for one turret at most.
struct Req_BuyTurret : Request<eLocalProtocol::BuyTurret, Res_BuyTurret> {
    int normalPlanetId = 0;
    int turretId = 0;
    int turretSlotIndex = 0;

    void describe(Fields& fields)
    {
        fields("normalPlanetId", normalPlanetId)("turretId", turretId)("turretSlotIndex", turretSlotIndex);
    }
};

struct Res_UpgradeTurret : Res_GameData {
    Ptr<LocalTurret> turret;
    Ptr<LocalBigMoneyItem> energyCore;
    int maxTurretLevel = 0;

    void describe(Fields& fields)
    {
        fields("turret", turret)("energyCore", energyCore)("maxTurretLevel", maxTurretLevel);
    }
};
/// By one level.
struct Req_UpgradeTurret : Request<eLocalProtocol::UpgradeTurret, Res_UpgradeTurret> {
    // With no target level in the request, sending it twice asks for two levels. The requests with
    // an upgradeLevel differ in this, as a repeat names the same level again.
    int normalPlanetId = 0;
    int turretSlotIndex = 0;

    void describe(Fields& fields) { fields("normalPlanetId", normalPlanetId)("turretSlotIndex", turretSlotIndex); }
};

// An empty slot still gets a response, so turret must be checked before its members are read.
struct Res_GetTurret : Res_GameData {
    Ptr<LocalTurret> turret; ///< Empty for an empty slot.
    Ptr<LocalBigMoneyItem> gold;
    int maxTurretLevel = 0;
    Ptr<LocalLaboratory> laboratory;

    void describe(Fields& fields)
    {
        fields("turret", turret)("gold", gold)("maxTurretLevel", maxTurretLevel)("laboratory", laboratory);
    }
};
struct Req_GetTurret : Request<eLocalProtocol::GetTurret, Res_GetTurret> {
    int normalPlanetId = 0;
    int turretSlotIndex = 0;

    void describe(Fields& fields) { fields("normalPlanetId", normalPlanetId)("turretSlotIndex", turretSlotIndex); }
};

} // namespace orefall
