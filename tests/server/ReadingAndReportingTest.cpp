/*
 * Checks requests that read state, the flags and notes that must survive a restart, and the
 * analytics events logged for actions. Many cases are table rows that go through the generic entry
 * point: send builds a request from a protocol number and a few named fields, and at picks one
 * value out of the JSON answer. The records are prepared with values that differ between owners,
 * so an answer about the wrong colony, hub or planet shows. Other tests use the typed requests and
 * the shared Clock.
 */
#include "platform/Device.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/DefenseResultProtocols.h"
#include "server/protocols/ExploreProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "server/protocols/ShaftProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

using enum eLocalProtocol;

class ReadingAndReportingTest : public ServerTest {
protected:
    // Sends a request as named fields and returns the whole answer as JSON data. Fields left out
    // keep the request's defaults, so GetStation with none answers for colony 1.
    static Value send(eLocalProtocol protocol, const char* fields = "{}")
    {
        return LocalDataHelper::instance()->requestByFields(toInt(protocol), Value::parseYaml(fields, "fields"));
    }

    /// The JSON at a path of member names and list indexes. Money reads as its digits.
    static std::string at(Value value, const std::string& path)
    {
        std::istringstream steps(path);
        // Each step between dots is an index if the value reached so far is a list, and a member
        // name otherwise. In "wormHoles.0.m_stageId" the 0 is therefore parsed as a number. An
        // unknown name or index throws.
        for (std::string step; std::getline(steps, step, '.');)
            value = Value(value.isList() ? value.asList().at(std::stoul(step)) : value.at(step));
        const Value* money = value.isMap() ? value.find("m_strBigInteger") : nullptr;
        // Money is returned without quotes, as in 1000. Any other string keeps its JSON quotes,
        // which is why simulationGold is expected as a quoted 0.
        return money ? money->asText() : value.toJson();
    }
};

