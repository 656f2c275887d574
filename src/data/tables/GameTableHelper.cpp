/*
 * Answers common questions about the game's tables, so that callers need not know which table
 * holds a value or how its rows link up. Most methods turn an id or enum into a row lookup, and
 * some follow an id from one row into the next table. The wormhole description goes furthest, from
 * reward to mission to text, and fills the text in by the kind of mission.
 */
#include "data/tables/GameTableHelper.h"

#include "data/Define.h"
#include "data/FileHelper.h"
#include "data/GameTexts.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CarrierTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/UpgradeTables.h"
#include "framework/core/Logx.h"

namespace orefall {

std::string GameTableHelper::getString(int id) const
{
    // tryGetRow is the lookup for rows that may be missing, so the error below is logged here with
    // the string id, and the caller gets an empty text.
    if (const auto row = tryGetRow<StringRow>(id))
        return row->m_text;
    Logx::error("Failed getString, Invalid string id {0}", id);
    return {};
}

std::string GameTableHelper::getString(std::string_view code) const
{
    return orefall::getTable<StringTable>().getString(code);
}

std::string GameTableHelper::getResourcePath(int resourceId) const
{
    Logx::check(resourceId > 0, "Invalid resource id {0}", resourceId);
    const auto row = getRow<ResourceRow>(resourceId);
    if (!row)
        return {};
    // Without a path row the filename stands as the whole path; otherwise it is appended to the
    // folder of that row.
    if (row->m_pathId <= 0)
        return row->m_filename;
    return FileHelper::combine(getRow<PathRow>(row->m_pathId)->m_path, row->m_filename);
}

std::string GameTableHelper::getResourceName(int resourceId) const
{
    return getRow<ResourceRow>(resourceId)->m_filename;
}

// The resource's path serves as a pattern that takes the model id, so one resource row can cover
// many models.
std::string GameTableHelper::getEntityModelPath(eResource resourceId, int modelId) const
{
    return formatText(getResourcePath(resourceId), modelId);
}

bool GameTableHelper::isPoolResource(eResource resourceId) const
{
    return getRow<ResourceRow>(toInt(resourceId))->m_poolId > 0;
}

int GameTableHelper::getGameSettingValueInt(GameSettingRow::eType type) const
{
    return orefall::getTable<GameSettingTable>().getValueInt(type);
}

float GameTableHelper::getGameSettingValueFloat(GameSettingRow::eType type) const
{
    return orefall::getTable<GameSettingTable>().getValueFloat(type);
}

GameTableHelper::MercenaryRows GameTableHelper::getMercenaryRows(int mercenaryId) const
{
    // 0 stands for no mercenary, and returning early keeps getRow from logging it as a missing
    // row.
    if (mercenaryId == 0)
        return {};
    const auto row = getRow<MercenaryRow>(mercenaryId);
    // The upgrade row hangs on m_upgradeId, not on the mercenary's own id. An unknown mercenary
    // leaves both pointers empty.
    return {row, row ? getRow<MercenaryUpgradeRow>(row->m_upgradeId) : nullptr};
}

Ptr<const MercenaryUpgradeRow> GameTableHelper::getMercenaryUpgradeRow(int mercenaryId) const
{
    return getMercenaryRows(mercenaryId).upgradeRow;
}

Ptr<const ItemRow> GameTableHelper::getMineralItemRow() const
{
    return getRow<ItemRow>(Define::MINERAL_ITEM_ID);
}

Ptr<const ItemRow> GameTableHelper::getGoldItemRow() const
{
    return getRow<ItemRow>(Define::GOLD_ITEM_ID);
}

Ptr<const ItemRow> GameTableHelper::getItemRow(eItem mainType, int subType) const
{
    return orefall::getTable<ItemTable>().findRow(mainType, subType);
}

// Currencies are items too: the main type is Currency and the subtype is the number of the
// eCurrency value.
Ptr<const ItemRow> GameTableHelper::findCurrencyRow(eCurrency currencyType) const
{
    return getItemRow(eItem::Currency, toInt(currencyType));
}

Ptr<const CorePlanetRow> GameTableHelper::getCorePlanetRowFromColonyId(int colonyId) const
{
    return getRow<CorePlanetRow>(getCorePlanetIdRowFromColonyId(colonyId));
}

int GameTableHelper::getCorePlanetIdRowFromColonyId(int colonyId) const
{
    return getRow<ColonyRow>(colonyId)->m_corePlanetId;
}

Ptr<const StorageFacilityUpgradeRow> GameTableHelper::findStorageFacilityUpgradeRow(int storageFacilityId) const
{
    return orefall::getTable<StorageFacilityUpgradeTable>().findRowByStorageFacilityId(storageFacilityId);
}

Ptr<const AbilityRow> GameTableHelper::findAbilityRow(eAbility abilityType) const
{
    return orefall::getTable<AbilityTable>().findRow(abilityType);
}

// None is answered here because getObjectUpgradeTable throws for it.
int GameTableHelper::getObjectMaxUpgradeLevel(eObjectUpgradeType objectUpgradeType) const
{
    return objectUpgradeType == eObjectUpgradeType::None ? 0 : getObjectUpgradeTable(objectUpgradeType).maxLevel();
}

// The same missionIndex picks both the mission and its required value from the reward row, so the
// two belong together.
std::string GameTableHelper::getWrmHoleRewradDesc(int rewardId, int missionIndex) const
{
    const auto reward = getRow<WormHoleRewardRow>(rewardId);
    const auto mission = getRow<WormHoleMissionRow>(reward->getMissoin(missionIndex));
    const std::string text = getString(mission->m_descId);
    const auto withRequiredValue = [&] { return formatText(text, reward->getMissionRequiredValue(missionIndex)); };

    switch (mission->m_missionType) {
    case eMission::TimeLimit:
    case eMission::DestroyedCount: return withRequiredValue();
    case eMission::UseNuclear:
    case eMission::NoneUseNuclear: return text;
    case eMission::InclucdeSpecificTypeOfMercenary:
    case eMission::ExclucdeSpecificTypeOfMercenary: {
        const auto tab = static_cast<eMercenarySort>(mission->m_typeArgue);
        // A sort outside this range has no name to show, so the blank is filled with an empty text
        // and the rest of the sentence stays.
        const bool isType = tab >= eMercenarySort::Defensive && tab <= eMercenarySort::Supportive;
        return formatText(text, isType ? StringHelper::get(tab) : "");
    }
    case eMission::InclucdeSpecificMercenary: {
        // Here an unknown mercenary empties the whole description, not just the name in it.
        const auto mercenary = tryGetRow<MercenaryRow>(mission->m_typeArgue);
        return mercenary ? formatText(text, mercenary->m_name) : "";
    }
    // For other missions an m_typeArgue of 0 marks a text shown as it is; with any other value the
    // required value is filled in, not m_typeArgue itself.
    default: return mission->m_typeArgue == 0 ? text : withRequiredValue();
    }
}

} // namespace orefall
