#pragma once

#include "data/values/LocalAbilities.h"

namespace orefall {

/// One stage of a colony's mineral chain, taken as identical trips.
struct GameSimulatorBatchData {
    float totalTime = 0;   ///< Seconds of one trip.
    float elapsedTime = 0; ///< Seconds towards the next one.
    BigMoney totalMineral; ///< What one trip moves.

    void describe(Fields& fields);

    BigMoney getMineralPerSecond() const;
    /// Ends at most one trip.
    void run(float updateTime, const std::function<void()>& callback);
    bool isElapsedTotalTime() const { return totalTime <= elapsedTime; }
    void resetElapsedTime() { elapsedTime -= totalTime; }
};

/// How far the money at hand upgrades something, and what that costs.
struct AffordableUpgrade {
    BigMoney needCurrency;
    int upgradeLevel = 0;
};

/// The formulas for prices and trips that the tables need themselves. `GameHelper` offers them with all the others.
class Economy {
public:
    // `level` is always the level to be reached; the first costs `init`, each further one `increase` more.
    static BigInteger calcUpgradeCurrency(const BigMoney& init, const BigMoney& increase, int level);
    /// False from `maxLevel` on: the bound is the first level that is not offered.
    static bool isEnableUpgrade(int level, int maxLevel, const BigMoney& curCurrency, const BigMoney& init,
                                const BigMoney& increase);
    /// None at the highest level.
    static std::optional<BigMoney> tryGetNeededCurrencyToUpgrade(int curLevel, int maxLevel, int upgradeLevel,
                                                                 const BigMoney& init, const BigMoney& increase);
    /// None when not even one level can be paid.
    static std::optional<AffordableUpgrade> tryGetUpgradeLevelWithCurrentCurrency(int curLevel, int maxLevel,
                                                                                  const BigMoney& curCurrency,
                                                                                  const BigMoney& init,
                                                                                  const BigMoney& increase);

    /// Whole seconds; 0 without a load speed.
    static float calcLoadTime(const LocalAbilities& abilities);
    static float getCargoShipStationToCannonMoveTime();
    static float getTransportShipDockToWarpZoneMoveTime();
    static GameSimulatorBatchData getCargoShipSimulationBatchData(const LocalAbilities& abilities);
    static GameSimulatorBatchData getTransportShipSimulationBatchData(const LocalAbilities& abilities);
    static GameSimulatorBatchData getShaftSimulationBatchData(const LocalAbilities& abilities, int dockCount);
};

} // namespace orefall
