/*
 * Fills the rows of the battle tables from their cells and finds rows by keys other than their id.
 * Each parse lets its base read first and then names its own columns in the order of its table.
 * The three kinds of alien battle share the helpers of AlienForceRow as far as their column orders
 * agree. Lookups by position rely on the lists read here and throw when the position lies outside
 * them.
 */
#include "data/tables/BattleTables.h"

#include "data/tables/UnitTables.h"

namespace orefall {

void AttackRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("bulletId", m_bulletId)("attackHitEffectId", m_attackHitEffectId);
}

void BulletRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("modelId", m_modelId)("moveSpeed", m_moveSpeed)("fireEffectId", m_fireEffectId);
    cells("hitEffectId", m_hitEffectId);
}

void SkillRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("iconId", m_iconId)("nameId", m_nameId)("descId", m_descId)("skillType", m_skillType);
    cells("triggerType", m_triggerType)("targetFinderType", m_targetFinderType)("isUsedToAllies", m_isUsedToAllies);
    cells("attackPowerPercent", m_attackPowerPercent)("skillMotionSpeed", m_skillMotionSpeed);
    cells("skillRangeWidth", m_skillRangeWidth)("skillRangeHeight", m_skillRangeHeight);
    cells("maxTargetCount", m_maxTargetCount)("coolTime", m_coolTime)("bulletId", m_bulletId);
    cells("bulletAttackCount", m_bulletAttackCount)("buffId", m_buffId)("castingEffectId", m_castingEffectId);
    cells("activeEffectId", m_activeEffectId)("sfxId", m_sfxId);
}

void SkillBuffRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("iconId", m_iconId)("buffType", m_buffType)("activeTime", m_activeTime);
    // Two columns fill one range; the same number in both gives a buff of fixed strength.
    cells("valueMin", m_value.min)("valueMax", m_value.max);
    cells("isStack", m_isStack);
}

bool AlienForceRow::isAlienSpawnRegion(int spawnRegionIndex) const
{
    // With regions of 0, 1, 1 the answer is false for index 0 and true for 1 and 2. An index past
    // the list throws std::out_of_range, and so does a negative one, which the cast turns into a
    // huge number.
    return m_alienSpawnRegions.at(static_cast<std::size_t>(spawnRegionIndex)) > 0;
}

void AlienForceRow::parseForce(Cells& cells)
{
    cells("bossAlienCustomId", m_bossAlienCustomId)("normalAlienCustomId", m_normalAlienCustomId);
    cells("alienSpawnRegions", m_alienSpawnRegions);
    cells("spawnBossAlienActive", m_spawnBossAlienActive)("spawnNormalAlienCount", m_spawnNormalAlienCount);
    parseStrength(cells);
}

void AlienForceRow::parseStrength(Cells& cells)
{
    // Attack power and health for the boss, then the same two for normal aliens, then the battle
    // power make the five cells that occupations, defenses and wormhole stages have in common.
    parseAbilities(cells, "boss", {eAbility::AttackPower, eAbility::Health}, m_bossAlienAbilities);
    parseAbilities(cells, "normal", {eAbility::AttackPower, eAbility::Health}, m_normalAlienAbilities);
    cells("battlePower", m_battlePower);
}

void OccupationRow::parse(Cells& cells)
{
    // AlienForceRow has no parse of its own, so this runs the one it inherits from TableRow. The
    // alien columns are read only by the call to parseForce below.
    AlienForceRow::parse(cells);
    cells("colonyId", m_colonyId)("normalPlanetId", m_normalPlanetId);
    parseForce(cells);
    m_occupationVictoryRewardItems = parseRewardItems(cells, 2);
}

Ptr<const OccupationRow> OccupationTable::findRowByPlanetIds(int colonyId, int normalPlanetId) const
{
    // Both ids have to match, as a planet id is looked up within its colony.
    return findRow(
        [&](const Row& row) { return row.m_colonyId == colonyId && row.m_normalPlanetId == normalPlanetId; });
}

void DefenseRow::parse(Cells& cells)
{
    AlienForceRow::parse(cells);
    // Here the regions come first and each custom id stands beside its own spawn column. That
    // order differs from parseForce, so these cells are read one by one and only the tail is
    // shared.
    cells("alienAttackLevel", m_alienAttackLevel)("alienSpawnRegions", m_alienSpawnRegions);
    cells("bossAlienCustomId", m_bossAlienCustomId)("spawnBossAlienActive", m_spawnBossAlienActive);
    cells("normalAlienCustomId", m_normalAlienCustomId)("spawnNormalAlienCount", m_spawnNormalAlienCount);
    parseStrength(cells);
    m_defenseVictoryRewardItems = parseRewardItems(cells, 2);
}

Ptr<const DefenseRow> DefenseTable::findRowByLevels(int level) const
{
    return findRowBy(&Row::m_alienAttackLevel, level);
}

void WormHoleRow::parse(Cells& cells)
{
    AlienForceRow::parse(cells);
    cells("corePlanetId", m_corePlanetId)("normalPlanetEinvironmentId", m_normalPlanetEinvironmentId);
    parseForce(cells);
}

void WormHoleRewardRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nextId", m_nextId)("minCost", m_minCost)("maxCost", m_maxCost)("stageId", m_stageId);
    // The two lists run in parallel: position 1 in values belongs to position 1 in
    // battleMissionIds.
    cells("missionCount", m_missionCount)("battleMissionIds", m_battleMissionIds)("values", m_values);
    m_clearRewardItems = parseRewardItems(cells, 2);
}

int WormHoleRewardRow::getMissoin(int position) const
{
    // A position past the list throws, and isExistMission goes through here, so it answers false
    // only for a listed position that holds 0.
    return m_battleMissionIds.at(static_cast<std::size_t>(position));
}

int WormHoleRewardRow::getMissionRequiredValue(int position) const
{
    return m_values.at(static_cast<std::size_t>(position));
}

Ptr<const WormHoleRewardRow> WormHoleRewardTable::getRowByStageId(int stageId) const
{
    return findRowBy(&Row::m_stageId, stageId);
}

void WormHoleMissionRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("missionType", m_missionType)("typeArgue", m_typeArgue)("descId", m_descId);
}

void WormHoleSettingRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("dailyChargeTicketCnt", m_dailyChargeTicketCnt)("getGemCountPerMission", m_getGemCountPerMission);
}

void RecoveryCostRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    // Only goldPerHealth enters calcCost: at 3 gold, 120 health costs 360. The free count is left
    // to the caller.
    cells("goldPerHealth", m_goldPerHealth)("dailyFreeCount", m_dailyFreeCount);
}

} // namespace orefall
