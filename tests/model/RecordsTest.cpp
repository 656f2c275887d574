/*
 * Checks how the records are saved, loaded and carried to the cloud, and how gifts, shops and
 * tickets change from day to day. The save tests fill the state, write it through LocalDataHelper
 * and compare it with what comes back, or start from a hand-written record with restartWith(). The
 * day tests call nextDay() or advance the Clock and read the records again. Field names, their
 * order and the order of the records are spelled out here because they form the save format, and a
 * changed name would lose the value in existing saves.
 */
#include "data/tables/ItemTables.h"
#include "model/GrantResults.h"
#include "support/model/ModelTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RecordsTest : public ModelTest {
protected:
    /// Leaves something in every list and every record that a new save has empty.
    void playALittle()
    {
        // Comes first, because the purification of colony 2 is used further down.
        GameRecords::addColony(2);
        laboratory()->upgrade(1);
        laboratory()->setIncPurificationValue(0.35f);
        addMercenary(102);
        planet(1)->turrets()->addTurret(1, 2, laboratory());
        planet(1)->abilityStatusEffect().initialize(3, 12345);
        // Gives the effect's value list its first entry, which the test of saved fields looks
        // into.
        planet(1)->abilityStatusEffect().addValue(eAbility::AttackPower, 20);
        // Far beyond 64 bits, so a number saved through a machine integer would not come back
        // equal.
        hub(1)->dock()->storedMineral() = BigMoney(BigInteger::pow(10, 40));
        station(1)->shaft()->storedMineral() = 7;
        cannon(1)->cargoShips()->getMember(0)->setLoadMineral(8);
        purification(2)->addReceivedRewardStep(1);
        // The defense result on the next line is made from this invasion, which therefore has to
        // be readied first.
        invasion()->setReadyStatus(1, planet(1));
        defenseResults()->addResult(invasion(), true);
        recordOf<LocalBoostData>()->boost()->activeItemBoost(5, 600, 2);
        recordOf<LocalAdData>()->resetAdCoolTime(2);
        recordOf<LocalGameData>()->gameOption()->setBgmOn(false);
        recordOf<LocalUserData>()->login();
    }

    /// The member names of the stored object at a path such as "Barracks/m_barracks/m_mercenaries"; of a list, those
    /// of its first element.
    static std::string storedFields(const std::string& path)
    {
        // The first step of the path names the record, and each later one a field inside it.
        std::istringstream steps(path);
        std::string step;
        std::getline(steps, step, '/');
        // Kept in a local variable, since the pointer below walks through the inside of it.
        const Value record = stored(step);
        const Value* value = &record;
        while (std::getline(steps, step, '/')) {
            value = &value->at(step);
            // A list is replaced by its first element, also at the end of a path. An empty list
            // fails here, which is why playALittle() has to put something in each list that is
            // looked at.
            if (value->isList())
                value = &value->asList().at(0);
        }
        std::string names;
        for (const Value::Member& member : value->asMap())
            names += (names.empty() ? "" : " ") + member.key;
        return names;
    }

    /// Every record as it is in memory, in the store's order.
    static std::vector<std::pair<std::string, std::string>> liveRecords()
    {
        // The cloud block is made from stored records, so changes still in memory have to be
        // written first.
        LocalDataHelper::instance()->saveUsedDatas();
        const Value block = Value::parseJson(LocalDataHelper::instance()->getCloudData({}));
        std::vector<std::pair<std::string, std::string>> records;
        for (const Value& node : block.at("nodes").asList()) {
            // A node carries its record as JSON text inside the JSON block, so it is parsed a
            // second time.
            Value record = Value::parseJson(node.at("value").asText());
            // Tells whether a record has been touched, which differs between two runs with equal
            // content. It is set to one value so that it does not count in a comparison.
            record.set("m_isUsed", Value(false));
            records.emplace_back(node.at("key").asText(), record.toJson());
        }
        return records;
    }

    // Runs the daily reset directly; the simulated Clock does not move.
    static void nextDay() { LocalDataHelper::instance()->setDailyReset(); }
    static LocalItems& items() { return recordOf<LocalItemData>()->items(); }
};

