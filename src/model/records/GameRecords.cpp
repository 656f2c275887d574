/*
 * Registers the game's save records and carries out the changes that span several of them. Each
 * method fetches the records it needs anew through recordOf, which also marks them for the next
 * save. A new colony gets five of its six sub-records at once, and the sixth, for planets, comes
 * with its first planet. Spawn plans are read from the stored invasion for a defense and otherwise
 * come from GameHelper.
 */
#include "model/records/GameRecords.h"

#include "model/GameHelper.h"
#include "model/records/AllRecords.h"

namespace orefall {

void GameRecords::initDatas()
{
    LocalDataHelper::initDatas();
    // Records are created, loaded, saved and reset in this order. Uuid is first because new members draw from it.
    addRecords<LocalUuidData, LocalUserData, LocalItemData, LocalLaboratoryData, LocalNormalPlanetContainerData,
               LocalWormHoleData, LocalColonyContainerData, LocalStationContainerData, LocalCannonContainerData,
               LocalTransportHubsContainerData, LocalCurrencyData, LocalGameData, LocalInvasionData, LocalQuestData,
               LocalBoostData, LocalDefenseBattleResultData, LocalExploreData, LocalCatalogData, LocalBarracksData,
               LocalPurificationContainerData, LocalShopData, LocalActiveSkillData, LocalPackageShopData, LocalAdData,
               LocalAttendanceRewardData, LocalPlayTimeRewardData>();
}

void GameRecords::addColony(int colonyId)
{
    // Fetched once, so that the station, the cannon and the hubs are all given the same
    // laboratory.
    const Ptr<LocalLaboratory> laboratory = recordOf<LocalLaboratoryData>()->laboratory();
    recordOf<LocalColonyContainerData>()->addSubData(colonyId)->createColony(colonyId);
    recordOf<LocalStationContainerData>()->addSubData(colonyId)->createStation(colonyId, laboratory);
    recordOf<LocalCannonContainerData>()->addSubData(colonyId)->createCannon(colonyId, laboratory);
    recordOf<LocalTransportHubsContainerData>()->addSubData(colonyId)->createTransportHubs(colonyId, laboratory);
    // No create call follows, because this record constructs its purification together with
    // itself.
    recordOf<LocalPurificationContainerData>()->addSubData(colonyId);
}

void GameRecords::addNormalPlanet(int colonyId, int transportHubId, int normalPlanetId,
                                  const Ptr<LocalLaboratory>& laboratory)
{
    const auto container = recordOf<LocalNormalPlanetContainerData>();
    // The first planet of a colony creates the sub-record and later ones reuse it: of two planets
    // added to colony 3, the first takes the addSubData branch and the second the getSubData
    // branch.
    const auto planets =
        container->isExistSubData(colonyId) ? container->getSubData(colonyId) : container->addSubData(colonyId);
    planets->addNormalPlanet(transportHubId, normalPlanetId, laboratory);
}

void GameRecords::openWormHole(int stageId)
{
    const auto stages = recordOf<LocalWormHoleData>();
    // A stage that is already there is left as it is, so this call only makes sure that the lookup
    // on the next line finds one.
    stages->addWormHole(stageId);
    stages->FindWormHole(stageId)->openWormHole();
}

Ptr<AlienSpawnDatas> GameRecords::getAlienSpawnDatas(int colonyId, int normalPlanetId, eNormalPlanetMode mode)
{
    if (mode == eNormalPlanetMode::Defense)
        return recordOf<LocalInvasionData>()->invasion()->alienSpawnDatas();
    // Any mode other than Defense ends up here, the one case in which the two ids matter.
    return GameHelper::getAlienSpawnDatasInOccupation(colonyId, normalPlanetId);
}

Ptr<AlienSpawnDatas> GameRecords::getAlienSpawnDatasInSatgeDungeon(int stageId)
{
    return GameHelper::getAlienSpawnDatasInSatgeDungeon(stageId);
}

} // namespace orefall
