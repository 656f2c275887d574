/*
 * Works out what cargo ships, shafts and transport ships can do at an upgrade level, and what it
 * costs and brings to raise it. A level's row gives the base abilities, the owner's multiplier row
 * scales them and the laboratory's values are set last; the result feeds the Economy simulation.
 * IObjectUpgradeTable follows the links from level to level to add up costs and to build the
 * preview for the UI. Levels are row ids throughout, so the links and the level arguments can be
 * compared directly.
 */
#include "data/tables/CarrierTables.h"

#include "data/settings/GameSettings.h"
#include "framework/core/Logx.h"

namespace orefall {

// Changes the given abilities in place. Types without a multiplier stay as they are.
void ObjectUpgradeMultiplierRow::AbilityMultipliers::apply(LocalAbilities& abilities) const
{
    for (const auto& [type, factor] : m_multipliers)
        abilities.multiplyAbility(type, factor);
}

// Reads the columns that the three kinds of multiplier row share, in table order. The owner's
// column goes by a different name in each kind of table that needs it, and load speed is asked for
// only where the table has it.
void ObjectUpgradeMultiplierRow::parseMultipliers(Cells& cells, std::string_view ownerColumn, bool hasLoadSpeed)
{
    cells(ownerColumn, m_ownerId)("upgradeCost", m_upgradeCostMultiplier);
    if (hasLoadSpeed)
        m_abilityMultipliers.add(eAbility::LoadSpeed, cells.toNumberText("loadSpeed"));
    m_abilityMultipliers.add(eAbility::PayLoad, cells.toNumberText("payLoad"));
}

void CargoShipUpgradeMultiplierRow::parse(Cells& cells)
{
    ObjectUpgradeMultiplierRow::parse(cells);
    parseMultipliers(cells, "colonyId", true);
}

void ShaftUpgradeMultiplierRow::parse(Cells& cells)
{
    ObjectUpgradeMultiplierRow::parse(cells);
    parseMultipliers(cells, "colonyId", true);
}

void TransportShipUpgradeMultiplierRow::parse(Cells& cells)
{
    ObjectUpgradeMultiplierRow::parse(cells);
    // The owner is a transport hub and not a colony, and without a load speed column only the
    // payload is scaled.
    parseMultipliers(cells, "transportHubId", false);
}

LocalAbilities ObjectUpgradeRow::getAbilities(const AbilityMultipliers& abilityMultipliers,
                                              const ILaboratory* laboratory,
                                              eLabAppliedEntityType labAppliedEntityType) const
{
    // The base abilities are a fresh object, so scaling them leaves the shared row untouched. The
    // laboratory's values come after the multipliers and are therefore set on abilities that are
    // already scaled.
    LocalAbilities abilities = getBaseAbilities();
    abilityMultipliers.apply(abilities);
    abilities.setLaboratoryValues(laboratory, labAppliedEntityType);
    return abilities;
}

LocalAbilities ObjectUpgradeRow::getUiAbilities(const AbilityMultipliers& abilityMultipliers,
                                                const ILaboratory* laboratory,
                                                eLabAppliedEntityType labAppliedEntityType) const
{
    LocalAbilities abilities = getAbilities(abilityMultipliers, laboratory, labAppliedEntityType);
    // The total can't be read from the row: it is simulated from the finished abilities, so this
    // has to come after getAbilities.
    setTotalPayLoad(abilities, getBatchData(abilities));
    return abilities;
}

void ObjectUpgradeRow::setTotalPayLoad(LocalAbilities& abilities, const GameSimulatorBatchData& batch) const
{
    // A simulated 50 minerals a second with a count of 3 gives a total of 150.
    const BigInteger total = batch.getMineralPerSecond().value() * m_count;
    abilities.setAbilityToFirst(eAbility::TotalLoadCapacity, total.toString());
}

void CargoShipUpgradeRow::parse(Cells& cells)
{
    ObjectUpgradeRow::parse(cells);
    cells("upgradeCost", m_upgradeCost);
    m_loadingSpeed = cells.toNumberText("loadingSpeed");
    m_payLoad = cells.toNumberText("payLoad");
    cells("count", m_count)("nextId", m_nextId);
}

LocalAbilities CargoShipUpgradeRow::getBaseAbilities() const
{
    LocalAbilities abilities(eAbilityOwner::CargoShip);
    abilities.addAbility(eAbility::LoadSpeed, m_loadingSpeed);
    abilities.addAbility(eAbility::PayLoad, m_payLoad);
    // Abilities take their numbers as text, so the count is converted, while the cells above were
    // kept as text from the start.
    abilities.addAbility(eAbility::CargoShipCount, std::to_string(m_count));
    return abilities;
}

GameSimulatorBatchData CargoShipUpgradeRow::getBatchData(const LocalAbilities& abilities) const
{
    return Economy::getCargoShipSimulationBatchData(abilities);
}

void ShaftUpgradeRow::parse(Cells& cells)
{
    ObjectUpgradeRow::parse(cells);
    cells("upgradeCost", m_upgradeCost);
    m_loadingSpeed = cells.toNumberText("loadingSpeed");
    m_payLoad = cells.toNumberText("payLoad");
    cells("nextId", m_nextId);
}

LocalAbilities ShaftUpgradeRow::getBaseAbilities() const
{
    LocalAbilities abilities(eAbilityOwner::Shaft);
    abilities.addAbility(eAbility::LoadSpeed, m_loadingSpeed);
    abilities.addAbility(eAbility::PayLoad, m_payLoad);
    // The speed comes from the settings and not from the row, so it is the same at each shaft
    // level. The settings asset has to be present when this runs.
    abilities.addAbility(eAbility::ShaftMoveSpeed, fmt::format("{}", GameSettings::instance()->shaft.moveSpeed));
    return abilities;
}

GameSimulatorBatchData ShaftUpgradeRow::getBatchData(const LocalAbilities& abilities) const
{
    return Economy::getShaftSimulationBatchData(abilities, 1);
}

void TransportShipUpgradeRow::parse(Cells& cells)
{
    ObjectUpgradeRow::parse(cells);
    cells("upgradeCost", m_upgradeCost);
    m_payLoad = cells.toNumberText("payLoad");
    cells("count", m_count)("nextId", m_nextId);
}

LocalAbilities TransportShipUpgradeRow::getBaseAbilities() const
{
    LocalAbilities abilities(eAbilityOwner::TransportShip);
    abilities.addAbility(eAbility::PayLoad, m_payLoad);
    abilities.addAbility(eAbility::TransportShipCount, std::to_string(m_count));
    return abilities;
}

GameSimulatorBatchData TransportShipUpgradeRow::getBatchData(const LocalAbilities& abilities) const
{
    return Economy::getTransportShipSimulationBatchData(abilities);
}

// The owner needs a multiplier row; the same holds for getAbilityMultipliers.
BigInteger IObjectUpgradeTable::getUpgradeCostMultiplier(int upgradeOwnerId) const
{
    return findMultipliers(upgradeOwnerId)->m_upgradeCostMultiplier.value();
}

ObjectUpgradeRow::AbilityMultipliers IObjectUpgradeTable::getAbilityMultipliers(int upgradeOwnerId) const
{
    return findMultipliers(upgradeOwnerId)->m_abilityMultipliers;
}

// Leaves out curLevel and includes upgradeLevel: with levels 3, 4 and 5 linked in turn, going from
// 3 to 5 gives the rows of 4 and 5. The result is empty for an unknown level, for a target that
// isn't higher and for a next level that lies beyond the target.
std::vector<IObjectUpgradeTable::Level> IObjectUpgradeTable::getLevelsBetween(int curLevel, int upgradeLevel) const
{
    std::vector<Level> levels;
    Level level = findLevel(curLevel);
    // Only upwards, so that a link back to an earlier level ends the chain like a 0.
    while (level && level->m_nextId > level->m_id && level->m_nextId <= upgradeLevel) {
        level = findLevel(level->m_nextId);
        // A link to a row that doesn't exist ends the chain, and the levels found so far are kept.
        if (level)
            levels.push_back(level);
    }
    return levels;
}

BigInteger IObjectUpgradeTable::getUpgradeGold(int upgradeOwnerId, int curLevel, int upgradeLevel) const
{
    BigInteger gold;
    for (const Level& level : getLevelsBetween(curLevel, upgradeLevel))
        gold += level->m_upgradeCost.value();
    const BigInteger multiplier = getUpgradeCostMultiplier(upgradeOwnerId);
    // A multiplier of 0 or less means that none applies, not that the upgrade is free. Steps of
    // 100 and 150 cost 750 with a multiplier of 3, and 250 with 0.
    return multiplier > 0 ? gold * multiplier : gold;
}

bool IObjectUpgradeTable::isEnableUpgrade(int upgradeOwnerId, int curLevel, int upgradeLevel,
                                          const BigMoney& curGold) const
{
    // The empty case has to be ruled out first: no steps cost 0 gold, which even an empty purse
    // would cover.
    return !getLevelsBetween(curLevel, upgradeLevel).empty()
        && getUpgradeGold(upgradeOwnerId, curLevel, upgradeLevel) <= curGold.value();
}

bool IObjectUpgradeTable::isEnableUpgrade(int upgradeOwnerId, int curLevel, const BigMoney& curGold) const
{
    const Level current = findLevel(curLevel);
    // Tests a single step. At the last level the next id is 0, which gives no levels to climb and
    // so the answer false.
    return current && isEnableUpgrade(upgradeOwnerId, curLevel, current->m_nextId, curGold);
}

std::optional<ObjectUpgradeTableInfo> IObjectUpgradeTable::getUiUpgradeInfo(int upgradeOwnerId, int curLevel,
                                                                            int upgradeLevel, const BigMoney& curGold,
                                                                            const ILaboratory* laboratory) const
{
    const std::vector<Level> levels = getLevelsBetween(curLevel, upgradeLevel);
    // Guards the rest of the method as well: once there is a level to climb to, the row of
    // curLevel is known to exist and levels.back() is valid.
    if (levels.empty())
        return std::nullopt;

    const ObjectUpgradeRow::AbilityMultipliers multipliers = getAbilityMultipliers(upgradeOwnerId);
    const auto abilitiesAt = [&](int level) {
        return findLevel(level)->getUiAbilities(multipliers, laboratory, labAppliedEntityType());
    };
    const LocalAbilities current = abilitiesAt(curLevel);

    ObjectUpgradeTableInfo info;
    // Measured at the last level actually reached, since upgradeLevel itself may have no row. If
    // the chain ends at 5 and 6 is asked for, the gain is that of level 5, while info.upgradeLevel
    // still says 6.
    info.incAbilities = abilitiesAt(levels.back()->m_id) - current;
    info.upgradeGold = getUpgradeGold(upgradeOwnerId, curLevel, upgradeLevel);
    info.upgradeLevel = upgradeLevel;
    info.isEnableUpgrade = info.upgradeGold.value() <= curGold.value();

    BigInteger plainGold;
    for (const Level& level : levels) {
        plainGold += level->m_upgradeCost.value();
        if (plainGold <= curGold.value())
            info.enableUpgradeLevel = level->m_id;
    }
    // Without such a level there is no row to compare with, so the gain keeps its default.
    if (info.enableUpgradeLevel > 0)
        info.enableIncAbilities = abilitiesAt(info.enableUpgradeLevel) - current;
    return info;
}

// Lets callers work through the interface without knowing the kind of table. A new upgrade type
// needs its case here, or asking for it throws.
const IObjectUpgradeTable& getObjectUpgradeTable(eObjectUpgradeType type)
{
    switch (type) {
    case eObjectUpgradeType::TransportShip: return getTable<TransportShipUpgradeTable>();
    case eObjectUpgradeType::Shaft: return getTable<ShaftUpgradeTable>();
    case eObjectUpgradeType::CargoShip: return getTable<CargoShipUpgradeTable>();
    default: throw std::out_of_range("There is no upgrade table for " + enumName(type));
    }
}

void ObjectUpgradeRewardRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("levelCheckTarget", m_levelCheckTarget)("rewardLevelRange", m_rewardLevelRange);
    cells("rewardItemId", m_rewardItemId)("rewardItemCount", m_rewardItemCount);
}