TEST_F(RecordsTest, AllRecordsAreRegisteredInTheirOrder)
{
    std::string names;
    auto records = liveRecords();
    // Drops the records of single colonies, which follow the 26 fixed ones. If there were fewer
    // than 26, the added empty names would make the comparison fail.
    records.resize(26);
    for (const auto& [name, json] : records)
        names += name + ' ';
    EXPECT_EQ(names, "Uuid User Item Laboratory NormalPlanetContainer WormHole ColonyContainer StationContainer "
                     "CannonContainer TransportHubsContainer Currency Game Invasion Quest Boost DefenseBattleResult "
                     "Explore Catalog Barracks PurificationContainer Shop ActiveSkill PackageShops Ad "
                     "AttendanceReward PlayTimeReward ");
}

TEST_F(RecordsTest, EveryRecordIsReadBackEqual)
{
    playALittle();
    auto before = liveRecords();
    // The 26 fixed records and, for each of the two colonies, six of its own.
    ASSERT_EQ(before.size(), 26u + 2 * 6);

    restart();
    // Fetches all six records of both colonies after the restart, so that the comparison covers
    // reading them and writing them again.
    for (const int colonyId : {1, 2}) {
        EXPECT_TRUE(subRecordOf<LocalColonyData>(colonyId) && station(colonyId) && cannon(colonyId) && hubs(colonyId)
                    && subRecordOf<LocalNormalPlanetData>(colonyId) && purification(colonyId));
    }
    // Compared without regard to order, as the order of the colony records may depend on when they
    // were added or fetched.
    EXPECT_THAT(liveRecords(), testing::UnorderedElementsAreArray(before));
    // Colony 3 was never added, and asking for it gives null without creating it.
    EXPECT_FALSE(subRecordOf<LocalColonyData>(3));
}

TEST_F(RecordsTest, ACloudSaveCarriesColoniesThatWereNotFetched)
{
    purification(1)->purificationMineral() = 900;
    // After this restart nothing has asked for the purification record, so the cloud block has to
    // take it from the store.
    restart();
    const std::string cloud = LocalDataHelper::instance()->getCloudData({});
    // Changes the stored value and restarts, so that 900 can only come back from the cloud block.
    purification(1)->purificationMineral() = 5;
    restart();

    LocalDataHelper::instance()->setCloudData(cloud, {});
    // The loaded block takes effect at once, without another restart.
    EXPECT_EQ(purification(1)->purificationMineral(), 900);
}

