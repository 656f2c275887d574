/*
 * Logs in after absences of chosen length and checks the gold and the invasions that the elapsed
 * time brings, along with daily resets and the income earned while the game runs. SetUp() performs
 * the first login, and returnAfter() then stamps the time of leaving, moves the clock, restarts
 * the server and logs in again. The expected sums follow from the shaft's rate of 12.5 per second
 * offline, counted as a whole 12 for idle income. Stage times depend on the settings that SetUp()
 * makes before the server starts.
 */
#include "data/settings/AppSettings.h"
#include "data/settings/GameSettings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "server/GameSimulator.h"
#include "server/LocalGameServer.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/InvasionProtocols.h"
#include "server/protocols/LoginProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "support/server/ServerTest.h"

namespace orefall {
namespace {

using enum eTransportHubStatus;

/// Counts the offers of offline gold.
struct WatchedServer : LocalGameServer {
    int offerCount = 0;

    // Replaces the offer without calling the base class, so a return is counted and nothing else
    // happens.
    void onReturnFromAbsence() override { ++offerCount; }
};

/// A save after its first login. The shaft is the slowest stage: 100 mineral in 8 seconds, ten times that in colony 2.
class LoginAndIncomeTest : public ServerTest {
protected:
    void SetUp() override
    {
        Logx::setLevel(Logx::eLevel::Error);
        setSettings<GameSettings>("m_shaft: {moveSpeed: 1.35}");
        start();
        m_firstLogin = succeed(Req_Login{});
    }

    // Starts the watched server in place of the plain one. The simulator is attached before
    // initialize(), and m_server is set anew here, so it points to the server started last.
    void startService(Node& node) override
    {
        m_server = node.add<WatchedServer>();
        m_server->setSimulator(node.add<GameSimulator>());
        m_server->initialize(Crypto::empty());
    }

    // The stamp has to be written before the clock moves, or the absence would have no length. A
    // negative number of seconds stands for a clock that was set back.
    Ptr<const Res_Login> returnAfter(double seconds)
    {
        succeed(Req_SetOfflineTime{});
        Clock::advance(seconds);
        restart();
        return succeed(Req_Login{});
    }

    // An empty scene will do, since the tests depend on which scene is loaded and not on what it
    // contains.
    static void enterScene(const std::string& name)
    {
        Assets::addText("scenes/" + name + ".yaml", "children: []");
        Scenes::load(name);
        step();
    }

    // Gives victories first and defeats second.
    static std::pair<int, int> offlineBattles()
    {
        const auto res = succeed(Req_GetAndResetIsOfflineBattle{});
        return {res->offlineBattleVictoryCount, res->offlineBattleDefeatCount};
    }

