/*
 * Carries what the barracks can be asked and told, from the line-up and levels to sales, slots,
 * synthesis and the catalog. Owned mercenaries are addressed by Uuid, while catalog entries go by
 * a plain int id. Requests that spend or pay tend to answer with the changed currency item beside
 * the changed mercenary, so the two arrive together. Synthesis has an order of its own:
 * Req_SynthesisMercenary makes the result, Req_GetUnseenSynthesis can fetch it again, and
 * Req_SeenSynthesis marks it as shown, after which it is no longer offered.
 */
#pragma once

#include "data/save/LocalItem.h"
#include "model/research/Laboratory.h"
#include "model/units/Barracks.h"
#include "server/Requests.h"

// The barracks: line-up, levels, sales, slots, synthesis and the catalog.

namespace orefall {

struct Res_GetBarracks : Res_GameData {
    Ptr<LocalBarracks> barracks;
    Ptr<LocalBigMoneyItem> energyCore;
    int maxMercenaryLevel = 0;

    void describe(Fields& fields)
    {
        fields("barracks", barracks)("energyCore", energyCore)("maxMercenaryLevel", maxMercenaryLevel);
    }
};
struct Req_GetBarracks : Request<eLocalProtocol::GetBarracks, Res_GetBarracks> {};

struct Res_GetMercenary : Res_GameData {
    Ptr<LocalMercenary> mercenary;  ///< Empty for an unknown uuid.
    // The starting value 0 does not mean "not deployed"; only -1 does, so the answering side has
    // to write -1 itself and a reader must test for a negative index, not for 0.
    int deployedMercenaryIndex = 0; ///< -1 when it is not deployed.
    Ptr<LocalBigMoneyItem> energyCore;
    int maxMercenaryLevel = 0;
    Ptr<LocalLaboratory> laboratory;

    void describe(Fields& fields)
    {
        fields("mercenary", mercenary)("deployedMercenaryIndex", deployedMercenaryIndex)("energyCore", energyCore);
        fields("maxMercenaryLevel", maxMercenaryLevel)("laboratory", laboratory);
    }
};
struct Req_GetMercenary : Request<eLocalProtocol::GetMercenary, Res_GetMercenary> {
    Uuid mercenaryUuid;

    void describe(Fields& fields) { fields("mercenaryUuid", mercenaryUuid); }
};

struct Res_GetDeployedMercenaries : Res_GameData {
    // Not to be taken from the size of the list below, which counts slots. With three slots
    // holding a living mercenary, a dead one and nobody, the list has three entries, two of them
    // blank.
    int aliveDeployedCount = 0;
    LocalMercenaries mercenaries; ///< One for each slot, a blank where it is empty or holds the dead.

    void describe(Fields& fields) { fields("aliveDeployedCount", aliveDeployedCount)("mercenaries", mercenaries); }
};
// Both ids travel with the request but do not select a line-up, so asking for two different stages
// reads the same slots.
struct Req_GetDeployedMercenaries : Request<eLocalProtocol::GetDeployedMercenaries, Res_GetDeployedMercenaries> {
    int transportHubId = 0; ///< Neither this nor the stage counts: one line-up serves every battle.
    int stageId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId)("stageId", stageId); }
};

struct Res_DeployMercenary : Res_GameData {
    Ptr<LocalMercenary> mercenary;
    Ptr<LocalBigMoneyItem> gem;

    void describe(Fields& fields) { fields("mercenary", mercenary)("gem", gem); }
};
/// Puts a mercenary into a slot, in place of whoever stood there.
struct Req_DeployMercenary : Request<eLocalProtocol::DeployMercenary, Res_DeployMercenary> {
    // An index into the slots, starting at 0, so a request that leaves it unset aims at the first
    // slot and replaces whoever stands there.
    int normalPlanetDeploySlotIndex = 0;
    Uuid mercenaryUuid;
    // Sent in the same form as in Req_GetDeployedMercenaries, where the line-up is shared by all
    // battles; a mercenary put into a slot is therefore not tied to this hub or stage.
    int transportHubId = 0;
    int stageId = 0;

    void describe(Fields& fields)
    {
        fields("normalPlanetDeploySlotIndex", normalPlanetDeploySlotIndex)("mercenaryUuid", mercenaryUuid);
        fields("transportHubId", transportHubId)("stageId", stageId);
    }
};

struct Res_AutoDeployMercenaries : Res_GameData {
    // The order carries meaning, since the strongest defensive mercenary belongs in the middle;
    // sorting this list would lose who stands where.
    LocalMercenaries mercenaries; ///< In slot order.

    void describe(Fields& fields) { fields("mercenaries", mercenaries); }
};
/// Lines up the strongest of the living, with the strongest defensive one in the middle.
struct Req_AutoDeployMercenaries : Request<eLocalProtocol::AutoDeployMercenaries, Res_AutoDeployMercenaries> {
    int transportHubId = 0;
    int stageId = 0;

    void describe(Fields& fields) { fields("transportHubId", transportHubId)("stageId", stageId); }
};

