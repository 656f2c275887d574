/*
 * Builds, describes and checks the sub-records that together hold one colony's state. Each create
 * method makes a fresh member from the colony's id and replaces whatever the record held. The
 * station, cannon, hubs and planets are handed the laboratory by the caller instead of fetching it
 * themselves. The planet record works differently: it starts with an empty list, grows one planet
 * at a time, and its battle counters go through a lookup by planet id.
 */
#include "model/records/ColonyRecords.h"

#include "data/tables/ColonyTables.h"

namespace orefall {

// Names follow the order of the table's rows and include colonies that have not been reached yet.
std::vector<std::string> getColonySubDataNames(const LocalContainerData& container)
{
    std::vector<std::string> names;
    for (const auto& row : getTable<ColonyTable>().rows())
        names.push_back(container.getSubDataName(row->m_id));
    return names;
}

void LocalColonyData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_colony", m_colony);
}

void LocalColonyData::createColony(int colonyId)
{
    m_colony = makeMember<LocalColony>(colonyId);
}

void LocalStationData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_station", m_station);
}

void LocalStationData::createStation(int colonyId, const Ptr<LocalLaboratory>& laboratory)
{
    // The station and shaft ids come from the colony's row, so colonyId must be one that the
    // colony table contains.
    const auto row = getRow<ColonyRow>(colonyId);
    m_station = makeMember<LocalStation>(colonyId, row->m_stationId, row->m_shaftId, laboratory);
}

void LocalCannonData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_cannon", m_cannon);
}

void LocalCannonData::createCannon(int colonyId, const Ptr<LocalLaboratory>& laboratory)
{
    m_cannon = makeMember<LocalCannon>(colonyId, getRow<ColonyRow>(colonyId)->m_cannonId, laboratory);
}

void LocalTransportHubsData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_transportHubs", m_transportHubs);
}

void LocalTransportHubsData::checkValid()
{
    // The hubs stay null until they are created or loaded, and a record without them has nothing
    // to check.
    if (m_transportHubs)
        m_transportHubs->checkValid();
}

void LocalTransportHubsData::createTransportHubs(int colonyId, const Ptr<LocalLaboratory>& laboratory)
{
    m_transportHubs = makeMember<LocalTransportHubs>(colonyId, laboratory);
}

void LocalNormalPlanetData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_normalPlanets", m_normalPlanets);
}

void LocalNormalPlanetData::addNormalPlanet(int transportHubId, int normalPlanetId,
                                            const Ptr<LocalLaboratory>& laboratory)
{
    m_normalPlanets->addMember(makeMember<LocalNormalPlanet>(transportHubId, normalPlanetId, laboratory));
    // The count is read after the add, so 1 means that this planet is the first. A second planet
    // makes it 2 and leaves the status of both alone.
    if (m_normalPlanets->memberCount() == 1)
        m_normalPlanets->getFirstMember()->setFirstOccupyNormalPlanetMiningStatus();
}

Ptr<LocalNormalPlanet> LocalNormalPlanetData::findNormalPlanet(int normalPlanetId) const
{
    return m_normalPlanets->findMember(normalPlanetId);
}

void LocalNormalPlanetData::updateCount_OccupyFailed(int planetId, const Ptr<LocalBarracks>& barracks)
{
    // The planet must have been added to this record before, because the lookup's result is used
    // directly. The two defense counters below have the same precondition.
    findNormalPlanet(planetId)->addOccupyFailedCnt(barracks);
}

int LocalNormalPlanetData::updateCount_DefenseSuccess(int planetId)
{
    return findNormalPlanet(planetId)->addDefenseSuccessCnt();
}

int LocalNormalPlanetData::updateCount_DefenseFailed(int planetId, const Ptr<LocalBarracks>& barracks)
{
    return findNormalPlanet(planetId)->addDefenseFailedCnt(barracks);
}

void LocalPurificationData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_purification", m_purification);
}

} // namespace orefall