    Ref<WatchedServer> m_server;
    Ptr<const Res_Login> m_firstLogin;
};

TEST_F(LoginAndIncomeTest, TheFirstLoginSetsUpTheGameAndEachDayResetsOnce)
{
    EXPECT_TRUE(m_firstLogin->isFirstAppStart);
    EXPECT_FALSE(m_firstLogin->isDailyLogin);
    EXPECT_EQ(hub(1)->status(), MineralSupply);
    EXPECT_TRUE(hub(2)->isActivate());
    EXPECT_TRUE(recordOf<LocalCatalogData>()->transportShipCatalogs()->isExistMember(1));

    // Emptied so that a refill would show: a login one minute later on the same day must leave it
    // at 0.
    recordOf<LocalItemData>()->items().find(10)->setCount(0);
    const auto second = returnAfter(60);
    EXPECT_FALSE(second->isFirstAppStart || second->isDailyLogin);
    EXPECT_EQ(barracks()->mercenaryCount(), 3);
    EXPECT_EQ(recordOf<LocalItemData>()->items().getCount(10), 0);

    succeed(Req_ReceiveLoginGift{});
    EXPECT_TRUE(returnAfter(86400)->isDailyLogin);
    EXPECT_FALSE(returnAfter(60)->isDailyLogin);
    EXPECT_EQ(recordOf<LocalItemData>()->items().getCount(10), 3);
    succeed(Req_ReceiveLoginGift{});
    EXPECT_EQ(barracks()->findMercenaryCount(102), 1);
}

TEST_F(LoginAndIncomeTest, DeveloperSettingsOpenColoniesAndChooseTheQuest)
{
    // The settings are changed after the first login, so the second one has to apply them to an
    // existing save. Colony 9 lies beyond the last colony, which is 2, and the login still
    // succeeds.
    setSettings<DebugSettings>("{m_isDebug: true, m_questId: 2, m_colony: {lastOpenColonyId: 9}}");
    succeed(Req_Login{});
    EXPECT_EQ(quest()->questId(), 2);
    EXPECT_EQ(hub(6)->status(), MineralSupply);
    EXPECT_TRUE(purification(2)->isAllReceivedReward(2));
}

TEST_F(LoginAndIncomeTest, ALoginSettlesAnExpiredAlarmAndLosesAForgottenHub)
{
    hub(2)->setStatus(MineralSupply);
    const int hubId = succeed(Req_SetInvasionReadyStatus{})->invasion->transportHubId();
    // Hub 3 waits for an invasion that does not exist, since the pending one belongs to hubId. No
    // battle could ever settle it, so the login counts it as lost.
    hub(3)->setStatus(ReadyForInvasion);
    returnAfter(60);
    EXPECT_EQ(hub(hubId)->status(), ReadyForInvasion);
    EXPECT_EQ(hub(3)->status(), ReadyForReoccupation);

    // After 60 seconds the alarm was still running; 121 seconds in all are past its end. The
    // single result is that defense, so the loss of hub 3 was not listed.
    returnAfter(61);
    EXPECT_EQ(hub(hubId)->status(), MineralSupply);
    EXPECT_EQ(defenseResults()->resultCount(), 1);
}

TEST_F(LoginAndIncomeTest, AnAbsencePaysAndIsFoughtOnce)
{
    hub(2)->setStatus(MineralSupply);
    returnAfter(7200);
    EXPECT_EQ(offlineBattles(), std::pair(2, 0));
    succeed(Req_Login{});
    EXPECT_EQ(defenseResults()->resultCount(), 2);

    const BigInteger gold = succeed(Req_CalcOfflineGold{})->offlineGold;
    // 7200 seconds at 12.5 per second make 90000. The tolerance allows for a small difference in
    // the measured time.
    EXPECT_NEAR(gold.toDouble(), 90000, 1);
    succeed(Req_GetOfflineGold{.offlineGold = gold, .isDouble = true});
    EXPECT_EQ(currency(eCurrency::Gold), gold * 2 + 1000);

    restart();
    succeed(Req_Login{});
    // Taking the gold ends the absence, so the next login finds neither gold nor battles in it.
    EXPECT_EQ(succeed(Req_CalcOfflineGold{})->offlineGold, 0);
    EXPECT_EQ(defenseResults()->resultCount(), 2);
}

TEST_F(LoginAndIncomeTest, AnAbsenceWhoseGoldWaitsThroughAKillIsNotFoughtAgain)
{
    hub(2)->setStatus(MineralSupply);
    returnAfter(7200);
    EXPECT_EQ(offlineBattles(), std::pair(2, 0));
    // Nothing moves the stamp before the gold is taken.
    Clock::advance(600);
    restart();
    succeed(Req_Login{});
    EXPECT_EQ(defenseResults()->resultCount(), 2);
    // The absence still counts from the first stamp: 7200 + 600 seconds. The invasions in it were
    // not fought again.
    EXPECT_NEAR(succeed(Req_CalcOfflineGold{})->offlineTime, 7800, 1);
    // Their report follows the gold, so it is still to be read.
    EXPECT_EQ(offlineBattles(), std::pair(2, 0));

    returnAfter(7200);
    EXPECT_EQ(offlineBattles(), std::pair(2, 0));
}

TEST_F(LoginAndIncomeTest, OfflineInvasionsEndWhenTooFewHubsAreLeft)
{
    hub(2)->setStatus(MineralSupply);
    GameLocalProtocol::getGameData()->setDefenseOnOff(true);
    returnAfter(30 * 86400);
    EXPECT_EQ(offlineBattles(), std::pair(0, 0));

    GameLocalProtocol::getGameData()->setDefenseOnOff(false);
    returnAfter(30 * 86400);
    // The number of victories is left open, but there can be one defeat at most: it leaves a
    // single supplying hub, which is too few for another invasion.
    EXPECT_EQ(offlineBattles().second, 1);
    EXPECT_EQ(hubs(1)->getMineralSupplyStatusCount(), 1);
}

TEST_F(LoginAndIncomeTest, OfflineInvasionsAreFoughtAroundOneWhoseAlarmStillRuns)
{
    hub(2)->setStatus(MineralSupply);
    hub(3)->setStatus(MineralSupply);
    // returnAfter() does not fit here, because the alarm has to be raised after the clock has
    // moved and before the restart.
    succeed(Req_SetOfflineTime{});
    Clock::advance(7300);
    const int hubId = succeed(Req_SetInvasionReadyStatus{})->invasion->transportHubId();
    const std::int64_t alarm = invasion()->alarmCoolTime();
    restart();
    succeed(Req_Login{});
    EXPECT_EQ(offlineBattles(), std::pair(2, 0));
    // The two offline battles fall to the other two hubs. The pending invasion keeps its hub, its
    // alarm time and its status for the player to fight.
    for (int index = 0; index < defenseResults()->resultCount(); ++index)
        EXPECT_NE(defenseResults()->getResult(index)->transportHubId(), hubId);
    EXPECT_EQ(defenseResults()->resultCount(), 2);
    EXPECT_EQ(invasion()->transportHubId(), hubId);
    EXPECT_EQ(invasion()->alarmCoolTime(), alarm);
    EXPECT_EQ(hub(hubId)->status(), ReadyForInvasion);
}

TEST_F(LoginAndIncomeTest, OfflineGoldIsBoundedAndResearchRaisesOnlyTheAbsencesLimit)
{
    // A clock set back and an absence just under two minutes pay nothing. 36000 seconds would give
    // 450000, but the limit of 28800 seconds holds it at 360000.
    for (const auto [absence, gold] : {std::pair{-9000, 0}, {119, 0}, {36000, 360000}}) {
        returnAfter(absence);
        EXPECT_EQ(succeed(Req_CalcOfflineGold{})->offlineGold, gold) << absence;
    }
    laboratory()->upgrade(8);
    // Research adds an hour to the limit, from 28800 to 32400 seconds. The shop's figures keep to
    // their own spans of 7200 and 28800 seconds.
    EXPECT_EQ(succeed(Req_CalcOfflineGold{})->offlineTime, 32400);
    EXPECT_EQ(succeed(Req_CalcShopGoldCost{.shopId = 5})->offlineGold, 90000);
    EXPECT_EQ(succeed(Req_CalcShopGoldCost{.shopId = 1})->offlineGold, 360000);
}

TEST_F(LoginAndIncomeTest, AGoldOfferPaysTheGoldItsFigureNamesAlsoUnderABoost)
{
    const Req_BuyCurrency buy{.shopId = 5,
                              .shopType = eTable::CurrencyShop,
                              .buyType = eBuyType::Gem,
                              .currencyType = eCurrency::Gem,
                              .useValue = 30};
    for (const BigInteger& figure : {BigInteger(90000), BigInteger(180000)}) {
        EXPECT_EQ(succeed(Req_CalcShopGoldCost{.shopId = 5})->offlineGold, figure);
        setCurrency(eCurrency::Gem, 30);
        const BigInteger before = currency(eCurrency::Gold);
        succeed(buy);
        EXPECT_EQ(currency(eCurrency::Gold) - before, figure);
        // Activated at the end of the first round, the boost doubles both the figure and the
        // payment in the second, from 90000 to 180000.
        GameLocalProtocol::getBoost()->activeMainBoost(60, 2, 60);
    }
}

TEST_F(LoginAndIncomeTest, WithEveryHubLostNothingIsEarned)
{
    EXPECT_EQ(succeed(Req_CalcOfflineTime{.mineral = 1200})->offlineTime, 100);
    hub(1)->setStatus(ReadyForReoccupation);
    // 1200 mineral at 12 per second take 100 seconds. Without a supplying hub the rate is zero,
    // and the answer has to be 0 instead of a division by it.
    EXPECT_EQ(succeed(Req_CalcOfflineTime{.mineral = 1200})->offlineTime, 0);
    EXPECT_TRUE(succeed(Req_GetSimulationGolds{})->simulationGolds.empty());
}

TEST_F(LoginAndIncomeTest, IdleIncomeLeavesOutTheColonyOnScreen)
{
    succeed(Req_MoveNextColony{});
    advance(5.5f);
    EXPECT_EQ(currency(eCurrency::Gold), 1000) << "no rates before the first colony is loaded";

    m_server->refreshSimulationGolds();
    enterScene("Colony");
    advance(5);
    // Colony 2 is being played and is on screen, so just the 12 per second of colony 1 are added.
    EXPECT_EQ(currency(eCurrency::Gold), 1000 + 5 * 12);

    m_server->refreshPlayingColonySimulationGolds();
    enterScene("NormalPlanet");
    advance(5);
    // On a planet the colony is no longer on screen, so its 125 per second count too: 1060 + 5 *
    // 137 = 1745.
    EXPECT_EQ(currency(eCurrency::Gold), 1060 + 5 * (12 + 125));
}

TEST_F(LoginAndIncomeTest, AReturnOffersGoldOnlyInPlayAndNotAfterAnAdvert)
{
    const auto leaveAndReturn = [&] {
        Frame::setAppPaused(true);
        Frame::setAppPaused(false);
        return m_server->offerCount;
    };
    EXPECT_EQ(leaveAndReturn(), 0);
    EXPECT_EQ(GameLocalProtocol::getGameData()->offlineTick(), 0);

    enterScene("Colony");
    // The flag covers one return. The first pause after it still saves the time of leaving but
    // brings no offer; the second return is offered gold again.
    GameSimulator::setNotShowOfflineGold(true);
    EXPECT_EQ(leaveAndReturn(), 0);
    EXPECT_GT(stored("Game").at("m_offlineTick").asInt(), 0);
    EXPECT_EQ(leaveAndReturn(), 1);
}

TEST_F(LoginAndIncomeTest, RatesCanBeSentByFieldsAndNegativeAmountsAreRefused)
{
    m_server->requestByFields(Req_SetSimulationGolds::pid,
                              Value::parseYaml("{simulationTime: 2, simulationGolds: [[1, 7], [2, 3]]}", "request"));
    EXPECT_EQ(errorOf(Req_SetSimulationGolds{.simulationTime = -5, .simulationGolds = {{1, 7}}}),
              eError::NotEnoughCount);
    EXPECT_EQ(errorOf(Req_GetOfflineGold{.offlineGold = -5}), eError::NotEnoughCount);
    // The accepted request paid 2 * (7 + 3) = 20. A negative time or amount would have lowered the
    // gold, so both have to be refused before anything is added.
    EXPECT_EQ(currency(eCurrency::Gold), 1020);
}

} // namespace
} // namespace orefall