// Compares the stored names as text, in order. A renamed, added, dropped or moved field makes its
// line differ, and the path in the message tells where.
TEST_F(RecordsTest, SavedFieldsKeepTheirNamesAndOrder)
{
    // The three prefixes build on each other: a fighter's fields begin with those of an entity,
    // and an entity's with those of a member.
    const std::string member = "m_id m_uuid";
    const std::string entity = member + " m_health m_entityType";
    const std::string fighter = entity + " m_lastAbilities";
    const std::string hubPath = "TransportHubsContainer_1/m_transportHubs/m_members";
    const std::string planetPath = "NormalPlanetContainer_1/m_normalPlanets/m_members";
    // The fields each record adds after the three that all of them share, hence the leading space.
    // The six containers add none of their own; their content is in the records with a colony
    // number.
    const std::pair<std::string, std::string> records[] = {
        {"Uuid", " m_uuid"},
        {"User", " m_lastLoginTime m_isFirstAppStart"},
        {"Item", " m_items m_isExistClearingTicketData"},
        {"Currency", " m_currencies"},
        {"Game", " m_gameOption m_offlineTick m_galaxyId m_colonyId m_lastColonyId m_playerThumbnailId "
                 "m_transportShipId m_cargoShipId m_isQuestPannelOpen m_enterTransportHubId m_offlineBattleDefeatCount "
                 "m_offlineBattleVictoryCount m_isShowSkillButtonClickHand m_isStopDefenseBattle m_offlineBattleTick "
                 "m_unclaimedVictories m_unseenDraw m_unseenSynthesis"},
        {"Laboratory", " m_laboratory"},
        {"WormHole",
         " m_WormHoles m_accumulateScore m_totalTicketChargeCount m_totalWatchAdCount m_totalDoubleRewardCount"},
        {"Invasion", " m_invasion"},
        {"Quest", " m_quest"},
        {"Boost", " m_boost"},
        {"DefenseBattleResult", " m_defenseBattleResults"},
        {"Explore", " m_explores"},
        {"Catalog",
         " m_mercenaryCatalogs m_transportShipCatalogs m_doctorCatalogs m_lastBossAlienCatalogs m_alienCatalogs"},
        {"Barracks", " m_barracks"},
        {"ActiveSkill", " m_activeSkills"},
        {"Shop", " m_mercenaryShop m_boosterShop m_currencyShop m_ticketShop m_isExistTicketShopData"},
        {"PackageShops", " m_items"},
        {"Ad", " m_shopCoolTimes m_isNoAds"},
        {"AttendanceReward", " m_loginGift"},
        {"PlayTimeReward", " m_lastReceivedTick m_playTimeRewardGetCnt"},
        {"ColonyContainer", ""},
        {"StationContainer", ""},
        {"CannonContainer", ""},
        {"TransportHubsContainer", ""},
        {"NormalPlanetContainer", ""},
        {"PurificationContainer", ""},
        {"ColonyContainer_1", " m_colony"},
        {"StationContainer_1", " m_station"},
        {"CannonContainer_1", " m_cannon"},
        {"TransportHubsContainer_1", " m_transportHubs"},
        {"NormalPlanetContainer_1", " m_normalPlanets"},
        {"PurificationContainer_1", " m_purification"},
    };
    // The same for objects inside the records, found by path. Where the path meets a list, the
    // fields are those of its first element, and an empty text means an object without fields.
    const std::pair<std::string, std::string> parts[] = {
        {"Uuid/m_uuid", "m_id"},
        {"Game/m_gameOption", "m_graphicQuality m_isBgmOn m_isSfxOn m_isDamageTextOn m_isBattleEffectOn"},
        {"Laboratory/m_laboratory", "m_members m_incPuficationValue m_incMainBoostMultiple"},
        {"Laboratory/m_laboratory/m_members", member + " m_level m_values"},
        {"Laboratory/m_laboratory/m_members/m_values", "m_valueApplyType m_abilityType m_value"},
        {"Item/m_items", "m_items"},
        {"Item/m_items/m_items", "m_uuid m_uuid4 m_createTick m_id m_type m_count m_level m_grade m_expireTick "
                                 "m_curDurability m_maxDurability"},
        {"Item/m_items/m_items/m_type", "main sub"},
        {"Currency/m_currencies", "m_id m_type m_count"},
        {"Currency/m_currencies/m_count", "m_strBigInteger"},
        {"WormHole/m_WormHoles/m_members", member + " m_battleStatus m_missions m_stageId m_isClear m_isUnLock"},
        {"WormHole/m_WormHoles/m_members/m_missions", "isClear isGetReward requiredValue missionType"},
        {"Invasion/m_invasion", "m_alarmCoolTime m_colonyId m_transportHubId m_alienSpawnDatas"},
        {"Invasion/m_invasion/m_alienSpawnDatas",
         "recommendedBattlePower invasionLevel datas "
         "maxBossAlienBattlePowerDataIndex maxNormalAlienBattlePowerDataIndex"},
        {"Invasion/m_invasion/m_alienSpawnDatas/datas",
         "isSpawn bossAlienCustomId bossAlienCount bossAlienTotalBattlePower bossAlienAbilities normalAlienCustomId "
         "normalAlienCount normalAlienTotalBattlePower normalAlienAbilities"},
        {"Quest/m_quest",
         "m_questId m_questType m_clearValueApplyType m_typeArg m_questValue m_curValue m_isShowClearNotification"},
        {"Boost/m_boost", "m_mainBoost m_itemBoosts"},
        {"Boost/m_boost/m_mainBoost", "startTime coolTime multiple"},
        {"Boost/m_boost/m_itemBoosts", "startTime coolTime multiple itemId"},
        {"DefenseBattleResult/m_defenseBattleResults/m_results",
         "m_bossId m_transportHubId m_invasionLevel m_battleTime m_battlePower m_isVictory m_rewardCoolTime m_rewards"},
        {"DefenseBattleResult/m_defenseBattleResults/m_results/m_rewards", "itemId itemCount"},
        {"Explore/m_explores/m_members", member + " m_colonyId m_isExploring m_completeExploreTime m_rewardIds"},
        {"Catalog/m_mercenaryCatalogs/m_members", member + " m_isNew m_objectType m_grade"},
        {"Barracks/m_barracks", "m_maxMercenarySlot m_mercenaries m_mercenaryCounts m_enableSynthesisCount"},
        {"Barracks/m_barracks/m_mercenaries",
         fighter + " m_level m_upgradeId m_attackType m_grade m_isEmpty m_isNew m_kind"},
        {"Barracks/m_barracks/m_mercenaryCounts", "id count"},
        {"Barracks/m_barracks/m_mercenaries/m_lastAbilities", "m_owner m_abilities"},
        {"Barracks/m_barracks/m_mercenaries/m_lastAbilities/m_abilities", "m_type m_owner m_value"},
        {"Barracks/m_barracks/m_mercenaries/m_lastAbilities/m_abilities/m_value",
         "m_originalValue m_lastValue m_laboratoryValue"},
        {"Barracks/m_barracks/m_mercenaries/m_lastAbilities/m_abilities/m_value/m_lastValue", "m_type m_value"},
        {"Barracks/m_barracks/m_mercenaries/m_lastAbilities/m_abilities/m_value/m_laboratoryValue",
         "m_valueApplyType m_abilityType m_value"},
        {"ActiveSkill/m_activeSkills/m_members", member + " m_isLock m_skillType m_activeSkillAbilities m_soundEffect"},
        {"ActiveSkill/m_activeSkills/m_members/m_activeSkillAbilities",
         "activeSkillAbilityId activeSkillType activeSkillAbilityType level showAdCount isLock maxLevel coolTime "
         "itemBuildStatus"},
        {"Shop/m_mercenaryShop", ""},
        {"Shop/m_currencyShop/m_items", "shopId limitCount buyCount showAdCount"},
        {"Shop/m_ticketShop/m_items", "shopId limitCount buyCount showAdCount"},
        {"PackageShops/m_items", "m_availedPurchaseCount m_packageShopId m_isSoldOut m_ownCount"},
        {"AttendanceReward/m_loginGift", "m_lastReceivedDay m_currentDay"},
        {"ColonyContainer_1/m_colony", "m_id m_corePlanet m_isClear m_isOpen"},
        {"ColonyContainer_1/m_colony/m_corePlanet", member},
        {"StationContainer_1/m_station", member + " m_level m_storedMineral m_shaft"},
        {"StationContainer_1/m_station/m_shaft",
         member + " m_lastAbilities m_simulationBatchData m_storedMineral m_dockCount"},
        {"StationContainer_1/m_station/m_shaft/m_simulationBatchData", "totalTime elapsedTime totalMineral"},
        {"CannonContainer_1/m_cannon", member + " m_level m_cargoShips"},
        {"CannonContainer_1/m_cannon/m_cargoShips", "m_members m_lastAbilities m_simulationBatchData"},
        {"CannonContainer_1/m_cannon/m_cargoShips/m_members", member + " m_loadMineral"},
        {hubPath, member + " m_dock m_status m_normalPlanetId m_isActivate"},
        {hubPath + "/m_dock", "m_transportHubId m_normalPlanetId m_level m_lastDockAbilities m_transportShips "
                              "m_buildCoolTime m_recoveryCoolTime m_storedMineral"},
        {hubPath + "/m_dock/m_transportShips", "m_members m_lastAbilities m_simulationBatchData"},
        {hubPath + "/m_dock/m_transportShips/m_members", entity + " m_loadMineral"},
        {planetPath, member
                         + " m_miners m_drones m_turrets m_level m_transportHubId m_lastNormalPlanetAbilities "
                           "m_abilityStatusEffect m_minerals m_storageFacility m_mineralStatus m_defenseSuccessCnt "
                           "m_defenseFailCnt"},
        {planetPath + "/m_miners", "m_lastAbilities m_miners"},
        {planetPath + "/m_miners/m_miners/m_members", entity},
        {planetPath + "/m_drones", "m_lastAbilities m_drones"},
        {planetPath + "/m_drones/m_drones", entity + " m_level m_layoutIndex"},
        {planetPath + "/m_turrets/m_turrets", fighter + " m_level m_slotIndex"},
        {planetPath + "/m_minerals", ""},
        {planetPath + "/m_abilityStatusEffect", "m_coolTime m_itemId m_values"},
        {planetPath + "/m_abilityStatusEffect/m_values", "m_abilityType m_abilityValue"},
        {planetPath + "/m_storageFacility", fighter + " m_level"},
        {"PurificationContainer_1/m_purification",
         "m_purificationMineral m_receivedRewardSteps m_firePurificationStep m_isLastPurificationStep"},
    };

    // Fills the lists that the paths lead into; otherwise their first element could not be read.
    playALittle();
    // storedFields() reads the store and not memory, so the state has to be saved before the
    // loops.
    LocalDataHelper::instance()->saveUsedDatas();
    for (const auto& [name, fields] : records)
        EXPECT_EQ(storedFields(name), "m_isUsed m_name m_id" + fields) << name;
    for (const auto& [path, fields] : parts)
        EXPECT_EQ(storedFields(path), fields) << path;
}

