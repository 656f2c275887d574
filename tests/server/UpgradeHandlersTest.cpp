/*
 * Sends upgrade and purchase requests to the server's handlers and checks both the reply and the
 * player state left behind. `succeed` gives the reply to a request that must pass, `errorOf` the
 * code of one that must be refused. Requests within a test build on one another, so their order
 * decides the expected balances.
 */
#include "server/protocols/UpgradeProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

using UpgradeHandlersTest = ServerTest;

TEST_F(UpgradeHandlersTest, CarriersPayEveryLevelAndEarnEveryRewardPassed)
{
    setCurrency(eCurrency::Gold, 5000);
    const auto ships = succeed(Req_UpgradeTransportShip{.transportHubId = 2, .upgradeLevel = 4});
    EXPECT_EQ(currency(eCurrency::Gold), 3800);
    // A reward's count is the new balance, not the amount earned: 100 gems at the start and 2 more
    // make 102.
    EXPECT_EQ(ships->objectUpgradeReward.gem->count(), 102);
    EXPECT_EQ(ships->dock->transportShips()->memberCount(), 2);

    const auto cargo = succeed(Req_UpgradeCargoShip{.upgradeLevel = 2});
    EXPECT_EQ(cargo->objectUpgradeReward.gold->count(), 3750);
    EXPECT_EQ(cargo->cannon->level(), 2);

    // A target past the table's end is cut to the last level, 5, and the gold falls from 3750 to
    // 2750.
    EXPECT_EQ(succeed(Req_UpgradeShaft{.upgradeLevel = 99})->level, 5);
    EXPECT_EQ(currency(eCurrency::Gold), 2750);
    EXPECT_EQ(currency(eCurrency::Gem), 106);
    // At the table's last level every carrier is refused as one whose level would not change.
    EXPECT_EQ(errorOf(Req_UpgradeShaft{.upgradeLevel = 6}), eError::DontLevelUpAnymore);
    EXPECT_EQ(errorOf(Req_UpgradeShaft{.upgradeLevel = 99}), eError::DontLevelUpAnymore);
    EXPECT_EQ(currency(eCurrency::Gold), 2750);
}

TEST_F(UpgradeHandlersTest, ARefusedUpgradeChangesNothing)
{
    setCurrency(eCurrency::Gold, 299);
    // Two levels are asked for at once, and being short of gold for the whole way must not leave
    // the shaft halfway there.
    EXPECT_EQ(errorOf(Req_UpgradeShaft{.upgradeLevel = 3}), eError::NotEnoughGold);
    for (const int level : {1, 0, -5})
        EXPECT_EQ(errorOf(Req_UpgradeShaft{.upgradeLevel = level}), eError::DontLevelUpAnymore);
    EXPECT_EQ(station(1)->level(), 1);
    EXPECT_EQ(currency(eCurrency::Gold), 299);
    EXPECT_EQ(currency(eCurrency::Gem), 100);
}

TEST_F(UpgradeHandlersTest, APlanetIsNotTakenToItsOwnLevelOrBelow)
{
    // Such levels cost nothing: taken, they would undo paid levels, pay out energy cores on the way back up, and heal
    // the fallen miners and drones for free.
    succeed(Req_UpgradeNormalPlanet{.transportHubId = 1, .upgradeLevel = 3});
    planet(1)->miners()->getMiner(0)->setHealth(0);
    planet(1)->drones()->getDrone(0)->setHealth(0);
    for (const int level : {3, 2, 0, -5}) {
        EXPECT_EQ(errorOf(Req_UpgradeNormalPlanet{.transportHubId = 1, .upgradeLevel = level}),
                  eError::DontLevelUpAnymore);
    }
    EXPECT_EQ(planet(1)->level(), 3);
    EXPECT_EQ(currency(eCurrency::EnergyCore), 200 - (20 + 30));
    EXPECT_TRUE(planet(1)->miners()->getMiner(0)->isDead());
    EXPECT_TRUE(planet(1)->drones()->getDrone(0)->isDead());
}

TEST_F(UpgradeHandlersTest, APlanetStopsAtItsHighestLevelAndGetsHealthyNewDrones)
{
    // From level 1 the request for 9 stops at 5, so four steps are paid: 20 + 30 + 40 + 50 = 140
    // cores, which leaves 60.
    const Req_UpgradeNormalPlanet req{.transportHubId = 1, .upgradeLevel = 9};
    EXPECT_TRUE(succeed(req)->isMaxLevel);
    EXPECT_EQ(currency(eCurrency::EnergyCore), 200 - (20 + 30 + 40 + 50));
    ASSERT_EQ(planet(1)->drones()->count(), 3);
    EXPECT_EQ(planet(1)->drones()->getDrone(2)->health(), 300);
    // At the top the code is MaxUpgradeLevel, while a planet below it refuses its own level with
    // DontLevelUpAnymore.
    EXPECT_EQ(errorOf(req), eError::MaxUpgradeLevel);
}

TEST_F(UpgradeHandlersTest, ATurretIsBoughtOnceForASlotAndRaisedToItsLimit)
{
    const Req_UpgradeTurret raise{.normalPlanetId = 101, .turretSlotIndex = 1};
    EXPECT_EQ(errorOf(raise), eError::NotExistTurret);
    EXPECT_EQ(errorOf(Req_BuyTurret{.normalPlanetId = 101, .turretId = 9}), eError::FailedFindRow);
    // Turret 1 can be bought, as the purchase below shows, so here it is slot 7 that has no row.
    EXPECT_EQ(errorOf(Req_BuyTurret{.normalPlanetId = 101, .turretId = 1, .turretSlotIndex = 7}),
              eError::FailedFindRow);

    const Req_BuyTurret buy{.normalPlanetId = 101, .turretId = 1, .turretSlotIndex = 1};
    succeed(buy);
    EXPECT_EQ(errorOf(buy), eError::AlreadyBuyTurret);
    succeed(raise);
    EXPECT_EQ(succeed(raise)->turret->health(), 400);
    EXPECT_EQ(errorOf(raise), eError::DontLevelUpAnymore);
    // The sum holds the purchase and the two raises that passed, 120 cores in all; the refusals
    // cost nothing.
    EXPECT_EQ(currency(eCurrency::EnergyCore), 200 - (30 + 40 + 50));
}

} // namespace
} // namespace orefall