TEST_F(ReadingAndReportingTest, EachReadAnswersTheThingAskedFor)
{
    // Colony 2 owns hubs 4 to 6, and its levels are chosen to stand apart: station 4 against level
    // 1 in colony 1, cannon 3, and dock 3 at hub 5. Hub 3 is under threat of invasion, so the last
    // occupied dock is that of hub 2.
    GameRecords::addColony(2);
    hub(2)->setStatus(eTransportHubStatus::MineralSupply);
    hub(3)->setStatus(eTransportHubStatus::ReadyForInvasion);
    hub(5)->dock()->upgrade(3, laboratory());
    station(2)->upgrade(2, 4, laboratory());
    cannon(2)->upgrade(2, 3, laboratory());
    planet(5)->turrets()->addTurret(1, 2, laboratory());
    purification(1)->purificationMineral() = 77;
    recordOf<LocalGameData>()->setCargoShipId(2);
    recordOf<LocalGameData>()->setTransportShipId(3);
    addMercenary(101);
    laboratory()->setIncMainBoostMultiple(0.5f);
    invasion()->setReadyStatus(1, planet(3));

    // The request, its fields, the path into the answer, and the text expected there. An id that
    // exists nowhere, such as colony 3, gives null or zero and no error. With isMinimumData the
    // parts a caller can do without are left at their defaults: cargoShipId reads 0 instead of 2,
    // and gold reads null.
    const struct {
        eLocalProtocol protocol;
        const char* fields;
        const char* path;
        const char* expected;
    } cases[]{
        {GetPlayingColony, "{}", "playingColonyId", "1"},
        {GetStation, "{colonyId: 2}", "station.m_level", "4"},
        {GetStation, "{}", "station.m_level", "1"},
        {GetStation, "{colonyId: 3}", "station", "null"},
        {GetCannon, "{colonyId: 2}", "cannon.m_level", "3"},
        {GetCannon, "{}", "cargoShipId", "2"},
        {GetCannon, "{isMinimumData: true}", "cargoShipId", "0"},
        {GetCargoShipAbilities, "{colonyId: 2}", "cargoShips.m_members.2.m_id", "2"},
        {GetCargoShipId, "{}", "cargoShipId", "2"},
        {GetTransportShipId, "{}", "transportShipId", "3"},
        {GetTransportShipAbilities, "{colonyId: 2}", "transportHubs.m_members.0.m_id", "4"},
        {GetTransportHubs, "{}", "gold.m_count", "1000"},
        {GetTransportHubs, "{isMinimumData: true}", "gold", "null"},
        {GetDock, "{transportHubId: 5}", "dock.m_level", "3"},
        {GetFirstOccupiedDock, "{colonyId: 2}", "transportHubId", "4"},
        {GetLastOccupiedDock, "{}", "transportHubId", "2"},
        {GetNormalPlanet, "{transportHubId: 5}", "normalPlanet.m_id", "105"},
        {GetNormalPlanet, "{transportHubId: 5}", "maxNormalPlanetLevel", "5"},
        {GetNormalPlanet, "{transportHubId: 5, isMinimumData: true}", "transportShips", "null"},
        {GetSimpleNormalPlanet, "{colonyId: 2, normalPlanetId: 106}", "normalPlanet.m_transportHubId", "6"},
        {GetTurret, "{normalPlanetId: 105, turretSlotIndex: 2}", "turret.m_id", "1"},
        {GetTurret, "{normalPlanetId: 105, turretSlotIndex: 0}", "turret", "null"},
        {EnterWormHole, "{stageId: 4}", "mercenaries.4.m_isEmpty", "true"},
        {GetWormHole, "{stageId: 4}", "wormHole.m_isUnLock", "true"},
        {GetAllWormHoles, "{}", "wormHoles.0.m_stageId", "1"},
        {GetCurrency, "{}", "dna.m_count", "50"},
        {GetBarracks, "{}", "barracks.m_mercenaries.0.m_id", "101"},
        {GetMercenarySlot, "{}", "maxMercenarySlot", "20"},
        {GetMaxMercenaryLevel, "{}", "maxMercenaryLevel", "10"},
        {GetActiveSkill, "{}", "dna.m_count", "50"},
        {GetLaboratory, "{}", "laboratory.m_members.0.m_id", "1"},
        {GetLaboratoryAbility, "{laboratoryId: 1}", "laboratoryAbility.m_level", "0"},
        {GetLaboratoryAbility, "{laboratoryId: 2}", "laboratoryAbility", "null"},
        {GetBoost, "{}", "laboratoryIncMultipleValue", "0.5"},
        {GetAdData, "{}", "adData.m_isNoAds", "false"},
        {SetInvasionBattleStatus, "{}", "invasion.m_transportHubId", "3"},
        {GetPurification, "{}", "colonyId", "1"},
        {GetTotalGameData, "{}", "purification.m_purificationMineral", "77"},
        {GetQuest, "{}", "quest.m_questId", "1"},
        {GetLoginGift, "{}", "loginGift.m_currentDay", "1"},
        {GetPlayerInfo, "{}", "mercenaryCount", "1"},
        {GetPlayingColonySimulationGolds, "{}", "playingColonyId", "1"},
        {CalcSimulationGoldInColony, "{colonyId: 3}", "simulationGold", "\"0\""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", enumName(each.protocol), each.fields, each.path));
        // A path that is not in the answer throws, and EXPECT_NO_THROW turns that into a failure
        // of this row so that the remaining rows still run.
        EXPECT_NO_THROW(EXPECT_EQ(at(send(each.protocol, each.fields), each.path), each.expected));
    }
}

TEST_F(ReadingAndReportingTest, AbilitiesAndPowerAreThoseOfTheOwnerNamed)
{
    GameRecords::addColony(2);
    station(1)->upgrade(1, 3, laboratory());
    // The payload grows by 100 a level, so 300 shows that the level 3 station of colony 1 was read
    // and not the new colony's.
    EXPECT_EQ(succeed(Req_GetShaftAbilities{.colonyId = 1})->abilities.getBigIntegerValue(eAbility::PayLoad), 300);

    const auto power = [](int hubId) {
        return succeed(Req_GetRegionTotalBattlePower{.transportHubId = hubId})->totalBattlePower;
    };
    const auto turret = planet(5)->turrets()->addTurret(1, 0, laboratory());
    // A destroyed turret still counts towards the region's power. Hubs 4 and 5 are otherwise equal
    // in power, so the difference between them is exactly this turret.
    turret->setEntityDead();
    EXPECT_EQ(power(5), power(4) + turret->getBattlePower());
}

TEST_F(ReadingAndReportingTest, APortraitAndASeenMercenaryAreSaved)
{
    // Two portraits exist, which makes 3 an unknown row.
    TestTables::setTable(eTable::PlayerThumbnail, "id\n1\n2");
    const auto mercenary = addMercenary(101);
    ASSERT_TRUE(mercenary->isNew());
    succeed(Req_UnsetNewMercenaryStatus{.mercenaryUuid = mercenary->uuid()});
    succeed(Req_SetPlayerThumbnail{.playerThumbnailId = 2});
    EXPECT_EQ(errorOf(Req_SetPlayerThumbnail{.playerThumbnailId = 3}), eError::FailedFindRow);
    // After a restart the answers come from the save. The mercenary has to be looked up again by
    // its uuid, since the pointer from before still refers to the old object.
    restart();
    EXPECT_FALSE(barracks()->findMember(mercenary->uuid())->isNew());
    EXPECT_EQ(succeed(Req_GetPlayerInfo{})->playerThumbnailId, 2);
}

TEST_F(ReadingAndReportingTest, ASwitchIsReadBackAfterARestart)
{
    // Each row names a request that flips a flag and one that reads it. The last row uses the same
    // protocol for both: it answers with the flag and then hides it, so its first read already
    // switches the flag off.
    const struct {
        eLocalProtocol set;
        const char* fields;
        eLocalProtocol get;
        const char* path;
    } cases[]{
        {SetNoAds, "{}", GetNoAds, "isNoAds"},
        {SetInvasionVaild, "{isStopBattle: true}", GetInvasionVaild, "isStopBattle"},
        {SetQuestPanelStatus, "{isQuestPannelOpen: false}", GetQuestPanelStatus, "isQuestPannelOpen"},
        {HideQuestClearNotification, "{}", GetQuest, "quest.m_isShowClearNotification"},
        {GetIsShowSkillButtonClickHandAndHide, "{}", GetIsShowSkillButtonClickHandAndHide,
         "isShowSkillButtonClickHand"},
    };
    for (const auto& each : cases) {
        // The value before must be read first, because the expected one is simply its opposite.
        // This lets one loop cover flags that start on and flags that start off.
        const bool wasOn = at(send(each.get), each.path) == "true";
        send(each.set, each.fields);
        restart();
        EXPECT_EQ(at(send(each.get), each.path), wasOn ? "false" : "true") << enumName(each.set);
    }
}

TEST_F(ReadingAndReportingTest, LeavingNamesThePlanetOnce)
{
    send(EnterNormalPlanet, "{transportHubId: 2}");
    EXPECT_EQ(at(send(LeaveNormalPlanet), "leaveTransportHubId"), "2");
    // The first leave forgets the planet, so the second has none to name and answers 0.
    EXPECT_EQ(at(send(LeaveNormalPlanet), "leaveTransportHubId"), "0");
}

TEST_F(ReadingAndReportingTest, TheListOfDefensesDropsExpiredWinsAndKeepsDefeatsUntilTold)
{
    invasion()->setReadyStatus(1, planet(1));
    // One win and one defeat. After 7201 seconds the win has expired and the defeat remains, until
    // the request that deletes defeats removes it.
    defenseResults()->addResult(invasion(), true);
    defenseResults()->addResult(invasion(), false);
    EXPECT_EQ(succeed(Req_GetDefenseBattleResults{})->results->resultCount(), 2);
    Clock::advance(7201);
    EXPECT_EQ(succeed(Req_GetDefenseBattleResults{})->results->resultCount(), 1);
    EXPECT_EQ(succeed(Req_DeleteAllFailDefenseBattle{})->results->resultCount(), 0);

    send(ClearInvasion);
    EXPECT_EQ(invasion()->transportHubId(), 0);
    // Clearing the invasion also starts the 600 second wait until the next alarm.
    EXPECT_NEAR(secondsUntil(invasion()->alarmCoolTime()), 600, 1);
}

TEST_F(ReadingAndReportingTest, OfflineRewardsPayOnlyTheVictoriesAndTwoRequestsAreNeverAnswered)
{
    // The two victories pay 100 gold each on top of 1000, and the defeat at hub 3 pays nothing.
    succeed(Req_GetOfflineBattleRewardItem{.victoryTrnasportHubIds = {1, 2}, .defeatTrnasportHubIds = {3}});
    EXPECT_EQ(currency(eCurrency::Gold), 1200);
    // These requests give back an empty result, so request is used here and not succeed, which
    // expects an answer.
    EXPECT_FALSE(request(Req_GetBattleRewardItems{}));
    EXPECT_FALSE(request(Req_SetMercenaryHp{}));
}

TEST_F(ReadingAndReportingTest, ExpeditionRewardsStayUntilTheyAreDrawnAgain)
{
    const auto rewards = [] { return succeed(Req_GetExplores{})->explores->findExplore(1)->rewardIds(); };
    const std::vector<int> first = rewards();
    std::set<std::vector<int>> seen;
    // Reading thirty times must not draw again, or the list would change between looks.
    for (int look = 0; look < 30; ++look)
        EXPECT_EQ(rewards(), first);
    for (int draw = 0; draw < 30; ++draw)
        seen.insert(succeed(Req_RefreshExploreReward{.colonyId = 1})->rewardIds);
    // The first reward is fixed and the second is drawn from two. If both are equally likely,
    // thirty draws miss one of them about twice in a billion runs.
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{1, 2}, {1, 3}}));
}