TEST_F(RecordsTest, ANewSaveHasItsDefaults)
{
    EXPECT_EQ(currency(eCurrency::Gold), 1000);
    EXPECT_EQ(currency(eCurrency::EnergyCore), 200);
    std::vector<std::pair<int, std::int64_t>> inventory;
    for (const auto& item : items())
        inventory.emplace_back(item->id(), item->count());
    // The list keeps the order in which items were put in, so item 9 stands after item 10.
    EXPECT_THAT(inventory, ElementsAre(std::pair(8, 1), std::pair(10, 3), std::pair(9, 2)));
    EXPECT_EQ(recordOf<LocalGameData>()->colonyId(), 1);
    EXPECT_EQ(quest()->questId(), 1);
    EXPECT_EQ(barracks()->maxMercenarySlot(), 20);
    EXPECT_EQ(laboratory()->getFirstMember()->uuid(), Uuid(1));
    EXPECT_TRUE(recordOf<LocalUserData>()->login());
    // The first login of the day returns true, and a second one changes nothing.
    EXPECT_FALSE(recordOf<LocalUserData>()->login());
}

TEST_F(RecordsTest, UuidsAreNeverReused)
{
    const Uuid sold = addMercenary(101)->uuid();
    barracks()->removeMercenary(sold);
    // The last number given out has to be saved. If it were worked out from the units that still
    // exist, the number of the sold mercenary would be free again after this restart.
    restart();
    EXPECT_GT(addMercenary(101)->uuid(), sold);
}

