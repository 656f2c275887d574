/*
 * Turns enum values, ids and shortages of the game into display text. Most functions choose a text
 * code for a value and pass it to the lookup `get`, while the declined names go through `getOf`,
 * which wraps the plain name in a second text if the string table has one. Currencies and ability
 * owners take both forms from one `codeOf` switch per enum, so the two stay in step. The shortage
 * messages are built on the declined names, and ability values and planet names are worked out
 * from table rows.
 */
#include "data/GameTexts.h"

#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/SystemTables.h"
#include "data/tables/UnitTables.h"

namespace CorvaneHelper::StringHelper {

using namespace orefall;

std::string get(eGrade grade)
{
    switch (grade) {
    case eGrade::D: return get("grade_d");
    case eGrade::C: return get("grade_c");
    case eGrade::B: return get("grade_b");
    case eGrade::A: return get("grade_a");
    case eGrade::S: return get("grade_s");
    case eGrade::SS: return get("grade_ss");
    case eGrade::SSS: return get("grade_sss");
    default: return {};
    }
}

std::string getCatalogTitle(eCatalog catalog)
{
    switch (catalog) {
    case eCatalog::Mercenary: return get("catalog_mercenary");
    case eCatalog::TransportShip: return get("catalog_transportShip");
    case eCatalog::Doctor: return get("catalog_doctor");
    case eCatalog::LastBossAlien: return get("catalog_bossAlien");
    case eCatalog::Alien: return get("catalog_normalAlien");
    default: return {};
    }
}

std::string get(eAttackType attackType)
{
    switch (attackType) {
    case eAttackType::Defensive: return get("defensive");
    case eAttackType::Offensive: return get("offensive");
    case eAttackType::Supportive: return get("supportive");
    default: return {};
    }
}

// Three of these codes are also used for `eAttackType`, so a change to one of those texts shows in
// both places.
std::string get(eMercenarySort sort)
{
    switch (sort) {
    case eMercenarySort::All: return get("all");
    case eMercenarySort::Defensive: return get("defensive");
    case eMercenarySort::Offensive: return get("offensive");
    case eMercenarySort::Supportive: return get("supportive");
    default: return {};
    }
}

std::string get(eAttackRangeType rangeType)
{
    switch (rangeType) {
    case eAttackRangeType::Melee: return get("melee");
    case eAttackRangeType::Ranged: return get("ranged");
    default: return {};
    }
}

namespace {

// The views point at string literals, so they stay valid after the return. An empty view marks a
// value without a name, and `nameOf` relies on that.
std::string_view codeOf(eCurrency currency)
{
    switch (currency) {
    case eCurrency::Gold: return "gold";
    case eCurrency::Gem: return "gem";
    case eCurrency::DNA: return "dna";
    case eCurrency::EnergyCore: return "energy_core";
    default: return {};
    }
}

std::string_view codeOf(eAbilityOwner owner)
{
    switch (owner) {
    case eAbilityOwner::CargoShip: return "cargoship_name_01";
    case eAbilityOwner::TransportShip: return "transportship";
    case eAbilityOwner::StorageFacility: return "storage_facility";
    case eAbilityOwner::Cannon: return "cannon";
    case eAbilityOwner::Miner: return "miner_name";
    case eAbilityOwner::Drone: return "drone";
    case eAbilityOwner::Mercenary: return "mercenary";
    // This is the text that also serves as the catalog title of `eCatalog::Alien`.
    case eAbilityOwner::Alien: return "catalog_normalAlien";
    default: return {};
    }
}

/// A name by its code, or the empty text where a value has none.
std::string nameOf(std::string_view code, bool isDeclined)
{
    // The empty code is caught before any lookup. Without this, the declined branch would search
    // for a row called just "_of".
    return code.empty() ? std::string() : isDeclined ? getOf(code) : get(code);
}

} // namespace

std::string get(eCurrency currency)
{
    return nameOf(codeOf(currency), false);
}

std::string get(eAbilityOwner owner)
{
    return nameOf(codeOf(owner), false);
}

std::string getOf(std::string_view code)
{
    // The code "gem" leads to the row "gem_of", whose text is a format that receives the plain
    // name as its argument. If there is no such row, the plain name is returned.
    const auto form = getTable<StringTable>().findRowByCode(std::string(code) + "_of");
    return form ? formatText(form->m_text, get(code)) : get(code);
}

std::string getOf(int id)
{
    // Declined forms are keyed by code, so the id is first resolved to its row. An id without a
    // row gets whatever the plain lookup gives for it.
    const auto name = tryGetRow<StringRow>(id);
    return name ? getOf(name->m_code) : get(id);
}

std::string getOf(eCurrency currency)
{
    return nameOf(codeOf(currency), true);
}

std::string getOf(eAbilityOwner owner)
{
    return nameOf(codeOf(owner), true);
}

std::string toAbilityValue(eAbility type, const std::string& value)
{
    const auto row = tables().findAbilityRow(type);
    if (!row || !row->m_isPercent)
        return value;
    // The number is a fraction: "0.125" becomes "12.50%". Formatting a number drops a leading
    // plus, so "+0.05" first becomes "5.00%" and the next line puts the sign back.
    const std::string percent = formatText("{0:0.00}%", toSingle(value) * 100);
    return value.starts_with('+') ? "+" + percent : percent;
}

Color getCatalogTitleColor(eCatalog catalog)
{
    switch (catalog) {
    case eCatalog::Mercenary: return {0, 1, 1};
    case eCatalog::TransportShip: return {1, 0, 1};
    case eCatalog::Doctor: return {0, 1, 0};
    case eCatalog::LastBossAlien: return {1, 0, 0};
    // Channels run from 0 to 1. The divisor has to stay a float, because the integer division 235
    // / 255 would give 0.
    case eCatalog::Alien: return {1, 235 / 255.0f, 4 / 255.0f};
    default: return Color::white;
    }
}

std::string toNotEnoughCurrency(eCurrency currency)
{
    // Gems have a wording of their own, the one that `toNotEnoughTicketDesc` uses for tickets too.
    // Both wordings receive the declined name as their argument.
    return get(currency == eCurrency::Gem ? "not_enough_currency02" : "not_enough_currency", getOf(currency));
}

std::string toNotEnoughCurrencyDesc(eCurrency currency)
{
    return toNotEnoughCurrency(currency) + "\n" + get("move_to_shop");
}

std::string toNotEnoughTicketDesc(int nameId)
{
    return get("not_enough_currency02", getOf(nameId)) + "\n" + get("move_to_shop");
}

std::string getNormalPlanetName(int transportHubId)
{
    return getRow<TransportHubRow>(transportHubId)->getNormalPlanetName();
}

std::string getCorePlanetName(int colonyId)
{
    // The colony id leads to the row of its core planet, and the name id in that row leads to the
    // text.
    return get(tables().getCorePlanetRowFromColonyId(colonyId)->m_nameId);
}

} // namespace CorvaneHelper::StringHelper
