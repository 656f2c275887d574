/*
 * Prices levels along a straight line and turns ship and shaft abilities into timed trips. The
 * upgrade methods all take their prices from calcUpgradeCurrency, so a check of one level and a
 * sum over several agree. The simulation methods work out how long a trip lasts and pass that to
 * makeBatch, and the batch is then advanced through run.
 */
#include "data/values/Economy.h"

#include "data/settings/GameSettings.h"
#include "framework/numbers/MathHelper.h"

namespace orefall {

namespace {

constexpr float distanceBetweenDocks = 2.7f;

// The elapsed time keeps its default of 0, so a batch begins at the start of a trip. Abilities
// without PayLoad give trips that move 0.
GameSimulatorBatchData makeBatch(float totalTime, const LocalAbilities& abilities)
{
    return {.totalTime = totalTime, .totalMineral = abilities.getBigIntegerValue(eAbility::PayLoad)};
}

} // namespace

void GameSimulatorBatchData::describe(Fields& fields)
{
    fields("totalTime", totalTime)("elapsedTime", elapsedTime)("totalMineral", totalMineral);
}

BigMoney GameSimulatorBatchData::getMineralPerSecond() const
{
    // The division counts in whole milliseconds.
    constexpr double shortestTrip = 0.001;
    return totalTime < shortestTrip ? BigMoney() : MathHelper::divide(totalMineral.value(), double{totalTime});
}

void GameSimulatorBatchData::run(float updateTime, const std::function<void()>& callback)
{
    elapsedTime += updateTime;
    if (isElapsedTotalTime()) {
        // Taking off one trip instead of clearing keeps the surplus: a 2 s trip with 1.5 s elapsed
        // and an update of 1 s leaves 0.5 s. This comes before the callback, which therefore sees
        // the time already counted for the next trip.
        resetElapsedTime();
        callback();
    }
}

BigInteger Economy::calcUpgradeCurrency(const BigMoney& init, const BigMoney& increase, int level)
{
    return init.value() + increase.value() * (level - 1);
}

bool Economy::isEnableUpgrade(int level, int maxLevel, const BigMoney& curCurrency, const BigMoney& init,
                              const BigMoney& increase)
{
    return level < maxLevel && curCurrency.value() >= calcUpgradeCurrency(init, increase, level);
}

std::optional<BigMoney> Economy::tryGetNeededCurrencyToUpgrade(int curLevel, int maxLevel, int upgradeLevel,
                                                               const BigMoney& init, const BigMoney& increase)
{
    if (curLevel >= maxLevel)
        return std::nullopt;
    BigMoney sum;
    // From level 3 to 5 with init 100 and increase 10 this adds 130 and 140, giving 270. Levels
    // past maxLevel are not charged, and an upgradeLevel not above curLevel gives a sum of zero,
    // not none.
    for (int level = curLevel + 1; level <= std::min(upgradeLevel, maxLevel); ++level)
        sum += calcUpgradeCurrency(init, increase, level);
    return sum;
}

std::optional<AffordableUpgrade> Economy::tryGetUpgradeLevelWithCurrentCurrency(int curLevel, int maxLevel,
                                                                                const BigMoney& curCurrency,
                                                                                const BigMoney& init,
                                                                                const BigMoney& increase)
{
    AffordableUpgrade upgrade;
    for (int level = curLevel + 1; level <= maxLevel; ++level) {
        const BigMoney sum = upgrade.needCurrency + calcUpgradeCurrency(init, increase, level);
        // With 250 at hand, level 1, init 100 and increase 10, levels 2 and 3 cost 110 + 120 =
        // 230; level 4 would bring 360, so the result is 230 and level 3.
        if (sum > curCurrency)
            break;
        upgrade = {sum, level};
    }
    return upgrade.needCurrency > 0 ? std::optional(upgrade) : std::nullopt;
}

float Economy::calcLoadTime(const LocalAbilities& abilities)
{
    const BigInteger loadSpeed = abilities.getBigIntegerValue(eAbility::LoadSpeed);
    // Must precede the division below, which has no result for a zero speed.
    if (loadSpeed.isZero())
        return 0;
    return static_cast<float>((abilities.getBigIntegerValue(eAbility::PayLoad) / loadSpeed).toDouble());
}

float Economy::getCargoShipStationToCannonMoveTime()
{
    const GameSettings::CargoShip& ship = GameSettings::instance()->cargoShip;
    return ship.stationToCannonDistance / ship.moveSpeed;
}

float Economy::getTransportShipDockToWarpZoneMoveTime()
{
    const GameSettings::TransportShip& ship = GameSettings::instance()->transportShip;
    return ship.dockToWarpZoneDistance / ship.moveSpeed;
}

GameSimulatorBatchData Economy::getCargoShipSimulationBatchData(const LocalAbilities& abilities)
{
    return makeBatch(2 * getCargoShipStationToCannonMoveTime() + calcLoadTime(abilities), abilities);
}

GameSimulatorBatchData Economy::getTransportShipSimulationBatchData(const LocalAbilities& abilities)
{
    return makeBatch(2 * getTransportShipDockToWarpZoneMoveTime() + calcLoadTime(abilities), abilities);
}

GameSimulatorBatchData Economy::getShaftSimulationBatchData(const LocalAbilities& abilities, int dockCount)
{
    const float speed = abilities.getFloatValue(eAbility::ShaftMoveSpeed);
    // Three docks at speed 0.9 take 3 * 2.7 / 0.9 = 9 s one way; without a speed the way counts as
    // 0 s. The load time enters twice below, but only once for the ships.
    const float moveTime = speed > 0 ? static_cast<float>(dockCount) * distanceBetweenDocks / speed : 0;
    return makeBatch(2 * moveTime + 2 * calcLoadTime(abilities), abilities);
}

} // namespace orefall
