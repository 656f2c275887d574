#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Item.h"
#include "data/enums/Unit.h"
#include "data/tables/GameTable.h"

namespace orefall {

/// A colony and its neighbours in the chain.
struct ColonyRow : TableRow {
    static constexpr eTable key = eTable::Colony;

    int m_galaxyId = 0;
    int m_corePlanetId = 0;
    int m_stationId = 0;
    int m_cannonId = 0;
    int m_shaftId = 0;
    int m_prevId = 0;
    int m_nextId = 0;

    void parse(Cells& cells) override;
    bool isLast() const { return m_nextId == 0; }
    /// A colony linked to neither side is not open yet.
    bool isEnable() const { return m_prevId > 0 || m_nextId > 0; }
};

/// The chain of colonies.
class ColonyTable : public Table<ColonyRow> {
public:
    Rows findRowsByGalaxyId(int galaxyId) const;
    RowPtr findRowsById(int id) const { return tryGetRow(id); }
};

/// The planet that a colony purifies.
struct CorePlanetRow : TableRow {
    static constexpr eTable key = eTable::CorePlanet;

    int m_colonyId = 0;
    int m_nameId = 0;
    int m_spriteId = 0;
    int m_modelId = 0;
    int m_maxStationLevel = 0;

    void parse(Cells& cells) override;
};

/// The core planet of each colony.
class CorePlanetTable : public Table<CorePlanetRow> {
public:
    RowPtr findRowByColonyId(int colonyId) const;
};

/// One step in the purification of a core planet, and its reward.
struct PurificationRow : TableRow {
    static constexpr eTable key = eTable::Purification;

    int m_colonyId = 0;
    int m_purificationStep = 0;
    bool m_isLastStep = false;
    BigMoney m_needMineral; ///< The running total at which the step is reached.
    int m_rewardItemId = 0;
    int m_rewardItemCount = 0;

    void parse(Cells& cells) override;
};

/// The purification steps of all colonies.
class PurificationTable : public Table<PurificationRow> {
public:
    /// By step.
    Rows getRowsByColony(int colonyId) const;
    RowPtr findRow(int colonyId, int purificationStep) const;
    /// The highest step that this much mineral has reached.
    RowPtr findRow(int colonyId, const BigMoney& purificationMineral) const;
    int getLastStep(int colonyId) const;
    int purificationStepToPercent(int colonyId, int purificationStep) const;
    BigMoney getMaxNeedMineral(int colonyId) const;
    int getRewardCount(int colonyId) const;

private:
    void loadDone() override;

    std::unordered_map<int, int> m_lastSteps;
    std::unordered_map<int, Rows> m_needMinerals;
};

/// The look of a colony's station.
struct StationRow : TableRow {
    static constexpr eTable key = eTable::Station;

    int m_nameId = 0;
    int m_spriteId = 0;
    int m_modelId = 0;

    void parse(Cells& cells) override;
};
using StationTable = Table<StationRow>;

/// The look of a colony's shaft.
struct ShaftRow : TableRow {
    static constexpr eTable key = eTable::Shaft;

    int m_nameId = 0;
    int m_spriteId = 0;
    int m_modelId = 0;

    void parse(Cells& cells) override;
};
using ShaftTable = Table<ShaftRow>;

/// The look of a colony's cannon.
struct CannonRow : TableRow {
    static constexpr eTable key = eTable::Cannon;

    int m_modelId = 0;

    void parse(Cells& cells) override;
};
using CannonTable = Table<CannonRow>;

/// The link from a colony to one of its normal planets.
struct TransportHubRow : TableRow {
    static constexpr eTable key = eTable::TransportHub;

    int m_colonyId = 0;
    int m_normalPlanetId = 0;
    int m_number = 0; ///< As shown inside its colony.
    int m_normalPlanetEnvironmentId = 0;
    float m_defenseBattleOccurrenceWeight = 0; ///< A fraction, from a cell in percent.
    int m_recoveryTime = 0;                    ///< Seconds that a repair takes.
    int m_prevId = 0;
    int m_nextId = 0;

