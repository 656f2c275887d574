#pragma once

#include "data/enums/Colony.h"
#include "data/tables/GameTable.h"
#include "data/values/Economy.h"

namespace CorvaneHelper {
class LocalBigMoneyItem;
}

namespace orefall {

/// By how much the prices and loads of one colony's or hub's carrier exceed those of the level table.
struct ObjectUpgradeMultiplierRow : TableRow {
    /// A factor for each of some abilities.
    class AbilityMultipliers {
    public:
        void add(eAbility type, std::string factor) { m_multipliers.emplace_back(type, std::move(factor)); }
        void apply(LocalAbilities& abilities) const;

    private:
        std::vector<std::pair<eAbility, std::string>> m_multipliers;
    };

    int m_ownerId = 0;                ///< The hub of transport ships, the colony of the others.
    BigMoney m_upgradeCostMultiplier; ///< 0 counts as 1.
    AbilityMultipliers m_abilityMultipliers;

protected:
    void parseMultipliers(Cells& cells, std::string_view ownerColumn, bool hasLoadSpeed);
};

/// The multipliers of one carrier by owner, who must have a row.
template <class R>
class ObjectUpgradeMultiplierTable : public Table<R> {
public:
    Ptr<const R> findRowByOwner(int ownerId) const { return this->findRowBy(&R::m_ownerId, ownerId); }
};

/// The multipliers of one colony's cargo ships.
struct CargoShipUpgradeMultiplierRow : ObjectUpgradeMultiplierRow {
    static constexpr eTable key = eTable::CargoShipUpgradeMultiplier;

    void parse(Cells& cells) override;
};
using CargoShipUpgradeMultiplierTable = ObjectUpgradeMultiplierTable<CargoShipUpgradeMultiplierRow>;

/// The multipliers of one colony's shaft.
struct ShaftUpgradeMultiplierRow : ObjectUpgradeMultiplierRow {
    static constexpr eTable key = eTable::ShaftUpgradeMultiplier;

    void parse(Cells& cells) override;
};
using ShaftUpgradeMultiplierTable = ObjectUpgradeMultiplierTable<ShaftUpgradeMultiplierRow>;

/// The multipliers of one hub's transport ships.
struct TransportShipUpgradeMultiplierRow : ObjectUpgradeMultiplierRow {
    static constexpr eTable key = eTable::TransportShipUpgradeMultiplier;

    void parse(Cells& cells) override;
};
using TransportShipUpgradeMultiplierTable = ObjectUpgradeMultiplierTable<TransportShipUpgradeMultiplierRow>;

/// One level of a carrier; the id is the level.
struct ObjectUpgradeRow : TableRow {
    using AbilityMultipliers = ObjectUpgradeMultiplierRow::AbilityMultipliers;

    BigMoney m_upgradeCost; ///< Gold for reaching this level, before the owner's multiplier.
    std::string m_payLoad;
    std::string m_loadingSpeed;
    int m_count = 0; ///< Ships; 0 for a shaft.
    int m_nextId = 0;

    /// The laboratory may be null.
    LocalAbilities getAbilities(const AbilityMultipliers& abilityMultipliers, const ILaboratory* laboratory,
                                eLabAppliedEntityType labAppliedEntityType) const;
    /// The same, led by `TotalLoadCapacity`.
    LocalAbilities getUiAbilities(const AbilityMultipliers& abilityMultipliers, const ILaboratory* laboratory,
                                  eLabAppliedEntityType labAppliedEntityType) const;
    /// Sets `TotalLoadCapacity` to the mineral that all ships of this level move in a second.
    void setTotalPayLoad(LocalAbilities& abilities, const GameSimulatorBatchData& batch) const;

private:
    virtual LocalAbilities getBaseAbilities() const = 0;
    virtual GameSimulatorBatchData getBatchData(const LocalAbilities& abilities) const = 0;
};

/// A level of the cannon, and so of its cargo ships.
struct CargoShipUpgradeRow : ObjectUpgradeRow {
    static constexpr eTable key = eTable::CargoShipUpgrade;

    void parse(Cells& cells) override;

private:
    LocalAbilities getBaseAbilities() const override;
    GameSimulatorBatchData getBatchData(const LocalAbilities& abilities) const override;
};

/// A level of the station, and so of its shaft.
struct ShaftUpgradeRow : ObjectUpgradeRow {
    static constexpr eTable key = eTable::ShaftUpgrade;

    void parse(Cells& cells) override;

private:
    LocalAbilities getBaseAbilities() const override;
    GameSimulatorBatchData getBatchData(const LocalAbilities& abilities) const override;
};

/// A level of a dock, and so of its transport ships.
struct TransportShipUpgradeRow : ObjectUpgradeRow {
    static constexpr eTable key = eTable::TransportShipUpgrade;

