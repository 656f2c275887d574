#pragma once

#include "data/save/LocalItem.h"
#include "model/research/ActiveSkills.h"
#include "server/Requests.h"

// Opening, raising and using the battle skills, and manufacturing nuclear bombs.

namespace orefall {

struct Res_GetActiveSkills : Res_GameData {
    Ptr<LocalActiveSkills> activeSkills;
    Ptr<LocalBigMoneyItem> dna;
    Ptr<LocalItem> item; ///< The nuclear bombs.

    void describe(Fields& fields) { fields("activeSkills", activeSkills)("dna", dna)("item", item); }
};
struct Req_GetActiveSkills : Request<eLocalProtocol::GetActiveSkill, Res_GetActiveSkills> {};

struct Res_GetActiveSkillItem : Res_GameData {
    std::int64_t nuclearBombCount = 0;
    Ptr<LocalItem> item;

    void describe(Fields& fields) { fields("nuclearBombCount", nuclearBombCount)("item", item); }
};
struct Req_GetActiveSkillItem : Request<eLocalProtocol::GetActiveSkillItem, Res_GetActiveSkillItem> {};

struct Res_UpgradeActiveSkillAbility : Res_GameData {
    Ptr<LocalActiveSkillAbility> activeSkillAbility;
    std::vector<Ptr<LocalActiveSkillAbility>> unlockActiveSkillAbilities; ///< All that are open, of every skill.
    Ptr<LocalBigMoneyItem> dna;

    void describe(Fields& fields)
    {
        fields("activeSkillAbility", activeSkillAbility)("unlockActiveSkillAbilities", unlockActiveSkillAbilities);
        fields("dna", dna);
    }
};
/// Opens a locked skill, or raises an ability by one level.
struct Req_UpgradeActiveSkillAbility
    : Request<eLocalProtocol::UpgradeActiveSkillAbility, Res_UpgradeActiveSkillAbility> {
    int activeSkillAilityId = 0; ///< A row of the active skill table.

    void describe(Fields& fields) { fields("activeSkillAilityId", activeSkillAilityId); }
};

struct Res_ManufactureActiveSkillItem : Res_GameData {
    Ptr<LocalActiveSkillAbility> ability;
    std::int64_t coolTime = 0;
    Ptr<LocalBigMoneyItem> dna;

    void describe(Fields& fields) { fields("ability", ability)("coolTime", coolTime)("dna", dna); }
};
/// Starts a bomb, free of charge.
struct Req_ManufactureActiveSkillItem
    : Request<eLocalProtocol::ManufactureActiveSkillItem, Res_ManufactureActiveSkillItem> {
    eActiveSkill activeSkillType = eActiveSkill::None;

    void describe(Fields& fields) { fields("activeSkillType", activeSkillType); }
};

struct Res_SaveManufacturingTime : Res_GameData {
    Ptr<LocalActiveSkillAbility> ability;
    std::int64_t coolTime = 0;

    void describe(Fields& fields) { fields("ability", ability)("coolTime", coolTime); }
};
/// Shortens the manufacture, after an advert.
struct Req_SaveManufacturingTime : Request<eLocalProtocol::SaveManufacturingTime, Res_SaveManufacturingTime> {
    eActiveSkill activeSkillType = eActiveSkill::None;

    void describe(Fields& fields) { fields("activeSkillType", activeSkillType); }
};

struct Res_AddActiveSkillItem : Res_GameData {
    Ptr<LocalActiveSkillAbility> ability;
    Ptr<LocalItem> item;
    Ptr<LocalBigMoneyItem> dna;

    void describe(Fields& fields) { fields("ability", ability)("item", item)("dna", dna); }
};
/// Collects a bomb. The caller sees to it that the bomb is finished.
struct Req_AddActiveSkillItem : Request<eLocalProtocol::AddActiveSkillItem, Res_AddActiveSkillItem> {
    eActiveSkill skillType = eActiveSkill::None;

    void describe(Fields& fields) { fields("skillType", skillType); }
};

struct Res_OperateActiveSkills : Res_GameData {
    std::int64_t nuclearBombCount = 0;

    void describe(Fields& fields) { fields("nuclearBombCount", nuclearBombCount); }
};
/// Stages a skill on the battlefield. Without enough bombs a nuclear strike stages nothing, yet succeeds.
struct Req_OperateActiveSkills : Request<eLocalProtocol::OperatActiveSkill, Res_OperateActiveSkills> {
    Vec3 target{0, 0, 0};
    std::int64_t useValue = 0; ///< Nuclear bombs to spend.
    eActiveSkill skillType = eActiveSkill::None;

    void describe(Fields& fields) { fields("target", target)("useValue", useValue)("skillType", skillType); }
};

} // namespace orefall
