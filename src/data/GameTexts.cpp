#include "data/GameTexts.h"

#include "data/tables/ColonyTables.h"
#include "data/tables/GameTableHelper.h"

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

std::string get(eCurrency currency)
{
    switch (currency) {
    case eCurrency::Gold: return get("gold");
    case eCurrency::Gem: return get("gem");
    case eCurrency::DNA: return get("dna");
    case eCurrency::EnergyCore: return get("energy_core");
    default: return {};
    }
}

std::string get(eAbilityOwner owner)
{
    switch (owner) {
    case eAbilityOwner::CargoShip: return get("cargoship_name_01");
    case eAbilityOwner::TransportShip: return get("transportship");
    case eAbilityOwner::StorageFacility: return get("storage_facility");
    case eAbilityOwner::Cannon: return get("cannon");
    case eAbilityOwner::Miner: return get("miner_name");
    case eAbilityOwner::Drone: return get("drone");
    case eAbilityOwner::Mercenary: return get("mercenary");
    case eAbilityOwner::Alien: return get("catalog_normalAlien");
    default: return {};
    }
}

Color getCatalogTitleColor(eCatalog catalog)
{
    switch (catalog) {
    case eCatalog::Mercenary: return {0, 1, 1};
    case eCatalog::TransportShip: return {1, 0, 1};
    case eCatalog::Doctor: return {0, 1, 0};
    case eCatalog::LastBossAlien: return {1, 0, 0};
    case eCatalog::Alien: return {1, 235 / 255.0f, 4 / 255.0f};
    default: return Color::white;
    }
}

std::string toNotEnoughCurrency(eCurrency currency)
{
    return get(currency == eCurrency::Gem ? "not_enough_currency02" : "not_enough_currency", get(currency));
}

std::string toNotEnoughCurrencyDesc(eCurrency currency)
{
    return toNotEnoughCurrency(currency) + "\n" + get("move_to_shop");
}

std::string getNormalPlanetName(int transportHubId)
{
    return getRow<TransportHubRow>(transportHubId)->getNormalPlanetName();
}

std::string getCorePlanetName(int colonyId)
{
    return get(tables().getCorePlanetRowFromColonyId(colonyId)->m_nameId);
}

} // namespace CorvaneHelper::StringHelper