    void parse(Cells& cells) override;

private:
    LocalAbilities getBaseAbilities() const override;
    GameSimulatorBatchData getBatchData(const LocalAbilities& abilities) const override;
};

/// An upgrade of a carrier as its window shows it.
struct ObjectUpgradeTableInfo {
    LocalAbilities incAbilities;
    BigMoney upgradeGold;
    int upgradeLevel = 0; ///< As asked for, even beyond the last level.
    /// The highest level on the way that the gold would cover without the owner's multiplier; 0 for none.
    int enableUpgradeLevel = 0;
    std::optional<LocalAbilities> enableIncAbilities;
    bool isEnableUpgrade = false;
};

/// The prices and gains along the chain of levels of any of the three carriers.
class IObjectUpgradeTable {
public:
    virtual ~IObjectUpgradeTable() = default;

    virtual int maxLevel() const = 0;
    virtual eLabAppliedEntityType labAppliedEntityType() const = 0;
    BigInteger getUpgradeCostMultiplier(int upgradeOwnerId) const;
    ObjectUpgradeRow::AbilityMultipliers getAbilityMultipliers(int upgradeOwnerId) const;

    /// The owner's price of the levels after `curLevel`, up to `upgradeLevel` or the last one.
    BigInteger getUpgradeGold(int upgradeOwnerId, int curLevel, int upgradeLevel) const;
    bool isEnableUpgrade(int upgradeOwnerId, int curLevel, int upgradeLevel, const BigMoney& curGold) const;
    /// For the next level alone.
    bool isEnableUpgrade(int upgradeOwnerId, int curLevel, const BigMoney& curGold) const;
    /// None when there is no level to gain.
    std::optional<ObjectUpgradeTableInfo> getUiUpgradeInfo(int upgradeOwnerId, int curLevel, int upgradeLevel,
                                                           const BigMoney& curGold,
                                                           const ILaboratory* laboratory) const;

private:
    using Level = Ptr<const ObjectUpgradeRow>;

    virtual Level findLevel(int level) const = 0;
    virtual Ptr<const ObjectUpgradeMultiplierRow> findMultipliers(int upgradeOwnerId) const = 0;
    std::vector<Level> getLevelsBetween(int curLevel, int upgradeLevel) const;
};

/// The levels of one carrier, tied to the table of its multipliers and to its research.
template <class R, class MultiplierTable, eLabAppliedEntityType research>
class ObjectUpgradeTable : public Table<R>, public IObjectUpgradeTable {
public:
    int maxLevel() const override { return this->lastRowId(); }
    eLabAppliedEntityType labAppliedEntityType() const override { return research; }

private:
    Ptr<const ObjectUpgradeRow> findLevel(int level) const override { return this->tryGetRow(level); }
    Ptr<const ObjectUpgradeMultiplierRow> findMultipliers(int upgradeOwnerId) const override
    {
        return getTable<MultiplierTable>().findRowByOwner(upgradeOwnerId);
    }
};
using CargoShipUpgradeTable =
    ObjectUpgradeTable<CargoShipUpgradeRow, CargoShipUpgradeMultiplierTable, eLabAppliedEntityType::CargoShip>;
using ShaftUpgradeTable =
    ObjectUpgradeTable<ShaftUpgradeRow, ShaftUpgradeMultiplierTable, eLabAppliedEntityType::Shaft>;
using TransportShipUpgradeTable = ObjectUpgradeTable<TransportShipUpgradeRow, TransportShipUpgradeMultiplierTable,
                                                     eLabAppliedEntityType::TransportShip>;

/// Throws `std::out_of_range` for `None`.
const IObjectUpgradeTable& getObjectUpgradeTable(eObjectUpgradeType type);

/// What an upgrade of a carrier earns.
struct ObjectUpgradeReward {
    iMinMax levelRange; ///< From the last rewarded level to the next, as they stood before the upgrade.
    int itemId = 0;
    int itemCount = 0;
    // The player's totals after the grant, each set only when that is the reward.
    Ptr<LocalBigMoneyItem> gold;
    Ptr<LocalBigMoneyItem> gem;
};

/// The item that one carrier earns every so many levels.
struct ObjectUpgradeRewardRow : TableRow {
    static constexpr eTable key = eTable::ObjectUpgradeReward;

    eObjectUpgradeType m_levelCheckTarget{};
    int m_rewardLevelRange = 0;
    int m_rewardItemId = 0;
    int m_rewardItemCount = 0;

    void parse(Cells& cells) override;
};

/// The level rewards of the three carriers.
class ObjectUpgradeRewardTable : public Table<ObjectUpgradeRewardRow> {
public:
    RowPtr getRewardRow(eObjectUpgradeType type) const;
    /// One reward for each multiple of the range that the upgrade reaches.
    ObjectUpgradeReward getReward(eObjectUpgradeType type, int curLevel, int upgradeLevel) const;
};

} // namespace orefall
