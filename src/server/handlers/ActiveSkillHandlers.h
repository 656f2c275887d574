/*
 * Declares one handler struct per active skill request, each with a single answer method that
 * takes the request by const reference and returns the response by value. The structs add no
 * fields, so nothing is kept in them between calls.
 */
#pragma once

#include "server/GameLocalProtocol.h"
#include "server/protocols/ActiveSkillProtocols.h"

namespace orefall {

struct LocalProtocolGetActiveSkills : GameLocalProtocol {
    Res_GetActiveSkills answer(const Req_GetActiveSkills& req);
};
struct LocalProtocolGetActiveSkillItem : GameLocalProtocol {
    Res_GetActiveSkillItem answer(const Req_GetActiveSkillItem& req);
};
struct LocalProtocolUpgradeActiveSkillAbility : GameLocalProtocol {
    Res_UpgradeActiveSkillAbility answer(const Req_UpgradeActiveSkillAbility& req);
};
struct LocalProtocolManufactureActiveSkillItem : GameLocalProtocol {
    Res_ManufactureActiveSkillItem answer(const Req_ManufactureActiveSkillItem& req);
};
// Its messages are Req_SaveManufacturingTime and Res_SaveManufacturingTime, shorter than the
// struct name, so a search by the struct name misses them.
struct LocalProtocolSaveSkillItemManufacturingTime : GameLocalProtocol {
    Res_SaveManufacturingTime answer(const Req_SaveManufacturingTime& req);
};
struct LocalProtocolAddActiveSkillItem : GameLocalProtocol {
    Res_AddActiveSkillItem answer(const Req_AddActiveSkillItem& req);
};
struct LocalProtocolOperateActiveSkill : GameLocalProtocol {
    Res_OperateActiveSkills answer(const Req_OperateActiveSkills& req);
};

} // namespace orefall
