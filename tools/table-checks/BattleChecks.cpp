/*
 * Checks the tables behind battles: mercenaries, base buildings and ships, attacks and skills,
 * alien forces, wormholes and the catalog. Each group walks its tables row by row through the
 * Report and tests a row at the Place it is given, with small helpers for the fields that several
 * row types share. Some rules tie tables together, so a row can be at fault because of a change in
 * another table. A lookup made through a Place also yields the row found, and the further tests on
 * that row are skipped when there is none. The groups pass nothing to each other.
 */
#include "data/Define.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PlanetTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/UpgradeTables.h"
#include "model/GameHelper.h"
#include "model/battle/AlienSpawnDatas.h"
#include "table-checks/Report.h"

namespace orefall::checks {
namespace {

// Takes any row type that has these three fields; mercenaries, turrets and the ObjectRow types all
// come through here.
void checkBody(Place place, const auto& row)
{
    place.resource("m_spriteId", row.m_spriteId);
    place.pooled("m_modelId", row.m_modelId);
    place.pooled("m_deadModelId", row.m_deadModelId);
}

void checkObject(Place place, const ObjectRow& row)
{
    place.text("m_nameId", row.m_nameId);
    checkBody(place, row);
}

// The range is passed in because its source differs: drones and turrets have a field for it, while
// walkers keep it among their abilities.
void checkWeapon(Place place, const auto& row, float range)
{
    place.row<AttackRow>("m_attackId", row.m_attackId);
    place.sound("m_attackSfxId", row.m_attackSfxId);
    place.expect(range > 0, "an attack range");
}

void checkWalker(Place place, const auto& row)
{
    checkWeapon(place, row, row.m_abilities.getFloatValue(eAbility::AttackRange));
    place.expect(row.m_abilities.getFloatValue(eAbility::MoveSpeed) > 0, "a move speed");
}

void checkBuilding(Place place, const auto& row)
{
    place.pooled("m_modelId", row.m_modelId);
    place.pooled("m_brokenModelId", row.m_brokenModelId);
    place.pooled("m_brokenEffectId", row.m_brokenEffectId);
}

// Shared by the upgrade tables of mercenaries, storage facilities and turrets.
void checkCurve(Place place, const UpgradeRow& row)
{
    place.expect(row.m_upgradeCostType == eCurrency::EnergyCore, "a price in energy cores");
    for (const UpgradeRow::AbilitiesInfo& info : row.m_abilitiesInfos) {
        // Takes the abilities at level 1 with no research applied, the lowest point from which an
        // upgrade starts. An ability that the entry does not grant is passed over.
        const LocalAbilities first = UpgradeRow::getAbilities(1, info, nullptr, eLabAppliedEntityType::None);
        for (const eAbility type : {eAbility::AttackPower, eAbility::Health}) {
            place.expect(!first.isExistAbility(type) || first.getIntValue(type) > 0,
                         fmt::format("{} and its cap above 0", enumName(type)));
        }
    }
}

void checkMercenaries(Report& report)
{
    report.eachRow<MercenaryRow>([](Place place, const MercenaryRow& row) {
        checkBody(place, row);
        checkWalker(place, row);
        place.expect(row.m_abilities.getFloatValue(eAbility::AttackSpeed) > 0, "an attack speed");
        place.row<MercenaryUpgradeRow>("m_upgradeId", row.m_upgradeId);
        place.row<SkillRow>("m_skillId", row.m_skillId);

        // The grades of one kind have consecutive ids, so stepping back by the grade gives the
        // first: id 13 with grade number 4 leads to 13 - 3 = 10. The catalog lists a kind under
        // that id alone, which checkCatalog tests from the other side.
        const int gradeDId = row.m_id - (toInt(row.m_grade) - 1);
        place.expect(bool(getTable<CatalogTable>().getRow(eCatalog::Mercenary, gradeDId)),
                     "its grade D id in the catalog");
        // The top grade has nothing above it, and the id after it may belong to another kind.
        if (row.m_grade == eGrade::SSS)
            return;
        // Id 13 with grade number 4 needs a row 14 with grade number 5 and the same kind and
        // attack type. Checked row by row, this proves the whole run of ids up to SSS, so a new
        // mercenary cannot be put in the middle of one.
        const auto above = tryGetRow<MercenaryRow>(row.m_id + 1);
        place.expect(above && toInt(above->m_grade) == toInt(row.m_grade) + 1 && above->m_kind == row.m_kind
                         && above->m_attackType == row.m_attackType,
                     "the next grade of its kind and attack type under the next id");
    });
    report.eachRow<MercenaryUpgradeRow>(checkCurve);

    report.eachRow<DefaultMercenariesRow>([](Place place, const DefaultMercenariesRow& row) {
        place.row<MercenaryRow>("m_mercenaryId", row.m_mercenaryId);
    });
    const int count = getTable(eTable::DefaultMercenaries).rowCount();
    // Default mercenaries use up slots as well. With a limit of 20 and 3 default rows 17 are free,
    // so a further default row or a lower limit can break this rule though the row itself is
    // right.
    const int freeSlots = setting(GameSettingRow::eType::DefaultMaxMercenarySlot) - count;
    report.table(eTable::DefaultMercenaries)
        .expect(count >= 3 && freeSlots >= Define::MAX_MERCENARY_SHOP_DRAW_COUNT,
                "three rows or more, and room left for a ten-draw");
}

void checkBase(Report& report)
{
    // These tables must number their rows from 1; storageFacilityShare, for one, asks for facility
    // 1 directly.
    for (const eTable key : {eTable::StorageFacility, eTable::TurretFactory, eTable::Miner, eTable::Drone,
                             eTable::CargoShip, eTable::TransportShip, eTable::Turret})
        report.expectIdsFromOne(key);
    report.eachRow<CargoShipRow>(checkObject);
    report.eachRow<TransportShipRow>(checkObject);
    report.eachRow<MinerRow>(checkObject);
    report.eachRow<DroneRow>([](Place place, const DroneRow& row) {
        checkObject(place, row);
        checkWeapon(place, row, row.m_attackRange);
    });
    report.eachRow<TurretFactoryRow>([](Place place, const auto& row) { checkBuilding(place, row); });
    report.eachRow<StorageFacilityRow>([](Place place, const StorageFacilityRow& row) {
        checkBuilding(place, row);
        place.text("m_nameId", row.m_nameId);
        place.resource("m_spriteId", row.m_spriteId);
        // Looked up by the facility's id and not by the upgrade row's own id, unlike the turret's
        // upgrade row below.
        place.expect(bool(getTable<StorageFacilityUpgradeTable>().findRowByStorageFacilityId(row.m_id)),
                     "an upgrade row");
    });
    report.eachRow<TurretRow>([](Place place, const TurretRow& row) {
        checkBody(place, row);
        checkWeapon(place, row, row.m_attackRange);
        place.text("m_nameId", row.m_nameId);
        place.text("m_attackTypeNameId", row.m_attackTypeNameId);
        place.resource("m_attackTypeIconId", row.m_attackTypeIconId);
        place.resource("m_thumbnailId", row.m_thumbnailId);
        // The type's number and the id must be the same, so a turret can be found by either. A new
        // turret needs its enum value and its row to match.
        place.expect(toInt(row.m_type) == row.m_id, "the number of its type as id");
        place.expect(bool(getTable<TurretUpgradeTable>().findRow(row.m_id)), "an upgrade row");
    });
    report.eachRow<StorageFacilityUpgradeRow>(checkCurve);
    report.eachRow<TurretUpgradeRow>(checkCurve);
}

void checkAttacks(Report& report)
{
    report.eachRow<AttackRow>([](Place place, const AttackRow& row) {
        // An attack may do without a bullet or a hit effect, so both are optional here, while the
        // weapon's sound and attack row are checked in checkWeapon.
        place.optionalRow<BulletRow>("m_bulletId", row.m_bulletId);
        place.optionalPooled("m_attackHitEffectId", row.m_attackHitEffectId);
    });
    report.eachRow<BulletRow>([](Place place, const BulletRow& row) {
        place.optionalPooled("m_modelId", row.m_modelId);
        place.optionalPooled("m_fireEffectId", row.m_fireEffectId);
        place.optionalPooled("m_hitEffectId", row.m_hitEffectId);
        // A bullet whose model id is 0 shows nothing in flight and needs no speed.
        place.expect(row.m_modelId == 0 || row.m_moveSpeed > 0, "a speed");
    });
    report.eachRow<SkillRow>([](Place place, const SkillRow& row) {
        place.resource("m_iconId", row.m_iconId);
        place.text("m_nameId", row.m_nameId);
        place.text("m_descId", row.m_descId);
        place.optionalPooled("m_castingEffectId", row.m_castingEffectId);
        place.optionalPooled("m_activeEffectId", row.m_activeEffectId);
        place.sound("m_sfxId", row.m_sfxId);
        place.expect(row.m_coolTime > 0 && row.m_skillMotionSpeed >= 1, "a cool time, and a motion speed of 1 or more");
        // The buff and bullet ids count just for the skill types that use them; in other skills
        // their values are not looked at.
        if (row.m_skillType == eSkillType::Buff)
            place.row<SkillBuffRow>("m_buffId", row.m_buffId);
        if (row.m_skillType == eSkillType::FireBullet) {
            place.row<BulletRow>("m_bulletId", row.m_bulletId);
            place.expect(row.m_bulletAttackCount > 0, "m_bulletAttackCount above 0");
        }
    });
    report.eachRow<SkillBuffRow>([](Place place, const SkillBuffRow& row) {
        place.resource("m_iconId", row.m_iconId);
        // Only the upper end of the range is tested, and for this buff type alone: 0.9 passes and
        // 1 does not.
        place.expect(row.m_buffType != eSkillBuffType::IncAttackSpeed || row.m_value.max < 1, "a value below 1");
    });
    report.eachRow<CharacterEffectRow>([](Place place, const CharacterEffectRow& row) {
        place.pooled("m_deadEffectId", row.m_deadEffectId);
        // The entity type is a set of bits, and the row must name exactly one: 4 passes, while 0
        // and 6 (4 + 2) fail.
        place.expect(std::has_single_bit(static_cast<unsigned>(row.m_entityType)), "a single kind of entity");
    });
}

void checkVariant(Place place, std::string_view field, int id, eAlien type)
{
    // Follows two links, from the force to the custom row and from there to the alien. If the
    // second link is broken, nothing is said here, because checkBattles tests m_alienId for each
    // custom row.
    const auto variant = place.row<AlienCustomRow>(field, id);
    if (const auto alien = variant ? tryGetRow<AlienRow>(variant->m_alienId) : nullptr)
        place.expect(alien->m_alienType == type, fmt::format("a {} alien as {}", enumName(type), field));
}

// The boss type is a parameter because a wormhole stage without a boss names a normal alien in the
// boss field.
void checkForce(Place place, const AlienForceRow& row, eAlien bossType = eAlien::Boss)
{
    checkVariant(place, "m_bossAlienCustomId", row.m_bossAlienCustomId, bossType);
    checkVariant(place, "m_normalAlienCustomId", row.m_normalAlienCustomId, eAlien::Normal);
    // The second region is looked at only when the first is in order, so one mistake is not
    // reported twice. With one or two spawning regions the second may stay empty; from three on it
    // has to spawn aliens too.
    if (place.expect(row.alienSpawnRegionCount() > 0 && row.isAlienSpawnRegion(0), "aliens in its first region")) {
        const auto spawning = std::ranges::count_if(row.m_alienSpawnRegions, [](int region) { return region > 0; });
        place.expect(spawning < 3 || row.isAlienSpawnRegion(1), "aliens in its second region, where the fallen return");
    }
    place.expect(row.m_bossAlienAbilities.getIntValue(eAbility::Health) > 0
                     && row.m_normalAlienAbilities.getIntValue(eAbility::Health) > 0 && row.m_battlePower > 0,
                 "health and battle power above 0");
}

/// The battle power of the aliens that a battle fields at its start, as the battle's header adds it up.
std::int64_t fieldedPower(const AlienForceRow& row)
{
    std::int64_t power = 0;
    // Kept in a local so that the plan outlives the loop over its regions.
    const auto plan = GameHelper::planAliens(row);
    // The first term is widened before the addition, so that two large powers cannot overflow an
    // int.
    for (const AlienSpawnDatas::Data& region : plan->datas)
        power += std::int64_t{region.bossAlienTotalBattlePower} + region.normalAlienTotalBattlePower;
    return power;
}

/// The entry windows promise the recommended power and the header then shows the aliens' own: the two must agree
/// within a quarter either way.
void checkStory(Place place, const AlienForceRow& row, double recommended)
{
    const auto fielded = fieldedPower(row);
    const double share = static_cast<double>(fielded) / recommended;
    // The bounds are reciprocal, as 1 / 0.8 = 1.25: for a recommended 1000 the aliens may have 800
    // to 1250. A recommended power of 0 or less fails in any case, since the share is then
    // infinite, negative or not a number.
    place.expect(share >= 0.8 && share <= 1.25,
                 fmt::format("aliens of about {:.0f} battle power, not {}", recommended, fielded));
}

/// A new storage facility's health counts towards a planet's power but does not fight, so the Defense table sizes its
/// aliens for the power less 1.4 times that health.
double storageFacilityShare()
{
    const auto upgrade = getTable<StorageFacilityUpgradeTable>().findRowByStorageFacilityId(1);
    // With no upgrade row to read, the defense rows are compared with their full power. That the
    // row is missing is reported by checkBase.
    if (!upgrade || upgrade->m_abilitiesInfos.empty())
        return 0;
    const LocalAbilities facility =
        UpgradeRow::getAbilities(1, upgrade->m_abilitiesInfos.front(), nullptr, eLabAppliedEntityType::None);
    // A health of 500 takes 700 off, so a defense row of 3000 battle power calls for aliens of
    // about 2300.
    return 1.4 * facility.getIntValue(eAbility::Health);
}

void checkBattles(Report& report)
{
    report.eachRow<AlienRow>([](Place place, const AlienRow& row) {
        checkObject(place, row);
        checkWalker(place, row);
        place.optionalRow<SkillRow>("m_skillId", row.m_skillId);
        place.expect(bool(getTable<CatalogTable>().getRow(eCatalog::Alien, row.m_id)), "a row in CatalogTable");
    });
    report.eachRow<AlienCustomRow>(
        [](Place place, const auto& row) { place.row<AlienRow>("m_alienId", row.m_alienId); });
    report.eachRow<OccupationRow>([](Place place, const OccupationRow& row) {
        checkForce(place, row);
        checkStory(place, row, row.m_battlePower);
        place.expect(!row.m_occupationVictoryRewardItems.empty(), "a reward");
        for (const IdCount& reward : row.m_occupationVictoryRewardItems)
            place.row<ItemRow>("reward", reward.id);
    });
    report.expectIdsFromOne(eTable::DefenseBattle);
    // The same for all defense rows, so it is worked out once before the walk. A change to the
    // first facility's starting health moves the target of the whole table.
    const double facilityShare = storageFacilityShare();
    report.eachRow<DefenseRow>([facilityShare](Place place, const DefenseRow& row) {
        checkForce(place, row);
        checkStory(place, row, row.m_battlePower - facilityShare);
        // As the ids run from 1 without regard to anything else, this makes the attack level rise
        // by one from row to row.
        place.expect(row.m_alienAttackLevel == row.m_id, "its id as attack level");
        for (const IdCount& reward : row.m_defenseVictoryRewardItems) {
            // An unknown item is reported by the lookup itself, and the currency test then has
            // nothing to work on.
            if (const auto item = place.row<ItemRow>("reward", reward.id))
                place.expect(item->isCurrency(), "currencies only as rewards");
        }
    });
}

void checkMission(Place place, const WormHoleMissionRow& mission, int value)
{
    using enum eMission;
    const eMission type = mission.m_missionType;
    // The mission's argument is one above the value: a value of 2 goes with an argument of 3.
    // Missions of types not named in this function pass without a test.
    if (type == InclucdeSpecificTypeOfMercenary || type == ExclucdeSpecificTypeOfMercenary)
        place.expect(value >= 1 && value <= 3 && mission.m_typeArgue == value + 1,
                     "the attack type that its mission names");
    // The type is tested first, so that the value is looked up as a mercenary's id only where it
    // is one.
    if (type == InclucdeSpecificMercenary && place.row<MercenaryRow>("m_values", value))
        place.expect(mission.m_typeArgue == value, "the mercenary that its mission names");
}

void checkWormHoles(Report& report)
{
    report.expectIdsFromOne(eTable::WormHole);
    report.expectIdsFromOne(eTable::WormHoleSetting);
    report.eachRow<WormHoleRow>([](Place place, const WormHoleRow& row) {
        // The stage's window names the boss over the portrait of the alien that leads the stage, so a stage that
        // sends only the swarm names the alien that it sends.
        checkForce(place, row, row.m_spawnBossAlienActive ? eAlien::Boss : eAlien::Normal);
        place.expect(row.m_spawnBossAlienActive || row.m_bossAlienCustomId == row.m_normalAlienCustomId,
                     "the alien that it sends as its boss, where no boss comes");
        checkStory(place, row, row.m_battlePower);
        place.row<TransportHubRow>("its hub", row.m_id);
        place.row<NormalPlanetEnvironmentRow>("m_normalPlanetEinvironmentId", row.m_normalPlanetEinvironmentId);
        // Found by the stage and not by the reward row's own id, so the two tables need not share
        // their numbering.
        place.expect(bool(getTable<WormHoleRewardTable>().getRowByStageId(row.m_id)), "a row in WormholeRewardTable");
    });
    report.eachRow<WormHoleMissionRow>([](Place place, const auto& row) { place.text("m_descId", row.m_descId); });
    report.eachRow<WormHoleRewardRow>([](Place place, const WormHoleRewardRow& row) {
        for (const IdCount& reward : row.m_clearRewardItems) {
            if (const auto item = place.row<ItemRow>("reward", reward.id))
                place.expect(!item->isType(eItem::Package), "no package as a reward");
        }
        const int count = row.m_missionCount;
        // The two lists run parallel to the count. If either has another length the row is left at
        // once, because the loop below would pair ids with the wrong values or read past the end.
        if (!place.expect(std::ssize(row.m_battleMissionIds) == count && std::ssize(row.m_values) == count,
                          "an id and a value for each mission"))
            return;
        for (int position = 0; position < count; ++position) {
            if (const auto mission = place.row<WormHoleMissionRow>("m_battleMissionIds", row.getMissoin(position)))
                checkMission(place, *mission, row.getMissionRequiredValue(position));
        }
    });
}

void checkCatalog(Report& report)
{
    report.eachRow<CatalogRow>([](Place place, const CatalogRow& row) {
        place.resource("m_spriteId", row.m_spriteId);
        place.pooled("m_modelId", row.m_modelId);
        place.text("m_storyId", row.m_storyId);
        if (row.m_catalogType == eCatalog::Mercenary) {
            // Together with the catalog test in checkMercenaries this works both ways: a
            // mercenary's kind must be listed, and a listed mercenary must be the grade D one.
            if (const auto mercenary = place.row<MercenaryRow>("m_objectId", row.m_objectId))
                place.expect(mercenary->m_grade == eGrade::D, "the grade D id of its kind");
        } else if (row.m_catalogType == eCatalog::Alien) {
            place.row<AlienRow>("m_objectId", row.m_objectId);
        } else {
            // Any other catalog type ends up here and is reported, so a new kind of collectible
            // needs a branch of its own.
            place.expect(row.m_catalogType == eCatalog::TransportShip && row.m_objectId == 1,
                         "something that can be collected: a mercenary, an alien or the first transport ship");
        }
    });
}

} // namespace

void checkBattleTables(Report& report)
{
    checkMercenaries(report);
    checkBase(report);
    checkAttacks(report);
    checkBattles(report);
    checkWormHoles(report);
    checkCatalog(report);
}

} // namespace orefall::checks
