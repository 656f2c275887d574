#pragma once

#include "data/enums/Item.h"
#include "data/enums/Unit.h"
#include "data/tables/GameTable.h"
#include "data/values/Economy.h"

namespace orefall {

/// A whole curve in one row: price and abilities start at a value and rise by the same amount at each level.
struct UpgradeRow : TableRow {
    /// The curve of one owner's abilities.
    struct AbilitiesInfo {
        explicit AbilitiesInfo(eAbilityOwner owner);

        LocalAbilities initialAbilities;
        LocalAbilities increaseAbilities;
        LocalAbilities maxLevelAbilities; ///< Caps, which hold for whole numbers only.

        std::optional<LocalAbility> findMaxAbility(eAbility type) const
        {
            return maxLevelAbilities.tryGetAbility(type);
        }
    };

    eCurrency m_upgradeCostType{};
    BigMoney m_initialUpgradeCost;
    BigMoney m_increaseUpgradeCost;
    std::vector<AbilitiesInfo> m_abilitiesInfos;

    // See `Economy`.
    BigInteger calcUpgradeCurrency(int level) const;
    /// `level` is the level to reach, which may be `maxLevel` itself.
    bool isEnableUpgrade(int level, int maxLevel, const BigMoney& curCurrency) const;
    std::optional<BigMoney> tryGetNeededCurrencyToUpgrade(int curLevel, int maxLevel, int upgradeLevel) const;
    std::optional<AffordableUpgrade> tryGetUpgradeLevelWithCurrentCurrency(int curLevel, int maxLevel,
                                                                           const BigMoney& curCurrency) const;

    // The laboratory may be null in all of these.
    /// An empty list when the row has no curve for that owner.
    LocalAbilities getAbilities(int level, eAbilityOwner owner, const ILaboratory* laboratory,
                                eLabAppliedEntityType labAppliedEntityType) const;
    static LocalAbilities getAbilities(int level, const AbilitiesInfo& info, const ILaboratory* laboratory,
                                       eLabAppliedEntityType labAppliedEntityType);
    std::vector<LocalAbilities> getAbilitiesList(int level, const ILaboratory* laboratory,
                                                 eLabAppliedEntityType labAppliedEntityType) const;
    /// What one owner gains between two levels.
    LocalAbilities getIncAbilities(int curLevel, int upgradeLevel, eAbilityOwner owner, const ILaboratory* laboratory,
                                   eLabAppliedEntityType labAppliedEntityType) const;

protected:
    void parseUpgradeCost(Cells& cells);
};

/// The levels of mercenaries of one attack type and grade.
struct MercenaryUpgradeRow : UpgradeRow {
    static constexpr eTable key = eTable::MercenaryUpgrade;

    eAttackType m_attackType{};
    eGrade m_grade{};

    void parse(Cells& cells) override;
};
using MercenaryUpgradeTable = Table<MercenaryUpgradeRow>;

/// The levels of one kind of turret.
struct TurretUpgradeRow : UpgradeRow {
    static constexpr eTable key = eTable::TurretUpgrade;

    int m_turretId = 0;

    void parse(Cells& cells) override;
    /// The price of buying the turret.
    const BigMoney& openCurrency() const { return m_initialUpgradeCost; }
};

/// The levels of all turrets.
class TurretUpgradeTable : public Table<TurretUpgradeRow> {
public:
    RowPtr findRow(int turretId) const;
    LocalAbilities getIncAbilities(int turretId, int curLevel, int upgradeLevel, const ILaboratory* laboratory) const;
    BigMoney getOpenCurrency(int turretId) const { return findRow(turretId)->openCurrency(); }
    /// The price of the cheapest turret; -1 for an empty table.
    BigInteger minOpenCurrency() const;
};

/// The levels of one kind of storage facility, which are also those of its drones.
struct StorageFacilityUpgradeRow : UpgradeRow {
    static constexpr eTable key = eTable::StorageFacilityUpgrade;

    int m_storageFacilityId = 0;

    void parse(Cells& cells) override;
    /// The facility's gains, then the drones', each with its own research.
    std::vector<LocalAbilities> getIncAbilitiesList(int curLevel, int upgradeLevel,
                                                    const ILaboratory* laboratory) const;
};

/// The levels of all storage facilities.
class StorageFacilityUpgradeTable : public Table<StorageFacilityUpgradeRow> {
public:
    /// An upgrade as its window shows it.
    struct Result {
        std::vector<LocalAbilities> incAbilitiesList;
        BigMoney needCurrency;
        int upgradeLevel = 0;
    };

    RowPtr findRowByStorageFacilityId(int storageFacilityId) const;
    /// None at the highest level.
    std::optional<Result> tryGetUpgradeInfoToUpgrade(int ownerId, int curLevel, int maxLevel, int upgradeLevel,
                                                     const ILaboratory* laboratory) const;
    /// As many levels as can be paid; none when that is not even one.
    std::optional<Result> tryGetUpgradeInfoWithCurrentCurrency(int ownerId, int curLevel, int maxLevel,
                                                               const BigMoney& curCurrency,
                                                               const ILaboratory* laboratory) const;
};

} // namespace orefall