struct Res_UndeployMercenaries : Res_GameData {
    LocalMercenaries mercenaries;
    Ptr<LocalBigMoneyItem> gem;

    void describe(Fields& fields) { fields("mercenaries", mercenaries)("gem", gem); }
};
// Takes out several mercenaries at once, by uuid and not by slot, whereas Req_DeployMercenary
// places one at a time.
struct Req_UndeployMercenaries : Request<eLocalProtocol::UndeployMercenaries, Res_UndeployMercenaries> {
    std::vector<Uuid> mercenaryUuids;

    void describe(Fields& fields) { fields("mercenaryUuids", mercenaryUuids); }
};

struct Res_LevelUpMercenary : Res_GameData {
    Ptr<LocalMercenary> mercenary;
    // Named for its role and not for a particular currency, unlike the energyCore and gem members
    // of other answers, so read the item itself to learn what was spent.
    Ptr<LocalBigMoneyItem> upgradeCurrency;
    // Comes with the level-up, so that the new level can be compared with the limit without
    // sending Req_GetMaxMercenaryLevel as well.
    int maxMercenaryLevel = 0;
    Ptr<LocalLaboratory> laboratory;

    void describe(Fields& fields)
    {
        fields("mercenary", mercenary)("upgradeCurrency", upgradeCurrency)("maxMercenaryLevel", maxMercenaryLevel);
        fields("laboratory", laboratory);
    }
};
struct Req_LevelUpMercenary : Request<eLocalProtocol::LevelUpMercenary, Res_LevelUpMercenary> {
    Uuid mercenaryUuid;

    void describe(Fields& fields) { fields("mercenaryUuid", mercenaryUuid); }
};

struct Res_GetMercenarySlot : Res_GameData {
    int maxMercenarySlot = 0;
    Ptr<LocalBigMoneyItem> gem;

    void describe(Fields& fields) { fields("maxMercenarySlot", maxMercenarySlot)("gem", gem); }
};
struct Req_GetMercenarySlot : Request<eLocalProtocol::GetMercenarySlot, Res_GetMercenarySlot> {};

struct Res_ExpandMercenarySlot : Res_GameData {
    // Together with maxMercenarySlot this tells how full the barracks are: 18 mercenaries and 20
    // slots leave 2 free.
    int mercenaryCount = 0;
    int maxMercenarySlot = 0;
    Ptr<LocalBigMoneyItem> gem;

    void describe(Fields& fields)
    {
        fields("mercenaryCount", mercenaryCount)("maxMercenarySlot", maxMercenarySlot)("gem", gem);
    }
};
// Has no field for a number of slots, so the sender cannot choose how far to expand; the new limit
// is read from the answer.
struct Req_ExpandMercenarySlot : Request<eLocalProtocol::ExpandMercenarySlot, Res_ExpandMercenarySlot> {};

struct Res_GetNewCatalogReward : Res_GameData {
    Ptr<LocalBigMoneyItem> gem;

    void describe(Fields& fields) { fields("gem", gem); }
};
/// Left unanswered for an entry that has paid already, since claim-all sends it for every entry.
struct Req_GetNewCatalogReward : Request<eLocalProtocol::GetNewCatalogReward, Res_GetNewCatalogReward> {
    // Goes with objectId to name the entry: the id alone does not say which catalog is meant, and
    // None is only the starting value.
    eCatalog catalog = eCatalog::None;
    int objectId = 0;

    void describe(Fields& fields) { fields("catalog", catalog)("objectId", objectId); }
};

struct Res_GetMercenaryCatalog : Res_GameData {
    Ptr<LocalCatalog> mercenaryCatalog;
    int maxMercenaryLevel = 0;
    Ptr<LocalLaboratory> laboratory;

    void describe(Fields& fields)
    {
        fields("mercenaryCatalog", mercenaryCatalog)("maxMercenaryLevel", maxMercenaryLevel)("laboratory", laboratory);
    }
};
/// Has no handler, and so is never answered.
struct Req_GetMercenaryCatalog : Request<eLocalProtocol::GetMercenaryCatalog, Res_GetMercenaryCatalog> {
    int mercenaryId = 0;

    void describe(Fields& fields) { fields("mercenaryId", mercenaryId); }
};

// Hands over the catalogs of five kinds in one answer, each under its own pointer, so a new kind
// needs both a member and an entry in describe.
struct Res_GetCatalogs : Res_GameData {
    Ptr<LocalCatalogs> mercenaryCatalogs;
    Ptr<LocalCatalogs> transportShipCatalogs;
    Ptr<LocalCatalogs> doctorCatalogs;
    Ptr<LocalCatalogs> lastBossAlienCatalogs;
    Ptr<LocalCatalogs> alineCatalogs;

    void describe(Fields& fields)
    {
        fields("mercenaryCatalogs", mercenaryCatalogs)("transportShipCatalogs", transportShipCatalogs);
        fields("doctorCatalogs", doctorCatalogs)("lastBossAlienCatalogs", lastBossAlienCatalogs);
        fields("alineCatalogs", alineCatalogs);
    }
};
struct Req_GetCatalogs : Request<eLocalProtocol::GetCatalogs, Res_GetCatalogs> {};