TEST_F(ReadingAndReportingTest, EventsAreLoggedForWhatSucceeds)
{
    // The steps form one story and depend on their order. Entering hub 2 logs nothing the first
    // time, but the same request logs a reoccupation once FailedDefense has lost the hub. Requests
    // with no events listed either fail, like building hub 3 before hub 2, or succeed without
    // anything to report.
    const struct {
        eLocalProtocol protocol;
        const char* fields;
        std::vector<std::string> events;
    } steps[]{
        {BuildTransportHub, "{transportHubId: 3}", {}},
        {BuildTransportHub, "{transportHubId: 2}", {"Area_2_Buy"}},
        {ReadyForFirstOccupation, "{transportHubId: 2}", {}},
        {EnterNormalPlanet, "{transportHubId: 2, normalPlanetMode: 1}", {}},
        {SuccessOccupy, "{transportHubId: 2, stageId: 2}", {"Area_102_OccupyWin_Count"}},
        {FailedDefense, "{transportHubId: 2}", {}},
        {EnterNormalPlanet, "{transportHubId: 2, normalPlanetMode: 1}", {"Area_Reoccupation_Count"}},
        {FailedOccupy, "{transportHubId: 2}", {"Area_102_OccupyLose_Count"}},
        {SuccessOccupy, "{transportHubId: 2}", {}},
        {FailedWormHole, "{stageId: 2}", {"Stage_2_Lose_Count"}},
        {ClaimPurificationReward,
         "{rewardItemId: 2, rewardItemCount: 1, purificationStep: 2, isDouble: true}",
         {"CorePlanet1_PurifyReward_2", "Purification_Reward_Double_Count"}},
        {BuyCurrency, "{shopId: 1, buyType: 3, currencyType: 2, useValue: '20'}", {}},
        {BuyCurrency, "{shopId: 2, buyType: 4, currencyType: 1, useValue: '100'}", {"Buy_EnergyCore_Count"}},
    };
    // A reference to the growing list and not a copy, so its size before and after a request marks
    // out the events of that step.
    const std::vector<std::string>& calls = platform::Device::calls("analytics");
    for (const auto& each : steps) {
        const std::size_t known = calls.size();
        send(each.protocol, each.fields);
        std::vector<std::string> events;
        for (std::size_t i = known; i < calls.size(); ++i)
            events.push_back(calls[i].substr(std::string_view("logEvent ").size()));
        EXPECT_EQ(events, each.events) << enumName(each.protocol);
    }
}

} // namespace
} // namespace orefall
