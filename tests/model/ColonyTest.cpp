/*
 * Covers a colony outside its battles: the state of its hubs, the loads and earnings of shafts and
 * ships, the health of a planet's units and the steps of purification. Many tests change a record,
 * call restart() and look again, which checks both that the change was saved and what loading
 * turns it into. After a restart they fetch objects anew through accessors such as hub() or
 * planet() instead of keeping old pointers. Waits end by advancing the simulated Clock, and loads
 * and earnings follow from the upgrade levels.
 */
#include "model/Battlefield.h"
#include "model/GameHelper.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "support/model/ModelTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using testing::ElementsAre;
using enum eTransportHubStatus;
using ColonyTest = ModelTest;

TEST_F(ColonyTest, ANewColonySuppliesFromItsFirstHubAndOffersTheSecond)
{
    GameRecords::addColony(2);

    std::vector<std::tuple<int, eTransportHubStatus, bool, bool>> states;
    // A hub and its stage share one id, so the last element tells whether the stage of the same
    // number is still locked.
    for (const auto& member : *hubs(2))
        states.emplace_back(member->id(), member->status(), member->isActivate(), stage(member->id())->isLockDungeon());
    EXPECT_THAT(states, ElementsAre(std::tuple(4, MineralSupply, true, false), std::tuple(5, NotBuild, true, true),
                                    std::tuple(6, NotBuild, false, true)));
    EXPECT_EQ(subRecordOf<LocalColonyData>(2)->colony()->corePlanet()->id(), 2);
    EXPECT_EQ(station(2)->shaft()->lastAbilities().getBigIntegerValue(eAbility::PayLoad), 1000);
    EXPECT_EQ(hub(5)->dock()->transportShips()->lastAbilities().getBigIntegerValue(eAbility::PayLoad), 2000);

    // Even the planet of the hub that is not active yet has its minerals, miners, drones and
    // storage facility, all at full health.
    const auto last = planet(6);
    EXPECT_EQ(last->transportHubId(), 6);
    EXPECT_EQ(last->minerals().size(), 5u);
    EXPECT_EQ(last->miners()->count(), 2);
    EXPECT_EQ(last->drones()->count(), 2);
    EXPECT_EQ(last->drones()->getDrone(1)->health(), 100);
    EXPECT_EQ(last->storageFacility()->health(), 1000);
}

TEST_F(ColonyTest, ABuildThatEndsDuringAnAbsenceClearsItsQuest)
{
    hub(2)->build();
    // One second short of the 60 s build; the two seconds added later carry it past the end.
    Clock::advance(59);
    restart();
    EXPECT_EQ(hub(2)->status(), Building);
    EXPECT_FALSE(quest()->isClear());

    Clock::advance(2);
    restart();
    EXPECT_EQ(hub(2)->status(), BuildCompleted);
    EXPECT_EQ(hub(2)->dock()->buildCoolTime(), 0);
    // Loading a hub whose build has already been counted must not count it again, so the quest
    // stays at 1.
    restart();
    EXPECT_EQ(quest()->curValue(), 1);
}

// A battle cannot go on after a restart. An occupation goes back to being ready, and a defense in
// progress counts as lost, so the hub has to be reoccupied. States outside a battle load
// unchanged.
TEST_F(ColonyTest, ABattleThatWasRunningCountsAsNotWon)
{
    const std::pair<eTransportHubStatus, eTransportHubStatus> cases[] = {
        {FirstOccupationBattle, ReadyForFirstOccupation},
        {DefenseBattle, ReadyForReoccupation},
        {ReoccupationBattle, ReadyForReoccupation},
        {ReadyForInvasion, ReadyForInvasion},
        {Repair, Repair},
    };
    for (const auto& [saved, loaded] : cases) {
        hub(1)->setStatus(saved);
        restart();
        EXPECT_EQ(hub(1)->status(), loaded) << enumName(saved);
    }
}

TEST_F(ColonyTest, AColonySavedInsideTheTutorialIsFinishedAtLoad)
{
    // Hub 1 is saved active with status 4, and hub 2 has neither a status nor an active flag.
    // Loading has to bring both to the state of a new colony, with the first hub supplying and the
    // second on offer.
    restartWith("TransportHubsContainer_1", R"({"m_name": "TransportHubsContainer_1", "m_transportHubs":
        {"m_members": [{"m_id": 1, "m_status": 4, "m_isActivate": true}, {"m_id": 2}]}})");
    EXPECT_EQ(hub(1)->status(), MineralSupply);
    EXPECT_TRUE(hub(2)->isActivate());
}

