#pragma once

#include "data/save/LocalItem.h"
#include "framework/numbers/ValueTypes.h"
#include "model/battle/Invasion.h"
#include "server/Requests.h"

// The list of defenses that were lost, or won without the player.

namespace orefall {

struct Res_GetDefenseBattleResults : Res_GameData {
    Ptr<LocalDefenseBattleResults> results;

    void describe(Fields& fields) { fields("results", results); }
};
/// Drops the victories whose rewards have expired.
struct Req_GetDefenseBattleResults : Request<eLocalProtocol::GetDefenseBattleResults, Res_GetDefenseBattleResults> {};

struct Res_DeleteAllFailDefenseBattle : Res_GameData {
    Ptr<LocalDefenseBattleResults> results;

    void describe(Fields& fields) { fields("results", results); }
};
struct Req_DeleteAllFailDefenseBattle
    : Request<eLocalProtocol::DeleteAllFailDefenseBattle, Res_DeleteAllFailDefenseBattle> {};

struct Res_ReceiveAllDefenseBattleRewards : Res_GameData {
    Ptr<LocalDefenseBattleResults> defenseBattleResults;
    std::vector<Ptr<LocalBigMoneyItem>> currencies; ///< Those that were paid.

    void describe(Fields& fields) { fields("defenseBattleResults", defenseBattleResults)("currencies", currencies); }
};
struct Req_ReceiveAllDefenseBattleRewards
    : Request<eLocalProtocol::ReceiveAllDefenseBattleRewards, Res_ReceiveAllDefenseBattleRewards> {};

struct Res_ReceiveDefenseBattleReward : Res_GameData {
    Ptr<LocalDefenseBattleResults> defenseBattleResults;
    std::vector<Ptr<LocalBigMoneyItem>> currencies; ///< Those that were paid.

    void describe(Fields& fields) { fields("defenseBattleResults", defenseBattleResults)("currencies", currencies); }
};
struct Req_ReceiveDefenseBattleReward
    : Request<eLocalProtocol::ReceiveDefenseBattleReward, Res_ReceiveDefenseBattleReward> {
    std::int64_t battleTime = 0;

    void describe(Fields& fields) { fields("battleTime", battleTime); }
};

struct Res_RecoveryAllFailDefenseBattle : Res_GameData {
    std::vector<IdCount> rewardItems; ///< One for each item. Not granted yet: the caller claims them.
};
/// Puts every lost hub back into supply.
struct Req_RecoveryAllFailDefenseBattle
    : Request<eLocalProtocol::RecoveryAllFailDefenseBattle, Res_RecoveryAllFailDefenseBattle> {};

} // namespace orefall
