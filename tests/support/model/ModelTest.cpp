/*
 * Runs the game's records without scenes or UI, on a store that a test can read and replace.
 * `SetUp` starts the service and adds colony 1, and `stop` with `start` imitates leaving the game
 * and coming back. The getters look a record up anew on each call, so a pointer taken before a
 * restart belongs to the old service and has to be fetched again.
 */
#include "support/model/ModelTest.h"

#include "data/tables/ColonyTables.h"
#include "model/GrantResults.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "platform/Device.h"

namespace orefall {

void ModelTest::SetUp()
{
    Logx::setLevel(Logx::eLevel::Error);
    start();
    GameRecords::addColony(1);
}

void ModelTest::startService(Node& node)
{
    node.add<GameRecords>()->initialize(Crypto::empty());
}

void ModelTest::start()
{
    m_service = Node::create("Records");
    startService(*m_service);
}

void ModelTest::stop()
{
    // Saving comes first, while the records still exist; the next start loads what is written
    // here.
    LocalDataHelper::instance()->saveUsedDatas();
    m_service->destroy();
    step();
    // The line-up is not part of the service node, so it has to be cleared separately or it would
    // carry over into the next start.
    DeployedMercenaryHelper::undeployAll();
}

void ModelTest::restart()
{
    stop();
    start();
}

void ModelTest::restartWith(const std::string& recordName, const std::string& json)
{
    stop();
    // The text goes in after `stop`, whose save could otherwise overwrite it, and before `start`,
    // which loads it.
    platform::Device::preferences().set(recordName, json);
    start();
}

Value ModelTest::stored(const std::string& recordName)
{
    return Value::parseJson(platform::Device::preferences().getText(recordName));
}

Ptr<LocalStation> ModelTest::station(int colonyId)
{
    return subRecordOf<LocalStationData>(colonyId)->station();
}

Ptr<LocalCannon> ModelTest::cannon(int colonyId)
{
    return subRecordOf<LocalCannonData>(colonyId)->cannon();
}

Ptr<LocalPurification> ModelTest::purification(int colonyId)
{
    return subRecordOf<LocalPurificationData>(colonyId)->purification();
}

Ptr<LocalTransportHubs> ModelTest::hubs(int colonyId)
{
    return subRecordOf<LocalTransportHubsData>(colonyId)->transportHubs();
}

Ptr<LocalTransportHub> ModelTest::hub(int transportHubId)
{
    // Hubs are kept by colony, so the table row gives the colony first: in the small game, hub 4
    // is found in colony 2.
    return hubs(getRow<TransportHubRow>(transportHubId)->m_colonyId)->findMember(transportHubId);
}

Ptr<LocalNormalPlanet> ModelTest::planet(int transportHubId)
{
    const auto row = getRow<TransportHubRow>(transportHubId);
    // Takes a hub's id, not the planet's: in the small game, hub 4 leads to planet 104 of colony
    // 2.
    return subRecordOf<LocalNormalPlanetData>(row->m_colonyId)->findNormalPlanet(row->m_normalPlanetId);
}

Ptr<LocalWormHole> ModelTest::stage(int stageId)
{
    return recordOf<LocalWormHoleData>()->FindWormHole(stageId);
}

Ptr<LocalLaboratory> ModelTest::laboratory()
{
    return recordOf<LocalLaboratoryData>()->laboratory();
}

Ptr<LocalBarracks> ModelTest::barracks()
{
    return recordOf<LocalBarracksData>()->barracks();
}

Ptr<LocalQuest> ModelTest::quest()
{
    return recordOf<LocalQuestData>()->quest();
}

Ptr<LocalInvasion> ModelTest::invasion()
{
    return recordOf<LocalInvasionData>()->invasion();
}

Ptr<LocalDefenseBattleResults> ModelTest::defenseResults()
{
    return recordOf<LocalDefenseBattleResultData>()->defenseBattleResults();
}

BigInteger ModelTest::currency(eCurrency currencyType)
{
    return recordOf<LocalCurrencyData>()->getCurrency(currencyType)->count().value();
}

Ptr<LocalMercenary> ModelTest::addMercenary(int mercenaryId)
{
    Ptr<LocalAddMercenaryResult> result;
    return barracks()->addMercenary(mercenaryId, recordOf<LocalCatalogData>()->mercenaryCatalogs(), laboratory(),
                                    result);
}

double ModelTest::secondsUntil(std::int64_t tick)
{
    // Negative once the tick has passed.
    return static_cast<double>(tick - Clock::now()) / Clock::ticksPerSecond;
}

} // namespace orefall
