#pragma once

#include "data/Crypto.h"
#include "data/enums/Ability.h"
#include "data/enums/Colony.h"
#include "data/tables/SystemTables.h"
#include "framework/core/NonMonoSingleton.h"
#include "framework/text/StringHelper.h"

namespace orefall {

enum class eResource : int;
struct AbilityRow;
struct CorePlanetRow;
struct ItemRow;
struct MercenaryRow;
struct MercenaryUpgradeRow;
struct StorageFacilityUpgradeRow;

/// Loads the game's 85 tables, supplies `StringHelper` with texts, and offers the lookups that many places share.
/// Tables and rows themselves are reached with `getTable` and `getRow` of GameTable.h.
class GameTableHelper : public TableHelper, public StringSource, public NonMonoSingleton<GameTableHelper> {
public:
    ~GameTableHelper() override = default;

    std::string getString(int id) const override;
    std::string getString(std::string_view code) const override;

    /// Empty for an id without a row.
    std::string getResourcePath(int resourceId) const;
    std::string getResourcePath(eResource resourceId) const { return getResourcePath(toInt(resourceId)); }
    std::string getResourceName(int resourceId) const;
    /// One resource serves all models of a kind: the number takes the place of "{0}" in its path.
    std::string getEntityModelPath(eResource resourceId, int modelId) const;
    bool isPoolResource(eResource resourceId) const;

    int getGameSettingValueInt(GameSettingRow::eType type) const;
    float getGameSettingValueFloat(GameSettingRow::eType type) const;

    struct MercenaryRows {
        Ptr<const MercenaryRow> row;
        Ptr<const MercenaryUpgradeRow> upgradeRow;
    };
    /// Both empty for id 0.
    MercenaryRows getMercenaryRows(int mercenaryId) const;
    Ptr<const MercenaryUpgradeRow> getMercenaryUpgradeRow(int mercenaryId) const;

    Ptr<const ItemRow> getMineralItemRow() const;
    Ptr<const ItemRow> getGoldItemRow() const;
    Ptr<const ItemRow> getItemRow(eItem mainType, int subType) const;
    Ptr<const ItemRow> findCurrencyRow(eCurrency currencyType) const;

    Ptr<const CorePlanetRow> getCorePlanetRowFromColonyId(int colonyId) const;
    int getCorePlanetIdRowFromColonyId(int colonyId) const;
    Ptr<const StorageFacilityUpgradeRow> findStorageFacilityUpgradeRow(int storageFacilityId) const;
    Ptr<const AbilityRow> findAbilityRow(eAbility abilityType) const;
    int getObjectMaxUpgradeLevel(eObjectUpgradeType objectUpgradeType) const;
    /// What one mission of a wormhole reward row asks of the player.
    std::string getWrmHoleRewradDesc(int rewardId, int missionIndex) const;

    /// The name of every table's asset, in load order.
    static std::vector<std::string> filenames();
    /// The texts in the language in use, loaded alone, for a start that goes no further than a box. Throws as `load`.
    static std::unique_ptr<StringTable> loadStrings(const Crypto& crypto);

private:
    void load(const Crypto& crypto) override;
};

inline GameTableHelper& tables()
{
    return *GameTableHelper::instance();
}

} // namespace orefall
