/*
 * Plays battles over hubs and worm holes through requests to a local server and checks what they
 * leave in the game's records: hub status, defense results, currencies and victories still owed. A
 * battle is reported in one request and its reward is claimed in another, so several tests vary
 * what happens between the two: a restart, a repeated win, a repeated claim. An invasion needs a
 * second supplying hub, which invade() provides; loseAHub() goes on from there to a defeat, and
 * both recovery tests end in expectRecovered().
 */
#include "model/Battlefield.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/DefenseResultProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/InvasionProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "server/protocols/QuestProtocols.h"
#include "server/protocols/RepairProtocols.h"
#include "server/protocols/ShaftProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

using enum eTransportHubStatus;
using eMode = eNormalPlanetMode;
using ::testing::ElementsAre;
using ::testing::Truly;

// loseAHub() and expectRecovered() mirror each other: the hub status, the dead storage facility
// and the entry for a lost defense that the first asserts are asserted undone by the second. A new
// effect of losing a hub belongs in both.
class BattleHandlersTest : public ServerTest {
protected:
    /// Gives the id of the hub that is invaded, 1 or 2.
    static int invade()
    {
        // Hub 1 alone is too few for an invasion. Setting hub 2 on each call also lets a test
        // invade again after an earlier battle.
        hub(2)->setStatus(MineralSupply);
        return succeed(Req_SetInvasionReadyStatus{})->invasion->transportHubId();
    }

    // Loses whichever hub the invasion picked, so callers must use the returned id. The checks are
    // EXPECT and not ASSERT because a fatal assertion cannot be used in a function that returns a
    // value.
    static int loseAHub()
    {
        const int hubId = invade();
        // The forced failure makes the defeat independent of the battle power on either side.
        EXPECT_FALSE(succeed(Req_GetInvasionSimulationResult{.isForceFail = true})->isVictory);
        EXPECT_EQ(hub(hubId)->status(), ReadyForReoccupation);
        EXPECT_TRUE(planet(hubId)->storageFacility()->isDead());
        EXPECT_TRUE(defenseResults()->isResult(false));
        return hubId;
    }

    // Looks at the planet's entities as well as the hub, since a hub that supplies again with a
    // dead facility or miners still waiting for recovery would be only half restored.
    static void expectRecovered(int hubId)
    {
        EXPECT_EQ(hub(hubId)->status(), MineralSupply);
        EXPECT_EQ(planet(hubId)->mineralStatus(), eMineralStatus::Mining);
        EXPECT_FALSE(planet(hubId)->storageFacility()->isDead());
        EXPECT_FALSE(planet(hubId)->drones()->isAllEnableRecovery());
        EXPECT_TRUE(planet(hubId)->miners()->getRecoveryMiners().empty());
        EXPECT_FALSE(defenseResults()->isResult(false));
    }
};

// Follows hub 2 from purchase to occupation. The order of requests matters: the build has to be
// completed before the hub is made ready, and mercenaries are deployed before the planet is
// entered.
TEST_F(BattleHandlersTest, AHubIsBoughtBuiltAndTakenAtTheSecondTry)
{
    const auto mercenary = addMercenary(101);
    EXPECT_EQ(errorOf(Req_BuildTransportHub{.transportHubId = 3}), eError::NotEnoughGold);
    succeed(Req_BuildTransportHub{.transportHubId = 2});
    EXPECT_EQ(errorOf(Req_BuildTransportHub{.transportHubId = 2}), eError::AlreadyBuilding);
    Clock::advance(60);
    succeed(Req_SetTransportHubStatus{.transportHubId = 2, .status = BuildCompleted});
    succeed(Req_ReceiveQuestReward{});
    succeed(Req_ReadyForFirstOccupation{.transportHubId = 2});
    succeed(Req_AutoDeployMercenaries{.transportHubId = 2});

    const Req_EnterNormalPlanet enter{.transportHubId = 2, .normalPlanetMode = eMode::Occupation};
    // Exactly one match shows that the deployed mercenary is sent into the battle and is not
    // listed twice.
    EXPECT_EQ(std::ranges::count(succeed(enter)->mercenaries, mercenary), 1);
    succeed(Req_FailedOccupy{.transportHubId = 2});
    // A failed attempt puts the hub back to the status from before it, which is why the same enter
    // request is accepted again below. The mercenary stays dead until the victory.
    EXPECT_EQ(hub(2)->status(), ReadyForFirstOccupation);
    EXPECT_TRUE(mercenary->isDead());

    succeed(enter);
    EXPECT_TRUE(succeed(Req_SuccessOccupy{.transportHubId = 2, .stageId = 2})->isUpdateQuest);
    succeed(Req_GetBattleRewardItem{
        .normalPlanetMode = eMode::Occupation, .transportHubId = 2, .isShowAd = true, .isVictory = true});
    // Comes to 1000. The hub's reward is 200, taken twice with the advert, and the next quest
    // reward is received only after this check, so it is not part of the sum.
    EXPECT_EQ(currency(eCurrency::Gold), 1000 - 500 + 100 + 2 * 200);
    EXPECT_EQ(succeed(Req_GetNextVisitDockIndex{.curVisitDockIndex = 0})->nextVisitDockIndex, 1);
    EXPECT_TRUE(hub(3)->isActivate());
    EXPECT_FALSE(stage(2)->isLockDungeon());
    EXPECT_FALSE(mercenary->isDead());
    succeed(Req_ReceiveQuestReward{});
    // Buying is refused with the same error for a hub that is already occupied as for one under
    // construction.
    EXPECT_EQ(errorOf(Req_BuildTransportHub{.transportHubId = 2}), eError::AlreadyBuilding);
}

