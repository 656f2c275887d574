/*
 * Declares the pairs of requests and responses through which a caller asks what a revival costs
 * and then asks for it. A request names its response type as a template argument of Request, and
 * members are listed by name in describe. The cost responses put the price beside the current
 * gold, so the two can be compared without a further request. Asking for a price and reviving are
 * separate requests, and the reviving ones carry no price.
 */
#pragma once

#include "data/save/LocalItem.h"
#include "model/colony/TransportHubs.h"
#include "server/Requests.h"

// Reviving what battles left dead: a hub for free, mercenaries for gold.

namespace orefall {

struct Res_GetAllEntitiesRepairCost : Res_GameData {
    BigMoney cost;
    Ptr<LocalBigMoneyItem> currentGold;

    void describe(Fields& fields) { fields("cost", cost)("currentGold", currentGold); }
};
/// What the dead of a hub and its planet are worth.
struct Req_GetAllEntitiesRepairCost : Request<eLocalProtocol::GetAllEntitiesRepairCost, Res_GetAllEntitiesRepairCost> {
    int transportHubId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};

struct Res_GetAllMercenairesRecoveryCost : Res_GameData {
    BigMoney cost;
    Ptr<LocalBigMoneyItem> currentGold;

    void describe(Fields& fields) { fields("cost", cost)("currentGold", currentGold); }
};
// Has no members of its own, so nothing in it narrows the question to one mercenary, hub or
// planet.
struct Req_GetAllMercenairesRecoveryCost
    : Request<eLocalProtocol::GetAllMercenariesRecoveryCost, Res_GetAllMercenairesRecoveryCost> {};

struct Res_GetMercenaryRepairCost : Res_GameData {
    BigMoney cost;
    Ptr<LocalBigMoneyItem> currentGold;

    void describe(Fields& fields) { fields("cost", cost)("currentGold", currentGold); }
};
/// 0 for the living.
struct Req_GetMercenaryRepairCost : Request<eLocalProtocol::GetMercenaryRepairCost, Res_GetMercenaryRepairCost> {
    Uuid mercenaryUuid;

    void describe(Fields& fields) { fields("mercenaryUuid", mercenaryUuid); }
};

struct Res_RecoveryAllMercenaries : Res_GameData {
    Ptr<LocalBigMoneyItem> gold;
    // Names the mercenaries that came back, which the caller cannot know from a request without a
    // uuid. The revival of a single mercenary needs no such list, since its caller sent the uuid.
    std::vector<Uuid> recoveryMercenaryUuids;
    int enableSynthesisMercenaryCount = 0;

    void describe(Fields& fields)
    {
        fields("gold", gold)("recoveryMercenaryUuids", recoveryMercenaryUuids);
        fields("enableSynthesisMercenaryCount", enableSynthesisMercenaryCount);
    }
};
struct Req_RecoveryAllMercenaries : Request<eLocalProtocol::RecoveryAllMercenaries, Res_RecoveryAllMercenaries> {};

struct Res_RecoveryMercenary : Res_GameData {
    Ptr<LocalBigMoneyItem> gold;
    int enableSynthesisMercenaryCount = 0;

    void describe(Fields& fields)
    {
        fields("gold", gold)("enableSynthesisMercenaryCount", enableSynthesisMercenaryCount);
    }
};
struct Req_RecoveryMercenary : Request<eLocalProtocol::RecoveryMercenary, Res_RecoveryMercenary> {
    Uuid mercenaryUuid;

    void describe(Fields& fields) { fields("mercenaryUuid", mercenaryUuid); }
};

// Has no gold member, unlike the two mercenary revivals: this one costs nothing, so there is no
// new balance to show.
struct Res_RecoveryDock : Res_LocalData {
    Ptr<LocalTransportHub> transportHub;

    void describe(Fields& fields) { fields("transportHub", transportHub); }
};
/// Revives a hub and lets it supply, whatever its status and wait: an advert ends a repair early.
struct Req_RecoveryDock : Request<eLocalProtocol::RecoveryDock, Res_RecoveryDock> {
    int transportHubId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId); }
};

// Holds an end point, not a length. With an end at tick 5000 and a clock at 4200, 800 ticks are
// left; a clock at or past the end leaves none.
struct Res_GetRecoveryCoolTime : Res_LocalData {
    std::int64_t coolTime = 0; ///< The tick at which the repair ends.

    void describe(Fields& fields) { fields("coolTime", coolTime); }
};
struct Req_GetRecoveryCoolTime : Request<eLocalProtocol::GetRecoveryCoolTime, Res_GetRecoveryCoolTime> {
    int colonyId = 0;
    int transportHubId = 0;

    void describe(Fields& fields) { fields("colonyId", colonyId)("transportHubId", transportHubId); }
};

} // namespace orefall
