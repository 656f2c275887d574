/*
 * Pairs each battle request with the answer type named in its `Request` base, next to the
 * `eLocalProtocol` value that tells the exchange apart. `describe` hands members to `Fields` under
 * string names; a member that is not passed there stays outside that listing. Reporting an outcome
 * and collecting its rewards are separate exchanges, so a victory can be recorded while its
 * rewards are still owed. `Req_GetUnclaimedVictories` finds those cases again.
 */
#pragma once

#include "model/GrantResults.h"
#include "model/battle/AlienSpawnDatas.h"
#include "model/battle/WormHole.h"
#include "model/records/PlayerRecords.h"
#include "server/Requests.h"

// The outcome of a battle, and the rewards of a victory, which are asked for apart from it.

namespace orefall {

struct Res_SuccessOccupy : Res_GameData {
    bool isReoccupation = false;

    void describe(Fields& fields) { fields("isReoccupation", isReoccupation); }
};
// `isClearing` changes how the win came about, not which exchange reports it.
struct Req_SuccessOccupy : Request<eLocalProtocol::SuccessOccupy, Res_SuccessOccupy> {
    int transportHubId = 0;
    int stageId = 0;         ///< The wormhole stage that a first occupation opens.
    bool isClearing = false; ///< Won by a clearing ticket, without a fight.

    void describe(Fields& fields)
    {
        // The calls chain because each one gives back something that takes the next name and
        // member.
        fields("transportHubId", transportHubId)("stageId", stageId)("isClearing", isClearing);
    }
};

struct Res_FailedOccupy : Res_GameData {};
// A defeat sends the hub alone: no stage is opened and no ticket was spent on it.
struct Req_FailedOccupy : Request<eLocalProtocol::FailedOccupy, Res_FailedOccupy> {
    int transportHubId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};

struct Res_SuccessDefense : Res_GameData {
    // It is not passed to a `describe` here either, so a caller must not read the rewards from
    // this answer.
    LocalBattleRewardItems rewardItems; ///< Left empty: see `Req_GetBattleRewardItem`.
};
// There is no `stageId` as in `Req_SuccessOccupy`, since a stage is opened by a first occupation
// and not by holding a hub.
struct Req_SuccessDefense : Request<eLocalProtocol::SuccessDefense, Res_SuccessDefense> {
    int transportHubId = 0;
    bool isClearing = false; ///< Won by a clearing ticket, without a fight.

    void describe(Fields& fields) { fields("transportHubId", transportHubId)("isClearing", isClearing); }
};

struct Res_FailedDefense : Res_GameData {};
struct Req_FailedDefense : Request<eLocalProtocol::FailedDefense, Res_FailedDefense> {
    int transportHubId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};

struct Res_ClearWormHole : Res_GameData {
    Ptr<LocalWormHole> wormHole;
    Ptr<LocalItem> ticket;
    int stageId = 0;

    void describe(Fields& fields) { fields("wormHole", wormHole)("ticket", ticket)("stageId", stageId); }
};
/// Uses the tickets and judges the missions.
struct Req_ClearWormHole : Request<eLocalProtocol::ClearWormHole, Res_ClearWormHole> {
    int stageId = 0;

    void describe(Fields& fields) { fields("stageId", stageId); }
};

// Has no `ticket`, unlike `Res_ClearWormHole`, because tickets are used by the clearing request.
struct Res_FailedWormHole : Res_GameData {
    Ptr<LocalWormHole> wormHole;

    void describe(Fields& fields) { fields("wormHole", wormHole); }
};
struct Req_FailedWormHole : Request<eLocalProtocol::FailedWormHole, Res_FailedWormHole> {
    int stageId = 0;

