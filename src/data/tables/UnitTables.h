#pragma once

#include "data/enums/Unit.h"
#include "data/tables/GameTable.h"
#include "data/values/LocalAbilities.h"

namespace orefall {

/// The name, icon, model and wreck of something that can be seen.
struct ObjectRow : TableRow {
    int m_nameId = 0;
    int m_spriteId = 0;
    int m_modelId = 0;
    int m_deadModelId = 0;

    void parse(Cells& cells) override;
};

/// A kind of cargo ship.
struct CargoShipRow : ObjectRow {
    static constexpr eTable key = eTable::CargoShip;
};
using CargoShipTable = Table<CargoShipRow>;

/// A kind of transport ship.
struct TransportShipRow : ObjectRow {
    static constexpr eTable key = eTable::TransportShip;
};
using TransportShipTable = Table<TransportShipRow>;

/// A kind of miner.
struct MinerRow : ObjectRow {
    static constexpr eTable key = eTable::Miner;
};
using MinerTable = Table<MinerRow>;

/// A kind of drone.
struct DroneRow : ObjectRow {
    static constexpr eTable key = eTable::Drone;

    float m_attackRange = 0;
    int m_attackId = 0;
    int m_attackSfxId = 0;

    void parse(Cells& cells) override;
};
using DroneTable = Table<DroneRow>;

/// A kind of storage facility.
struct StorageFacilityRow : TableRow {
    static constexpr eTable key = eTable::StorageFacility;

    int m_nameId = 0;
    int m_spriteId = 0;
    int m_modelId = 0;
    int m_brokenModelId = 0;
    int m_brokenEffectId = 0;

    void parse(Cells& cells) override;
};
using StorageFacilityTable = Table<StorageFacilityRow>;

/// The look of the turret factory.
struct TurretFactoryRow : TableRow {
    static constexpr eTable key = eTable::TurretFactory;

    int m_modelId = 0;
    int m_brokenModelId = 0;
    int m_brokenEffectId = 0;

    void parse(Cells& cells) override;
};
using TurretFactoryTable = Table<TurretFactoryRow>;

/// A kind of turret.
struct TurretRow : TableRow {
    static constexpr eTable key = eTable::Turret;

    eTurret m_type{};
    int m_nameId = 0;
    int m_spriteId = 0;
    int m_modelId = 0;
    int m_deadModelId = 0;
    float m_attackRange = 0;
    int m_attackId = 0;
    int m_attackTypeIconId = 0;
    int m_attackTypeNameId = 0;
    int m_thumbnailId = 0;
    int m_attackSfxId = 0;

    void parse(Cells& cells) override;
};
using TurretTable = Table<TurretRow>;

/// One kind of mercenary in one grade.
struct MercenaryRow : TableRow {
    static constexpr eTable key = eTable::Mercenary;

    std::string m_name;
    int m_upgradeId = 0;
    int m_kind = 0;
    eAttackType m_attackType{};
    eGrade m_grade{};
    eAttackRangeType m_attackRangeType{};
    LocalAbilities m_abilities; ///< Those that do not come with the level.
    int m_spriteId = 0;
    int m_modelId = 0;
    int m_deadModelId = 0;
    int m_attackId = 0;
    int m_skillId = 0;
    int m_attackSfxId = 0;

    void parse(Cells& cells) override;
};

/// Every mercenary that can be owned.
class MercenaryTable : public Table<MercenaryRow> {
public:
    /// Any row of that grade, all equally likely; none, with an error, when there is no such row.
    RowPtr draw(eGrade grade, const std::set<int>& exceptMercenaryIds = {}) const;
    Rows sortByDescendingGrade() const;
};

/// How likely the barracks' draw is to give one grade.
struct MercenaryProbabilityRow : TableRow {
    static constexpr eTable key = eTable::MercenaryProbability;

    eGrade m_grade{};
    float m_probability = 0; ///< A weight, from a cell in percent.

    void parse(Cells& cells) override;
};

/// The weights of the barracks' draw.
class MercenaryProbabilityTable : public Table<MercenaryProbabilityRow> {
public:
    eGrade draw() const;
};

/// A mercenary that a new player starts with.
struct DefaultMercenariesRow : TableRow {
    static constexpr eTable key = eTable::DefaultMercenaries;

    int m_mercenaryId = 0;

    void parse(Cells& cells) override;
};
using DefaultMercenariesTable = Table<DefaultMercenariesRow>;

/// A kind of alien.
struct AlienRow : ObjectRow {
    static constexpr eTable key = eTable::Alien;

    eAlien m_alienType{};
    eAttackRangeType m_attackRangeType{};
    LocalAbilities m_abilities; ///< Those that are the same in every battle.
    int m_attackId = 0;
    int m_skillId = 0;
    int m_attackSfxId = 0;

    void parse(Cells& cells) override;
};
using AlienTable = Table<AlienRow>;

/// A kind of alien in the colour and size that one battle gives it.
struct AlienCustomRow : TableRow {
    static constexpr eTable key = eTable::AlienCustom;

    int m_alienId = 0;
    Color m_alienColor;
    float m_alienScale = 0;

    void parse(Cells& cells) override;
};
using AlienCustomTable = Table<AlienCustomRow>;

/// An entry of the collection.
struct CatalogRow : TableRow {
    static constexpr eTable key = eTable::Catalog;

    eCatalog m_catalogType{};
    int m_objectId = 0; ///< A row of that type's own table.
    int m_spriteId = 0;
    int m_modelId = 0;
    int m_storyId = 0;

    void parse(Cells& cells) override;
};

/// Everything that can be collected.
class CatalogTable : public Table<CatalogRow> {
public:
    using Table::getRow;
    RowPtr getRow(eCatalog catalog, int objectId) const;
    /// The entries of one type, by object id.
    Rows sortById(eCatalog catalog) const;
};

/// How an ability is shown.
struct AbilityRow : TableRow {
    static constexpr eTable key = eTable::Ability;

    eAbility m_type{};
    int m_nameId = 0;
    int m_iconId = 0;
    bool m_isShowUI = false;
    bool m_isPercent = false; ///< The value is a fraction.
    bool m_isShowUINextLevelAbility = false;

    void parse(Cells& cells) override;
};

/// The names and icons of the abilities.
class AbilityTable : public Table<AbilityRow> {
public:
    /// A missing row is logged.
    RowPtr findRow(eAbility type) const;
    /// True for an ability without a row.
    bool isShowUI(eAbility type) const;
};

/// The effect with which one kind of character dies.
struct CharacterEffectRow : TableRow {
    static constexpr eTable key = eTable::CharacterEffect;

    eEntity m_entityType{};
    int m_deadEffectId = 0;

    void parse(Cells& cells) override;
};

/// The death effects.
class CharacterEffectTable : public Table<CharacterEffectRow> {
public:
    RowPtr findRow(eEntity entityType) const;
};

/// Adds a cell to `abilities` for each of `types`. A column is named by prefix and ability: "bossHealth", "moveSpeed".
void parseAbilities(Cells& cells, std::string_view prefix, std::initializer_list<eAbility> types,
                    LocalAbilities& abilities);
/// Critical hits come from research alone, which changes only the abilities that a fighter has: so all start at 0.
void addCriticalAbilities(LocalAbilities& abilities);

} // namespace orefall