TEST_F(BattleHandlersTest, NoInvasionComesWithTooFewHubs)
{
    // The request itself succeeds and reports the missing invasion as a null pointer, so a caller
    // has to test for it.
    EXPECT_FALSE(succeed(Req_SetInvasionReadyStatus{})->invasion);
    EXPECT_EQ(succeed(Req_GetInvasion{})->status, None);
    EXPECT_EQ(errorOf(Req_GetInvasionSimulationResult{}), eError::NotInvasionReadyStatus);
}

TEST_F(BattleHandlersTest, AnUnfoughtDefenseNeedsMorePowerThanTheAliens)
{
    // The two powers lie on either side of the limit: 1419 is beaten and 1420 is not, so a tie
    // goes to the aliens. The victory comes first because it leaves both hubs supplying for the
    // next invade().
    for (const auto [alienPower, isVictory] : {std::pair{1419, true}, {1420, false}}) {
        invade();
        invasion()->alienSpawnDatas()->recommendedBattlePower = alienPower;
        const auto res = succeed(Req_GetInvasionSimulationResult{});
        EXPECT_EQ(res->isVictory, isVictory);
        EXPECT_EQ(res->transportHub->status(), isVictory ? MineralSupply : ReadyForReoccupation);
        // Id 0 means that no invasion is pending; it is cleared by a defeat as well as by a
        // victory.
        EXPECT_EQ(invasion()->transportHubId(), 0);
    }
}

TEST_F(BattleHandlersTest, ALostHubIsReoccupiedByTicketAndRepaired)
{
    const int hubId = loseAHub();
    EXPECT_TRUE(succeed(Req_SuccessOccupy{.transportHubId = hubId, .isClearing = true})->isReoccupation);
    EXPECT_EQ(hub(hubId)->status(), Repair);
    // Clearing is paid with item 9. With none of it left, a request with isClearing is refused, as
    // AFoughtDefenseIsListedOnlyWhenLost shows.
    EXPECT_EQ(recordOf<LocalItemData>()->items().getCount(9), 1);
    succeed(Req_RecoveryDock{.transportHubId = hubId});
    expectRecovered(hubId);
}

TEST_F(BattleHandlersTest, RecoveringAllRevivesThePlanetAndLeavesTheGrantToTheCaller)
{
    const int hubId = loseAHub();
    const auto rewards = succeed(Req_RecoveryAllFailDefenseBattle{})->rewardItems;
    ASSERT_EQ(rewards.size(), 1u);
    // The reward grows with the id of the lost hub, 100 for hub 1 and 200 for hub 2, and either
    // may have been invaded.
    EXPECT_EQ(rewards[0].count, 100 * hubId);
    // The gold is still the starting 1000: the response names the rewards, but the request does
    // not add them.
    EXPECT_EQ(currency(eCurrency::Gold), 1000);
    expectRecovered(hubId);
}