    void describe(Fields& fields) { fields("stageId", stageId); }
};

struct Res_GetBattleRewardItem : Res_GameData {
    Ptr<LocalAddItemResult> addItemResult;
};
struct Req_GetBattleRewardItem : Request<eLocalProtocol::GetBattleRewardItem, Res_GetBattleRewardItem> {
    // Starts as `Mining`, so a caller that forgets to set it asks for that mode's rewards and not
    // for none.
    eNormalPlanetMode normalPlanetMode = eNormalPlanetMode::Mining;
    int transportHubId = 0;
    int stageId = 0;
    bool isShowAd = false; ///< Doubles the rewards.
    bool isVictory = false;
    // Spelled differently from `isReoccupation` in `Res_SuccessOccupy`. Code that carries the flag
    // from that answer to this request must use each name as it stands.
    bool isReoccpation = false;

    void describe(Fields& fields)
    {
        fields("normalPlanetMode", normalPlanetMode)("transportHubId", transportHubId)("stageId", stageId);
        fields("isShowAd", isShowAd)("isVictory", isVictory)("isReoccpation", isReoccpation);
    }
};

struct Res_GetOfflineBattleRewardItem : Res_GameData {
    Ptr<LocalAddItemResult> addItemResult;
};
struct Req_GetOfflineBattleRewardItem
    : Request<eLocalProtocol::GetOfflineBattleRewardItem, Res_GetOfflineBattleRewardItem> {
    // The list a hub is in tells its outcome. With wins at hubs 3 and 5 and a loss at 4, this
    // holds 3 and 5 and the other list holds 4.
    std::vector<int> victoryTrnasportHubIds;
    std::vector<int> defeatTrnasportHubIds;

    void describe(Fields& fields)
    {
        // The strings are the keys, apart from the member names: renaming a member changes no key,
        // while editing a string does.
        fields("victoryTrnasportHubIds", victoryTrnasportHubIds)("defeatTrnasportHubIds", defeatTrnasportHubIds);
    }
};

// The exchange runs under `UpdateAlienCatalogs`, though both types say `Set`; search for that
// value when tracing it.
struct Res_SetAlienCatalogs : Res_GameData {};
/// Adds the aliens of a battle to the catalog.
struct Req_SetAlienCatalogs : Request<eLocalProtocol::UpdateAlienCatalogs, Res_SetAlienCatalogs> {
    Ptr<AlienSpawnDatas> alienSpawnDatas;

    void describe(Fields& fields) { fields("alienSpawnDatas", alienSpawnDatas); }
};

struct Res_GetUnclaimedVictories : Res_GameData {
    std::vector<UnclaimedVictory> victories;

    void describe(Fields& fields) { fields("victories", victories); }
};
/// The battles won whose rewards a game that died before their claim still owes.
struct Req_GetUnclaimedVictories : Request<eLocalProtocol::GetUnclaimedVictories, Res_GetUnclaimedVictories> {};

// One letter longer than `Res_GetBattleRewardItem`, which belongs to another exchange and holds a
// `LocalAddItemResult`. Check the plural before using either.
struct Res_GetBattleRewardItems : Res_GameData {
    Ptr<LocalBigMoneyItem> gold;
    Ptr<LocalBigMoneyItem> gem;

    void describe(Fields& fields) { fields("gold", gold)("gem", gem); }
};
/// Never answered.
struct Req_GetBattleRewardItems : Request<eLocalProtocol::GetBattleRewardItems, Res_GetBattleRewardItems> {
    bool isDouble = false;
    LocalBattleRewardItems rewardItems;

    // Lists `isDouble` alone; `rewardItems` is left out.
    void describe(Fields& fields) { fields("isDouble", isDouble); }
};

struct Res_SetMercenaryHp : Res_GameData {};
/// Never answered.
struct Req_SetMercenaryHp : Request<eLocalProtocol::SetMercnearyHp, Res_SetMercenaryHp> {
    Uuid mercenaryUuid;
    // Starts at 0, so a request sent without setting it cannot be told from one that reports no
    // health.
    float health = 0;

    void describe(Fields& fields) { fields("mercenaryUuid", mercenaryUuid)("health", health); }
};

} // namespace orefall
