/*
 * Works out the abilities at a level, what an upgrade adds to them and what it costs. Each row
 * class fills `m_abilitiesInfos`, one entry for each owner, with initial values, increases and
 * caps, and then reads its cost cells. `UpgradeRow` computes abilities from these entries and
 * leaves the price formulas to `Economy`. A gain is the difference between two levels computed in
 * full, and the storage facility's table joins gain and price into one result.
 */
#include "data/tables/UpgradeTables.h"

#include "data/tables/UnitTables.h"

namespace orefall {

namespace {

// All three sets get 0, so growth by level adds nothing to critical values. No cell is read, so a
// `parse` may call this between two reads.
void addCriticalCurve(UpgradeRow::AbilitiesInfo& info)
{
    addCriticalAbilities(info.initialAbilities);
    addCriticalAbilities(info.increaseAbilities);
    addCriticalAbilities(info.maxLevelAbilities);
}

} // namespace

UpgradeRow::AbilitiesInfo::AbilitiesInfo(eAbilityOwner owner)
    : initialAbilities(owner)
    , increaseAbilities(owner)
    , maxLevelAbilities(owner)
{
}

// The three `parse` methods below call this last, as the cost cells close their rows.
void UpgradeRow::parseUpgradeCost(Cells& cells)
{
    cells("upgradeCostType", m_upgradeCostType);
    cells("initialUpgradeCost", m_initialUpgradeCost)("increaseUpgradeCost", m_increaseUpgradeCost);
}

BigInteger UpgradeRow::calcUpgradeCurrency(int level) const
{
    return Economy::calcUpgradeCurrency(m_initialUpgradeCost, m_increaseUpgradeCost, level);
}

bool UpgradeRow::isEnableUpgrade(int level, int maxLevel, const BigMoney& curCurrency) const
{
    // Here `maxLevel` is the highest level, which can be bought; the formula stops before its bound.
    return Economy::isEnableUpgrade(level, maxLevel + 1, curCurrency, m_initialUpgradeCost, m_increaseUpgradeCost);
}

std::optional<BigMoney> UpgradeRow::tryGetNeededCurrencyToUpgrade(int curLevel, int maxLevel, int upgradeLevel) const
{
    return Economy::tryGetNeededCurrencyToUpgrade(curLevel, maxLevel, upgradeLevel, m_initialUpgradeCost,
                                                  m_increaseUpgradeCost);
}

std::optional<AffordableUpgrade> UpgradeRow::tryGetUpgradeLevelWithCurrentCurrency(int curLevel, int maxLevel,
                                                                                   const BigMoney& curCurrency) const
{
    return Economy::tryGetUpgradeLevelWithCurrentCurrency(curLevel, maxLevel, curCurrency, m_initialUpgradeCost,
                                                          m_increaseUpgradeCost);
}

LocalAbilities UpgradeRow::getAbilities(int level, const AbilitiesInfo& info, const ILaboratory* laboratory,
                                        eLabAppliedEntityType labAppliedEntityType)
{
    LocalAbilities abilities = info.initialAbilities;
    // Level 1 has the initial values alone. Level 5 counts each increase 4 times, so an increase
    // of 3 goes in as 12.
    if (level > 1) {
        // Taken by value, as `multiplyValue` changes it and the row must keep the increase for a
        // single level.
        for (LocalAbility increase : info.increaseAbilities) {
            increase.multiplyValue(std::to_string(level - 1));
            abilities.addAbility(increase);
        }
    }
    for (const LocalAbility& cap : info.maxLevelAbilities) {
        // Only whole-number caps apply. With a cap of 100, 120 becomes 100 and 80 stays; an
        // ability without an entry here, such as the storage facility's health, has no limit.
        if (cap.getValueType() == LocalValue::eValue::Int && abilities.getIntValue(cap.type()) > cap.valueInt())
            abilities.setAbility(cap);
    }
    // Comes after the caps, so the result is not checked against them again.
    abilities.setLaboratoryValues(laboratory, labAppliedEntityType);
    return abilities;
}

LocalAbilities UpgradeRow::getAbilities(int level, eAbilityOwner owner, const ILaboratory* laboratory,
                                        eLabAppliedEntityType labAppliedEntityType) const
{
    for (const AbilitiesInfo& info : m_abilitiesInfos) {
        if (info.initialAbilities.owner() == owner)
            return getAbilities(level, info, laboratory, labAppliedEntityType);
    }
    // An owner without an entry in this row gets a set to which nothing was added, laboratory
    // values included, rather than an error.
    return LocalAbilities(owner);
}

std::vector<LocalAbilities> UpgradeRow::getAbilitiesList(int level, const ILaboratory* laboratory,
                                                         eLabAppliedEntityType labAppliedEntityType) const
{
    std::vector<LocalAbilities> list;
    for (const AbilitiesInfo& info : m_abilitiesInfos)
        list.push_back(getAbilities(level, info, laboratory, labAppliedEntityType));
    return list;
}

LocalAbilities UpgradeRow::getIncAbilities(int curLevel, int upgradeLevel, eAbilityOwner owner,
                                           const ILaboratory* laboratory,
                                           eLabAppliedEntityType labAppliedEntityType) const
{
    // Both sides are already capped, so only the real gain counts: if level 3 gives 20 and level 5
    // would give 30 but for a cap of 25, the gain is 5, not 10.
    return getAbilities(upgradeLevel, owner, laboratory, labAppliedEntityType)
         - getAbilities(curLevel, owner, laboratory, labAppliedEntityType);
}

void MercenaryUpgradeRow::parse(Cells& cells)
{
    UpgradeRow::parse(cells);
    cells("attackType", m_attackType)("grade", m_grade);
    const auto types = {eAbility::AttackPower, eAbility::Health, eAbility::MoveSpeed};
    // The reference holds only while nothing more is added to the vector, as growth can move its
    // entries. Critical values are left to `MercenaryRow::parse`, which adds them to the
    // mercenary's own set.
    AbilitiesInfo& info = m_abilitiesInfos.emplace_back(eAbilityOwner::Mercenary);
    parseAbilities(cells, "initial", types, info.initialAbilities);
    // Caps come before increases here, while the turret's row has them after. Only the order of
    // calls tells the cells apart, so swapping the two would load wrong numbers without an error.
    parseAbilities(cells, "max", types, info.maxLevelAbilities);
    parseAbilities(cells, "increase", types, info.increaseAbilities);
    parseUpgradeCost(cells);
}

void TurretUpgradeRow::parse(Cells& cells)
{
    UpgradeRow::parse(cells);
    cells("turretId", m_turretId);
    const auto types = {eAbility::AttackPower, eAbility::Health};
    AbilitiesInfo& info = m_abilitiesInfos.emplace_back(eAbilityOwner::Turret);
    parseAbilities(cells, "initial", types, info.initialAbilities);
    parseAbilities(cells, "increase", types, info.increaseAbilities);
    parseAbilities(cells, "max", types, info.maxLevelAbilities);
    // Turrets have no critical columns, so these values are set here and not read.
    addCriticalCurve(info);
    parseUpgradeCost(cells);
}

Ptr<const TurretUpgradeRow> TurretUpgradeTable::findRow(int turretId) const
{
    return findRowBy(&Row::m_turretId, turretId);
}

LocalAbilities TurretUpgradeTable::getIncAbilities(int turretId, int curLevel, int upgradeLevel,
                                                   const ILaboratory* laboratory) const
{
    return findRow(turretId)->getIncAbilities(curLevel, upgradeLevel, eAbilityOwner::Turret, laboratory,
                                              eLabAppliedEntityType::Turret);
}

BigInteger TurretUpgradeTable::minOpenCurrency() const
{
    // -1 means that no price was seen yet, and it is also the answer for an empty table. Prices of
    // 500, 300 and 800 leave 500, 300 and 300 in turn.
    BigInteger least = -1;
    for (const RowPtr& row : rows()) {
        if (least < 0 || row->openCurrency().value() < least)
            least = row->openCurrency().value();
    }
    return least;
}

void StorageFacilityUpgradeRow::parse(Cells& cells)
{
    UpgradeRow::parse(cells);
    cells("storageFacilityId", m_storageFacilityId);
    const auto droneTypes = {eAbility::AttackPower, eAbility::Health};
    AbilitiesInfo storage(eAbilityOwner::StorageFacility);
    AbilitiesInfo drone(eAbilityOwner::Drone);
    // In both groups the drone's cells come ahead of the storage facility's. Neither owner has max
    // columns.
    parseAbilities(cells, "initialDrone", droneTypes, drone.initialAbilities);
    parseAbilities(cells, "initial", {eAbility::Health}, storage.initialAbilities);
    parseAbilities(cells, "increaseDrone", droneTypes, drone.increaseAbilities);
    parseAbilities(cells, "increase", {eAbility::Health}, storage.increaseAbilities);
    addCriticalCurve(drone);
    // The entries are copied in, so both must be complete by now. Storage stands first, and
    // `getAbilitiesList` returns its sets in that order.
    m_abilitiesInfos = {storage, drone};
    parseUpgradeCost(cells);
}

std::vector<LocalAbilities> StorageFacilityUpgradeRow::getIncAbilitiesList(int curLevel, int upgradeLevel,
                                                                           const ILaboratory* laboratory) const
{
    return {getIncAbilities(curLevel, upgradeLevel, eAbilityOwner::StorageFacility, laboratory,
                            eLabAppliedEntityType::StorageFacility),
            getIncAbilities(curLevel, upgradeLevel, eAbilityOwner::Drone, laboratory, eLabAppliedEntityType::Drone)};
}

Ptr<const StorageFacilityUpgradeRow>
StorageFacilityUpgradeTable::findRowByStorageFacilityId(int storageFacilityId) const
{
    return findRowBy(&Row::m_storageFacilityId, storageFacilityId);
}

auto StorageFacilityUpgradeTable::tryGetUpgradeInfoToUpgrade(int ownerId, int curLevel, int maxLevel, int upgradeLevel,
                                                             const ILaboratory* laboratory) const
    -> std::optional<Result>
{
    const RowPtr row = findRowByStorageFacilityId(ownerId);
    const std::optional<BigMoney> price = row->tryGetNeededCurrencyToUpgrade(curLevel, maxLevel, upgradeLevel);
    if (!price)
        return std::nullopt;
    return Result{row->getIncAbilitiesList(curLevel, upgradeLevel, laboratory), *price, upgradeLevel};
}

auto StorageFacilityUpgradeTable::tryGetUpgradeInfoWithCurrentCurrency(int ownerId, int curLevel, int maxLevel,
                                                                       const BigMoney& curCurrency,
                                                                       const ILaboratory* laboratory) const
    -> std::optional<Result>
{
    const auto affordable =
        findRowByStorageFacilityId(ownerId)->tryGetUpgradeLevelWithCurrentCurrency(curLevel, maxLevel, curCurrency);
    if (!affordable)
        return std::nullopt;
    // Only the level is kept from the search. Gain and price are worked out anew for it, so both
    // ways of asking agree on the same level, and the result tells the caller which level was
    // reached.
    return tryGetUpgradeInfoToUpgrade(ownerId, curLevel, maxLevel, affordable->upgradeLevel, laboratory);
}

} // namespace orefall
