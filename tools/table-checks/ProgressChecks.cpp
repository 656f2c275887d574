/*
 * Checks the tables behind progress: abilities, the research tree, active skills, quests and the
 * tutorial. Most rules test one row at its Place, but several need to see more than a row, and
 * those gather what they need during the walk: the nodes placed on a line, the way an ability was
 * last applied, the rows visited in a chain or whether the tutorial has reached its battle. Quest
 * and tutorial rows are linked by their next ids, which a shared walk follows to find loops and
 * rows left out. Where a needed row is absent, the rules that compare it are skipped.
 */
#include "data/Define.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CarrierTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/QuestTables.h"
#include "data/tables/ResearchTables.h"
#include "data/tables/UnitTables.h"
#include "table-checks/Report.h"

namespace orefall::checks {
namespace {

using eSetting = GameSettingRow::eType;

// Both arguments settle the type T, so the value and the listed ones must have the same type.
template <class T>
bool isOneOf(T value, std::initializer_list<T> values)
{
    return std::ranges::find(values, value) != values.end();
}

void checkAbilities(Report& report)
{
    for (const eAbility type : enumValues<eAbility>()) {
        // Goes through the enum and not the table, since a missing row cannot be found by walking
        // the rows. None stands for no ability and needs no row.
        const bool exists = type == eAbility::None || getTable<AbilityTable>().findRowBy(&AbilityRow::m_type, type);
        report.table(eTable::Ability).expect(exists, "a row for " + enumName(type));
    }
    report.eachRow<AbilityRow>([](Place place, const AbilityRow& row) {
        place.text("m_nameId", row.m_nameId);
        place.resource("m_iconId", row.m_iconId);
    });
}

void checkResearchTree(Report& report)
{
    const auto& tree = getTable<LaboratoryTable>();
    // Collects the nodes that the tree has put on some line; a row that is in the table but not in
    // this set is reported below.
    std::set<int> placed;
    for (int line = 0; line < tree.lineCount(); ++line) {
        const std::vector<int>& ids = tree.getLine(line).rowIds;
        placed.insert(ids.begin(), ids.end());
        // Two nodes side by side, or four, are refused, so a branch is added or removed as a
        // whole.
        report.table(eTable::Laboratory)
            .expect(ids.size() == 1 || ids.size() == 3, fmt::format("one node or three on line {}", line));
    }
    report.eachRow<LaboratoryRow>([&](Place place, const LaboratoryRow& row) {
        place.expect(placed.contains(row.m_id), "a path from a root");
        // The first row must have no previous node. Other rows may be roots as well, as far as
        // this rule goes.
        place.expect(row.m_id != tree.firstRowId() || row.m_prevIds.empty(), "to be a root, as the first row");
        // Links are stored at both ends, so each direction is tested: if node 4 leads to 5, then 5
        // must name 4 as previous. One loop alone would miss a link written just at the other end.
        for (const int id : row.m_nextIds) {
            if (const auto next = place.row<LaboratoryRow>("m_nextIds", id))
                place.expect(next->isInPrevId(row.m_id), fmt::format("node {} to point back", id));
        }
        for (const int id : row.m_prevIds) {
            if (const auto prev = place.row<LaboratoryRow>("m_prevIds", id))
                place.expect(std::ranges::count(prev->m_nextIds, row.m_id) > 0,
                             fmt::format("node {} to lead to it", id));
        }
    });
}

/// `earlier` is how an earlier node applies this ability to the same entity, if one does.
void checkResearchEffect(Place place, const LaboratoryRow& row, const LaboratoryRow::LaboratoryAbility& ability,
                         std::optional<eLabValueApplyType> earlier)
{
    using enum eLaboratoryAbility;
    using eApply = eLabValueApplyType;
    // The ability's type picks one of three sets of rules: a new ship, an ability that works for
    // no entity in particular, or a bonus that may be shared by several nodes.
    const eLaboratoryAbility type = ability.abilityType;
    const eApply apply = ability.valueApplyType;
    const bool isGlobal = row.m_appliedEntityType == eLabAppliedEntityType::None;

    if (type == ChangeResource) {
        // Here the value per level is not an amount but the id of a ship. Any entity type but
        // CargoShip is looked up among the transport ships.
        if (row.m_appliedEntityType == eLabAppliedEntityType::CargoShip)
            place.row<CargoShipRow>("its ship", ability.valuePerLevel);
        else
            place.row<TransportShipRow>("its ship", ability.valuePerLevel);
        place.expect(row.m_maxLevel == 1, "one level only, or it would bring back its model");
    } else if (isOneOf(type, {IncPurification, IncMainBoostMultiple, IncMainBoostTime, IncOfflineTime})) {
        // Two of these four are times and are raised by a quantity, the other two by a percentage.
        // Adding an ability to the outer list without this one makes it a percentage.
        const bool isSeconds = isOneOf(type, {IncMainBoostTime, IncOfflineTime});
        place.expect(isGlobal && row.abilityCount() == 1 && !earlier,
                     "to be the one node of its ability, for no entity");
        place.expect(apply == (isSeconds ? eApply::IncQuantity : eApply::IncPercentage),
                     "a quantity for a time, else a percentage");
    } else {
        const bool isCritical = isOneOf(type, {IncCriticalProbability, IncCriticalDamage});
        // A replacing value cannot be added to another. As critical abilities must use
        // ReplacePercentage, they can occur once for an entity; a second node with the same one
        // fails the last rule here.
        const bool isReplacing = isOneOf(apply, {eApply::ReplacePercentage, eApply::ReplaceQuantity});
        place.expect(!isCritical || apply == eApply::ReplacePercentage,
                     "ReplacePercentage: critical values start at 0");
        place.expect(!earlier || (earlier == apply && !isReplacing), "to add up with the other nodes of its ability");
    }
}

void checkResearchNodes(Report& report)
{
    // How each ability was last applied to each entity. An empty value means that no node has done
    // so yet.
    std::map<std::pair<eLabAppliedEntityType, eLaboratoryAbility>, std::optional<eLabValueApplyType>> applied;
    report.eachRow<LaboratoryRow>([&](Place place, const LaboratoryRow& row) {
        place.text("m_nameId", row.m_nameId);
        place.text("m_descId", row.m_descId);
        place.text("m_valueStringId", row.m_valueStringId);
        place.resource("m_iconId", row.m_iconId);
        place.expect(row.m_maxLevel > 0 && row.abilityCount() > 0, "a level and an ability");
        for (const LaboratoryRow::LaboratoryAbility& ability : row.m_abilities) {
            // The first access creates an empty entry. The exchange stores this node's way of
            // applying the ability and hands the former one to the check, so "earlier" means
            // earlier in table order, or earlier in the same row.
            auto& slot = applied[{row.m_appliedEntityType, ability.abilityType}];
            checkResearchEffect(place, row, ability, std::exchange(slot, ability.valueApplyType));
        }
    });
}

/// The boost button shows the main multiple with its research bonus, fraction and all, while income drops the fraction.
void checkMainBoostResearch(Report& report)
{
    const auto main = getTable<BoostTable>().getMainBoostRow();
    // Without a main boost there is nothing to multiply.
    if (!main)
        return;
    report.eachRow<LaboratoryRow>([&](Place place, const LaboratoryRow& row) {
        for (const LaboratoryRow::LaboratoryAbility& ability : row.m_abilities) {
            if (ability.abilityType != eLaboratoryAbility::IncMainBoostMultiple)
                continue;
            for (int level = 1; level <= row.m_maxLevel; ++level) {
                // Evaluated from left to right, so the remainder is taken of the whole product. A
                // multiple of 2 with 50 percent a level gives 100 at level 1 and passes; with 25
                // it gives 50 there and fails, though level 2 would be whole.
                place.expect(main->m_multiple * ability.valuePerLevel * level % 100 == 0,
                             fmt::format("a whole main boost multiple at level {}", level));
            }
        }
    });
}

void checkActiveSkillLimits(Report& report)
{
    using enum eActiveSkillAbility;
    const auto& skills = getTable<ActiveSkillTable>();
    // A value may rise or fall from its first level to its last, so the smaller end is taken as
    // the worst case.
    const auto lowest = [](const ActiveSkillRow& row) { return std::min(row.m_value, row.m_lastValue); };

    const auto shieldCoolTime = skills.findAbilityRow(eActiveSkill::EnergyShield, CoolTime);
    const auto shieldTime = skills.findAbilityRow(eActiveSkill::EnergyShield, SkillHoldingTime);
    // A row that is missing is skipped here, since checkActiveSkills reports it from its list of
    // required rows.
    if (shieldCoolTime && shieldTime) {
        // Compares the shortest cool time with the shield's time at its last level: a cool time
        // that falls from 60 to 30 is fine with a shield that grows to 20, but not with one that
        // grows to 30.
        report.row(eTable::ActiveSkill, shieldCoolTime->m_id)
            .expect(lowest(*shieldCoolTime) > shieldTime->m_lastValue, "to outlast the shield");
    }
    if (const auto coolTime = skills.findAbilityRow(eActiveSkill::QuantumBomb, CoolTime)) {
        report.row(eTable::ActiveSkill, coolTime->m_id)
            .expect(lowest(*coolTime) > 2 * Define::AIRSTRIKE_CRAFT_MOVE_TIME,
                    "to outlast the air strike and its effect");
    }
    if (const auto stock = skills.findAbilityRow(eActiveSkill::Nuclear, MaxCount)) {
        // The fraction is dropped before comparing, so a stock of 2.9 has room for 2 bombs. The
        // value tested is the one at the start, not the last.
        report.row(eTable::ActiveSkill, stock->m_id)
            .expect(static_cast<int>(stock->m_value) >= setting(eSetting::DefaultNuclearBomb),
                    "room for the first bombs");
    }
}

void checkActiveSkills(Report& report)
{
    using enum eActiveSkillAbility;
    const auto& skills = getTable<ActiveSkillTable>();
    // The abilities that a skill cannot do without. A row for another ability is allowed and goes
    // through the general rules below.
    const std::map<eActiveSkill, std::vector<eActiveSkillAbility>> required = {
        {eActiveSkill::EnergyShield, {OpenLock, Power, CoolTime, SkillHoldingTime}},
        {eActiveSkill::Restore, {OpenLock, Power, CoolTime, SkillHoldingTime}},
        {eActiveSkill::QuantumBomb, {OpenLock, Power, CoolTime, Range}},
        {eActiveSkill::Nuclear, {OpenLock, Power, CoolTime, Range, SkillHoldingTime, MaxCount, BuildTime}},
    };
    for (const auto& [skill, abilities] : required) {
        for (const eActiveSkillAbility ability : abilities) {
            report.table(eTable::ActiveSkill)
                .expect(bool(skills.findAbilityRow(skill, ability)),
                        fmt::format("a row for {} {}", enumName(skill), enumName(ability)));
        }
    }
    report.eachRow<ActiveSkillRow>([&](Place place, const ActiveSkillRow& row) {
        place.resource("m_iconSpriteId", row.m_iconSpriteId);
        place.text("m_nameId", row.m_nameId);
        place.text("m_descId", row.m_descId);
        place.text("m_infoScriptId", row.m_infoScriptId);
        const bool isLock = row.m_activeSkillAbilityType == OpenLock;
        // An equality of two conditions, so it fails both for an OpenLock row with another unlock
        // type and for any other row with UnLockContent.
        place.expect(isLock == (row.m_unlockType == eActiveSkillUnlockType::UnLockContent),
                     "UnLockContent if it is the OpenLock row, and only then");
        if (isLock) {
            place.expect(row.m_increaseUpgradeDNA.value() == 0, "no price increase: it would be charged but not shown");
            // The opening row has no ability to wait for, and its values are not compared with 0,
            // so the rules below do not concern it.
            return;
        }
        // The ability to wait for must belong to the same skill. If its highest level is 5, an
        // unlock level of 6 could never be met.
        const auto key = skills.findAbilityRow(row.m_activeSkillType, row.m_unlockAbility);
        place.expect(key && row.m_unlockLevel <= key->m_maxLevel,
                     "an ability of its skill, at a level that it can reach");
        place.expect(row.m_value > 0 && row.m_lastValue > 0, "values above 0");
    });
    checkActiveSkillLimits(report);
}

/// Checks the argument of a quest, and gives the highest value that it can reach.
int checkQuestTarget(Place place, eQuest type, int argument)
{
    // Any int passes against this limit, so the quest is then bound just by the lower limit of 1.
    constexpr int unlimited = std::numeric_limits<int>::max();
    // A missing row gives no limit, because the lookup of the argument has reported it already and
    // a second complaint would mislead.
    const auto levelsOf = [](const auto& row) { return row ? row->m_maxLevel : unlimited; };
    using enum eQuest;
    // The quest's type decides which table its argument points into. A type named in none of these
    // branches takes no argument and must have 0, so a new type that has one needs a branch here
    // as well as a case below.
    if (isOneOf(type, {BuildDock, Occupation, UpgradeTransportShip, UpgradeStorageFacility}))
        place.row<TransportHubRow>("m_typeArg", argument);
    else if (isOneOf(type, {UpgradeShaft, UpgradeCargoShip, Purification}))
        place.row<ColonyRow>("m_typeArg", argument);
    else if (isOneOf(type, {BuySpecificTurret, UpgradeSpecificTurret}))
        place.row<TurretRow>("m_typeArg", argument);
    else if (isOneOf(type, {UnlockLaboratorySkill, UpgradeLaboratorySkill}))
        place.row<LaboratoryRow>("m_typeArg", argument);
    else if (isOneOf(type, {UnlockActiveSkill, UpgradeActiveSkill}))
        place.row<ActiveSkillRow>("m_typeArg", argument);
    else if (type == ClearWormHole)
        place.row<WormHoleRow>("m_typeArg", argument);
    else if (type == GetSpecificMercenary)
        place.expect(argument >= toInt(eGrade::D) && argument <= toInt(eGrade::SSS), "a grade as m_typeArg");
    else
        place.expect(argument == 0, "0 as m_typeArg");

    // Quests that are done once end at 1. For levels the limit comes from the tables or settings,
    // so shortening an upgrade table can put an existing quest out of reach: with 30 as the last
    // row id, a value of 31 fails.
    switch (type) {
    case BuildDock:
    case Occupation:
    case BuyTurret:
    case BuySpecificTurret:
    case UnlockLaboratorySkill:
    case UnlockActiveSkill:
    case ClearWormHole: return 1;
    case UpgradeTransportShip: return getTable(eTable::TransportShipUpgrade).lastRowId();
    case UpgradeShaft: return getTable(eTable::ShaftUpgrade).lastRowId();
    case UpgradeCargoShip: return getTable(eTable::CargoShipUpgrade).lastRowId();
    case UpgradeStorageFacility: return setting(eSetting::MaxNormalPlanetLevel);
    case Purification: return 100;
    case UpgradeTurret:
    case UpgradeSpecificTurret: return setting(eSetting::MaxTurretLevel);
    case UpgradeMercenary: return setting(eSetting::MaxMercenaryLevel);
    case UpgradeLaboratorySkill: return levelsOf(tryGetRow<LaboratoryRow>(argument));
    case UpgradeActiveSkill: return levelsOf(tryGetRow<ActiveSkillRow>(argument));
    default: return unlimited;
    }
}

/// Every row must be reached by following `m_nextId` from the first, and the walk must end.
template <class R>
void checkChain(Report& report)
{
    std::set<int> visited;
    auto row = tryGetRow<R>(getTable(R::key).firstRowId());
    // The walk ends at a missing row or at one seen before, as inserting it again then gives
    // false. For 1, 2, 3 and back to 2, it stops at 2 with the row still set, which tells a loop
    // from a proper end.
    for (; row && visited.insert(row->m_id).second; row = tryGetRow<R>(row->m_nextId))
        report.row(R::key, row->m_id).template optionalRow<R>("m_nextId", row->m_nextId);
    if (row)
        report.row(R::key, row->m_id).expect(false, "to be in the chain only once");
    // Reports one lost row at a time; after it is linked in, another may turn up.
    const auto lost = getTable<Table<R>>().findRow([&](const R& other) { return !visited.contains(other.m_id); });
    if (lost)
        report.row(R::key, lost->m_id).expect(false, "a place in the chain");
}

void checkQuests(Report& report)
{
    report.eachRow<QuestTypeRow>([](Place place, const QuestTypeRow& row) {
        using enum eQuest;
        // Quests about a level take over the current value, since the level may have been reached
        // before the quest began. The rest count what happens.
        const bool isLevel =
            isOneOf(row.m_type, {UpgradeTransportShip, UpgradeShaft, UpgradeCargoShip, UpgradeStorageFacility,
                                 Purification, UpgradeLaboratorySkill, UpgradeActiveSkill, UpgradeMercenary});
        const auto counting =
            isLevel ? eQuestClearValueApplyType::SetCurrentValue : eQuestClearValueApplyType::IncCount;
        place.expect(row.m_clearValueApplyType == counting, enumName(counting));
        for (const int id : row.m_descIds)
            place.optionalRow<StringRow>("m_descIds", id);
    });
    // The chain is walked from the first row, whatever its id is, so the number 1 needs a rule of
    // its own.
    report.table(eTable::Quest).expect(getTable(eTable::Quest).firstRowId() == 1, "row 1 first");
    checkChain<QuestRow>(report);
    report.eachRow<QuestRow>([](Place place, const QuestRow& row) {
        place.text("m_descId", row.m_descId);
        if (const auto item = place.row<ItemRow>("m_rewardId", row.m_rewardId))
            place.expect(!item->isNuclearBomb(), "no bomb as a reward: opening the skill resets the stock");
        if (const auto type = place.row<QuestTypeRow>("m_questTypeId", row.m_questTypeId)) {
            // Called even when the value is plainly wrong, as it also checks the argument. Opening
            // a dock with a value of 2 fails, because the highest is 1.
            const int highest = checkQuestTarget(place, type->m_type, row.m_typeArg);
            place.expect(row.m_questValue >= 1 && row.m_questValue <= highest, "a value that can be reached");
        }
    });
}

void checkTutorial(Report& report)
{
    // These two steps are known by their ids, so renumbering the tutorial means changing them here
    // too.
    constexpr int startOccupation = 8;
    constexpr int endOccupation = 9;
    checkChain<TutorialRow>(report);
    report.table(eTable::Tutorial).row<TutorialRow>("the occupation's step", startOccupation);

    // Carried from row to row, so it relies on the rows being visited with the steps before the
    // battle first.
    bool isBeforeBattle = true;
    report.eachRow<TutorialRow>([&](Place place, const TutorialRow& row) {
        place.optionalRow<StringRow>("m_descriptionBodyId", row.m_descriptionBodyId);
        place.optionalRow<ResourceRow>("m_descriptionSpriteId", row.m_descriptionSpriteId);
        place.optionalRow<ResourceRow>("m_npcId", row.m_npcId);
        place.expect(row.isFirst() == (row.m_id == getTable(eTable::Tutorial).firstRowId()),
                     "m_prevId 0 on the first row only");

        const bool isBattleStep = row.m_id == startOccupation || row.m_id == endOccupation;
        if (isBattleStep) {
            // Cleared before the skip rule below, so the battle's own steps may already skip
            // beyond it.
            isBeforeBattle = false;
            place.expect(row.m_nextId == row.m_id + 1 && row.m_descriptionSpriteId == 0, "the next id, and no picture");
        }
        // An ordinary step 5 that leads to 6 must have 6 here as well, while steps 8 and 9 must
        // have 0.
        place.expect(row.m_nextTriggerId == (isBattleStep ? 0 : row.m_nextId),
                     "its next step as m_nextTriggerId, or 0 where a screen brings that step");
        // The target matters only if the step can be skipped. Before the battle a skip to 8 is
        // allowed and one to 10 is not, since it would jump over the battle.
        if (row.m_isSkip && place.row<TutorialRow>("m_moveSkipId", row.m_moveSkipId))
            place.expect(!isBeforeBattle || row.m_moveSkipId <= startOccupation, "a skip that stops at the battle");
    });
}

} // namespace

void checkProgressTables(Report& report)
{
    checkAbilities(report);
    checkResearchTree(report);
    checkResearchNodes(report);
    checkMainBoostResearch(report);
    checkActiveSkills(report);
    checkQuests(report);
    checkTutorial(report);
}

} // namespace orefall::checks
