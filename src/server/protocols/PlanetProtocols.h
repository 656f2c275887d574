/*
 * Carries the messages for normal planets and wormhole stages. Planets are mostly reached through
 * their transportHubId, wormholes through a stageId, and both kinds of entry take an
 * eNormalPlanetMode and answer with the line-up of mercenaries. Entering a planet is matched by
 * Req_LeaveNormalPlanet, which names no hub: the answering side has to remember which planet was
 * entered. For wormholes, the ticket count is set by a separate request and used up only by a win.
 */
#pragma once

#include "data/save/LocalItem.h"
#include "model/battle/WormHole.h"
#include "model/colony/NormalPlanet.h"
#include "model/colony/TransportHubs.h"
#include "model/research/Laboratory.h"
#include "model/units/Barracks.h"
#include "server/Requests.h"

// Entering, leaving and reading normal planets and wormhole stages.

namespace orefall {

struct Res_GetNormalPlanet : Res_GameData {
    Ptr<LocalNormalPlanet> normalPlanet;
    Ptr<LocalTransportShips> transportShips;
    // Still 0 after a request with isMinimumData, where it means "not filled in" and not a limit
    // of 0; the ships are missing in that case too.
    int maxNormalPlanetLevel = 0;
    Ptr<LocalBigMoneyItem> energyCore;
    Ptr<LocalLaboratory> laboratory;

    void describe(Fields& fields)
    {
        fields("normalPlanet", normalPlanet)("transportShips", transportShips);
        fields("maxNormalPlanetLevel", maxNormalPlanetLevel)("energyCore", energyCore)("laboratory", laboratory);
    }
};
struct Req_GetNormalPlanet : Request<eLocalProtocol::GetNormalPlanet, Res_GetNormalPlanet> {
    int transportHubId = 0;
    bool isMinimumData = false; ///< Leaves out the ships and the highest level.

    void describe(Fields& fields) { fields("transportHubId", transportHubId)("isMinimumData", isMinimumData); }
};

struct Res_GetSimpleNormalPlanet : Res_GameData {
    Ptr<LocalNormalPlanet> normalPlanet;

    void describe(Fields& fields) { fields("normalPlanet", normalPlanet); }
};
// Finds the planet by colony and planet id instead of by hub, and answers with the planet alone.
struct Req_GetSimpleNormalPlanet : Request<eLocalProtocol::GetSimpleNormalPlanet, Res_GetSimpleNormalPlanet> {
    int colonyId = 0;
    int normalPlanetId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId)("normalPlanetId", normalPlanetId); }
};

struct Res_EnterNormalPlanet : Res_GameData {
    int galaxyId = 0;
    Ptr<LocalNormalPlanet> normalPlanet;
    Ptr<LocalDock> dock;
    // Because empty slots are kept as blanks, the position in the list is the slot: with only the
    // third slot filled, the mercenary is at index 2.
    LocalMercenaries mercenaries; ///< One for each deploy slot, a blank one for an empty slot.

    void describe(Fields& fields)
    {
        fields("galaxyId", galaxyId)("normalPlanet", normalPlanet)("dock", dock)("mercenaries", mercenaries);
    }
};
/// For an occupation or a defense, this puts the hub into its battle.
struct Req_EnterNormalPlanet : Request<eLocalProtocol::EnterNormalPlanet, Res_EnterNormalPlanet> {
    int transportHubId = 0;
    // Mining is the starting value, so a sender that means to occupy or defend must set the mode,
    // or the hub is not put into its battle.
    eNormalPlanetMode normalPlanetMode = eNormalPlanetMode::Mining;

    void describe(Fields& fields) { fields("transportHubId", transportHubId)("normalPlanetMode", normalPlanetMode); }
};

struct Res_LeaveNormalPlanet : Res_GameData {
    // Since 0 stands for "no planet entered", it cannot serve as the id of a real hub.
    int leaveTransportHubId = 0; ///< 0 when no planet was entered.

    void describe(Fields& fields) { fields("leaveTransportHubId", leaveTransportHubId); }
};
struct Req_LeaveNormalPlanet : Request<eLocalProtocol::LeaveNormalPlanet, Res_LeaveNormalPlanet> {};

struct Res_GetRegionTotalBattlePower : Res_GameData {
    // Held in 64 bits, so do not narrow it to int when comparing or adding.
    std::int64_t totalBattlePower = 0;

    void describe(Fields& fields) { fields("totalBattlePower", totalBattlePower); }
};
/// Of the planet alone, without mercenaries.
struct Req_GetRegionTotalBattlePower
    : Request<eLocalProtocol::GetRegionTotalBattlePower, Res_GetRegionTotalBattlePower> {
    int transportHubId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};

struct Res_EnterWormHole : Res_GameData {
    Ptr<LocalWormHole> wormHole;
    LocalMercenaries mercenaries; ///< One for each deploy slot, a blank one for an empty slot.

    void describe(Fields& fields) { fields("wormHole", wormHole)("mercenaries", mercenaries); }
};
struct Req_EnterWormHole : Request<eLocalProtocol::EnterWormHole, Res_EnterWormHole> {
    int stageId = 0;
    // Starts as Mining here as well, although a wormhole is entered by stage and not by hub.
    eNormalPlanetMode normalPlanetMode = eNormalPlanetMode::Mining;

    void describe(Fields& fields) { fields("stageId", stageId)("normalPlanetMode", normalPlanetMode); }
};

struct Res_SetWormHoleTicket : Res_GameData {};
/// How many tickets a win of that stage will use.
struct Req_SetWormHoleTicket : Request<eLocalProtocol::SetWormHoleTicket, Res_SetWormHoleTicket> {
    int stageId = 0;
    // Starts at 0, so the sender has to fill it in. Setting it uses no ticket yet; a stage set to
    // 3 costs 3 tickets when it is won and none before.
    int ticketCnt = 0;
    eNormalPlanetMode normalPlanetMode = eNormalPlanetMode::Mining;

    void describe(Fields& fields)
    {
        fields("stageId", stageId)("ticketCnt", ticketCnt)("normalPlanetMode", normalPlanetMode);
    }
};

struct Res_GetWormHole : Res_GameData {
    Ptr<LocalWormHole> wormHole;

    void describe(Fields& fields) { fields("wormHole", wormHole); }
};
struct Req_GetWormHole : Request<eLocalProtocol::GetWormHole, Res_GetWormHole> {
    int stageId = 0;

    void describe(Fields& fields) { fields("stageId", stageId); }
};

struct Res_GetAllWormHoles : Res_GameData {
    // The position in the list is not the id: stages 2, 5 and 9 stand at indexes 0, 1 and 2, so
    // search by id.
    std::vector<Ptr<LocalWormHole>> wormHoles; ///< By rising id.

    void describe(Fields& fields) { fields("wormHoles", wormHoles); }
};
struct Req_GetAllWormHoles : Request<eLocalProtocol::GetAllWormHoles, Res_GetAllWormHoles> {};

} // namespace orefall