Ptr<const ObjectUpgradeRewardRow> ObjectUpgradeRewardTable::getRewardRow(eObjectUpgradeType type) const
{
    return findRowBy(&Row::m_levelCheckTarget, type);
}

ObjectUpgradeReward ObjectUpgradeRewardTable::getReward(eObjectUpgradeType type, int curLevel, int upgradeLevel) const
{
    ObjectUpgradeReward reward;
    const RowPtr row = getRewardRow(type);
    // A type without a reward row is logged and gives the default reward, so callers get a result
    // either way.
    if (!row) {
        Logx::warn("Failed ObjectUpgradeRewardTable getReward, type {0}", type);
        return reward;
    }

    const int range = row->m_rewardLevelRange;
    // Counts the full ranges below or at a level: with a range of 10, level 7 gives 0 and level 25
    // gives 2. A range of 0 counts as no rewards, which also avoids dividing by it.
    const auto rewardsUpTo = [range](int level) { return range == 0 ? 0 : level / range; };
    const int earned = rewardsUpTo(curLevel);
    // The stretch that holds the current level: at level 12 with a range of 10 it runs from 10 to
    // 20.
    reward.levelRange = iMinMax(range * earned, range * (earned + 1));
    reward.itemId = row->m_rewardItemId;
    // Pays once for each boundary passed. From level 7 to 25 with a range of 10 and 5 items a
    // reward, that is 5 * (2 - 0) = 10. The target must not lie below the current level, or the
    // count could turn negative.
    reward.itemCount = row->m_rewardItemCount * (rewardsUpTo(upgradeLevel) - earned);
    return reward;
}

} // namespace orefall