struct Res_SynthesisMercenary : Res_GameData {
    Ptr<LocalMercenary> synthesisMercenary;
    // The currency item, as opposed to returnEnergyCore, which is the amount refunded. Test this
    // pointer before using it, because a synthesis of mercenaries without levels to refund leaves
    // it empty.
    Ptr<LocalBigMoneyItem> energyCore; ///< Empty when none came back.
    BigInteger returnEnergyCore;
    // A count like the one that Req_GetEnableSynthesisMercenaryCount answers, sent along here
    // because a synthesis uses up mercenaries and so can change it.
    int enableSynthesisMercenaryCount = 0;
    bool isNew = false;

    void describe(Fields& fields)
    {
        fields("synthesisMercenary", synthesisMercenary)("energyCore", energyCore);
        fields("returnEnergyCore", returnEnergyCore)("enableSynthesisMercenaryCount", enableSynthesisMercenaryCount);
        fields("isNew", isNew);
    }
};
/// Turns three mercenaries into a random one of the next grade, and refunds their levels.
struct Req_SynthesisMercenary : Request<eLocalProtocol::SynthesisMercenary, Res_SynthesisMercenary> {
    // The vector takes a list of any length and repeated uuids as well, so the rule of three
    // source mercenaries is not kept by this type.
    std::vector<Uuid> sourceMercenaryUuids;

    void describe(Fields& fields) { fields("sourceMercenaryUuids", sourceMercenaryUuids); }
};

struct Res_GetUnseenSynthesis : Res_GameData {
    // Test this first: without a mercenary there is no result to show, and the energy core members
    // below have nothing to tell.
    Ptr<LocalMercenary> synthesisMercenary; ///< Empty when every synthesis has been seen.
    Ptr<LocalBigMoneyItem> energyCore;
    BigInteger returnEnergyCore;

    void describe(Fields& fields)
    {
        fields("synthesisMercenary", synthesisMercenary)("energyCore", energyCore);
        fields("returnEnergyCore", returnEnergyCore);
    }
};
/// The result of the last synthesis, when a game that died before its window showed it has still to show it.
struct Req_GetUnseenSynthesis : Request<eLocalProtocol::GetUnseenSynthesis, Res_GetUnseenSynthesis> {};

// Empty, as the request is a plain acknowledgement. Send it only once the result is on screen;
// sent earlier, a game that dies in between could no longer fetch the result.
struct Res_SeenSynthesis : Res_GameData {};
/// The result of the last synthesis has been shown.
struct Req_SeenSynthesis : Request<eLocalProtocol::SeenSynthesis, Res_SeenSynthesis> {};

struct Res_IsEnableSynthesisMercenary : Res_GameData {
    bool isEnableSynthesis = false;

    void describe(Fields& fields) { fields("isEnableSynthesis", isEnableSynthesis); }
};
// Asks only for yes or no; Req_GetEnableSynthesisMercenaryCount asks for the number.
struct Req_IsEnableSynthesisMercenary
    : Request<eLocalProtocol::IsEnableSynthesisMercenary, Res_IsEnableSynthesisMercenary> {};

struct Res_GetEnableSynthesisMercenaryCount : Res_GameData {
    int count = 0;

    void describe(Fields& fields) { fields("count", count); }
};
struct Req_GetEnableSynthesisMercenaryCount
    : Request<eLocalProtocol::GetEnableSynthesisMercenaryCount, Res_GetEnableSynthesisMercenaryCount> {};

struct Res_UnsetNewMercenaryStatus : Res_GameData {};
// Clears the mark of one mercenary, so clearing several takes one request for each uuid.
struct Req_UnsetNewMercenaryStatus : Request<eLocalProtocol::UnsetNewMercenaryStatus, Res_UnsetNewMercenaryStatus> {
    Uuid mercenaryUuid;

    void describe(Fields& fields) { fields("mercenaryUuid", mercenaryUuid); }
};

struct Res_SellBarracksItems : Res_GameData {
    Ptr<LocalBigMoneyItem> gem;

    void describe(Fields& fields) { fields("gem", gem); }
};
struct Req_SellBarracksItems : Request<eLocalProtocol::SellBarracksItems, Res_SellBarracksItems> {
    // A compile-time constant shared through the type. It is left out of describe, so it is not
    // part of what the request carries.
    static constexpr int gemsPerSale = 10;

    std::vector<Uuid> uuids;

    void describe(Fields& fields) { fields("uuids", uuids); }
};

struct Res_GetMaxMercenaryLevel : Res_GameData {
    int maxMercenaryLevel = 0;

    void describe(Fields& fields) { fields("maxMercenaryLevel", maxMercenaryLevel); }
};
struct Req_GetMaxMercenaryLevel : Request<eLocalProtocol::GetMaxMercenaryLevel, Res_GetMaxMercenaryLevel> {};

} // namespace orefall
