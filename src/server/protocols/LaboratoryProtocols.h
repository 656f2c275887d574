/*
 * Carries the reads and the upgrade of the research tree as pairs of messages. A request names its
 * protocol value and its answer type through the Request template, so the three belong together
 * and change together. The describe methods hand the members to Fields under their own names, in
 * the order of the calls. Single nodes are addressed by laboratoryId, and the answers about the
 * tree, a node or an upgrade bring DNA along with the research data.
 */
#pragma once

#include "data/save/LocalItem.h"
#include "model/research/Laboratory.h"
#include "server/Requests.h"

// The research tree.

namespace orefall {

struct Res_GetLaboratory : Res_GameData {
    Ptr<LocalLaboratory> laboratory;
    Ptr<LocalBigMoneyItem> DNA;

    void describe(Fields& fields) { fields("laboratory", laboratory)("DNA", DNA); }
};
struct Req_GetLaboratory : Request<eLocalProtocol::GetLaboratory, Res_GetLaboratory> {};

struct Res_GetLaboratoryAbility : Res_GameData {
    Ptr<LocalLaboratoryAbility> laboratoryAbility; ///< Empty while the node is locked.
    Ptr<LocalBigMoneyItem> DNA;

    void describe(Fields& fields) { fields("laboratoryAbility", laboratoryAbility)("DNA", DNA); }
};
struct Req_GetLaboratoryAbility : Request<eLocalProtocol::GetLaboratoryAbility, Res_GetLaboratoryAbility> {
    int laboratoryId = 0;

    void describe(Fields& fields) { fields("laboratoryId", laboratoryId); }
};

// Declares no describe of its own, so abilityValues is not handed to Fields here.
struct Res_GetLaboratoryAbilityValues : Res_GameData {
    LocalLaboratoryValuesByAbility abilityValues;
};
struct Req_GetLaboratoryAbilityValues
    : Request<eLocalProtocol::GetLaboratoryAbilityValues, Res_GetLaboratoryAbilityValues> {
    // Starts as None, so the sender has to choose the entity type whose values it wants.
    eLabAppliedEntityType appliedEntityType = eLabAppliedEntityType::None;

    void describe(Fields& fields) { fields("appliedEntityType", appliedEntityType); }
};

struct Res_UpgradeLaboratoryAbility : Res_GameData {
    /// The ship model that the node brings.
    struct ChangeResource {
        eLabAppliedEntityType appliedEntityType = eLabAppliedEntityType::None;
        int resourceId = 0;

        void describe(Fields& fields) { fields("appliedEntityType", appliedEntityType)("resourceId", resourceId); }
    };

    Ptr<LocalLaboratoryAbility> laboratoryAbility;
    std::vector<Ptr<LocalLaboratoryAbility>> unlockLaboratoryAbilities;
    // Stays without a value when the node brings no ship model, so test it before reading the id.
    std::optional<ChangeResource> changeResource;
    Ptr<LocalBigMoneyItem> DNA;

    void describe(Fields& fields)
    {
        fields("laboratoryAbility", laboratoryAbility)("unlockLaboratoryAbilities", unlockLaboratoryAbilities);
        fields("changeResource", changeResource)("DNA", DNA);
    }
};
/// Raises a node by one level, and applies it to everything that the player owns.
struct Req_UpgradeLaboratoryAbility : Request<eLocalProtocol::UpgradeLaboratoryAbility, Res_UpgradeLaboratoryAbility> {
    int laboratoryId = 0;

    void describe(Fields& fields) { fields("laboratoryId", laboratoryId); }
};

struct Res_GetLaboratoryUnlockConditions : Res_GameData {
    // With nodes 3 and 4 before this one and only 3 finished, the list holds 4; an empty list
    // means that nothing before it is left to finish.
    std::vector<int> unlockConditionIds; ///< The nodes before it that are not finished.

    void describe(Fields& fields) { fields("unlockConditionIds", unlockConditionIds); }
};
struct Req_GetLaboratoryUnlockConditions
    : Request<eLocalProtocol::GetLaboratoryUnlockConditions, Res_GetLaboratoryUnlockConditions> {
    int laboratoryId = 0;

    void describe(Fields& fields) { fields("laboratoryId", laboratoryId); }
};

} // namespace orefall
