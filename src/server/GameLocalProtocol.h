#pragma once

#include "data/tables/GameTableHelper.h"
#include "model/GrantResults.h"
#include "model/records/AllRecords.h"
#include "server/Protocol.h"

namespace orefall {

struct CorePlanetRow;

/// The toolbox of every handler. A handler makes its checks first, refusing at the first that fails, and then its
/// change. Handlers have no state, so one may call another's steps directly.
class GameLocalProtocol : public LocalDataProtocol {
public:
    // Fetching marks a record for the next save.
    static Ptr<LocalGameData> getGameData() { return recordOf<LocalGameData>(); }
    static Ptr<LocalBarracksData> getBarracksData() { return recordOf<LocalBarracksData>(); }
    static Ptr<LocalExploreData> getExploreData() { return recordOf<LocalExploreData>(); }
    static Ptr<LocalWormHoleData> getWormHoleData() { return recordOf<LocalWormHoleData>(); }
    static int getPlayingColonyId();
    static int getLastColonyId();
    static Ptr<LocalLaboratory> getLaboratory();
    static Ptr<LocalActiveSkills> getActiveSkills();
    static Ptr<LocalBarracks> getBarracks();
    static Ptr<LocalMercenary> getMercenary(Uuid mercenaryUuid);
    static Ptr<LocalItems> getItems();
    static Ptr<LocalInvasion> getInvasion();
    static Ptr<LocalQuest> getQuest();
    static Ptr<LocalBoost> getBoost();
    static Ptr<LocalDefenseBattleResults> getDefenseBattleResults();
    static Ptr<LocalWormHole> getWormHoleByStageId(int stageId);

    // Here a colony id of 0 means the colony being played. What the player has not reached is empty.
    static int orPlayingColonyId(int colonyId) { return colonyId != 0 ? colonyId : getPlayingColonyId(); }
    static Ptr<LocalColonyData> getColonyData(int colonyId);
    static Ptr<LocalStationData> getStationData(int colonyId);
    static Ptr<LocalCannonData> getCannonData(int colonyId);
    static Ptr<LocalTransportHubsData> getTransportHubsData(int colonyId);
    static Ptr<LocalNormalPlanetData> getNormalPlanetData(int colonyId);
    static Ptr<LocalPurificationData> getPurificationData(int colonyId);
    static Ptr<LocalColony> getColony(int colonyId);
    static Ptr<LocalStation> getStation(int colonyId);
    static Ptr<LocalCannon> getCannon(int colonyId);
    static Ptr<LocalTransportHubs> getTransportHubs(int colonyId);
    static Ptr<LocalNormalPlanets> getNormalPlanets(int colonyId);
    static Ptr<LocalPurification> getPurification(int colonyId);
    static Ptr<LocalTransportHub> getTransportHub(int colonyId, int transportHubId);
    /// In whichever colony it belongs to.
    static Ptr<LocalTransportHub> findTransportHub(int transportHubId);
    static Ptr<LocalDock> getDock(int colonyId, int transportHubId);
    static Ptr<LocalTransportShip> getTransportShip(int colonyId, int transportHubId, int transportShipIndex);
    static Ptr<LocalCargoShip> getCargoShip(int colonyId, int cargoShipIndex);
    static Ptr<LocalNormalPlanet> getNormalPlanetByNormalPlanetId(int colonyId, int normalPlanetId);
    static Ptr<LocalNormalPlanet> getNormalPlanetByNormalPlanetId(int normalPlanetId);
    static Ptr<LocalNormalPlanet> getNormalPlanetByTransportHubId(int transportHubId);

    // What the player has reached, in table order.
    static void forEachAllColonies(const std::function<void(const Ptr<LocalColony>&)>& visit);
    static void forEachAllStations(const std::function<void(int colonyId, const Ptr<LocalStation>&)>& visit);
    static void forEachAllCannons(const std::function<void(int colonyId, const Ptr<LocalCannon>&)>& visit);
    static void forEachAllTransportHubs(const std::function<void(const Ptr<LocalTransportHub>&)>& visit);
    static void forEachAllNormalPlanet(const std::function<void(const Ptr<LocalNormalPlanet>&)>& visit);

    static Ptr<const CorePlanetRow> getCorePlanetRowFromColonyId(int colonyId);
    static int getCorePlanetIdFromColonyId(int colonyId);
    static int getMaxStatonLevel(int colonyId);
    static int getMaxNormalPlanetLevel();
    static int getMaxTurretLevel();
    static int getMaxMercenaryLevel();

    // These give the live item, which then holds the new balance; none for what is no currency.
    static Ptr<LocalBigMoneyItem> getCurrency(eCurrency currencyType);
    static Ptr<LocalBigMoneyItem> addCurrency(eCurrency currencyType, const BigInteger& value);
    /// Also none, with nothing taken, when there is too little.
    [[nodiscard]] static Ptr<LocalBigMoneyItem> tryUseCurrency(eCurrency currencyType, const BigInteger& value);
    /// `NotEnoughItem` for what is no currency.
    static eLocalProtocolError getNotEnoughCurrencyError(eCurrency currencyType);

    /// Grants an item of any kind and reports it in `result`. A package is opened, and its own `value` does not count.
    static void addItem(int itemId, const BigInteger& value, bool isDouble, LocalAddItemResult& result);
    /// `addValue` is a table's money text.
    static void addItem(int itemId, const std::string& addValue, bool isDouble, LocalAddItemResult& result);
    /// The same, but a package goes into the inventory unopened.
    static void addItemByWormHole(int itemId, const BigInteger& value, bool isDouble, LocalAddItemResult& result);
    /// `addItem` with a report of its own.
    static Ptr<LocalAddItemResult> grantItem(int itemId, const BigInteger& value, bool isDouble = false);
    /// Why a grant that a request names cannot be made, if it cannot.
    static std::optional<eLocalProtocolError> checkGrant(int itemId, int count);
    /// The slot limit is the caller's to check.
    static Ptr<LocalAddMercenaryResult> grantMercenary(int mercenaryId);
    /// Recounts how many syntheses the barracks allows.
    static int countSyntheses();

    static void addColony(int colonyId) { GameRecords::addColony(colonyId); }
    static void addWormHole() { getWormHoleData()->createWormHoles(); }
    static void openWormHole(int stageId) { GameRecords::openWormHole(stageId); }
    static Ptr<LocalTransportHub> setTransportHubStatus(int colonyId, int transportHubId, eTransportHubStatus status);

    /// `upgradeLevel`, held to the maximum; none when the maximum is reached already.
    static std::optional<int> tryGetValidUpgradeLevel(int curLevel, int maxLevel, int upgradeLevel);
    /// Reports an event to the current quest. Returns whether it was that quest's: an answer's `isUpdateQuest`.
    static bool checkQuest(eQuest questType, int typeArg, int currentValue);
    /// The same for a mercenary of that grade who was drawn or synthesised.
    static bool checkMercenaryQuests(eGrade grade);
    /// What delivered mineral is worth with the laboratory's bonus and the running boosts.
    static BigInteger applyEarnMineralBuffer(BigInteger unloadMineral);
};

} // namespace orefall
