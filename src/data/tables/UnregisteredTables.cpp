/*
 * Reads kinds, level rewards and turret gold prices from their cells, and answers price questions
 * by planet and turret. `TurretUpgradeGoldTable` first finds the planet's row and then asks that
 * row for the turret, whose costs `parse` has stored by id. A miss at either step gives no value,
 * which a caller can tell from a price of 0.
 */
#include "data/tables/UnregisteredTables.h"

#include "data/tables/GameTableHelper.h"
#include "data/values/Economy.h"

namespace orefall {

void KindsRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("spriteId", m_spriteId)("smallSpriteId", m_smallSpriteId)("modelId", m_modelId);
}

std::string KindsRow::makeSmallSpriteName() const
{
    return tables().getResourceName(m_spriteId) + "s";
}

void UpgradeRewardRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("levelMin", m_levelRanges.min)("levelMax", m_levelRanges.max);
    cells("rewardType", m_rewardType)("rewardId", m_rewardId)("rewardCount", m_rewardCount)("nextId", m_nextId);
}

void UpgradeRewardResult::add(const UpgradeRewardRow& row)
{
    switch (row.m_rewardType) {
    // Ships keep the highest id in whatever order the rows come: 2, 5, 3 leaves 5. Gems add up
    // instead: 10 and 20 make 30.
    case eUpgradeRewardType::TransportShip: transportShipId = std::max(transportShipId, row.m_rewardId); break;
    case eUpgradeRewardType::CargoShip: cargoShipId = std::max(cargoShipId, row.m_rewardId); break;
    case eUpgradeRewardType::Gem: gem += row.m_rewardCount; break;
    case eUpgradeRewardType::None: break;
    }
}

void TurretUpgradeGoldRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("normalPlanetId", m_normalPlanetId);
    constexpr int turretKinds = 3;
    for (int turretId = 1; turretId <= turretKinds; ++turretId) {
        // `[]` creates the entry, so a parsed row holds the ids 1 to 3 and a lookup of another id
        // finds nothing. The columns are grouped by turret: three for turret 1, then three for
        // turret 2.
        Cost& cost = m_costs[turretId];
        cells(fmt::format("openGold{}", turretId), cost.openGold);
        cells(fmt::format("initialUpgradeGold{}", turretId), cost.initialUpgradeGold);
        cells(fmt::format("increaseUpgradeGold{}", turretId), cost.increaseUpgradeGold);
    }
}

BigInteger TurretUpgradeGoldRow::Cost::clacUpgradeGold(int level) const
{
    return Economy::calcUpgradeCurrency(initialUpgradeGold, increaseUpgradeGold, level);
}

std::optional<BigMoney> TurretUpgradeGoldRow::getOpenGold(int turretId) const
{
    const auto found = m_costs.find(turretId);
    return found == m_costs.end() ? std::nullopt : std::optional(found->second.openGold);
}

std::optional<BigMoney> TurretUpgradeGoldRow::getNeedUpgradeGold(int turretId, int curLevel, int upgradeLevel) const
{
    const auto found = m_costs.find(turretId);
    if (found == m_costs.end())
        return std::nullopt;
    // The price is the formula's value at the target level less its value at the current one, so
    // equal levels cost 0.
    return found->second.clacUpgradeGold(upgradeLevel) - found->second.clacUpgradeGold(curLevel);
}

std::optional<BigMoney> TurretUpgradeGoldTable::getOpenGold(int normalPlanetId, int turretId) const
{
    const RowPtr row = findRow(normalPlanetId);
    return row ? row->getOpenGold(turretId) : std::nullopt;
}

std::optional<BigMoney> TurretUpgradeGoldTable::getNeedUpgradeGold(int normalPlanetId, int turretId, int curLevel,
                                                                   int upgradeLevel) const
{
    const RowPtr row = findRow(normalPlanetId);
    return row ? row->getNeedUpgradeGold(turretId, curLevel, upgradeLevel) : std::nullopt;
}

} // namespace orefall
