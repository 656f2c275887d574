/*
 * Carries the exchanges that start, collect, redraw and list expeditions, and those that read,
 * start and tidy boosts. Collecting an expedition also draws the rewards of the next, so these
 * exist before it starts and can be redrawn at any point. Neither starting nor redrawing takes
 * payment, so the caller has to charge for them separately. The boost answers share the same two
 * values, so a screen can refresh itself alike after each of them.
 */
#pragma once

#include "framework/numbers/ValueTypes.h"
#include "model/GrantResults.h"
#include "model/progress/Boost.h"
#include "model/progress/Progress.h"
#include "server/Requests.h"

// Expeditions and boosts.

namespace orefall {

struct Res_StartExplore : Res_GameData {
    Ptr<LocalExplore> explore;

    void describe(Fields& fields) { fields("explore", explore); }
};
/// Charges nothing: the screen spends the price itself.
struct Req_StartExplore : Request<eLocalProtocol::StartExplore, Res_StartExplore> {
    int colonyId = 0;
    // If the screen shows an outdated list, the saved one is still what gets paid; changing this
    // list does not change the rewards.
    std::vector<IdCount> rewards; ///< Those shown. The saved ones count.

    void describe(Fields& fields) { fields("colonyId", colonyId)("rewards", rewards); }
};

struct Res_GetExploreReward : Res_GameData {
    Ptr<LocalExplore> explore;
    Ptr<LocalBigMoneyItem> gem;
    // Not passed to `describe`, which lists `explore` and `gem` only.
    Ptr<LocalAddItemResult> rewardItems;

    void describe(Fields& fields) { fields("explore", explore)("gem", gem); }
};
/// Collects a finished expedition and draws the rewards of the next.
struct Req_GetExploreReward : Request<eLocalProtocol::GetExploreReward, Res_GetExploreReward> {
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

struct Res_RefreshExploreReward : Res_GameData {
    // Ids without counts, whereas `Req_StartExplore` takes `IdCount` pairs; the counts have to
    // come from elsewhere.
    std::vector<int> rewardIds;

    void describe(Fields& fields) { fields("rewardIds", rewardIds); }
};
/// Draws the rewards anew, also during an expedition. Charges nothing.
struct Req_RefreshExploreReward : Request<eLocalProtocol::RefreshExploreReward, Res_RefreshExploreReward> {
    // As the redraw also works during an expedition, a screen showing the running one must replace
    // its rewards too.
    int colonyId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId); }
};

struct Res_GetExplores : Res_GameData {
    int curColonyId = 0;
    Ptr<LocalExplores> explores;
    Ptr<LocalBigMoneyItem> gold;
    Ptr<LocalBigMoneyItem> gem;

    void describe(Fields& fields)
    {
        fields("curColonyId", curColonyId)("explores", explores)("gold", gold)("gem", gem);
    }
};
struct Req_GetExplores : Request<eLocalProtocol::GetExplores, Res_GetExplores> {};

struct Res_GetBoost : Res_LocalData {
    Ptr<LocalBoost> boost;
    // Kept beside `boost` and not inside it, so a caller has to take over both.
    float laboratoryIncMultipleValue = 0;

    void describe(Fields& fields) { fields("boost", boost)("laboratoryIncMultipleValue", laboratoryIncMultipleValue); }
};
struct Req_GetBoost : Request<eLocalProtocol::GetBoost, Res_GetBoost> {};

struct Res_ActiveMainBoost : Res_LocalData {
    Ptr<LocalBoost> boost;
    float laboratoryIncMultipleValue = 0;

    void describe(Fields& fields) { fields("boost", boost)("laboratoryIncMultipleValue", laboratoryIncMultipleValue); }
};
/// Starts or extends the main boost, after an advert.
struct Req_ActiveMainBoost : Request<eLocalProtocol::ActiveMainBoost, Res_ActiveMainBoost> {};

// Rests on `Res_GameData`, while the other boost answers use `Res_LocalData`; code written for one
// base does not fit them all.
struct Res_ActiveItemBoost : Res_GameData {
    Ptr<LocalBoost> boost;
    float laboratoryIncMultipleValue = 0;

    void describe(Fields& fields) { fields("boost", boost)("laboratoryIncMultipleValue", laboratoryIncMultipleValue); }
};
struct Req_ActiveItemBoost : Request<eLocalProtocol::ActiveItemBoost, Res_ActiveItemBoost> {
    // There is no count: one request names one item.
    int itemId = 0;

    void describe(Fields& fields) { fields("itemId", itemId); }
};

struct Res_UpdateBoost : Res_LocalData {
    Ptr<LocalBoost> boost;
    float laboratoryIncMultipleValue = 0;

    void describe(Fields& fields) { fields("boost", boost)("laboratoryIncMultipleValue", laboratoryIncMultipleValue); }
};
/// Drops the boosts that have ended.
struct Req_UpdateBoost : Request<eLocalProtocol::UpdateBoost, Res_UpdateBoost> {};

} // namespace orefall
