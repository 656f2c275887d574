/*
 * Declares the handlers for purification, the quest, its panel and the combined game data. The
 * structs keep no fields; they work on the shared save through GameLocalProtocol. Only the reward
 * handler has a second method, because claiming a reward also starts the next quest and needs its
 * first value.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/QuestProtocols.h"

namespace orefall {

struct LocalProtocolGetPurification : GameLocalProtocol {
    Res_GetPurification answer(const Req_GetPurification& req);
};
struct LocalProtocolFirePurificationCannon : GameLocalProtocol {
    Res_FirePurificationCannon answer(const Req_FirePurificationCannon& req);
};
struct LocalProtocolClaimPurificationReward : GameLocalProtocol {
    Res_ClaimPurificationReward answer(const Req_ClaimPurificationReward& req);
};
struct LocalProtocolGetTotalGameData : GameLocalProtocol {
    Res_GetTotalGameData answer(const Req_GetTotalGameData& req);
};
struct LocalProtocolGetQuest : GameLocalProtocol {
    Res_GetQuest answer(const Req_GetQuest& req);
};
struct LocalProtocolGetQuestPanelOpenStatus : GameLocalProtocol {
    Res_GetQuestPanelStatus answer(const Req_GetQuestPanelStatus& req);
};
struct LocalProtocolSetQuestPanelOpenStatus : GameLocalProtocol {
    Res_SetQuestPanelStatus answer(const Req_SetQuestPanelStatus& req);
};
// The progress method is static and depends on its two arguments and the saved state alone, so it
// can be called without a handler object. A new quest type needs a case there if earlier progress
// is to count.
struct LocalProtocolReceiveQuestReward : GameLocalProtocol {
    Res_ReceiveQuestReward answer(const Req_ReceiveQuestReward& req);

    /// What the player has done already towards a quest that starts now.
    static int getQuestCurrentValue(eQuest questType, int typeArg);
};
struct LocalProtocolHideQuestClearNotification : GameLocalProtocol {
    Res_HideQuestClearNotification answer(const Req_HideQuestClearNotification& req);
};

} // namespace orefall