TEST_F(BattleHandlersTest, AFoughtDefenseIsListedOnlyWhenLost)
{
    int hubId = invade();
    recordOf<LocalItemData>()->items().find(9)->setCount(0);
    EXPECT_EQ(errorOf(Req_SuccessDefense{.transportHubId = hubId, .isClearing = true}), eError::NotEnoughItem);
    // The refused request must not settle the battle, or the defense without clearing below would
    // have nothing left to win.
    EXPECT_EQ(hub(hubId)->status(), ReadyForInvasion);
    succeed(Req_SuccessDefense{.transportHubId = hubId});
    succeed(Req_GetBattleRewardItem{.normalPlanetMode = eMode::Defense, .transportHubId = hubId, .isVictory = true});
    // Gold rises from 1000 to 1100 whichever hub was invaded, unlike the reward for recovering a
    // lost hub.
    EXPECT_EQ(currency(eCurrency::Gold), 1100);
    EXPECT_EQ(defenseResults()->resultCount(), 0);

    hubId = invade();
    succeed(Req_FailedDefense{.transportHubId = hubId});
    // Reporting the same defeat again must not add a second entry to the list.
    succeed(Req_FailedDefense{.transportHubId = hubId});
    ASSERT_EQ(defenseResults()->resultCount(), 1);
    EXPECT_EQ(defenseResults()->getResult(0)->transportHubId(), hubId);
}

TEST_F(BattleHandlersTest, WonDefensesPayOnceEach)
{
    for (int battle = 0; battle < 3; ++battle) {
        invade();
        // Power 0 makes the victory certain. The level is fixed as well, so that the sums below do
        // not depend on the level the invasion was created with.
        invasion()->alienSpawnDatas()->recommendedBattlePower = 0;
        invasion()->alienSpawnDatas()->invasionLevel = 1;
        succeed(Req_GetInvasionSimulationResult{});
    }
    loseAHub();

    // A result is addressed by its battle time and not by its index, because indices shift once a
    // paid result is removed.
    const Req_ReceiveDefenseBattleReward first{.battleTime = defenseResults()->getResult(0)->battleTime()};
    EXPECT_EQ(succeed(first)->currencies.size(), 2u);
    EXPECT_TRUE(succeed(first)->currencies.empty());
    takeErrors();
    // Four battles were listed. The claimed victory is gone and the repeated claim removed nothing
    // further, so three remain.
    EXPECT_EQ(defenseResults()->resultCount(), 3);

    const auto paid = succeed(Req_ReceiveAllDefenseBattleRewards{})->currencies;
    ASSERT_EQ(paid.size(), 2u);
    // The counts are balances after payment, not amounts paid: 1000 + 3 * 100 gold and 100 + 3 * 1
    // gems, with the victory claimed singly already included.
    EXPECT_EQ(paid[0]->count(), 1300);
    EXPECT_EQ(paid[1]->count(), 103);
    // The defeat stays listed, since claiming all rewards takes out the victories.
    EXPECT_EQ(defenseResults()->resultCount(), 1);
}

// A battle that lasts 90 until it is reset and 0 from then on, so the first win misses a time
// limit that the second one meets.
TEST_F(BattleHandlersTest, AWormHoleWinSpendsTicketsAndPaysEachMissionOnce)
{
    struct SlowBattle : Battlefield {
        float time = 90;
        float getBattleTime() const override { return time; }
        void ResetBattleTime() override { time = 0; }
    } battle;
    Battlefield::setCurrent(&battle);
    const auto winAndCountGems = [] {
        succeed(Req_ClearWormHole{.stageId = 1});
        succeed(Req_GetBattleRewardItem{.normalPlanetMode = eMode::WormHole, .stageId = 1, .isVictory = true});
        return currency(eCurrency::Gem);
    };

    EXPECT_EQ(errorOf(Req_SetWormHoleTicket{.stageId = 1, .ticketCnt = -1}), eError::NotEnoughCount);
    // Gems go from 100 to 105 with the first win and to 110 with the second. The third win finds
    // no mission left to pay, and the fourth attempt finds no ticket.
    EXPECT_EQ(winAndCountGems(), 105) << "too slow for the time limit";
    EXPECT_EQ(winAndCountGems(), 110);
    EXPECT_EQ(winAndCountGems(), 110);
    EXPECT_EQ(errorOf(Req_ClearWormHole{.stageId = 1}), eError::NotEnoughItem);
    EXPECT_EQ(currency(eCurrency::DNA), 80);
    // The battle is a local object, so the current pointer has to be cleared before it goes out of
    // scope.
    Battlefield::setCurrent(nullptr);
}

