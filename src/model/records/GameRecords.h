#pragma once

#include "data/enums/Colony.h"
#include "data/save/LocalDataHelper.h"

namespace orefall {

class LocalLaboratory;
struct AlienSpawnDatas;

/// The save records. Each is stored under its name here, and its class names it as `key`.
ENUM(eLocalData, Uuid, User, Item, ColonyContainer, StationContainer, CannonContainer, TransportHubsContainer,
     Laboratory, Currency, NormalPlanetContainer, WormHole, Game, Invasion, Quest, Boost, DefenseBattleResult, Explore,
     Barracks, PurificationContainer, Shop, Catalog, ActiveSkill, PackageShops, Ad, AttendanceReward, PlayTimeReward);

/// `recordOf<LocalGameData>()`. Fetching marks the record for the next save, so never keep one.
template <class DATA>
Ptr<DATA> recordOf()
{
    return LocalDataHelper::instance()->getData<DATA>(enumName(DATA::key));
}

/// The record store with the game's records in it, and the changes that span several of them.
class GameRecords : public LocalDataHelper {
public:
    /// Creates the sub-records of a colony that has none yet.
    static void addColony(int colonyId);
    static void addNormalPlanet(int colonyId, int transportHubId, int normalPlanetId,
                                const Ptr<LocalLaboratory>& laboratory);
    /// Adds the stage first if the save lacks it.
    static void openWormHole(int stageId);

    /// For a defense, the plan of the stored invasion, whichever planet that is aimed at.
    static Ptr<AlienSpawnDatas> getAlienSpawnDatas(int colonyId, int normalPlanetId, eNormalPlanetMode mode);
    static Ptr<AlienSpawnDatas> getAlienSpawnDatasInSatgeDungeon(int stageId);

protected:
    void initDatas() override;

private:
    template <class... DATA>
    void addRecords()
    {
        (addData<DATA>(enumName(DATA::key)), ...);
    }
};

} // namespace orefall
