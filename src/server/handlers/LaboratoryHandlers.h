/*
 * Declares the handlers of the research tree, each turning one request type into its response. The
 * upgrade is the one that changes state; the rest read nodes, ability values, the DNA balance or
 * the conditions that still keep a node locked.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/LaboratoryProtocols.h"

namespace orefall {

struct LocalProtocolGetLaboratory : GameLocalProtocol {
    Res_GetLaboratory answer(const Req_GetLaboratory& req);
};
struct LocalProtocolGetLaboratoryAbility : GameLocalProtocol {
    Res_GetLaboratoryAbility answer(const Req_GetLaboratoryAbility& req);
};
struct LocalProtocolGetLaboratoryAbilityValues : GameLocalProtocol {
    Res_GetLaboratoryAbilityValues answer(const Req_GetLaboratoryAbilityValues& req);
};
struct LocalProtocolUpgradeLaboratoryAbility : GameLocalProtocol {
    Res_UpgradeLaboratoryAbility answer(const Req_UpgradeLaboratoryAbility& req);
};
struct LocalProtocolGetLaboratoryUnlockConditions : GameLocalProtocol {
    Res_GetLaboratoryUnlockConditions answer(const Req_GetLaboratoryUnlockConditions& req);
};

} // namespace orefall
