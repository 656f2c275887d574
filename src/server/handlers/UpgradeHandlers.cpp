/*
 * Sells levels for ships, shafts, planets and turrets, and sells new turrets. Transport ship,
 * shaft and cargo ship share one purchase step, which checks the level, takes gold and grants the
 * reward; the handler then applies the level to its own object. Planets and turrets are paid for
 * with energy cores and do their own checks. Throughout, lookups and level checks come before
 * payment, and the object changes only after payment, so a refusal leaves it untouched. Replies
 * read the currency after everything else has been settled.
 */
#include "server/handlers/UpgradeHandlers.h"

#include "data/Define.h"
#include "data/tables/PlanetTables.h"
#include "data/tables/UpgradeTables.h"
#include "model/Battlefield.h"

namespace orefall {

namespace {

// Call this after the planet has its new level, since that level decides which slots are open.
void addUnlockedDrones(LocalNormalPlanet& planet)
{
    LocalDrones& drones = *planet.drones();
    while (drones.count() < Define::MAX_DRONE_LAYOUT_COUNT) {
        // The number of drones is also the index of the next slot, and it grows with each drone
        // added. With 2 drones, slot 2 opening at level 10 and slot 3 at level 20, a planet of
        // level 15 gets one drone and then stops at slot 3. Stopping at the first closed slot
        // relies on later slots not opening earlier. One upgrade over many levels can add several
        // drones.
        const auto slot = getTable<NormalPlanetDroneSlotTable>().findRow(drones.count());
        if (!slot || planet.level() < slot->m_unlockNormalPlanetLevel)
            break;
        // A new drone is brought to full health right away, so it can serve without a repair.
        drones.addDrone(drones.count(), planet.level())->recovery(drones.maxHealth());
    }
}

} // namespace

ObjectUpgradeReward LocalProtocolUpgrade::receiveObjectUpgradeReward(eObjectUpgradeType type, int curLevel,
                                                                     int upgradeLevel)
{
    ObjectUpgradeReward reward = getTable<ObjectUpgradeRewardTable>().getReward(type, curLevel, upgradeLevel);
    // No item is due for these levels, so the reward goes back as it came from the table and
    // nothing is added.
    if (reward.itemCount <= 0)
        return reward;

    LocalAddItemResult granted;
    addItem(reward.itemId, BigInteger(reward.itemCount), false, granted);
    // Only gems and gold have a field for the currency item in the reward. Other items are granted
    // all the same, but leave both fields as they were.
    if (reward.itemId == Define::GEM_ITEM_ID)
        reward.gem = granted.getCurrencyItem(eCurrency::Gem);
    else if (reward.itemId == Define::GOLD_ITEM_ID)
        reward.gold = granted.getCurrencyItem(eCurrency::Gold);
    return reward;
}

void LocalProtocolUpgrade::grantRewards(int colonyId, UpgradeRewardResult& rewards)
{
    // Each part is optional, and an id or amount of zero means that this band does not give it.
    // The gem total is written back into the caller's rewards, which is why they are passed by
    // reference.
    if (rewards.gem > 0)
        rewards.totalGem = addCurrency(eCurrency::Gem, rewards.gem);
    if (rewards.cargoShipId > 0)
        getGameData()->setCargoShipId(rewards.cargoShipId);
    if (rewards.transportShipId > 0) {
        // Ship models are set for the whole game, while the station model below changes only in
        // the given colony. A new transport ship also enters the catalogue.
        getGameData()->setTransportShipId(rewards.transportShipId);
        updateTransportShipCatalog(rewards.transportShipId);
    }
    if (rewards.stationId > 0)
        getStation(colonyId)->changeId(rewards.stationId);
}

void LocalProtocolUpgrade::updateTransportShipCatalog(int id)
{
    recordOf<LocalCatalogData>()->transportShipCatalogs()->add(id, eGrade::None, eCatalog::TransportShip);
}

auto LocalProtocolUpgrade::buyLevels(eObjectUpgradeType type, int ownerId, int curLevel, int upgradeLevel) -> Purchase
{
    // Ends here when there is nothing to buy, before a price is worked out for an empty or
    // backward range.
    if (upgradeLevel <= curLevel)
        return {.error = eLocalProtocolError::DontLevelUpAnymore};
    const IObjectUpgradeTable& table = getObjectUpgradeTable(type);
    // A request beyond the last level is cut down to it. From level 8 with a last level of 10,
    // asking for 15 buys levels 9 and 10 and pays for just those two.
    const std::optional<int> level = tryGetValidUpgradeLevel(curLevel, table.maxLevel(), upgradeLevel);
    if (!level)
        return {.error = eLocalProtocolError::DontLevelUpAnymore};
    // The whole range is paid at once. If the gold does not cover all of it, no level is bought,
    // not even the first.
    if (!tryUseCurrency(eCurrency::Gold, table.getUpgradeGold(ownerId, curLevel, *level)))
        return {.error = eLocalProtocolError::NotEnoughGold};
    // The error keeps its default of None, which tells the caller that gold has been taken and the
    // level must now be applied. The reward is already granted at this point.
    return {.level = *level, .reward = receiveObjectUpgradeReward(type, curLevel, *level)};
}

Res_UpgradeTransportShip LocalProtocolUpgradeTransportShip::answer(const Req_UpgradeTransportShip& req)
{
    const Ptr<LocalTransportHub> hub = findTransportHub(req.transportHubId);
    if (!hub)
        return refuse(eLocalProtocolError::FailedFindTransportHub);
    const Purchase purchase =
        buyLevels(eObjectUpgradeType::TransportShip, hub->id(), hub->dock()->level(), req.upgradeLevel);
    if (purchase.error != eLocalProtocolError::None)
        return refuse(purchase.error);

    // Uses the level from the purchase, not from the request, as the two differ when the request
    // went past the last level.
    hub->dock()->upgrade(purchase.level, getLaboratory());

    Res_UpgradeTransportShip res;
    res.isUpdateQuest = checkQuest(eQuest::UpgradeTransportShip, hub->id(), purchase.level);
    res.transportShipId = getGameData()->transportShipId();
    res.objectUpgradeReward = purchase.reward;
    res.level = purchase.level;
    res.transportHub = hub;
    res.dock = hub->dock();
    // Read last, so that it includes both the price and any gold received as a reward.
    res.gold = getCurrency(eCurrency::Gold);
    return res;
}

Res_UpgradeShaft LocalProtocolUpgradeShaft::answer(const Req_UpgradeShaft& req)
{
    // The colony is the one being played, not one named by the request.
    const int colonyId = getPlayingColonyId();
    const Ptr<LocalStation> station = getStation(colonyId);
    if (!station)
        return refuse(eLocalProtocolError::FailedFindColony);
    // The shaft has no level of its own here: the station's level is what is bought and raised.
    const Purchase purchase = buyLevels(eObjectUpgradeType::Shaft, colonyId, station->level(), req.upgradeLevel);
    if (purchase.error != eLocalProtocolError::None)
        return refuse(purchase.error);

    station->upgrade(colonyId, purchase.level, getLaboratory());

    Res_UpgradeShaft res;
    res.isUpdateQuest = checkQuest(eQuest::UpgradeShaft, colonyId, purchase.level);
    res.objectUpgradeReward = purchase.reward;
    res.level = purchase.level;
    res.colonyId = colonyId;
    res.station = station;
    res.gold = getCurrency(eCurrency::Gold);
    return res;
}

Res_UpgradeCargoShip LocalProtocolUpgradeCargoShip::answer(const Req_UpgradeCargoShip& req)
{
    const int colonyId = getPlayingColonyId();
    const Ptr<LocalCannon> cannon = getCannon(colonyId);
    if (!cannon)
        return refuse(eLocalProtocolError::FailedFindColony);
    // The cargo ship's level is kept by the colony's cannon.
    const Purchase purchase = buyLevels(eObjectUpgradeType::CargoShip, colonyId, cannon->level(), req.upgradeLevel);
    if (purchase.error != eLocalProtocolError::None)
        return refuse(purchase.error);

    cannon->upgrade(colonyId, purchase.level, getLaboratory());

    Res_UpgradeCargoShip res;
    res.isUpdateQuest = checkQuest(eQuest::UpgradeCargoShip, colonyId, purchase.level);
    res.objectUpgradeReward = purchase.reward;
    res.colonyId = colonyId;
    res.cannon = cannon;
    res.cargoShipId = getGameData()->cargoShipId();
    res.gold = getCurrency(eCurrency::Gold);
    return res;
}

Res_UpgradeNormalPlanet LocalProtocolUpgradeNormalPlanet::answer(const Req_UpgradeNormalPlanet& req)
{
    const Ptr<LocalNormalPlanet> planet = getNormalPlanetByTransportHubId(req.transportHubId);
    if (!planet)
        return refuse(eLocalProtocolError::FailedFindTransportHub);
    // The limit is looked up once, so the level check, the price and the reply all work with the
    // same value.
    const int maxLevel = getMaxNormalPlanetLevel();
    const std::optional<int> level = tryGetValidUpgradeLevel(planet->level(), maxLevel, req.upgradeLevel);
    if (!level)
        return refuse(eLocalProtocolError::MaxUpgradeLevel);
    // Kept apart from the refusal above, so that asking for the current level or a lower one gets
    // its own error and never reaches the price.
    if (*level <= planet->level())
        return refuse(eLocalProtocolError::DontLevelUpAnymore);
    const auto upgradeRow = tables().findStorageFacilityUpgradeRow(planet->storageFacility()->id());
    const BigMoney cost = upgradeRow->tryGetNeededCurrencyToUpgrade(planet->level(), maxLevel, *level).value();
    // The currency item that comes back serves twice: empty means too few energy cores, otherwise
    // it goes into the reply.
    const Ptr<LocalBigMoneyItem> energyCore = tryUseCurrency(eCurrency::EnergyCore, cost.value());
    if (!energyCore)
        return refuse(eLocalProtocolError::NotEnoughEnergyCore);

    planet->upgrade(*level, getLaboratory());
    // Must follow the upgrade: with the old level, the drones opened by this purchase would still
    // count as locked.
    addUnlockedDrones(*planet);

    Res_UpgradeNormalPlanet res;
    res.isUpdateQuest = checkQuest(eQuest::UpgradeStorageFacility, req.transportHubId, *level);
    // Compared with the level actually reached, so a request past the limit also reports the
    // maximum.
    res.isMaxLevel = *level == maxLevel;
    res.normalPlanet = planet;
    res.energyCore = energyCore;
    res.maxNormalPlanetLevel = maxLevel;
    res.laboratory = getLaboratory();
    return res;
}

Res_BuyTurret LocalProtocolBuyTurret::answer(const Req_BuyTurret& req)
{
    const Ptr<LocalNormalPlanet> planet = getNormalPlanetByNormalPlanetId(req.normalPlanetId);
    if (!planet)
        return refuse(eLocalProtocolError::FailedFindTransportHub);
    // One slot holds one turret, so an occupied slot is refused before anything is paid, whatever
    // turret was asked for.
    if (planet->turrets()->findTurret(req.turretSlotIndex))
        return refuse(eLocalProtocolError::AlreadyBuyTurret, {req.turretId});
    const auto upgradeRow = getTable<TurretUpgradeTable>().findRow(req.turretId);
    // Both the turret and the slot must exist in their tables before energy cores are taken; the
    // ids come straight from the request.
    if (!upgradeRow || !getTable<NormalPlanetTurretSlotTable>().findRow(req.turretSlotIndex))
        return refuse(eLocalProtocolError::FailedFindRow);
    const Ptr<LocalBigMoneyItem> energyCore = tryUseCurrency(eCurrency::EnergyCore, upgradeRow->openCurrency().value());
    if (!energyCore)
        return refuse(eLocalProtocolError::NotEnoughEnergyCore);

    Res_BuyTurret res;
    res.turret = planet->turrets()->addTurret(req.turretId, req.turretSlotIndex, getLaboratory());
    res.isUpdateQuest = checkQuest(eQuest::BuyTurret, 0, 1) || checkQuest(eQuest::BuySpecificTurret, req.turretId, 1);
    res.normalPlanetLevel = planet->level();
    res.energyCore = energyCore;
    return res;
}

Res_UpgradeTurret LocalProtocolUpgradeTurret::answer(const Req_UpgradeTurret& req)
{
    const Ptr<LocalNormalPlanet> planet = getNormalPlanetByNormalPlanetId(req.normalPlanetId);
    if (!planet)
        return refuse(eLocalProtocolError::FailedFindTransportHub);
    const Ptr<LocalTurret> turret = planet->turrets()->findTurret(req.turretSlotIndex);
    if (!turret)
        return refuse(eLocalProtocolError::NotExistTurret, {req.turretSlotIndex});
    if (turret->isMaxLevel(getMaxTurretLevel()))
        return refuse(eLocalProtocolError::DontLevelUpAnymore, {req.turretSlotIndex});
    // The request names no level: each one raises the turret by a single level. A turret at level
    // 4 pays the price of level 5 and becomes level 5.
    const int level = turret->level() + 1;
    const BigInteger cost = getTable<TurretUpgradeTable>().findRow(turret->id())->calcUpgradeCurrency(level);
    const Ptr<LocalBigMoneyItem> energyCore = tryUseCurrency(eCurrency::EnergyCore, cost);
    if (!energyCore)
        return refuse(eLocalProtocolError::NotEnoughEnergyCore);

    turret->setLevelUp(level, getLaboratory());
    // The level shown on the battlefield is updated separately, with the slot telling which turret
    // it belongs to.
    Battlefield::current().setLevelHudTurret(eEntity::Turret, level, turret->slotIndex());
    // Two quests are counted: one for upgrading any turret, with id 0, and one for this particular
    // turret.
    checkQuest(eQuest::UpgradeTurret, 0, 1);
    checkQuest(eQuest::UpgradeSpecificTurret, turret->id(), 1);

    Res_UpgradeTurret res;
    res.isUpdateQuest = true;
    res.turret = turret;
    res.energyCore = energyCore;
    res.maxTurretLevel = getMaxTurretLevel();
    return res;
}

Res_GetTurret LocalProtocolGetTurret::answer(const Req_GetTurret& req)
{
    const Ptr<LocalNormalPlanet> planet = getNormalPlanetByNormalPlanetId(req.normalPlanetId);
    if (!planet)
        return refuse(eLocalProtocolError::FailedFindTransportHub);

    Res_GetTurret res;
    // An empty slot is not refused but gives a reply without a turret, so the receiver has to
    // check for that.
    res.turret = planet->turrets()->findTurret(req.turretSlotIndex);
    res.gold = getCurrency(eCurrency::Gold);
    res.maxTurretLevel = getMaxTurretLevel();
    res.laboratory = getLaboratory();
    return res;
}

} // namespace orefall