TEST_F(ColonyTest, SettingRepairAgainRestartsItsTime)
{
    hub(1)->setStatus(Repair);
    Clock::advance(100);
    // The full 300 s run from this second call; had the first timer gone on, 200 s would be left.
    hub(1)->setStatus(Repair);
    EXPECT_NEAR(secondsUntil(hub(1)->dock()->recoveryCoolTime()), 300, 0.01);
}

TEST_F(ColonyTest, OnlyOccupiedHubsEarn)
{
    // A trip takes 7.2 s and carries 100 for hub 1, 200 for hub 2; 75 s are 10.416 trips.
    for (const eTransportHubStatus status : enumValues<eTransportHubStatus>()) {
        // Runs through the statuses of the enum, so one added later is expected to earn nothing
        // until it is listed below.
        hub(2)->setStatus(status);
        const bool isOccupied = status == MineralSupply || status == ReadyForInvasion || status == DefenseBattle;
        // Each hub's share is cut to a whole number before adding: 1041.6 and 2083.3 become 1041 +
        // 2083 = 3124, where adding first would give 3125.
        EXPECT_EQ(hubs(1)->getSimulationTransportShipTotalLoadingMineralValue(75), isOccupied ? 1041 + 2083 : 1041)
            << enumName(status);
        // Narrower than earning: a hub awaiting or fighting an invasion earns but is not counted
        // as supplying.
        EXPECT_EQ(hubs(1)->getMineralSupplyStatusCount(), status == MineralSupply ? 2 : 1);
    }
    EXPECT_EQ(GameHelper::getSimulationMineral({.totalTime = 3, .totalMineral = 7}, 1), 2);
    // A batch without a duration has to yield 0 rather than divide by it.
    EXPECT_EQ(GameHelper::getSimulationMineral({.totalTime = 0, .totalMineral = 7}, 1), 0);
}

TEST_F(ColonyTest, TheShaftRemembersItsDocksOverARestart)
{
    station(1)->shaft()->setDockCount(3);
    restart();
    // The upgrade works out the batch time again and needs the dock count from the save: 3 * 5.4 +
    // 2 * 2 = 20.2 s.
    station(1)->upgrade(1, 2, laboratory());
    EXPECT_FLOAT_EQ(station(1)->shaft()->simulationBatchData().totalTime, 3 * 5.4f + 2 * 2);

    // This save has no dock count, and the shaft falls back to one dock.
    restartWith("StationContainer_1", R"({"m_name": "StationContainer_1", "m_station": {"m_shaft": {"m_id": 1}}})");
    EXPECT_EQ(station(1)->shaft()->dockCount(), 1);
}

TEST_F(ColonyTest, UpgradesAddShipsAndKeepTheirLoads)
{
    const auto ships = cannon(1)->cargoShips();
    // Gives the first ship a load, to show that the upgrade adds ships beside it instead of
    // rebuilding the list.
    ships->getMember(0)->setLoadMineral(40);
    cannon(1)->upgrade(1, 3, laboratory());
    ASSERT_EQ(ships->memberCount(), 3);
    EXPECT_EQ(ships->getLastMember()->id(), 2);
    EXPECT_EQ(ships->getMember(0)->loadMineral(), 40);
    // Three ships of 300 each, on a trip of 5 s.
    EXPECT_EQ(ships->lastAbilities().getAbility(0)->type(), eAbility::TotalLoadCapacity);
    EXPECT_EQ(ships->lastAbilities().getAbility(0)->valueInt(), 180);
    EXPECT_EQ(cannon(1)->getSimulationCargoShipMoveGoldValue(10), 600);

    // Going back to level 1 takes no ship away.
    cannon(1)->upgrade(1, 1, laboratory());
    EXPECT_EQ(ships->memberCount(), 3);

    const auto transports = hub(1)->dock()->transportShips();
    // The result is null while no ship needs recovery. After the upgrade it holds only the ship
    // that was there before, not the one just added.
    EXPECT_FALSE(transports->getRecoveryTransportShips());
    hub(1)->dock()->upgrade(3, laboratory());
    EXPECT_EQ(transports->memberCount(), 2);
    EXPECT_THAT(transports->getRecoveryTransportShips()->members(), ElementsAre(transports->getMember(0)));
}

TEST_F(ColonyTest, ALostOccupationKillsOnlyTheDeployed)
{
    const auto deployed = addMercenary(101);
    const auto atHome = addMercenary(101);
    DeployedMercenaryHelper::deploy(deployed->uuid(), 3);

    planet(1)->addOccupyFailedCnt(barracks());
    EXPECT_TRUE(deployed->isDead());
    EXPECT_FALSE(atHome->isDead());
    EXPECT_FALSE(planet(1)->storageFacility()->isDead());
    EXPECT_EQ(planet(1)->mineralStatus(), eMineralStatus::EmergencyStop);
    // A lost occupation is kept apart from lost defenses, whose count lowers the lead that sets
    // the invasion level.
    EXPECT_EQ(planet(1)->defenseFailCnt(), 0);
}

