/*
 * Finds the player's records and the table rows that go with them, and carries out the grants and
 * payments that handlers share. Lookups narrow step by step, from a colony's sub-record to its
 * part and then to one member, and an empty result at one step is passed on as empty. Grants
 * branch by kind of item into currency, inventory or the contents of a package. Ids looked up with
 * `tryGetRow` may be unknown, but rows from `getRow` are used untested, so those ids must exist.
 */
#include "server/GameLocalProtocol.h"

#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "framework/numbers/MathHelper.h"

namespace orefall {

namespace {

/// Empty when the owner is.
template <class Owner, class Part>
Ptr<Part> partOf(const Ptr<Owner>& owner, const Ptr<Part>& (Owner::*part)() const)
{
    // `part` is an accessor such as `&LocalColonyData::colony`. It is called only after the owner
    // has been tested, so getters can chain without tests of their own.
    return owner ? (*owner.*part)() : nullptr;
}

} // namespace

int GameLocalProtocol::getPlayingColonyId()
{
    return getGameData()->colonyId();
}

int GameLocalProtocol::getLastColonyId()
{
    return getGameData()->lastColonyId();
}

Ptr<LocalLaboratory> GameLocalProtocol::getLaboratory()
{
    return recordOf<LocalLaboratoryData>()->laboratory();
}

Ptr<LocalActiveSkills> GameLocalProtocol::getActiveSkills()
{
    return recordOf<LocalActiveSkillData>()->activeSkills();
}

Ptr<LocalBarracks> GameLocalProtocol::getBarracks()
{
    return getBarracksData()->barracks();
}

Ptr<LocalMercenary> GameLocalProtocol::getMercenary(Uuid mercenaryUuid)
{
    return getBarracks()->findMember(mercenaryUuid);
}

Ptr<LocalItems> GameLocalProtocol::getItems()
{
    const Ptr<LocalItemData> record = recordOf<LocalItemData>();
    // The items are a member of the record, not an object with its own owner. This pointer
    // addresses the member but shares ownership of the record, so the record lives as long as the
    // caller holds the items.
    return std::shared_ptr<LocalItems>(record.shared(), &record->items());
}

Ptr<LocalInvasion> GameLocalProtocol::getInvasion()
{
    return recordOf<LocalInvasionData>()->invasion();
}

Ptr<LocalQuest> GameLocalProtocol::getQuest()
{
    return recordOf<LocalQuestData>()->quest();
}

Ptr<LocalBoost> GameLocalProtocol::getBoost()
{
    return recordOf<LocalBoostData>()->boost();
}

Ptr<LocalDefenseBattleResults> GameLocalProtocol::getDefenseBattleResults()
{
    return recordOf<LocalDefenseBattleResultData>()->defenseBattleResults();
}

Ptr<LocalWormHole> GameLocalProtocol::getWormHoleByStageId(int stageId)
{
    return getWormHoleData()->FindWormHole(stageId);
}

// The id 0 is replaced at this level, so the getters built on it pass their id through unchanged.
// With colony 3 being played, `getStation(0)` reaches `getStationData(0)`, which fetches the
// record of colony 3.
Ptr<LocalColonyData> GameLocalProtocol::getColonyData(int colonyId)
{
    return subRecordOf<LocalColonyData>(orPlayingColonyId(colonyId));
}

Ptr<LocalStationData> GameLocalProtocol::getStationData(int colonyId)
{
    return subRecordOf<LocalStationData>(orPlayingColonyId(colonyId));
}

Ptr<LocalCannonData> GameLocalProtocol::getCannonData(int colonyId)
{
    return subRecordOf<LocalCannonData>(orPlayingColonyId(colonyId));
}

Ptr<LocalTransportHubsData> GameLocalProtocol::getTransportHubsData(int colonyId)
{
    return subRecordOf<LocalTransportHubsData>(orPlayingColonyId(colonyId));
}

Ptr<LocalNormalPlanetData> GameLocalProtocol::getNormalPlanetData(int colonyId)
{
    return subRecordOf<LocalNormalPlanetData>(orPlayingColonyId(colonyId));
}

Ptr<LocalPurificationData> GameLocalProtocol::getPurificationData(int colonyId)
{
    return subRecordOf<LocalPurificationData>(orPlayingColonyId(colonyId));
}

Ptr<LocalColony> GameLocalProtocol::getColony(int colonyId)
{
    return partOf(getColonyData(colonyId), &LocalColonyData::colony);
}

Ptr<LocalStation> GameLocalProtocol::getStation(int colonyId)
{
    return partOf(getStationData(colonyId), &LocalStationData::station);
}

Ptr<LocalCannon> GameLocalProtocol::getCannon(int colonyId)
{
    return partOf(getCannonData(colonyId), &LocalCannonData::cannon);
}

Ptr<LocalTransportHubs> GameLocalProtocol::getTransportHubs(int colonyId)
{
    return partOf(getTransportHubsData(colonyId), &LocalTransportHubsData::transportHubs);
}

Ptr<LocalNormalPlanets> GameLocalProtocol::getNormalPlanets(int colonyId)
{
    return partOf(getNormalPlanetData(colonyId), &LocalNormalPlanetData::normalPlanets);
}

Ptr<LocalPurification> GameLocalProtocol::getPurification(int colonyId)
{
    return partOf(getPurificationData(colonyId), &LocalPurificationData::purification);
}

Ptr<LocalTransportHub> GameLocalProtocol::getTransportHub(int colonyId, int transportHubId)
{
    // An unreached colony and an unknown hub both end as empty, so a caller cannot tell them apart
    // from the result.
    const Ptr<LocalTransportHubs> hubs = getTransportHubs(colonyId);
    return hubs ? hubs->findMember(transportHubId) : nullptr;
}

Ptr<LocalTransportHub> GameLocalProtocol::findTransportHub(int transportHubId)
{
    // The table supplies the colony, so callers need only the hub id. An id with no row gives an
    // empty result.
    const auto row = tryGetRow<TransportHubRow>(transportHubId);
    return row ? getTransportHub(row->m_colonyId, transportHubId) : nullptr;
}

Ptr<LocalDock> GameLocalProtocol::getDock(int colonyId, int transportHubId)
{
    return partOf(getTransportHub(colonyId, transportHubId), &LocalTransportHub::dock);
}

Ptr<LocalTransportShip> GameLocalProtocol::getTransportShip(int colonyId, int transportHubId, int transportShipIndex)
{
    const Ptr<LocalDock> dock = getDock(colonyId, transportHubId);
    return dock ? dock->transportShips()->getMember(transportShipIndex) : nullptr;
}

Ptr<LocalCargoShip> GameLocalProtocol::getCargoShip(int colonyId, int cargoShipIndex)
{
    const Ptr<LocalCannon> cannon = getCannon(colonyId);
    return cannon ? cannon->cargoShips()->getMember(cargoShipIndex) : nullptr;
}

Ptr<LocalNormalPlanet> GameLocalProtocol::getNormalPlanetByNormalPlanetId(int colonyId, int normalPlanetId)
{
    // The search by id belongs to the record itself, so this starts from the data and not from
    // `getNormalPlanets`.
    const Ptr<LocalNormalPlanetData> planets = getNormalPlanetData(colonyId);
    return planets ? planets->findNormalPlanet(normalPlanetId) : nullptr;
}

Ptr<LocalNormalPlanet> GameLocalProtocol::getNormalPlanetByNormalPlanetId(int normalPlanetId)
{
    // A planet's colony is found through the transport hub row that names the planet; a planet
    // without such a row gives an empty result.
    const auto hubRow = getTable<TransportHubTable>().findRowByNormalPlanet(normalPlanetId);
    return hubRow ? getNormalPlanetByNormalPlanetId(hubRow->m_colonyId, normalPlanetId) : nullptr;
}

Ptr<LocalNormalPlanet> GameLocalProtocol::getNormalPlanetByTransportHubId(int transportHubId)
{
    const auto hubRow = tryGetRow<TransportHubRow>(transportHubId);
    // The planet id comes from the player's hub, not from the row, so the hub must have been
    // reached. A hub that is present also proves that `hubRow` is, which makes its use in the next
    // line valid.
    const Ptr<LocalTransportHub> hub = hubRow ? getTransportHub(hubRow->m_colonyId, transportHubId) : nullptr;
    return hub ? getNormalPlanetByNormalPlanetId(hubRow->m_colonyId, hub->normalPlanetId()) : nullptr;
}

void GameLocalProtocol::forEachAllColonies(const std::function<void(const Ptr<LocalColony>&)>& visit)
{
    // The ids cover the whole table, and the getter returns empty for a colony not reached. The
    // test skips those, so `visit` receives no empty pointer.
    for (const int colonyId : getTable<ColonyTable>().getIds()) {
        if (const Ptr<LocalColony> colony = getColony(colonyId))
            visit(colony);
    }
}

void GameLocalProtocol::forEachAllStations(const std::function<void(int, const Ptr<LocalStation>&)>& visit)
{
    for (const int colonyId : getTable<ColonyTable>().getIds()) {
        if (const Ptr<LocalStation> station = getStation(colonyId))
            visit(colonyId, station);
    }
}

void GameLocalProtocol::forEachAllCannons(const std::function<void(int, const Ptr<LocalCannon>&)>& visit)
{
    for (const int colonyId : getTable<ColonyTable>().getIds()) {
        if (const Ptr<LocalCannon> cannon = getCannon(colonyId))
            visit(colonyId, cannon);
    }
}

void GameLocalProtocol::forEachAllTransportHubs(const std::function<void(const Ptr<LocalTransportHub>&)>& visit)
{
    // Walks the hub rows and not the colonies, so the order is that of the hub table, and each row
    // supplies the colony to search.
    for (const auto& row : getRows<TransportHubRow>()) {
        if (const Ptr<LocalTransportHub> hub = getTransportHub(row->m_colonyId, row->m_id))
            visit(hub);
    }
}

void GameLocalProtocol::forEachAllNormalPlanet(const std::function<void(const Ptr<LocalNormalPlanet>&)>& visit)
{
    for (const int colonyId : getTable<ColonyTable>().getIds()) {
        // The local pointer holds the planets while their members are visited.
        if (const Ptr<LocalNormalPlanets> planets = getNormalPlanets(colonyId))
            std::ranges::for_each(planets->members(), visit);
    }
}

Ptr<const CorePlanetRow> GameLocalProtocol::getCorePlanetRowFromColonyId(int colonyId)
{
    // Goes from the colony's row to the core planet it names. Here 0 is not replaced by the colony
    // being played, and both rows must exist.
    return getRow<CorePlanetRow>(getRow<ColonyRow>(colonyId)->m_corePlanetId);
}

int GameLocalProtocol::getCorePlanetIdFromColonyId(int colonyId)
{
    return getCorePlanetRowFromColonyId(colonyId)->m_id;
}

int GameLocalProtocol::getMaxStatonLevel(int colonyId)
{
    // Searches from the other side, for the core planet row that belongs to the colony. One must
    // exist, and 0 gets no special meaning here either.
    return getTable<CorePlanetTable>().findRowByColonyId(colonyId)->m_maxStationLevel;
}

int GameLocalProtocol::getMaxNormalPlanetLevel()
{
    return tables().getGameSettingValueInt(GameSettingRow::eType::MaxNormalPlanetLevel);
}

int GameLocalProtocol::getMaxTurretLevel()
{
    return tables().getGameSettingValueInt(GameSettingRow::eType::MaxTurretLevel);
}

int GameLocalProtocol::getMaxMercenaryLevel()
{
    return tables().getGameSettingValueInt(GameSettingRow::eType::MaxMercenaryLevel);
}

Ptr<LocalBigMoneyItem> GameLocalProtocol::getCurrency(eCurrency currencyType)
{
    return recordOf<LocalCurrencyData>()->getCurrency(currencyType);
}

Ptr<LocalBigMoneyItem> GameLocalProtocol::addCurrency(eCurrency currencyType, const BigInteger& value)
{
    return recordOf<LocalCurrencyData>()->addCurrency(currencyType, value);
}

Ptr<LocalBigMoneyItem> GameLocalProtocol::tryUseCurrency(eCurrency currencyType, const BigInteger& value)
{
    Ptr<LocalBigMoneyItem> item;
    // Success is reported apart from `item`. Returning empty on failure, whatever `item` holds,
    // lets callers test the pointer alone.
    return recordOf<LocalCurrencyData>()->tryUseCurrency(currencyType, value, item) ? item : nullptr;
}

// Meant for an answer after `tryUseCurrency` came back empty; it looks at the type and not at the
// balance.
eLocalProtocolError GameLocalProtocol::getNotEnoughCurrencyError(eCurrency currencyType)
{
    switch (currencyType) {
    case eCurrency::Gold: return eLocalProtocolError::NotEnoughGold;
    case eCurrency::Gem: return eLocalProtocolError::NotEnoughGem;
    case eCurrency::DNA: return eLocalProtocolError::NotEnoughDNA;
    case eCurrency::EnergyCore: return eLocalProtocolError::NotEnoughEnergyCore;
    default: return eLocalProtocolError::NotEnoughItem;
    }
}

void GameLocalProtocol::addItem(int itemId, const BigInteger& value, bool isDouble, LocalAddItemResult& result)
{
    if (!getRow<ItemRow>(itemId)->isType(eItem::Package))
        return addItemByWormHole(itemId, value, isDouble, result);
    // Each content brings its own count, while `isDouble` is handed down and applied once, at the
    // end of the recursion. A package of 3 units gives 6 when doubled, whatever its `value`.
    // Packages may contain packages, but the rows must form no cycle or this would not end.
    for (const IdCount& content : getRow<PackageRow>(itemId)->m_rewardItems)
        addItem(content.id, BigInteger(content.count), isDouble, result);
}

void GameLocalProtocol::addItem(int itemId, const std::string& addValue, bool isDouble, LocalAddItemResult& result)
{
    addItem(itemId, BigMoney::toValue(addValue), isDouble, result);
}

void GameLocalProtocol::addItemByWormHole(int itemId, const BigInteger& value, bool isDouble,
                                          LocalAddItemResult& result)
{
    const Ptr<const ItemRow> row = getRow<ItemRow>(itemId);
    const BigInteger amount = isDouble ? value * 2 : value;
    // For a currency the row's subtype holds the `eCurrency` number, and the amount stays a big
    // integer. The report gets the amount after doubling: 50 is reported as 100.
    if (row->isCurrency()) {
        const auto currencyType = static_cast<eCurrency>(row->m_subType);
        return result.addCurrency(currencyType, addCurrency(currencyType, amount), amount);
    }
    // The inventory counts in 64 bits, so the amount must fit. One grant can produce several
    // entries, and each is reported separately.
    for (const auto& added : recordOf<LocalItemData>()->addItem(row, amount.toInt64()).results)
        result.addItem(added.item, added.addCount, added.isNew);
}

Ptr<LocalAddItemResult> GameLocalProtocol::grantItem(int itemId, const BigInteger& value, bool isDouble)
{
    const auto result = makePtr<LocalAddItemResult>();
    addItem(itemId, value, isDouble, *result);
    return result;
}

std::optional<eLocalProtocolError> GameLocalProtocol::checkGrant(int itemId, int count)
{
    // Each unit of an item that does not stack is an entry of the save.
    constexpr int maxUnstackedCount = 100;

    // An id from a request may be unknown, so it is tested here; `addItem` would use the row
    // without a test.
    const auto row = tryGetRow<ItemRow>(itemId);
    if (!row)
        return eLocalProtocolError::FailedFindRow;
    // Currencies and packages are exempt because `addItem` sends them elsewhere than to inventory
    // entries of their own.
    const bool isUnstacked = !row->m_isStack && !row->isCurrency() && !row->isType(eItem::Package);
    // For an item that does not stack, 100 passes and 101 is refused; for one that stacks, 101
    // passes too. Zero passes and any negative count is refused, with the same error as too many.
    if (count < 0 || (isUnstacked && count > maxUnstackedCount))
        return eLocalProtocolError::NotEnoughCount;
    return std::nullopt;
}

Ptr<LocalAddMercenaryResult> GameLocalProtocol::grantMercenary(int mercenaryId)
{
    Ptr<LocalAddMercenaryResult> result;
    // The barracks also needs the catalogue and the laboratory, which come from other records. The
    // result stays empty unless this call fills it.
    getBarracks()->addMercenary(mercenaryId, recordOf<LocalCatalogData>()->mercenaryCatalogs(), getLaboratory(),
                                result);
    return result;
}

int GameLocalProtocol::countSyntheses()
{
    const Ptr<LocalBarracks> barracks = getBarracks();
    // The recount has to come first, as the next line only reads the count.
    barracks->checkEnableSynthesisCount();
    return barracks->enableSynthesisCount();
}

Ptr<LocalTransportHub> GameLocalProtocol::setTransportHubStatus(int colonyId, int transportHubId,
                                                                eTransportHubStatus status)
{
    const Ptr<LocalTransportHub> hub = getTransportHub(colonyId, transportHubId);
    // The hub is not tested, so the caller must already know that the player has reached it.
    hub->setStatus(status);
    return hub;
}

std::optional<int> GameLocalProtocol::tryGetValidUpgradeLevel(int curLevel, int maxLevel, int upgradeLevel)
{
    // With a maximum of 10, a request for 12 at level 5 gives 10, and at level 10 any request
    // gives none. Only the upper bound is applied: a request at or below `curLevel` comes back
    // unchanged.
    return curLevel < maxLevel ? std::optional(std::min(upgradeLevel, maxLevel)) : std::nullopt;
}

bool GameLocalProtocol::checkQuest(eQuest questType, int typeArg, int currentValue)
{
    // Starts as false, so a check that leaves it alone counts as no update.
    bool isUpdate = false;
    getQuest()->check(questType, typeArg, currentValue, isUpdate);
    return isUpdate;
}

bool GameLocalProtocol::checkMercenaryQuests(eGrade grade)
{
    // The second event is reported only when the first did not concern the current quest, so a
    // single mercenary does not update it twice.
    return checkQuest(eQuest::GetMercenary, 0, 1) || checkQuest(eQuest::GetSpecificMercenary, toInt(grade), 1);
}

BigInteger GameLocalProtocol::applyEarnMineralBuffer(BigInteger unloadMineral)
{
    const Ptr<LocalLaboratory> laboratory = getLaboratory();
    // The bonus is a share added before the boost multiplies: 1000 with a bonus of 0.5 becomes
    // 1500, and a boost of 2 makes it 3000.
    if (const float bonus = laboratory->incPurificationValue(); bonus > 0)
        unloadMineral += MathHelper::multiply(unloadMineral, bonus);
    // The lower bound of 1 keeps the mineral whole if the boosts give a multiple of 0.
    return unloadMineral * std::max(getBoost()->getMultiple(laboratory->incMainBoostMultiple()), 1);
}

} // namespace orefall