TEST_F(BattleHandlersTest, AVictoryIsOwedUntilItsRewardIsTakenOnce)
{
    struct Case {
        eMode mode;
        int id;
        std::function<void()> win;
    };
    const Case cases[]{
        {eMode::Occupation, 2, [] { succeed(Req_SuccessOccupy{.transportHubId = 2, .stageId = 2}); }},
        {eMode::Defense, 1, [] { succeed(Req_SuccessDefense{.transportHubId = 1}); }},
        {eMode::WormHole, 1, [] { succeed(Req_ClearWormHole{.stageId = 1}); }},
    };
    for (const auto& [mode, id, win] : cases) {
        // Hub and stage carry the same id, so one form of claim serves hub battles and worm holes
        // alike.
        const Req_GetBattleRewardItem claim{
            .normalPlanetMode = mode, .transportHubId = id, .stageId = id, .isVictory = true};
        EXPECT_TRUE(succeed(claim)->addItemResult->getCurrencyEnumerator().empty()) << "nothing won yet";
        win();
        // Winning the same battle again before the claim must leave one victory owed, not two; the
        // single matcher in ElementsAre checks this.
        win();
        // What the game owes survives it.
        restart();
        EXPECT_THAT(recordOf<LocalGameData>()->unclaimedVictories(),
                    ElementsAre(Truly([&](const UnclaimedVictory& kept) { return kept.isSameBattle({mode, id}); })));
        EXPECT_FALSE(succeed(claim)->addItemResult->getCurrencyEnumerator().empty()) << enumName(mode);
        EXPECT_TRUE(succeed(claim)->addItemResult->getCurrencyEnumerator().empty()) << "a second claim";
        EXPECT_TRUE(recordOf<LocalGameData>()->unclaimedVictories().empty());
    }
}

TEST_F(BattleHandlersTest, AWonDefensePaysTheLevelThatItWasFoughtAt)
{
    // A save from before the level was kept pays the level that the planet has at the claim, as it did then.
    const auto keptNoLevel = [this] {
        std::string game = stored("Game").toJson();
        const std::string level = R"(,"level":1)";
        // Inside the lambda a failed ASSERT leaves only the lambda. The test goes on, without the
        // restart.
        ASSERT_NE(game.find(level), std::string::npos);
        game.erase(game.find(level), level.size());
        restartWith("Game", game);
    };
    const std::pair<std::function<void()>, int> cases[]{{[this] { restart(); }, 100}, {keptNoLevel, 200}};
    int hubId = 0;
    for (const auto& [restartAfterTheVictory, gold] : cases) {
        // The cases use hubs 1 and 2 in turn, so the level reached in the first does not carry
        // over to the second.
        hub(++hubId)->setStatus(MineralSupply);
        const Req_GetBattleRewardItem claim{
            .normalPlanetMode = eMode::Defense, .transportHubId = hubId, .isVictory = true};
        succeed(Req_SuccessDefense{.transportHubId = hubId});
        succeed(claim);
        // The second defense is fought at level 1, which its victory raises to 2.
        succeed(Req_SuccessDefense{.transportHubId = hubId});
        restartAfterTheVictory();
        // Read after the restart and after the first claim, so the difference holds the second
        // reward alone: 100 for the kept level 1, 200 for the current level 2.
        const BigInteger before = currency(eCurrency::Gold);
        succeed(claim);
        EXPECT_EQ(currency(eCurrency::Gold) - before, gold) << hubId;
    }
}

TEST_F(BattleHandlersTest, OnlyAliensThatSpawnEnterTheCatalog)
{
    // The same catalog object is read after both requests, so it has to be changed in place and
    // not replaced.
    const auto catalog = recordOf<LocalCatalogData>()->alienCatalogs();
    succeed(Req_SetAlienCatalogs{.alienSpawnDatas = GameRecords::getAlienSpawnDatas(1, 101, eMode::Occupation)});
    EXPECT_EQ(catalog->memberCount(), 1);
    succeed(Req_SetAlienCatalogs{.alienSpawnDatas = GameRecords::getAlienSpawnDatas(1, 102, eMode::Occupation)});
    EXPECT_EQ(catalog->memberCount(), 2);
}

} // namespace
} // namespace orefall
