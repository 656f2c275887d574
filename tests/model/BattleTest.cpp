/*
 * Checks the rules of battle against the saved game state: how strong a unit is, what an alien
 * plan holds, how defense results pile up and expire, and which missions a stage counts as
 * cleared. A test sets up records through accessors such as planet(), stage() or invasion(), lets
 * one event happen and reads the outcome back. The order of events matters, because an invasion
 * must be readied before its plan or result is asked for, and a stage judges its missions when the
 * battle is won. Time comes from a simulated Clock that the tests set or advance.
 */
#include "data/settings/GameSettings.h"
#include "data/tables/BattleTables.h"
#include "model/Battlefield.h"
#include "model/GameHelper.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "support/model/ModelTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Reward = LocalDefenseBattleResult::Reward;

class BattleTest : public ModelTest {
protected:
    // Stands in for the running battle: five entities of whatever kind is asked for, of which a
    // test decides how many still live.
    struct Survivors : Battlefield {
        int alive = 5;
        int getEntityCount(eEntity) const override { return 5; }
        int getAliveEntityCount(eEntity) const override { return alive; }
    };

    // The result takes its hub from the invasion, so the invasion has to be readied for that hub
    // first.
    static void recordDefense(int transportHubId, bool isVictory)
    {
        invasion()->setReadyStatus(1, planet(transportHubId));
        defenseResults()->addResult(invasion(), isVictory);
    }

    // Wins one battle on a stage object made for this call and returns the indexes of the missions
    // it cleared. The stage in the save is left alone, so a mission cleared by an earlier call
    // cannot show up in a later one.
    static std::vector<int> missionsClearedBy(int stageId, std::vector<eActiveSkill> skills = {})
    {
        const auto fresh = makeMember<LocalWormHole>(stageId);
        // Used before the battle starts, so starting it has to forget this use.
        fresh->updateActiveSkill(eActiveSkill::Nuclear);
        fresh->setStartBattle();
        for (const eActiveSkill skill : skills)
            fresh->updateActiveSkill(skill);
        fresh->setVictoryBattle(10);
        return fresh->getClearMisssions();
    }
};

// Health counts one for one, so health 100 leaves an attack share of 110 in the first row. Range 6
// lifts that share to 220 for a mercenary, while a turret at range 30 stays at 110.
TEST_F(BattleTest, BattlePowerFollowsTheFormula)
{
    using enum eAbility;
    // A row names only the abilities it needs, so the cases also cover a formula with some of its
    // inputs absent.
    const struct {
        eAbilityOwner owner;
        std::map<eAbility, std::string> abilities;
        int power;
    } cases[] = {
        {eAbilityOwner::Mercenary, {{AttackPower, "10"}, {Health, "100"}, {AttackRange, "2"}}, 210},
        {eAbilityOwner::Mercenary, {{AttackPower, "10"}, {Health, "100"}, {AttackRange, "6"}}, 320},
        {eAbilityOwner::Turret, {{AttackPower, "10"}, {Health, "100"}, {AttackRange, "30"}}, 210},
        {eAbilityOwner::Drone, {{AttackPower, "10"}, {CriticalDamagePercent, "2"}, {CriticalProbability, "0.5"}}, 310},
        // 122.5 and 127.5 go to the even neighbour.
        {eAbilityOwner::Mercenary, {{AttackPower, "1"}, {AttackSpeed, "0.5"}, {Health, "117"}}, 122},
        {eAbilityOwner::Mercenary, {{AttackPower, "1"}, {AttackSpeed, "0.5"}, {Health, "122"}}, 128},
        {eAbilityOwner::Alien, {{AttackPower, "10"}, {Health, "100"}}, 315},
    };
    // Only the alien row feels this weight: the 210 that attack 10 and health 100 give elsewhere
    // becomes 210 * 1.5 = 315.
    setSettings<GameSettings>("m_battle: {alienBattlePowerWeight: 1.5}");
    for (const auto& c : cases) {
        LocalAbilities abilities(c.owner);
        for (const auto& [type, value] : c.abilities)
            abilities.addAbility(type, value);
        EXPECT_EQ(GameHelper::getBattlePower(abilities), c.power) << abilities.toString();
    }
}

