/*
 * Walks minerals through the server's requests from a planet's transport ship to dock, shaft,
 * station, cargo ship and cannon, checking the stock and travel time reported on the way. The
 * requests share one saved game, so each leg works on what the leg before left behind. The other
 * tests set hub statuses or stocks directly and then check a single step: how much the shaft
 * takes, which dock comes next, and which ids are refused.
 */
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/ShaftProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

using enum eTransportHubStatus;

class MineralChainTest : public ServerTest {
protected:
    /// One transport ship's load of 100, from hub 1's planet to the cannon.
    static BigMoney carryOneLoad()
    {
        // The requests must run in this order, since a leg moves what the previous one delivered.
        // The exact counts of 100 also need dock, shaft and station to be empty at the start,
        // which a finished run leaves them, so the helper can be called again.
        succeed(Req_LoadMineralFromNormalPlanetToTransportShip{.transportHubId = 1});
        EXPECT_EQ(succeed(Req_UnloadMineralFromTransportShipToDock{.transportHubId = 1})->dockStoredMineral, 100);
        EXPECT_EQ(succeed(Req_LoadMineralFromDockToShaft{.transportHubId = 1})->shaftStoredMineral, 100);
        EXPECT_EQ(succeed(Req_GetUnloadMineralTimeFromShaftToStation{})->unloadTime, 2);
        EXPECT_EQ(succeed(Req_UnloadMineralFromShaftToStation{})->stationStoredMineral, 100);
        EXPECT_EQ(succeed(Req_GetLoadMineralTimeFromStationToCargoShip{})->loadTime, 1);
        EXPECT_EQ(succeed(Req_LoadMineralFromStationToCargoShip{})->stationStoredMineral, 0);
        EXPECT_EQ(succeed(Req_GetUnloadMineralTimeFromCargoShipToCannon{})->unloadTime, 1);
        return succeed(Req_UnloadMineralFromCargoShipToCannon{})->unloadMineral;
    }
};

TEST_F(MineralChainTest, ALoadBecomesGoldAndPurificationAndABoostDoublesBoth)
{
    EXPECT_EQ(carryOneLoad(), 100);
    GameLocalProtocol::getBoost()->activeMainBoost(60, 2, 60);
    // The stocks checked on the way stay at 100 with the boost on; the doubling appears in the
    // final unload, which turns the same load into 200.
    EXPECT_EQ(carryOneLoad(), 200);

    // The cargo ship was emptied by the run before, so unloading again pays nothing and succeeds.
    EXPECT_EQ(succeed(Req_UnloadMineralFromCargoShipToCannon{})->unloadMineral, 0);
    // 1000 gold at the start plus 100 and 200 from the two loads.
    EXPECT_EQ(currency(eCurrency::Gold), 1300);
    EXPECT_EQ(purification(1)->purificationMineral(), 300);
}

TEST_F(MineralChainTest, TheShaftTakesWhatFits)
{
    // The shaft holds 100. With 30 inside, 70 fit: a dock of 70 is emptied and isFull stays false,
    // while a dock of 71 keeps 1 and isFull turns true. An overfilled shaft of 130 moves nothing
    // rather than a negative amount.
    const struct {
        int inDock, inShaft, moved;
        bool isFull;
        float time;
    } cases[] = {{0, 0, 0, false, 0}, {70, 30, 70, false, 1.4f}, {71, 30, 70, true, 1.4f}, {5, 130, 0, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inDock);
        hub(1)->dock()->storedMineral() = c.inDock;
        station(1)->shaft()->storedMineral() = c.inShaft;
        EXPECT_EQ(succeed(Req_GetLoadMineralTimeFromDockToShaft{.transportHubId = 1})->loadTime, c.time);
        const auto res = succeed(Req_LoadMineralFromDockToShaft{.transportHubId = 1});
        EXPECT_EQ(res->loadMineral, c.moved);
        EXPECT_EQ(res->isFull, c.isFull);
        EXPECT_EQ(hub(1)->dock()->storedMineral(), c.inDock - c.moved);
        EXPECT_EQ(station(1)->shaft()->storedMineral(), c.inShaft + c.moved);
    }
    // The overfilled case has room 100 - 130 = -30, which is reported as an error in the log while
    // the request itself still succeeds.
    EXPECT_NE(takeErrors().find("Invalid availableCapacityInShaft -30"), std::string::npos);
}

TEST_F(MineralChainTest, ShipsWithoutALoadSpeedTakeNoTime)
{
    succeed(Req_LoadMineralFromNormalPlanetToTransportShip{.transportHubId = 1});
    EXPECT_EQ(succeed(Req_GetUnloadMineralTimeFromTransportShipToDock{.transportHubId = 1})->unloadTime, 0);
}

TEST_F(MineralChainTest, TheShaftVisitsInvadedHubsButNotLostOnes)
{
    hub(2)->setStatus(Repair);
    hub(3)->setStatus(ReadyForInvasion);
    // Indexes count from 0, so hub 2 under repair is index 1 and is skipped between 0 and 2. After
    // the last dock comes -1, which as input means the start again. Values far outside the range
    // must neither index the list nor overflow when one is added.
    for (const auto [from, next] : {std::pair{-1, 0}, {0, 2}, {2, -1}, {-9, 0}, {std::numeric_limits<int>::max(), -1}})
        EXPECT_EQ(succeed(Req_GetNextVisitDockIndex{.curVisitDockIndex = from})->nextVisitDockIndex, next) << from;
}

TEST_F(MineralChainTest, SteppingBetweenDocksSkipsAnInvadedHubAndEndsAtTheFirst)
{
    hub(2)->setStatus(ReadyForInvasion);
    hub(3)->setStatus(MineralSupply);
    const struct {
        int from;
        bool isNext;
        int to;
        bool isEnd;
    } cases[] = {{1, true, 3, false}, {3, true, 1, true},  {3, false, 1, false},
                 {1, false, 1, true}, {2, true, 1, false}, {2, false, 1, true}};
    for (const auto& c : cases) {
        const auto res = succeed(Req_GetNextOrPrevDock{.transportHubId = c.from, .isNext = c.isNext});
        EXPECT_EQ(res->dock->transportHubId(), c.to) << c.from << c.isNext;
        EXPECT_EQ(res->isEnd, c.isEnd) << c.from << c.isNext;
    }
}

TEST_F(MineralChainTest, WhatDoesNotExistIsRefused)
{
    EXPECT_EQ(errorOf(Req_LoadMineralFromDockToShaft{.transportHubId = 4}), eError::FailedFindTransportHub);
    EXPECT_EQ(errorOf(Req_UnloadMineralFromShaftToStation{.colonyId = 2}), eError::FailedFindColony);
    EXPECT_EQ(errorOf(Req_UnloadMineralFromCargoShipToCannon{.cargoShipIndex = -1}), eError::FailedFindRow);
    EXPECT_EQ(errorOf(Req_SetTransportHubStatus{.transportHubId = 1, .status = eTransportHubStatus(99)}),
              eError::FailedFindRow);
}

} // namespace
} // namespace orefall
