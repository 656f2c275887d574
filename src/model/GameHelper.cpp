/*
 * Turns table rows and settings into numbers and plans that the rest of the game can use. The
 * largest part plans alien forces: the three getAlienSpawnDatas methods each find a row and hand
 * it to planAliens, which builds one region's force, rates it with getBattlePower and copies it to
 * each active region. The upgrade steps are the only state kept here, in a singleton; the other
 * methods compute their result from their arguments, the tables and the settings.
 */
#include "model/GameHelper.h"

#include "data/Define.h"
#include "data/settings/GameSettings.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitTables.h"
#include "framework/core/NonMonoSingleton.h"
#include "framework/numbers/MathHelper.h"
#include "model/battle/AlienSpawnDatas.h"
#include "model/colony/NormalPlanet.h"

namespace orefall {

namespace {

struct SavedUpgradeSteps : NonMonoSingleton<SavedUpgradeSteps> {
    eUpgradeLevelIndex savedStationUpgradeLevelIndex = eUpgradeLevelIndex::X1;
    eUpgradeLevelIndex savedCargoShipUpgradeLevelIndex = eUpgradeLevelIndex::X1;
    std::map<int, eUpgradeLevelIndex> savedTransportShipUpgradeLevelIndexes;
};

// Layer numbers are bit positions, to be shifted into a mask before use.
constexpr int alienLayer = 3;
constexpr int mercenaryLayer = 7;
constexpr int turretLayer = 8;

// Lets an ability that is not set count as a neutral factor, where a zero would wipe out the whole
// product.
float oneForZero(float factor)
{
    return MathHelper::isZero(factor) ? 1.0f : factor;
}

// Joins what the battle grants with what the alien's own row grants. The owner given here matters
// later: it makes getBattlePower count the range and apply the alien weight.
LocalAbilities alienAbilities(const LocalAbilities& ofBattle, int alienCustomId)
{
    LocalAbilities abilities(eAbilityOwner::Alien);
    abilities.addAbilities(ofBattle);
    abilities.addAbilities(getRow<AlienRow>(getRow<AlienCustomRow>(alienCustomId)->m_alienId)->m_abilities);
    return abilities;
}

AlienSpawnDatas::Data planSpawningRegion(const AlienForceRow& force)
{
    AlienSpawnDatas::Data region;
    region.isSpawn = true;

    // The boss's id and abilities are filled in even when no boss spawns; only its count and power
    // depend on the flag.
    region.bossAlienCustomId = force.m_bossAlienCustomId;
    region.bossAlienAbilities = alienAbilities(force.m_bossAlienAbilities, force.m_bossAlienCustomId);
    if (force.m_spawnBossAlienActive) {
        const auto& battle = GameSettings::instance()->battle;
        const float weight = battle.isApplyWeightOnlyNormalAline ? battle.alienBattlePowerWeight : 1.0f;
        const float power = weight * static_cast<float>(GameHelper::getBattlePower(region.bossAlienAbilities));
        region.bossAlienCount = 1;
        region.bossAlienTotalBattlePower = BigInteger::fromDouble(static_cast<double>(power)).toInt();
    }

    region.normalAlienCustomId = force.m_normalAlienCustomId;
    region.normalAlienAbilities = alienAbilities(force.m_normalAlienAbilities, force.m_normalAlienCustomId);
    region.normalAlienCount = force.m_spawnNormalAlienCount;
    // The product is formed as a BigInteger, so a large count times a large power does not
    // overflow before it is narrowed.
    region.normalAlienTotalBattlePower =
        (BigInteger(region.normalAlienCount) * GameHelper::getBattlePower(region.normalAlienAbilities)).toInt();
    return region;
}

} // namespace

Ptr<AlienSpawnDatas> GameHelper::planAliens(const AlienForceRow& force)
{
    using Data = AlienSpawnDatas::Data;
    const auto plan = makePtr<AlienSpawnDatas>();
    const Data spawning = planSpawningRegion(force);
    // Inactive regions get an empty entry and are not skipped, so that an index into datas remains
    // the region's number.
    for (int region = 0; region < force.alienSpawnRegionCount(); ++region)
        plan->datas.push_back(force.isAlienSpawnRegion(region) ? spawning : Data());

    const auto strongest = [&](int Data::* power) {
        // Of equal powers, max_element gives the first: 0, 500, 500 yields 1. A plan without
        // regions yields 0 too, so the index alone does not prove that there is an entry.
        return static_cast<int>(std::ranges::max_element(plan->datas, {}, power) - plan->datas.begin());
    };
    plan->recommendedBattlePower = force.m_battlePower;
    plan->maxBossAlienBattlePowerDataIndex = strongest(&Data::bossAlienTotalBattlePower);
    plan->maxNormalAlienBattlePowerDataIndex = strongest(&Data::normalAlienTotalBattlePower);
    return plan;
}

int GameHelper::upgradeIndexToLevel(eUpgradeLevelIndex index)
{
    switch (index) {
    case eUpgradeLevelIndex::X1: return 1;
    case eUpgradeLevelIndex::X10: return 10;
    case eUpgradeLevelIndex::X100: return 100;
    }
    return 0;
}

eUpgradeLevelIndex GameHelper::getStationUpgradeLevelIndex()
{
    return SavedUpgradeSteps::instance()->savedStationUpgradeLevelIndex;
}

void GameHelper::setStationUpgradeLevelIndex(eUpgradeLevelIndex index)
{
    SavedUpgradeSteps::instance()->savedStationUpgradeLevelIndex = index;
}

eUpgradeLevelIndex GameHelper::getCargoShipUpgradeLevelIndex()
{
    return SavedUpgradeSteps::instance()->savedCargoShipUpgradeLevelIndex;
}

void GameHelper::setCargoShipUpgradeLevelIndex(eUpgradeLevelIndex index)
{
    SavedUpgradeSteps::instance()->savedCargoShipUpgradeLevelIndex = index;
}

eUpgradeLevelIndex GameHelper::getTransportShipUpgradeLevelIndex(int transportHubId)
{
    const auto& steps = SavedUpgradeSteps::instance()->savedTransportShipUpgradeLevelIndexes;
    // A lookup with find does not add an entry, so a hub whose step was never set reads as X1 and
    // leaves the map as it is.
    const auto step = steps.find(transportHubId);
    return step == steps.end() ? eUpgradeLevelIndex::X1 : step->second;
}

void GameHelper::setTransportShipUpgradeLevelIndex(int transportHubId, eUpgradeLevelIndex index)
{
    SavedUpgradeSteps::instance()->savedTransportShipUpgradeLevelIndexes[transportHubId] = index;
}

// Rates a fighter as damage times reach, plus health. Take an attack of 10, speed 1, critical
// damage 0.5, critical probability 0.2, health 100 and the minimum range: 10 + 10 * 0.5 * 1.2 * 10
// is 70, with health 170, a tenth of that is 17, and the result is 170, before any alien weight.
std::int64_t GameHelper::getBattlePower(const LocalAbilities& abilities)
{
    const auto attack = static_cast<float>(abilities.getIntValue(eAbility::AttackPower));
    const auto health = static_cast<float>(abilities.getIntValue(eAbility::Health));
    const float damage = oneForZero(abilities.getFloatValue(eAbility::AttackSpeed)) * attack;
    const float criticalDamage = oneForZero(abilities.getFloatValue(eAbility::CriticalDamagePercent));
    const float criticalChance = oneForZero(abilities.getFloatValue(eAbility::CriticalProbability) + 1);
    // Range can only raise the score: twice the minimum doubles the damage part but not the
    // health, and a shorter one still counts as 1. Turrets get no credit for range.
    const float reach =
        abilities.owner() == eAbilityOwner::Turret
            ? 1.0f
            : std::max(abilities.getFloatValue(eAbility::AttackRange) / Define::MIN_ATTACK_RANGE_VALUE, 1.0f);
    const float score = (reach * (damage + damage * criticalDamage * criticalChance * 10) + health) / 10;

    // To one decimal, halves to the even digit.
    double rounded = std::nearbyint(static_cast<double>(score) * 10) / 10;
    // The weight comes after the rounding, so the final cast may cut off a fraction: 17.1 at a
    // weight of 1.25 is 21.375, which gives 213.
    if (abilities.owner() == eAbilityOwner::Alien)
        rounded *= static_cast<double>(GameSettings::instance()->battle.alienBattlePowerWeight);
    return static_cast<std::int64_t>(rounded * 10);
}

BigInteger GameHelper::getSimulationMineral(const GameSimulatorBatchData& batch, double simulationTime)
{
    // Guards the division below. Otherwise the yield grows with the number of trips: a batch of
    // 300 in 60 seconds makes 1.5 trips in 90 seconds, which is 450.
    if (MathHelper::isZero(batch.totalTime))
        return 0;
    return MathHelper::multiply(batch.totalMineral.value(), simulationTime / static_cast<double>(batch.totalTime));
}

float GameHelper::getTransportShipWarpZoneToStorageFacilityMoveTime()
{
    return GameSettings::instance()->transportShip.normalPlanet.warpZoneToStorageFacilityMoveTime;
}

float GameHelper::getTransportShipLandingTime()
{
    return GameSettings::instance()->transportShip.normalPlanet.landingMoveTime;
}

float GameHelper::getMinerStorageFacilityToMineMoveTime()
{
    return GameSettings::instance()->normalPlanet.baseToMineDistance / GameSettings::instance()->miner.moveSpeed;
}

Ptr<AlienSpawnDatas> GameHelper::getAlienSpawnDatasInOccupation(int colonyId, int normalPlanetId)
{
    // The two ids must belong to a row of the table, since the result of the search is
    // dereferenced at once.
    return planAliens(*getTable<OccupationTable>().findRowByPlanetIds(colonyId, normalPlanetId));
}

Ptr<AlienSpawnDatas> GameHelper::getAlienSpawnDatasInDefense(const Ptr<LocalNormalPlanet>& normalPlanet)
{
    const auto& defenses = getTable<DefenseTable>();
    const int level = normalPlanet->getDefenseLevel(defenses.rowCount());
    const auto plan = planAliens(*defenses.findRowByLevels(level));
    // The same level picks the row and goes into the plan, so the two cannot disagree if the
    // planet's level changes later.
    plan->invasionLevel = level;
    return plan;
}

Ptr<AlienSpawnDatas> GameHelper::getAlienSpawnDatasInSatgeDungeon(int stageId)
{
    return planAliens(*getRow<WormHoleRow>(stageId));
}

// The kinds are flags joined into one value, to be tested by bits and not by equality. A team
// other than the two gives None, as it gives an empty mask below.
eEntity GameHelper::getOppositeEntityType(eTeam team)
{
    using enum eEntity;
    if (team == eTeam::_1)
        return BossAlien | NormalAlien;
    return team == eTeam::_2 ? Miner | Turret | Mercenary | StorageFacility | TransportShip | Drone : None;
}

int GameHelper::getOppositeLayerMask(eTeam team)
{
    if (team == eTeam::_1)
        return 1 << alienLayer;
    // Bits 7 and 8 together, 128 + 256, make 384.
    return team == eTeam::_2 ? 1 << mercenaryLayer | 1 << turretLayer : 0;
}

// Goes by way of the sort type: a tab without a match becomes All there, and All becomes None
// here.
eAttackType GameHelper::geteAttackTypeTabToAttackType(eAttackTypeTab tab)
{
    return getSortTypeToAttackType(getAttackTypeTabToSortType(tab));
}

eAttackType GameHelper::getSortTypeToAttackType(eMercenarySort sort)
{
    switch (sort) {
    case eMercenarySort::Defensive: return eAttackType::Defensive;
    case eMercenarySort::Offensive: return eAttackType::Offensive;
    case eMercenarySort::Supportive: return eAttackType::Supportive;
    default: return eAttackType::None;
    }
}

eMercenarySort GameHelper::getAttackTypeTabToSortType(eAttackTypeTab tab)
{
    switch (tab) {
    case eAttackTypeTab::Defensive: return eMercenarySort::Defensive;
    case eAttackTypeTab::Offensive: return eMercenarySort::Offensive;
    case eAttackTypeTab::Supportive: return eMercenarySort::Supportive;
    default: return eMercenarySort::All;
    }
}

bool GameHelper::isOccupied(eTransportHubStatus status)
{
    // Relies on the order of the enum: each status declared between these two counts as occupied,
    // so moving or inserting one changes the answer.
    return status >= eTransportHubStatus::MineralSupply && status <= eTransportHubStatus::DefenseBattle;
}

} // namespace orefall
