#pragma once

#include "data/save/LocalItem.h"
#include "model/records/ColonyRecords.h"
#include "server/Requests.h"

// Entering colonies, moving on to the next, and reading them.

namespace orefall {

struct Res_EnterColony : Res_GameData {
    Ptr<LocalColony> colony;

    void describe(Fields& fields) { fields("colony", colony); }
};
/// Goes to a colony that was reached before.
struct Req_EnterColony : Request<eLocalProtocol::EnterColony, Res_EnterColony> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

struct Res_MoveNextColony : Res_GameData {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};
/// Marks the playing colony as cleared and goes to the one after it.
struct Req_MoveNextColony : Request<eLocalProtocol::MoveNextColony, Res_MoveNextColony> {};

struct Res_GetPlayingColony : Res_GameData {
    int playingColonyId = 0;

    void describe(Fields& fields) { fields("playingColonyId", playingColonyId); }
};
struct Req_GetPlayingColony : Request<eLocalProtocol::GetPlayingColony, Res_GetPlayingColony> {};

struct Res_GetLastColony : Res_GameData {
    int lastColonyId = 0;

    void describe(Fields& fields) { fields("lastColonyId", lastColonyId); }
};
struct Req_GetLastColony : Request<eLocalProtocol::GetLastColony, Res_GetLastColony> {};

struct Res_GetColony : Res_GameData {
    Ptr<LocalColony> colony; ///< Empty for one that has not been reached.
    Ptr<LocalNormalPlanets> normalPlanets;
    Ptr<LocalBigMoneyItem> gold;
    int transportShipId = 0;

    void describe(Fields& fields)
    {
        fields("colony", colony)("normalPlanets", normalPlanets)("gold", gold)("transportShipId", transportShipId);
    }
};
struct Req_GetColony : Request<eLocalProtocol::GetColony, Res_GetColony> {
    int colonyId = 0;
    bool isMinimumData = false; ///< Leaves out the planets and the ship.

    void describe(Fields& fields) { fields("colonyId", colonyId)("isMinimumData", isMinimumData); }
};

struct Res_GetColonies : Res_GameData {
    std::vector<Ptr<LocalColony>> colonies; ///< Those reached, by rising id.
    Ptr<LocalBigMoneyItem> gold;

    void describe(Fields& fields) { fields("colonies", colonies)("gold", gold); }
};
struct Req_GetColonies : Request<eLocalProtocol::GetColonies, Res_GetColonies> {};

} // namespace orefall
