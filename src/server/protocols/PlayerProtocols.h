/*
 * Carries the login and play-time gifts, the game options, the switch for invasions and the
 * player's profile. A gift is read with its Get request and taken with its Receive request, and
 * neither Receive request has fields, so the answering side decides which gift is due. The gift
 * answers build on Res_LocalData, while those for options, invasions and profile build on
 * Res_GameData. Options, the invasion switch and the thumbnail each have a request that reads and
 * one that writes.
 */
#pragma once

#include "model/GrantResults.h"
#include "model/progress/Progress.h"
#include "model/records/PlayerRecords.h"
#include "server/Requests.h"

// The gifts for coming back and for playing, the options, and the player's profile.

namespace orefall {

struct Res_GetLoginGift : Res_LocalData {
    Ptr<LocalLoginGift> loginGift;

    void describe(Fields& fields) { fields("loginGift", loginGift); }
};
struct Req_GetLoginGift : Request<eLocalProtocol::GetLoginGift, Res_GetLoginGift> {};

struct Res_GetPlayTimeGift : Res_LocalData {
    int GetPlayTimeRewardCount = 0;
    bool isAllRecieveRewards = false;
    bool isCanRecieve = false;
    std::int64_t coolTime = 0;

    void describe(Fields& fields)
    {
        fields("GetPlayTimeRewardCount", GetPlayTimeRewardCount)("isAllRecieveRewards", isAllRecieveRewards);
        fields("isCanRecieve", isCanRecieve)("coolTime", coolTime);
    }
};
struct Req_GetPlayTimeGift : Request<eLocalProtocol::GetPlayTimeGift, Res_GetPlayTimeGift> {
    // Leave it false to look at the gift without touching the wait. Setting it on every refresh
    // would keep starting the wait afresh, and the gift would never come due.
    bool isStartPlayTime = false; ///< Starts the wait afresh, except in the tutorial.

    void describe(Fields& fields) { fields("isStartPlayTime", isStartPlayTime); }
};

struct Res_ReceiveLoginGift : Res_LocalData {
    Ptr<LocalLoginGift> loginGift;
    // Not listed in describe, so it is not handed to Fields with the other members.
    Ptr<LocalAddResult> addResult; ///< Of several mercenaries, the last.
    eAttendanceRewardType rewardType = eAttendanceRewardType::None;
    // A 0 has two readings, an item as the reward or no synthesis possible, so look at rewardType
    // before using it.
    int enableSynthesisMercenaryCount = 0; ///< 0 after an item.

    void describe(Fields& fields)
    {
        fields("loginGift", loginGift)("rewardType", rewardType);
        fields("enableSynthesisMercenaryCount", enableSynthesisMercenaryCount);
    }
};
struct Req_ReceiveLoginGift : Request<eLocalProtocol::ReceiveLoginGift, Res_ReceiveLoginGift> {};

struct Res_ReceivePlayTimeGift : Res_LocalData {
    // Left out of describe, as in Res_ReceiveLoginGift.
    Ptr<LocalAddResult> addResult; ///< Of several mercenaries, the last.
    eAttendanceRewardType rewardType = eAttendanceRewardType::None;
    int enableSynthesisMercenaryCount = 0; ///< 0 after an item.

    void describe(Fields& fields)
    {
        fields("rewardType", rewardType)("enableSynthesisMercenaryCount", enableSynthesisMercenaryCount);
    }
};
struct Req_ReceivePlayTimeGift : Request<eLocalProtocol::ReceivePlayTimeGift, Res_ReceivePlayTimeGift> {};

struct Res_GetGameOption : Res_GameData {
    Ptr<LocalGameOption> localGameOption;

    void describe(Fields& fields) { fields("localGameOption", localGameOption); }
};
struct Req_GetGameOption : Request<eLocalProtocol::GetGameOption, Res_GetGameOption> {};

struct Res_SetGameOption : Res_GameData {
    Ptr<LocalGameOption> localGameOption;

    void describe(Fields& fields) { fields("localGameOption", localGameOption); }
};
struct Req_SetGameOption : Request<eLocalProtocol::SetGameOption, Res_SetGameOption> {
    // Carries a whole option object and not a single setting, so start from the one that
    // Req_GetGameOption returned and change what is needed.
    Ptr<LocalGameOption> localGameOption;

    void describe(Fields& fields) { fields("localGameOption", localGameOption); }
};

struct Res_GetInvasionVaild : Res_GameData {
    // True means that invasions are switched off, so the starting value false leaves them on; mind
    // the sense, as the request's name suggests the opposite.
    bool isStopBattle = false;

    void describe(Fields& fields) { fields("isStopBattle", isStopBattle); }
};
struct Req_GetInvasionVaild : Request<eLocalProtocol::GetInvasionVaild, Res_GetInvasionVaild> {};

struct Res_SetInvasionVaild : Res_GameData {};
/// Switches the invasions off or on.
struct Req_SetInvasionVaild : Request<eLocalProtocol::SetInvasionVaild, Res_SetInvasionVaild> {
    bool isStopBattle = false;

    void describe(Fields& fields) { fields("isStopBattle", isStopBattle); }
};

struct Res_GetPlayerInfo : Res_GameData {
    int playerThumbnailId = 0;
    int colonyId = 0;
    int mercenaryCount = 0;

    void describe(Fields& fields)
    {
        fields("playerThumbnailId", playerThumbnailId)("colonyId", colonyId)("mercenaryCount", mercenaryCount);
    }
};
struct Req_GetPlayerInfo : Request<eLocalProtocol::GetPlayerInfo, Res_GetPlayerInfo> {};

// Brings nothing back, so a sender that wants to show the stored thumbnail asks again with
// Req_GetPlayerInfo.
struct Res_SetPlayerThumbnail : Res_GameData {};
struct Req_SetPlayerThumbnail : Request<eLocalProtocol::SetPlayerThumbnail, Res_SetPlayerThumbnail> {
    int playerThumbnailId = 0;

    void describe(Fields& fields) { fields("playerThumbnailId", playerThumbnailId); }
};

} // namespace orefall
