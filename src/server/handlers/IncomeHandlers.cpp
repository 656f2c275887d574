/*
 * Works out the gold and the battles for the time a player was away, and the income rates of the
 * colonies. A colony earns what the weakest of its three transport stages can carry; simulated
 * over one second, that serves as its rate. Two stamps steer the rest: offlineTick marks the start
 * of the absence, offlineBattleTick the moment up to which invasions have been fought. Calculating
 * offline gold only reads the first stamp, while collecting the gold renews it, so the calculation
 * has to come first.
 */
#include "server/handlers/IncomeHandlers.h"

#include "data/settings/GameSettings.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/ShopTables.h"
#include "engine/core/Time.h"
#include "framework/numbers/MathHelper.h"
#include "model/battle/Invasion.h"
#include "server/GameFirebaseHelper.h"

namespace orefall {

// A colony without a station gives 0, as do the two methods below without a cannon or hubs. One
// such 0 pulls down the minimum in calcColonyCollectedMineral.
BigInteger LocalProtocolOffline::getLastShaftAbilitiesValue(int colonyId, double simulationTime)
{
    const Ptr<LocalStation> station = getStation(colonyId);
    return station ? station->getSimulationShaftMoveGoldValue(simulationTime) : 0;
}

BigInteger LocalProtocolOffline::getLastCargoShipAbilitiesValue(int colonyId, double simulationTime)
{
    const Ptr<LocalCannon> cannon = getCannon(colonyId);
    return cannon ? cannon->getSimulationCargoShipMoveGoldValue(simulationTime) : 0;
}

BigInteger LocalProtocolOffline::getLastTransportShipAbilitiesValue(int colonyId, double simulationTime)
{
    const Ptr<LocalTransportHubs> hubs = getTransportHubs(colonyId);
    return hubs ? hubs->getSimulationTransportShipTotalLoadingMineralValue(simulationTime) : 0;
}

// The three stages work in a chain, so the slowest sets the income: 500, 300 and 400 give 300. The
// buffer is applied to that minimum and not to the single stages.
BigInteger LocalProtocolOffline::calcColonyCollectedMineral(int colonyId, double simulationTime)
{
    return applyEarnMineralBuffer(std::min({getLastShaftAbilitiesValue(colonyId, simulationTime),
                                            getLastCargoShipAbilitiesValue(colonyId, simulationTime),
                                            getLastTransportShipAbilitiesValue(colonyId, simulationTime)}));
}

BigInteger LocalProtocolOffline::calcOfflineGold(double offlineTime)
{
    BigInteger gold;
    forEachAllColonies(
        [&](const Ptr<LocalColony>& colony) { gold += calcColonyCollectedMineral(colony->id(), offlineTime); });
    return gold;
}

BigInteger LocalProtocolOffline::clacGoldTimeRewardCount(const BigMoney& hours)
{
    const GameSettings::Offline& limits = GameSettings::instance()->offline;
    // Turns hours into seconds, the unit of the simulation: 2 hours become 7200.
    const int time = (hours.value() * 3600).toInt();
    // A time equal to the minimum still gives 0, and a longer one is cut at the maximum. The
    // laboratory's extra offline time does not count here, unlike in LocalProtocolCalcOfflineGold.
    return time > limits.minGoldSimulationTime ? calcOfflineGold(std::min(time, limits.maxGoldSimulationTime)) : 0;
}

// Returns seconds, or 0 if no start was stamped. The later of start and notBefore counts, so time
// already dealt with is left out: start 100, notBefore 160 and now 400 give 240.
double LocalProtocolOffline::getAbsenceTime(std::int64_t notBefore)
{
    const std::int64_t start = getGameData()->offlineTick();
    return start > 0 ? static_cast<double>(Clock::now() - std::max(start, notBefore)) / Clock::ticksPerSecond : 0;
}

void LocalProtocolOffline::runOfflineBattle()
{
    const auto row = getRow<InvasionRow>(1);
    const Ptr<LocalGameData> game = getGameData();
    // Until its gold is taken the stamp keeps the moment that an absence began, also through a kill. The invasions up
    // to the login that offered that gold have been fought already, and their report, which follows the gold, waits.
    const bool isReportWaiting = game->offlineTick() < game->offlineBattleTick();
    const double absence = getAbsenceTime(game->offlineBattleTick());
    // Must follow the two reads of the old stamp above; set earlier, it would shrink the absence
    // to almost nothing. It is renewed even while defense battles are stopped, so that time is not
    // fought later.
    game->setOfflineBattleTick(Clock::now());
    int victoryCount = 0;
    int defeatCount = 0;
    if (!game->isStopDefenseBattle() && absence > row->m_offlineInterval)
        calcOfflineBattle(std::min<double>(absence, row->m_maxOfflineTime), victoryCount, defeatCount);
    // Counts not yet shown are carried over: 3 victories waiting and 2 new ones are reported as 5.
    // Otherwise the old counts are overwritten below.
    if (isReportWaiting) {
        victoryCount += game->offlineBattleVictoryCount();
        defeatCount += game->offlineBattleDefeatCount();
    }
    game->setOfflineBattleCount(victoryCount, defeatCount);
}

void LocalProtocolOffline::calcOfflineBattle(double offlineTime, int& victoryCount, int& defeatCount)
{
    const auto row = getRow<InvasionRow>(1);
    // Keeps the division below from a zero or negative interval.
    if (row->m_offlineInterval <= 0)
        return;
    // The turns take the one invasion record in turn, so an invasion whose alarm still runs is set aside and given
    // back afterwards. Its hub is no longer supplying, so no turn picks it.
    const std::optional<LocalInvasion> waiting = isWaitingForDefense() ? std::optional(*getInvasion()) : std::nullopt;
    // One turn for each full interval: 3700 seconds at an interval of 600 give 6 turns, and the
    // remaining 100 are dropped.
    for (int turns = static_cast<int>(offlineTime / row->m_offlineInterval); turns > 0; --turns) {
        // Tested anew before each turn, since the battles change both values. With a limit of 2
        // the third defeat is still fought and counted, and then the loop ends.
        if (!isEnoughTotalNeedAvailableDockCount(row->m_totalNeedAvailableDockCount)
            || defeatCount > row->m_totalLimitDefeatDockCount)
            break;
        // If no planet can be invaded, the turn passes without a battle and neither count changes.
        if (const auto [colonyId, planet] = selectInvasionNormalPlanet(); planet) {
            getInvasion()->setReadyStatus(colonyId, planet);
            // Both counts are references, so the conditional picks the variable itself and ++
            // changes the caller's count.
            ++(simulateDefense(false) ? victoryCount : defeatCount);
        }
    }
    if (waiting)
        *getInvasion() = *waiting;
}

Res_SetOfflineTime LocalProtocolSetOfflineTime::answer(const Req_SetOfflineTime&)
{
    getGameData()->setOfflineTick(Clock::now());
    return {};
}

Res_GetOfflineGold LocalProtocolGetOfflineGold::answer(const Req_GetOfflineGold& req)
{
    // The amount comes from the request, and a negative one would take gold away. Refusing before
    // the stamp is renewed leaves the absence still to be paid.
    if (req.offlineGold < 0)
        return refuse(eLocalProtocolError::NotEnoughCount);

    // Or a crash would leave this absence to be paid again.
    getGameData()->setOfflineTick(Clock::now());
    if (req.isDouble)
        GameFirebaseHelper::logGetDoubleOfflineReward();

    Res_GetOfflineGold res;
    res.gold = addCurrency(eCurrency::Gold, req.offlineGold * (req.isDouble ? 2 : 1));
    return res;
}

Res_CalcOfflineGold LocalProtocolCalcOfflineGold::answer(const Req_CalcOfflineGold&)
{
    const GameSettings::Offline& limits = GameSettings::instance()->offline;
    Res_CalcOfflineGold res;
    res.colonyId = getLastColonyId();
    res.offlineTime = getAbsenceTime();
    // The bonus raises only the upper limit: with a maximum of 7200 and a bonus of 1800, an
    // absence of 10000 counts as 9000. At or below the minimum the true absence is returned and no
    // gold is calculated.
    if (res.offlineTime > limits.minGoldSimulationTime) {
        const auto bonus = getLaboratory()->getFirstLocalValue(eLaboratoryAbility::IncOfflineTime);
        res.offlineTime =
            std::min<double>(res.offlineTime, limits.maxGoldSimulationTime + (bonus ? bonus->toInt() : 0));
        res.offlineGold = calcOfflineGold(res.offlineTime);
    }
    return res;
}

Res_CalcOfflineTime LocalProtocolCalcOfflineTime::answer(const Req_CalcOfflineTime& req)
{
    Res_CalcOfflineTime res;
    // The income of one second is the rate, so 600 mineral at 20 per second take 30 seconds. The
    // test also prevents a division by zero when no colony earns.
    if (const BigInteger rate = calcOfflineGold(1); rate > 0)
        res.offlineTime = MathHelper::divide2(req.mineral, rate);
    return res;
}

Res_CalcShopGoldCost LocalProtocolCalcGoldShopItemCost::answer(const Req_CalcShopGoldCost& req)
{
    const auto offer = tryGetRow<CurrencyShopRow>(req.shopId);
    if (!offer)
        return refuse(eLocalProtocolError::FailedFindRow);

    Res_CalcShopGoldCost res;
    res.offlineGold = clacGoldTimeRewardCount(offer->m_rewardCount);
    return res;
}

Res_CalcSimulationGoldInColony
LocalProtocolCalcSimulationGoldInColony::answer(const Req_CalcSimulationGoldInColony& req)
{
    Res_CalcSimulationGoldInColony res;
    res.simulationGold = calcColonyCollectedMineral(req.colonyId, 1);
    return res;
}

Res_GetPlayingColonySimulationGolds
LocalProtocolGetPlayingColonySimulationGolds::answer(const Req_GetPlayingColonySimulationGolds&)
{
    Res_GetPlayingColonySimulationGolds res;
    res.playingColonyId = getPlayingColonyId();
    res.simulationGold = calcColonyCollectedMineral(res.playingColonyId, 1);
    return res;
}

Res_GetSimulationGolds LocalProtocolGetSimulationGolds::answer(const Req_GetSimulationGolds&)
{
    Res_GetSimulationGolds res;
    for (const int colonyId : getTable<ColonyTable>().getSortIds()) {
        // Colonies that earn nothing are left out, so a missing id means a rate of zero.
        if (const BigInteger rate = calcColonyCollectedMineral(colonyId, 1); !rate.isZero())
            res.simulationGolds[colonyId] = rate;
    }
    return res;
}

Res_SetSimulationGolds LocalProtocolSetSimulationGolds::answer(const Req_SetSimulationGolds& req)
{
    const int playingColonyId = getPlayingColonyId();
    BigInteger totalRate;
    for (const auto& [colonyId, rate] : req.simulationGolds) {
        // With rates of 10 for the playing colony and 5 for another, the flag leaves 5; over 60
        // seconds that adds 300 gold.
        if (!req.isExecptPlayingColony || colonyId != playingColonyId)
            totalRate += rate;
    }
    // Both factors are tested, since two negative ones would multiply to a positive amount.
    if (totalRate < 0 || req.simulationTime < 0)
        return refuse(eLocalProtocolError::NotEnoughCount);

    Res_SetSimulationGolds res;
    res.gold = addCurrency(eCurrency::Gold, totalRate * req.simulationTime);
    return res;
}

Res_GetAndResetIsOfflineBattle LocalProtocolGetAndResetIsOfflineBattle::answer(const Req_GetAndResetIsOfflineBattle&)
{
    Res_GetAndResetIsOfflineBattle res;
    res.offlineBattleVictoryCount = getGameData()->offlineBattleVictoryCount();
    res.offlineBattleDefeatCount = getGameData()->offlineBattleDefeatCount();
    return res;
}

} // namespace orefall
