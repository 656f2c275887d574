#pragma once

#include "model/colony/Colony.h"
#include "model/colony/NormalPlanet.h"
#include "model/colony/TransportHubs.h"
#include "model/records/GameRecords.h"

// A colony's state is six sub-records, one in each of six containers. They exist once the colony has been reached.

namespace orefall {

/// One name for each row of the colony table.
std::vector<std::string> getColonySubDataNames(const LocalContainerData& container);

/// The container of one `DATA` for each colony.
template <class DATA>
class LocalPerColonyData : public LocalContainerOf<DATA> {
public:
    static constexpr eLocalData key = DATA::containerKey;

    std::vector<std::string> getSubDataNames() const override { return getColonySubDataNames(*this); }
};

/// `subRecordOf<LocalStationData>(colonyId)`; none for a colony that has not been reached.
template <class DATA>
Ptr<DATA> subRecordOf(int colonyId)
{
    return recordOf<LocalPerColonyData<DATA>>()->getSubData(colonyId);
}

/// Holds a colony.
class LocalColonyData : public LocalData {
public:
    static constexpr eLocalData containerKey = eLocalData::ColonyContainer;

    void describe(Fields& fields) override;
    void createColony(int colonyId);
    const Ptr<LocalColony>& colony() const { return m_colony; }

private:
    Ptr<LocalColony> m_colony;
};

/// Holds a colony's station and shaft.
class LocalStationData : public LocalData {
public:
    static constexpr eLocalData containerKey = eLocalData::StationContainer;

    void describe(Fields& fields) override;
    void createStation(int colonyId, const Ptr<LocalLaboratory>& laboratory);
    const Ptr<LocalStation>& station() const { return m_station; }

private:
    Ptr<LocalStation> m_station;
};

/// Holds a colony's cannon and cargo ships.
class LocalCannonData : public LocalData {
public:
    static constexpr eLocalData containerKey = eLocalData::CannonContainer;

    void describe(Fields& fields) override;
    void createCannon(int colonyId, const Ptr<LocalLaboratory>& laboratory);
    const Ptr<LocalCannon>& cannon() const { return m_cannon; }

private:
    Ptr<LocalCannon> m_cannon;
};

/// Holds a colony's hubs with their docks and transport ships.
class LocalTransportHubsData : public LocalData {
public:
    static constexpr eLocalData containerKey = eLocalData::TransportHubsContainer;

    void describe(Fields& fields) override;
    void checkValid() override;
    void createTransportHubs(int colonyId, const Ptr<LocalLaboratory>& laboratory);
    const Ptr<LocalTransportHubs>& transportHubs() const { return m_transportHubs; }

private:
    Ptr<LocalTransportHubs> m_transportHubs;
};

using LocalNormalPlanets = LocalMembers<LocalNormalPlanet>;

/// Holds the planets of a colony's hubs.
class LocalNormalPlanetData : public LocalData {
public:
    static constexpr eLocalData containerKey = eLocalData::NormalPlanetContainer;

    void describe(Fields& fields) override;
    void addNormalPlanet(int transportHubId, int normalPlanetId, const Ptr<LocalLaboratory>& laboratory);
    void reset() { m_normalPlanets->clearMembers(); }

    const Ptr<LocalNormalPlanets>& normalPlanets() const { return m_normalPlanets; }
    Ptr<LocalNormalPlanet> findNormalPlanet(int normalPlanetId) const;

    void updateCount_OccupyFailed(int planetId, const Ptr<LocalBarracks>& barracks);
    /// Both return the planet's new count.
    int updateCount_DefenseSuccess(int planetId);
    int updateCount_DefenseFailed(int planetId, const Ptr<LocalBarracks>& barracks);

private:
    Ptr<LocalNormalPlanets> m_normalPlanets = makePtr<LocalNormalPlanets>();
};

/// Holds the purification of a colony's core planet.
class LocalPurificationData : public LocalData {
public:
    static constexpr eLocalData containerKey = eLocalData::PurificationContainer;

    void describe(Fields& fields) override;
    const Ptr<LocalPurification>& purification() const { return m_purification; }

private:
    Ptr<LocalPurification> m_purification = makePtr<LocalPurification>();
};

using LocalColonyContainerData = LocalPerColonyData<LocalColonyData>;
using LocalStationContainerData = LocalPerColonyData<LocalStationData>;
using LocalCannonContainerData = LocalPerColonyData<LocalCannonData>;
using LocalTransportHubsContainerData = LocalPerColonyData<LocalTransportHubsData>;
using LocalNormalPlanetContainerData = LocalPerColonyData<LocalNormalPlanetData>;
using LocalPurificationContainerData = LocalPerColonyData<LocalPurificationData>;

} // namespace orefall
