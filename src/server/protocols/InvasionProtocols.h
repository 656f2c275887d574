#pragma once

#include "model/battle/Invasion.h"
#include "model/colony/TransportHubs.h"
#include "server/Requests.h"

// The one pending invasion: choosing its target, and deciding it without a fight.

namespace orefall {

struct Res_GetInvasion : Res_GameData {
    Ptr<LocalInvasion> invasion;
    int playingColonyId = 0;
    eTransportHubStatus status = eTransportHubStatus::None; ///< Of the invaded hub, if there is one.
    std::int64_t normalPlanetTotalBattlePower = 0;          ///< Left at 0.
    bool isStopBattle = false;

    void describe(Fields& fields)
    {
        fields("invasion", invasion)("playingColonyId", playingColonyId)("status", status);
        fields("normalPlanetTotalBattlePower", normalPlanetTotalBattlePower)("isStopBattle", isStopBattle);
    }
};
struct Req_GetInvasion : Request<eLocalProtocol::GetInvasion, Res_GetInvasion> {};

struct Res_SetInvasionReadyStatus : Res_GameData {
    Ptr<LocalInvasion> invasion; ///< Empty when none began.
    bool isPlayingColony = false;

    void describe(Fields& fields) { fields("invasion", invasion)("isPlayingColony", isPlayingColony); }
};
/// Tries to begin an invasion; if none begins, the wait starts anew.
struct Req_SetInvasionReadyStatus : Request<eLocalProtocol::SetInvasionReadyStatus, Res_SetInvasionReadyStatus> {};

struct Res_SetInvasionBattleStatus : Res_GameData {
    Ptr<LocalInvasion> invasion;

    void describe(Fields& fields) { fields("invasion", invasion); }
};
/// Changes nothing: the battle begins when the planet is entered.
struct Req_SetInvasionBattleStatus : Request<eLocalProtocol::SetInvasionBattleStatus, Res_SetInvasionBattleStatus> {};

struct Res_ClearInvasion : Res_GameData {};
struct Req_ClearInvasion : Request<eLocalProtocol::ClearInvasion, Res_ClearInvasion> {};

struct Res_GetInvasionSimulationResult : Res_GameData {
    Ptr<LocalTransportHub> transportHub;
    bool isVictory = false;

    void describe(Fields& fields) { fields("transportHub", transportHub)("isVictory", isVictory); }
};
/// Decides the pending invasion by the planet's own battle power.
struct Req_GetInvasionSimulationResult
    : Request<eLocalProtocol::GetInvasionSimulationResult, Res_GetInvasionSimulationResult> {
    bool isForceFail = false;

    void describe(Fields& fields) { fields("isForceFail", isForceFail); }
};

} // namespace orefall