TEST_F(RecordsTest, OlderSavesAreFilledInOnce)
{
    // The item list is there but empty, and the record does not yet say that the tickets with id 9
    // were given.
    restartWith("Item", R"({"m_name": "Item", "m_items": {"m_items": []}})");
    // Holds one wait where three are expected. The stored 5 must stay in front, with zeros filled
    // in behind it.
    restartWith("Ad", R"({"m_name": "Ad", "m_shopCoolTimes": [5]})");
    // Holds one offer of the currency shop and no ticket shop. Offers are added from the table,
    // but the limit of 1 stored for offer 1 must not be replaced by the table's.
    restartWith("Shop", R"({"m_name": "Shop", "m_currencyShop": {"m_items": [{"shopId": 1, "limitCount": 1}]}})");
    restartWith("PackageShops", R"({"m_name": "PackageShops"})");
    // Holds two of the many fields of this record; the others have to start from their defaults.
    restartWith("Game", R"({"m_name": "Game", "m_colonyId": 1, "m_offlineTick": 5})");

    // The item record has been through four more starts since it was filled in, and the two
    // tickets were still given only once.
    EXPECT_EQ(items().getCount(9), 2);
    EXPECT_EQ(stored("Ad").at("m_shopCoolTimes").toJson(), "[5,0,0]");
    const auto shop = recordOf<LocalShopData>();
    EXPECT_EQ(shop->currencyShop()->items().size(), 5u);
    EXPECT_EQ(shop->currencyShop()->findItem(1)->limitCount, 1);
    EXPECT_EQ(shop->ticketShop()->items().size(), 2u);
    // The reset also has to work on packages that were filled in only at loading.
    nextDay();
    EXPECT_EQ(recordOf<LocalPackageShopData>()->getItem(2)->availedPurchaseCount(), 1);
    // Filling in the other fields leaves a stored value as it is.
    EXPECT_EQ(recordOf<LocalGameData>()->offlineTick(), 5);
    EXPECT_TRUE(recordOf<LocalGameData>()->unclaimedVictories().empty());
}