    void parse(Cells& cells) override;
    std::string getNormalPlanetName() const;
};

/// The hubs of all colonies.
class TransportHubTable : public Table<TransportHubRow> {
public:
    RowPtr findFirstRowByColony(int colonyId) const;
    /// By id.
    Rows findRowsByColony(int colonyId) const;
    std::vector<int> findRowIdsByColony(int colonyId) const;
    RowPtr findRowByNormalPlanet(int normalPlanetId) const;
    bool isExistColony(int colonyId) const { return getSameCountOfColony(colonyId) > 0; }
    int getSameCountOfColony(int colonyId) const;
};

/// The models of a dock.
struct DockRow : TableRow {
    static constexpr eTable key = eTable::Dock;

    int m_completedModelId = 0;
    int m_buildingDockModelId = 0;
    int m_notBuildModelId = 0;

    void parse(Cells& cells) override;
    int getModelId(eTransportHubStatus status) const;
};
using DockTable = Table<DockRow>;

/// The price of building a hub's dock.
struct DockBuildRow : TableRow {
    static constexpr eTable key = eTable::DockBuild;

    int m_transportHubId = 0;
    BigMoney m_openGold;

    void parse(Cells& cells) override;
};

/// The prices of all docks.
class DockBuildTable : public Table<DockBuildRow> {
public:
    RowPtr findRow(int transportHubId) const;
};

/// The look of a warp zone.
struct WarpZoneRow : TableRow {
    static constexpr eTable key = eTable::WarpZone;

    int m_normalModelId = 0;
    int m_normalSpriteId = 0;
    int m_upgradeModelId = 0;
    int m_upgradeSpriteId = 0;

    void parse(Cells& cells) override;
    int getModelId(eMineralStatus) const { return m_normalModelId; }
};
using WarpZoneTable = Table<WarpZoneRow>;

/// How often the aliens invade. Times are seconds, probabilities fractions.
struct InvasionRow : TableRow {
    static constexpr eTable key = eTable::Invasion;

    int m_onlineInterval = 0;
    int m_offlineInterval = 0;
    float m_invasionProgressProbability = 0;
    float m_lastCorePlanetProbability = 0;
    int m_invasionAlarmReadyTime = 0;
    int m_rewardCoolTime = 0;
    int m_totalNeedAvailableDockCount = 0;
    int m_totalLimitDefeatDockCount = 0;
    int m_maxOfflineTime = 0;

    void parse(Cells& cells) override;
    int getInvasionAlarmTime(eTransportHubStatus status) const;
    // Each call is a new draw.
    bool isInvasionProgress() const;
    bool isLastCorePlanet() const;
};
using InvasionTable = Table<InvasionRow>;

/// The expedition that a core planet offers.
struct ExploreRow : TableRow {
    static constexpr eTable key = eTable::Explore;

    int m_corePlanetId = 0;
    eItem m_itemType{};
    BigMoney m_cost; ///< Gems for drawing its rewards again.
    int m_slotCount = 0;
    std::int64_t m_exploreTime = 0; ///< Seconds.
    int m_rewardGroupId = 0;

    void parse(Cells& cells) override;
    const BigMoney& reloadCost() const { return m_cost; }
};

/// The expedition of each core planet.
class ExploreTable : public Table<ExploreRow> {
public:
    RowPtr findRowByCorePlanetId(int corePlanetId) const;
};

/// The items that an expedition brings back, one reward for each.
struct ExploreRewardGroupRow : TableRow {
    static constexpr eTable key = eTable::ExploreRewardGroup;

    std::vector<int> m_itemIds;

    void parse(Cells& cells) override;
};
using ExploreRewardGroupTable = Table<ExploreRewardGroupRow>;

/// An amount of an item that an expedition may bring back.
struct ExploreRewardRow : TableRow {
    static constexpr eTable key = eTable::ExploreReward;

    int m_groupId = 0;
    int m_itemId = 0;
    eGrade m_grade{};
    int m_value = 0;
    float m_probability = 0; ///< A weight, from a cell in percent.

    void parse(Cells& cells) override;
};

/// The candidates for every reward of every group.
class ExploreRewardTable : public Table<ExploreRewardRow> {
public:
    /// The candidates, by rising grade.
    Rows findRowByCorePlanetId(int groupId, int itemId) const;
    RowPtr draw(int groupId, int itemId) const;
};

} // namespace orefall