TEST_F(BattleTest, APlanFillsTheSpawningRegions)
{
    const auto plan = GameRecords::getAlienSpawnDatas(1, 102, eNormalPlanetMode::Occupation);
    std::vector<std::tuple<bool, int, int>> regions;
    for (const AlienSpawnDatas::Data& region : plan->datas)
        regions.emplace_back(region.isSpawn, region.bossAlienTotalBattlePower, region.normalAlienTotalBattlePower);
    EXPECT_THAT(regions, ElementsAre(std::tuple(false, 0, 0), std::tuple(true, 420, 150), std::tuple(true, 420, 150)));
    // Regions 1 and 2 tie at 420, and the first of them is kept.
    EXPECT_EQ(plan->maxBossAlienBattlePowerDataIndex, 1);
    // The unit power is the region's total shared among its aliens: 150 / 3 = 50.
    EXPECT_EQ(plan->getMaxNormalAlienBattlePowerData().normalAlienUnitBattlePower(), 50);
    EXPECT_EQ(plan->datas[1].normalAlienAbilities.getFloatValue(eAbility::AttackRange), 3);
    EXPECT_EQ(plan->recommendedBattlePower, 200);
    EXPECT_THAT(plan->toString(102, 200, eNormalPlanetMode::Occupation), HasSubstr("Unit Battle Power 50 (150/3)"));

    EXPECT_EQ(GameHelper::getAlienSpawnDatasInOccupation(1, 101)->datas.at(0).bossAlienCount, 0);
}

// Three aliens of 1000000000 health come to about 3000000000, more than an int can hold
// (2147483647). The total has to stop at that limit, since a wrapped sum would turn negative.
TEST_F(BattleTest, AHordeTooStrongForAnIntStillSpawns)
{
    setTable<WormHoleRow>(R"(
        id  bossAlienCustomId  normalAlienCustomId  alienSpawnRegions  spawnNormalAlienCount  normalHealth
        1   11                 12                   1                  3                      1000000000
    )");
    // Copies the region, so it stays valid once the returned plan pointer is gone.
    const AlienSpawnDatas::Data region = GameHelper::getAlienSpawnDatasInSatgeDungeon(1)->datas.at(0);
    EXPECT_EQ(region.normalAlienCount, 3);
    EXPECT_EQ(region.normalAlienTotalBattlePower, std::numeric_limits<int>::max());
}

// After one defeat, four victories move the lead through -1, 0, 1, 2 and 3. The level is 1 up to a
// lead of 1 and becomes 2 from a lead of 2.
TEST_F(BattleTest, InvasionsGrowWithThePlanetsLead)
{
    const auto nextLevel = [] {
        invasion()->setReadyStatus(1, planet(2));
        // The zeros name no colony or planet: a defense plan comes from the invasion readied just
        // before.
        return GameRecords::getAlienSpawnDatas(0, 0, eNormalPlanetMode::Defense)->invasionLevel;
    };
    planet(2)->addDefenseFailedCnt(barracks());
    std::vector<int> levels{nextLevel()};
    for (int victory = 0; victory < 4; ++victory) {
        planet(2)->addDefenseSuccessCnt();
        levels.push_back(nextLevel());
    }
    EXPECT_THAT(levels, ElementsAre(1, 1, 1, 2, 2));
    EXPECT_EQ(invasion()->transportHubId(), 2);
    EXPECT_NEAR(secondsUntil(invasion()->alarmCoolTime()), 120, 0.01);

    // Clearing forgets the hub and also starts a new alarm wait, 600 s instead of the 120 s of a
    // readied invasion.
    invasion()->clear();
    EXPECT_EQ(invasion()->transportHubId(), 0);
    EXPECT_NEAR(secondsUntil(invasion()->alarmCoolTime()), 600, 0.01);
}

TEST_F(BattleTest, ResultsRecordedInOneMomentStayApart)
{
    for (const int transportHubId : {1, 2, 3}) {
        // Puts the clock back to the same tick each time. Results are found and deleted by battle
        // time, so three equal times would make deleting the middle one ambiguous.
        Clock::simulate(startTicks);
        recordDefense(transportHubId, true);
    }
    const auto results = defenseResults();
    results->deleteResultByBattleTime(results->getResult(1)->battleTime());
    ASSERT_EQ(results->resultCount(), 2);
    EXPECT_EQ(results->getResult(0)->transportHubId(), 1);
    EXPECT_EQ(results->findResult(results->getResult(1)->battleTime()).first->transportHubId(), 3);

    // An unknown time removes nothing and is reported as an error.
    results->deleteResultByBattleTime(5);
    EXPECT_EQ(results->resultCount(), 2);
    EXPECT_THAT(takeErrors(), HasSubstr("battleTime 5"));
}