TEST_F(RecordsTest, ARestartNeverResumesOnAPlanet)
{
    // The visited planet is forgotten at loading, so that the player comes back outside it.
    recordOf<LocalGameData>()->setEnterTransportHubId(2);
    restart();
    EXPECT_EQ(recordOf<LocalGameData>()->enterTransportHubId(), 0);
}

TEST_F(RecordsTest, ACurrencyIsSpentOnlyWhenThereIsEnough)
{
    Ptr<LocalBigMoneyItem> gold;
    EXPECT_FALSE(recordOf<LocalCurrencyData>()->tryUseCurrency(eCurrency::Gold, 1001, gold));
    // A refused payment takes nothing, yet still hands out the currency, so a caller can tell how
    // much is there.
    EXPECT_EQ(gold->count(), 1000);
    // The exact amount is enough and brings the balance to 0.
    EXPECT_TRUE(recordOf<LocalCurrencyData>()->tryUseCurrency(eCurrency::Gold, 1000, gold));
    EXPECT_EQ(currency(eCurrency::Gold), 0);
    // No currency has this type, so even a price of 0 is refused.
    EXPECT_FALSE(recordOf<LocalCurrencyData>()->tryUseCurrency(eCurrency::None, 0, gold));

    // Row 1 is a currency, which the item list does not take. The call returns no results and logs
    // an error that names the record in charge.
    EXPECT_TRUE(recordOf<LocalItemData>()->addItem(getRow<ItemRow>(1), 5).results.empty());
    EXPECT_THAT(takeErrors(), HasSubstr("CurrencyData"));
}

TEST_F(RecordsTest, ALoginIsDailyOnlyAfterTodaysReset)
{
    constexpr int fourOClock = 4 * 3600;
    const auto user = recordOf<LocalUserData>();
    EXPECT_FALSE(user->isDailyLogin(fourOClock));
    Clock::advance(15 * 3600); // From noon to three in the morning.
    // The date has changed, but the reset at four is still ahead, so this is not a new day yet.
    EXPECT_FALSE(user->isDailyLogin(fourOClock));
    // Now five in the morning, an hour past the reset.
    Clock::advance(2 * 3600);
    EXPECT_TRUE(user->isDailyLogin(fourOClock));
    // Once the login is recorded, the same day does not count again.
    user->login();
    EXPECT_FALSE(user->isDailyLogin(fourOClock));
}

// Tickets are filled up to 3 and not increased by 3: 1 becomes 3, while 5 stays 5 because the
// reset takes nothing away.
TEST_F(RecordsTest, TheDailyResetTopsUpWormHoleTicketsOnly)
{
    for (const auto& [held, expected] : {std::pair(1, 3), std::pair(5, 5)}) {
        items().find(10)->setCount(held);
        nextDay();
        EXPECT_EQ(items().getCount(10), expected);
    }
    // The other tickets keep their count over both resets.
    EXPECT_EQ(items().getCount(8), 1);
    EXPECT_EQ(items().getCount(9), 2);
}

