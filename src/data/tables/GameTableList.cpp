/*
 * Ties each table's key to its asset name and to a function that creates it, all in one constant
 * list that the three functions below read. `load` walks the list in order, hands each new table
 * to `TableHelper`, and then makes this object the source of texts. `filenames` reports the same
 * assets in the same order, and `loadStrings` picks out the texts alone. A new table needs one
 * entry here, placed after any table that its rows read while they are parsed.
 */
#include "data/tables/GameTableHelper.h"

#include "data/tables/BattleTables.h"
#include "data/tables/CarrierTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PlanetTables.h"
#include "data/tables/QuestTables.h"
#include "data/tables/ResearchTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/UpgradeTables.h"

namespace orefall {

namespace {

// Holds only plain values and a function pointer, which lets the whole list be `constexpr`; a
// `std::function` or `std::string` member would not allow that so simply.
struct Listing {
    eTable key;
    std::string_view name;
    std::unique_ptr<ITable> (*create)();

    // Builds the asset path from the listed name: "Item" becomes "Table/ItemTable". The name need
    // not match the class, as `WormHoleTable` is listed as "Wormhole", so renaming a class must
    // leave the string alone.
    std::string filename() const { return fmt::format("Table/{}Table", name); }
};

// The key comes from the row type, so a table cannot be listed under another table's key; the name
// is the one part given by hand. `T::Row` therefore needs a static `key`.
template <class T>
constexpr Listing list(std::string_view name)
{
    // The lambda captures nothing, which is what allows it to convert to the plain function
    // pointer in `create`.
    return {T::Row::key, name, []() -> std::unique_ptr<ITable> { return std::make_unique<T>(); }};
}

// GameSetting comes first: the miners' positions need their count to be read.
constexpr Listing listings[] = {
    list<GameSettingTable>("GameSetting"),
    list<DefaultMercenariesTable>("DefaultMercenaries"),
    list<ItemTable>("Item"),
    list<NormalPlanetStatusEffectItemTable>("NormalPlanetStatusEffectItem"),
    list<PackageTable>("Package"),
    list<BoostTable>("Boost"),
    list<AbilityTable>("Ability"),
    list<CharacterEffectTable>("CharacterEffect"),
    list<PlayerThumbnailTable>("PlayerThumbnail"),
    list<HelpTable>("Help"),
    list<MinerPositionTable>("MinerPosition"),
    list<TutorialTable>("Tutorial"),
    list<RecoveryCostTable>("RecoveryCost"),
    list<PushNotificationTable>("PushNotification"),
    list<LaboratoryTable>("Laboratory"),
    list<ResourceTable>("Resource"),
    list<PathTable>("Path"),
    list<PoolTable>("Pool"),
    list<SoundTable>("Sound"),
    list<StringTable>("String"),
    list<AlienTable>("Alien"),
    list<AlienCustomTable>("AlienCustom"),
    list<MercenaryTable>("Mercenary"),
    list<MercenaryUpgradeTable>("MercenaryUpgrade"),
    list<MercenaryProbabilityTable>("MercenaryProbability"),
    list<TurretTable>("Turret"),
    list<TurretUpgradeTable>("TurretUpgrade"),
    list<StorageFacilityTable>("StorageFacility"),
    list<TurretFactoryTable>("TurretFactory"),
    list<MinerTable>("Miner"),
    list<CargoShipTable>("CargoShip"),
    list<CargoShipUpgradeTable>("CargoShipUpgrade"),
    list<TransportShipTable>("TransportShip"),
    list<MineTable>("Mine"),
    list<ColonyTable>("Colony"),
    list<CorePlanetTable>("CorePlanet"),
    list<PurificationTable>("Purification"),
    list<StationTable>("Station"),
    list<TransportHubTable>("TransportHub"),
    list<ShaftTable>("Shaft"),
    list<ShaftUpgradeTable>("ShaftUpgrade"),
    list<DockTable>("Dock"),
    list<DockBuildTable>("DockBuild"),
    list<NormalPlanetTable>("NormalPlanet"),
    list<StorageFacilityUpgradeTable>("StorageFacilityUpgrade"),
    list<NormalPlanetEnvironmentTable>("NormalPlanetEnvironment"),
    list<CannonTable>("Cannon"),
    list<WarpZoneTable>("WarpZone"),
    list<NormalPlanetTurretSlotTable>("NormalPlanetTurretSlot"),
    list<InvasionTable>("Invasion"),
    list<TransportShipUpgradeTable>("TransportShipUpgrade"),
    list<TransportShipUpgradeMultiplierTable>("TransportShipUpgradeMultiplier"),
    list<ShaftUpgradeMultiplierTable>("ShaftUpgradeMultiplier"),
    list<CargoShipUpgradeMultiplierTable>("CargoShipUpgradeMultiplier"),
    list<ObjectUpgradeRewardTable>("ObjectUpgradeReward"),
    list<BattleSettingTable>("BattleSetting"),
    list<SkillTable>("Skill"),
    list<SkillBuffTable>("SkillBuff"),
    list<BulletTable>("Bullet"),
    list<AttackTable>("Attack"),
    list<QuestTypeTable>("QuestType"),
    list<QuestTable>("Quest"),
    list<ExploreTable>("Explore"),
    list<ChestShopTable>("ChestShop"),
    list<PackageShopTable>("PackageShop"),
    list<CurrencyShopTable>("CurrencyShop"),
    list<TicketShopTable>("TicketShop"),
    list<MercenaryShopProbabilityTable>("MercenaryShopProbability"),
    list<InAppProductTable>("InAppProduct"),
    list<LoginGiftTable>("LoginGift"),
    list<PlayTimeGiftTable>("PlayTimeGift"),
    list<NormalPlanetDroneSlotTable>("NormalPlanetDroneSlot"),
    list<DroneTable>("Drone"),
    list<ActiveSkillTable>("ActiveSkill"),
    list<CatalogTable>("Catalog"),
    list<WormHoleRewardTable>("WormholeReward"),
    list<WormHoleTable>("Wormhole"),
    list<WormHoleMissionTable>("WormholeMission"),
    list<WormHoleSettingTable>("WormholeSetting"),
    list<OccupationTable>("Occupation"),
    list<DefenseTable>("Defense"),
    list<ExploreRewardTable>("ExploreReward"),
    list<ExploreRewardGroupTable>("ExploreRewardGroup"),
    list<BoosterProbabilityTable>("BoosterShopProbability"),
    list<ShopAdCoolTimeTable>("ShopAdCoolTime"),
};

} // namespace

// Needs no instance and creates no tables; it only formats the names in the list.
std::vector<std::string> GameTableHelper::filenames()
{
    std::vector<std::string> names;
    for (const Listing& listing : listings)
        names.push_back(listing.filename());
    return names;
}

// The caller owns the result. Nothing is registered with the helper and `StringHelper` gets no new
// source here, so the texts are reached through the returned table.
std::unique_ptr<StringTable> GameTableHelper::loadStrings(const Crypto& crypto)
{
    auto strings = std::make_unique<StringTable>();
    // Searches by key through a projection. The result is used without a comparison with the end,
    // so the list must keep its entry for `StringTable`.
    const auto listing = std::ranges::find(listings, StringRow::key, &Listing::key);
    strings->load(listing->filename(), crypto);
    return strings;
}

// An exception from one table ends the loop: the later tables are not loaded and the source of
// texts is not set by this call.
void GameTableHelper::load(const Crypto& crypto)
{
    TableHelper::load(crypto);
    // Each table is created just before it is read, and its ownership passes to the base class.
    // Because they go one after another, `parse` of a later row can look up a table listed
    // earlier.
    for (const Listing& listing : listings)
        TableHelper::load(toInt(listing.key), listing.create(), listing.filename(), crypto);
    // Comes after the loop, when the string table has been loaded along with the rest. Set
    // earlier, this object could be asked for texts it does not have yet.
    StringHelper::setSource(this);
}

} // namespace orefall
