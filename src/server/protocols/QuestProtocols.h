/*
 * Carries the purification of core planets, a combined read of the playing colony, and the chain
 * of quests. For purification, the state is read, the cannon is fired step by step, and the reward
 * of a step is claimed by its number. Quest requests name no quest, since the chain has one
 * current quest: Req_ReceiveQuestReward pays it and moves on to the next. The panel and
 * notification requests deal only with what the screen shows and answer with Res_LocalData.
 */
#pragma once

#include "model/GrantResults.h"
#include "model/battle/Invasion.h"
#include "model/progress/Progress.h"
#include "model/records/ColonyRecords.h"
#include "server/Requests.h"

// The purification of core planets, and the chain of quests.

namespace orefall {

struct Res_GetPurification : Res_GameData {
    int colonyId = 0;
    // A missing record is a normal answer here, so test the pointer before reading a step from it.
    Ptr<LocalPurification> purification; ///< Empty for a colony that has not been reached.

    void describe(Fields& fields) { fields("colonyId", colonyId)("purification", purification); }
};
struct Req_GetPurification : Request<eLocalProtocol::GetPurification, Res_GetPurification> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

struct Res_FirePurificationCannon : Res_GameData {
    int colonyId = 0;
    // The step before and after the shot, so the change can be shown without a second read. A shot
    // from step 2 gives 2 and 3, and mineral enough for three steps takes three requests.
    int oldFirePurificationStep = 0;
    int curFirePurificationStep = 0;

    void describe(Fields& fields)
    {
        fields("colonyId", colonyId)("oldFirePurificationStep", oldFirePurificationStep);
        fields("curFirePurificationStep", curFirePurificationStep);
    }
};
/// Fires one step, however much mineral is waiting.
struct Req_FirePurificationCannon : Request<eLocalProtocol::FirePurificationCannon, Res_FirePurificationCannon> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

// Declares no describe of its own, so addItemResult is not handed to Fields here.
struct Res_ClaimPurificationReward : Res_GameData {
    Ptr<LocalAddItemResult> addItemResult;
};
/// Takes the reward of one of the playing colony's steps.
struct Req_ClaimPurificationReward : Request<eLocalProtocol::ClaimPurificationReward, Res_ClaimPurificationReward> {
    int rewardItemId = 0;
    int rewardItemCount = 0;
    // Says which step the reward belongs to. The request has no colonyId because it applies to the
    // playing colony only, unlike Req_FirePurificationCannon, which names its colony.
    int purificationStep = 0;
    bool isDouble = false;

    void describe(Fields& fields)
    {
        fields("rewardItemId", rewardItemId)("rewardItemCount", rewardItemCount)("purificationStep", purificationStep);
        fields("isDouble", isDouble);
    }
};

// Gathers five records in one answer, so they can be read together instead of through separate
// requests.
struct Res_GetTotalGameData : Res_GameData {
    Ptr<LocalColony> colony;
    Ptr<LocalPurification> purification;
    Ptr<LocalNormalPlanets> normalPlanets;
    Ptr<LocalExplores> explores;
    Ptr<LocalInvasion> invasion;

    void describe(Fields& fields)
    {
        fields("colony", colony)("purification", purification)("normalPlanets", normalPlanets)("explores", explores);
        fields("invasion", invasion);
    }
};
/// The playing colony's main records.
struct Req_GetTotalGameData : Request<eLocalProtocol::GetTotalGameData, Res_GetTotalGameData> {};

struct Res_GetQuest : Res_LocalData {
    Ptr<LocalQuest> quest;

    void describe(Fields& fields) { fields("quest", quest); }
};
struct Req_GetQuest : Request<eLocalProtocol::GetQuest, Res_GetQuest> {};

// Keeps whether the quest panel is open, which has no bearing on the quest itself;
// Req_SetQuestPanelStatus writes the same flag.
struct Res_GetQuestPanelStatus : Res_LocalData {
    bool isQuestPannelOpen = false;

    void describe(Fields& fields) { fields("isQuestPannelOpen", isQuestPannelOpen); }
};
struct Req_GetQuestPanelStatus : Request<eLocalProtocol::GetQuestPanelStatus, Res_GetQuestPanelStatus> {};

struct Res_SetQuestPanelStatus : Res_LocalData {};
struct Req_SetQuestPanelStatus : Request<eLocalProtocol::SetQuestPanelStatus, Res_SetQuestPanelStatus> {
    bool isQuestPannelOpen = false;

    void describe(Fields& fields) { fields("isQuestPannelOpen", isQuestPannelOpen); }
};

struct Res_ReceiveQuestReward : Res_GameData {
    Ptr<LocalQuest> quest;
    // Not listed in describe; of this answer's own members only quest is handed to Fields.
    Ptr<LocalAddItemResult> result;

    void describe(Fields& fields) { fields("quest", quest); }
};
/// Pays a clear quest and starts the next.
struct Req_ReceiveQuestReward : Request<eLocalProtocol::ReceiveQuestReward, Res_ReceiveQuestReward> {};

// Empty, because hiding the notification has nothing to report; the reward is still taken through
// Req_ReceiveQuestReward.
struct Res_HideQuestClearNotification : Res_LocalData {};
struct Req_HideQuestClearNotification
    : Request<eLocalProtocol::HideQuestClearNotification, Res_HideQuestClearNotification> {};

} // namespace orefall