TEST_F(RecordsTest, TheLastLoginGiftWaitsHoweverManyDaysPass)
{
    using enum LocalLoginGift::eDayStatus;
    const auto gift = recordOf<LocalAttendanceRewardData>()->loginGift();
    // Takes the gift of day 1, which lets the following resets move on to the next day.
    gift->receiveReward();
    for (int day = 0; day < 5; ++day)
        nextDay();

    // Five resets would lead past the end, but the last gift is number 3 and the day stops there.
    EXPECT_EQ(gift->currentDay(), 3);
    // Day 2 was passed without being claimed. It reads as not received, and only the current day
    // can be claimed.
    EXPECT_THAT((std::vector{gift->getDayStatus(1), gift->getDayStatus(2), gift->getDayStatus(3)}),
                ElementsAre(Received, NotYet, CanReceive));
    gift->receiveReward();
    // With the last gift taken, another reset offers nothing new.
    nextDay();
    EXPECT_TRUE(gift->isAllReceiveReward());
    EXPECT_FALSE(gift->isCanReceive());
}

TEST_F(RecordsTest, PlayTimeGiftsComeOneWaitAtATime)
{
    const auto gifts = recordOf<LocalPlayTimeRewardData>();
    // Lets time pass, tries to take a gift and returns how many have been taken so far. A try that
    // comes too early must neither count nor start the wait again.
    const auto takeAfter = [&](double seconds) {
        Clock::advance(seconds);
        gifts->addGetTimePlayRewardCnt();
        return gifts->playTimeRewardGetCnt();
    };
    // The first wait runs from here, so it has to be called before time advances.
    gifts->startPlayTime();
    EXPECT_EQ(takeAfter(59), 0);
    // 61 s have passed in all, just over the 60 s of the first wait.
    EXPECT_EQ(takeAfter(2), 1);
    // The second gift waits its own time.
    EXPECT_EQ(takeAfter(299), 1);
    // 301 s after the first gift was taken. Measured from the start, the 300 s would have been
    // over at the try before.
    EXPECT_EQ(takeAfter(2), 2);
    // There are two gifts, so waiting longer brings no third.
    EXPECT_EQ(takeAfter(1000), 2);
    EXPECT_TRUE(gifts->isAllReceiveReward());
}

TEST_F(RecordsTest, AnAdvertIsAvailableWhileAnyWaitIsOver)
{
    const auto adverts = recordOf<LocalAdData>();
    // Ids 0 to 2 exist. The others are ignored and must not write outside the list of waits.
    for (const int id : {-1, 0, 1, 2, 3, 4})
        adverts->resetAdCoolTime(id);
    EXPECT_FALSE(adverts->isAvailableAdReward());
    EXPECT_NEAR(secondsUntil(adverts->getAdCoolTime(2)), 300, 0.01);
    // An unknown id reads as 0, although no such advert can be shown.
    EXPECT_EQ(adverts->getAdCoolTime(4), 0);
    // The wait for advert 2 lasts 300 s, so at least one is over now, and one is enough.
    Clock::advance(301);
    EXPECT_TRUE(adverts->isAvailableAdReward());
}