TEST_F(ColonyTest, ALostDefenseKillsAllAndAnUpgradeRevivesAllButTurrets)
{
    // Remembers the last level shown for each kind of entity, so the test can tell which labels an
    // upgrade refreshes.
    struct Labels : Battlefield {
        std::map<eEntity, int> levels;
        void setLevelHud(eEntity kind, int level) override { levels[kind] = level; }
    } labels;
    // One flag each for the storage facility, miners, drones and the turret in slot 2, true while
    // they need no recovery. The planet is fetched on each call, because a restart lies between
    // the calls.
    const auto alive = [] {
        const auto home = planet(1);
        return std::vector{!home->storageFacility()->isDead(), home->miners()->getRecoveryMiners().empty(),
                           !home->drones()->isAllEnableRecovery(), !home->turrets()->findTurret(2)->isDead()};
    };
    planet(1)->turrets()->addTurret(1, 2, laboratory());
    EXPECT_THAT(alive(), ElementsAre(true, true, true, true));

    EXPECT_EQ(planet(1)->addDefenseFailedCnt(barracks()), 1);
    // The deaths have to be in the save, not just in memory.
    restart();
    EXPECT_THAT(alive(), ElementsAre(false, false, false, false));
    // Dead units still count towards the planet's power, here 1845 in all.
    EXPECT_EQ(planet(1)->getBattlePower(5), 5 + 1000 + 2 * 210 + 420);

    // Set only now, so that the labels recorded below come from the upgrade alone.
    Battlefield::setCurrent(&labels);
    planet(1)->upgrade(2, laboratory());
    EXPECT_THAT(alive(), ElementsAre(true, true, true, false));
    EXPECT_EQ(planet(1)->drones()->getDrone(0)->health(), 150);
    EXPECT_THAT(labels.levels, ElementsAre(std::pair(eEntity::StorageFacility, 2), std::pair(eEntity::Drone, 2)));
}

// Steps need 1000 and then 2000, and what earlier steps took is subtracted first. At step 1, 1999
// delivered leaves 999 of 2000, which is 0.4995 and is cut to 0.499. With 3500 the step has 2500,
// and the share stops at 1. After the last step 3500 - 3000 = 500 is shown and nothing more is
// needed.
TEST_F(ColonyTest, PurificationIsMeasuredWithinTheCurrentStep)
{
    const struct {
        int step, delivered;
        float percent;
        int need;
        const char* shown;
    } cases[] = {{0, 250, 0.25f, 1000, "250"},
                 {1, 1999, 0.499f, 2000, "999"},
                 {1, 3500, 1, 2000, "2.50A"},
                 {2, 3500, 1, 0, "500"}};

    const auto progress = purification(1);
    for (const auto& c : cases) {
        progress->setFirePurificationStep(c.step);
        progress->setLastPurificationStep(c.step == 2);
        progress->purificationMineral() = c.delivered;
        // Starts at a value the call never expects to return, so a need of 0 proves that it was
        // written.
        BigMoney need = -1;
        EXPECT_FLOAT_EQ(progress->getCurrentPurificationStepPercent(1, need), c.percent);
        EXPECT_EQ(need, c.need);
        EXPECT_EQ(progress->getCurrentPurificationMineralValue(1), c.shown);
    }

    progress->addReceivedRewardStep(2);
    // Taking the same step twice must not pass for two steps, so step 1 is still open.
    progress->addReceivedRewardStep(2);
    EXPECT_FALSE(progress->isAllReceivedReward(1));
    progress->addReceivedRewardStep(1);
    EXPECT_TRUE(progress->isAllReceivedReward(1));
}

TEST_F(ColonyTest, AMemberListHoldsEachIdOnce)
{
    LocalMembers<LocalMiner> list;
    EXPECT_FALSE(list.getLastMember());
    // The second 5 is turned away, which leaves 5 and 7 with 7 as the last.
    for (const int id : {5, 7, 5})
        list.addMember(makeMember<LocalMiner>(id));

    ASSERT_EQ(list.memberCount(), 2);
    EXPECT_EQ(list.findMember(list.getLastMember()->uuid())->id(), 7);
    // One past the end gives null rather than failing.
    EXPECT_FALSE(list.getMember(2));
    EXPECT_FALSE(list.removeMember(6));
    EXPECT_TRUE(list.removeMember(5));
    // Removing 5 closes the gap, so 7 moves from index 1 to 0.
    EXPECT_EQ(list.findMemberIndex(7), 0);
}

} // namespace
} // namespace orefall