TEST_F(BattleTest, VictoriesExpireButDefeatsStay)
{
    const auto results = defenseResults();
    recordDefense(1, true);
    recordDefense(2, false);
    recordDefense(2, false);
    Clock::advance(7000);
    recordDefense(2, true);
    EXPECT_EQ(results->getResult(0)->bossId(), 1);
    EXPECT_THAT(results->getTotalVictoryRewards(), ElementsAre(Reward{1, 200}, Reward{2, 2}));

    // The first victory is now 7201 s old and its rewards no longer count, even before the expired
    // results are removed. The second is 201 s old and still pays.
    Clock::advance(201);
    EXPECT_THAT(results->getTotalVictoryRewards(), ElementsAre(Reward{1, 100}, Reward{2, 1}));
    // Held as pointers, because the indexes shift once entries are removed.
    const auto laterDefeat = results->getResult(2);
    const auto laterVictory = results->getResult(3);
    results->removeExpiredRewardCoolTimes();
    // Takes away one defeat of hub 2, the earlier one; the later defeat stays until all defeats
    // are deleted below.
    results->deleteFailResultBuyTransportHubId(2);
    EXPECT_THAT(results->e_results(), ElementsAre(laterDefeat, laterVictory));
    results->deleteAllResults(false);
    EXPECT_THAT(results->e_results(), ElementsAre(laterVictory));
}

TEST_F(BattleTest, EachMissionStaysClearedAndPaysOnce)
{
    Survivors survivors;
    Battlefield::setCurrent(&survivors);
    EXPECT_FALSE(stage(1)->checkClearMission(0));
    EXPECT_TRUE(stage(1)->checkClearMission(1));
    // Stage 1 has missions 0 and 1 only; an index past them reads as not cleared.
    EXPECT_FALSE(stage(1)->checkClearMission(2));

    // Four of five alive is enough for mission 1, while winning at 61 is too late for mission 0,
    // which accepts 60.
    survivors.alive = 4;
    stage(1)->setVictoryBattle(61);
    EXPECT_THAT(stage(1)->getClearMisssions(), ElementsAre(1));
    stage(1)->setMissionRewradGet();
    restart();

    // With three alive a fresh stage fails mission 1. The saved stage cleared it earlier, so after
    // the restart it only needs mission 0 to have everything clear, and only that reward is still
    // to be paid.
    survivors.alive = 3;
    EXPECT_THAT(missionsClearedBy(1), ElementsAre(0));
    stage(1)->setMission(1);
    stage(1)->setVictoryBattle(60);
    EXPECT_TRUE(stage(1)->isAllMissionClear());
    EXPECT_EQ(stage(1)->getClearMisssionsRewardCount(), 1);
}

// Each call also uses the bomb once before its battle. If that use were carried over, the first
// expectation would give 0 and 2 instead of 1 and 3.
TEST_F(BattleTest, SkillMissionsJudgeOnlyTheBattleJustFought)
{
    // Use the nuclear bomb; do not; use any skill; use none.
    EXPECT_THAT(missionsClearedBy(2), ElementsAre(1, 3));
    EXPECT_THAT(missionsClearedBy(2, {eActiveSkill::Restore}), ElementsAre(1, 2));
    EXPECT_THAT(missionsClearedBy(2, {eActiveSkill::Nuclear}), ElementsAre(0, 2));
}

TEST_F(BattleTest, MercenaryMissionsJudgeOnlyTheDeployed)
{
    // Bring an attacker; bring no support; bring mercenary 101.
    const Uuid defender = addMercenary(101)->uuid();
    const Uuid attacker = addMercenary(201)->uuid();
    const Uuid support = addMercenary(301)->uuid();
    // The attacker and mercenary 101 are owned but stay at home, so they clear nothing, and the
    // deployed support spoils the second mission.
    DeployedMercenaryHelper::deploy(support);
    EXPECT_THAT(missionsClearedBy(3), IsEmpty());

    DeployedMercenaryHelper::undeploy(support);
    DeployedMercenaryHelper::deploy(attacker);
    EXPECT_THAT(missionsClearedBy(3), ElementsAre(0, 1));
    DeployedMercenaryHelper::deploy(defender);
    EXPECT_THAT(missionsClearedBy(3), ElementsAre(0, 1, 2));
}

TEST_F(BattleTest, OpeningAStageThatTheSaveLacksAddsIt)
{
    // The saved record has no stage list at all. The first opening has to add the stage unlocked,
    // and the second must not add it again.
    restartWith("WormHole", R"({"m_name": "WormHole"})");
    GameRecords::openWormHole(3);
    GameRecords::openWormHole(3);
    EXPECT_EQ(recordOf<LocalWormHoleData>()->WormHoles()->memberCount(), 1);
    EXPECT_FALSE(stage(3)->isLockDungeon());
}

} // namespace
} // namespace orefall