TEST_F(RecordsTest, CurrencyOffersRefillDailyButTicketOffersNever)
{
    const auto currencies = recordOf<LocalShopData>()->currencyShop();
    const auto tickets = recordOf<LocalShopData>()->ticketShop();
    // Buys until the shop refuses and returns how often it worked. It stops at five, because an
    // offer without a limit would never refuse.
    const auto purchases = [](LocalOfferShop& shop, int shopId) {
        int count = 0;
        while (count < 5 && shop.tryBuyCurrency(shopId))
            ++count;
        return count;
    };
    // A limit of 2 is reached only after both purchases, not before the first.
    EXPECT_FALSE(currencies->checkOverBuyLimit(1));
    EXPECT_EQ(purchases(*currencies, 1), 2);
    EXPECT_TRUE(currencies->checkOverBuyLimit(1));
    for (const int unlimited : {2, 3, 4, 5})
        EXPECT_EQ(purchases(*currencies, unlimited), 5);
    // An unknown offer is refused on the first try.
    EXPECT_EQ(purchases(*currencies, 99), 0);
    EXPECT_EQ(purchases(*tickets, 1), 1);

    // The reset brings back both purchases of currency offer 1, but the one purchase of ticket
    // offer 1 stays used up.
    nextDay();
    EXPECT_EQ(purchases(*currencies, 1), 2);
    EXPECT_EQ(purchases(*tickets, 1), 0);
    // The reset leaves the count of an unlimited offer at its five purchases.
    EXPECT_EQ(currencies->getBuyCount(2), 5);
    // Offer 1 was bought twice just now and still reads 0, so a limited offer does not add to this
    // count.
    EXPECT_EQ(currencies->getBuyCount(1), 0);
}

TEST_F(RecordsTest, OnlyDailyPackagesComeBack)
{
    // Tries to buy each package once. The record is fetched for each try, so the answers show its
    // present state.
    const auto buyEach = [] {
        std::vector<bool> bought;
        for (const int id : {1, 2, 3})
            bought.push_back(recordOf<LocalPackageShopData>()->getItem(id)->tryBuyPackage(1));
        return bought;
    };
    EXPECT_THAT(buyEach(), ElementsAre(true, true, true));
    // Package 1 can be bought once a day, package 2 once for good, and package 3 again and again.
    EXPECT_THAT(buyEach(), ElementsAre(false, false, true));
    nextDay();
    EXPECT_FALSE(recordOf<LocalPackageShopData>()->getItem(1)->isSoldOut());
    EXPECT_TRUE(recordOf<LocalPackageShopData>()->getItem(2)->isSoldOut());
    // Only package 1 came back with the reset; package 2 stays sold out.
    EXPECT_THAT(buyEach(), ElementsAre(true, false, true));
}

TEST_F(RecordsTest, GrantsOfOneThingAddUpInOneEntry)
{
    LocalAddItemResult result;
    result.addNormalPlanetAbilityStatusEffect(planet(1));
    result.addNormalPlanetAbilityStatusEffect(planet(2));
    // Planet 1 is named again and moves to the end instead of appearing twice, so planet 2 comes
    // first.
    result.addNormalPlanetAbilityStatusEffect(planet(1));
    EXPECT_THAT(result.normalPlanetAbilityStatusEffects(), ElementsAre(planet(2), planet(1)));
    // Effects on planets do not count as a grant, so the result is still empty.
    EXPECT_TRUE(result.isEmpty());

    // Grants 2 and then 3 of the same item and currency. Each must stay one entry whose added
    // count is 2 + 3 = 5 and whose total is the newest one.
    for (const int count : {2, 3}) {
        result.addItem(recordOf<LocalItemData>()->addItem(getRow<ItemRow>(10), count).results.at(0).item, count, false);
        result.addCurrency(eCurrency::Gem, recordOf<LocalCurrencyData>()->addCurrency(eCurrency::Gem, count), count);
    }
    // Nothing was added here, so Gold must not be listed as granted.
    result.addCurrency(eCurrency::Gold, recordOf<LocalCurrencyData>()->getCurrency(eCurrency::Gold), 0);

    ASSERT_EQ(result.items().size(), 1u);
    EXPECT_EQ(result.items()[0].addCount, 5);
    // A new save holds 3 of item 10, so 3 + 5 = 8.
    EXPECT_EQ(result.items()[0].totalCount, 8);
    EXPECT_EQ(result.getCurrencyEnumerator().at(0).addCount, 5);
    EXPECT_EQ(result.getCurrencyItem(eCurrency::Gem)->count(), 105);
    EXPECT_TRUE(result.isCurrency(eCurrency::Gem));
    EXPECT_FALSE(result.isCurrency(eCurrency::Gold));
}

} // namespace
} // namespace orefall
