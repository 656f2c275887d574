/*
 * Fills the rows of the colony, planet, hub, dock, invasion and expedition tables from named
 * cells, and finds them again by the ids that link them. Each parse passes the cells to TableRow
 * first and then reads its own columns. The purification table also keeps two maps by colony,
 * which loadDone rebuilds from the loaded rows; the last step, the percentage and the largest need
 * come from them, so they are valid only after loading.
 */
#include "data/tables/ColonyTables.h"

#include "engine/core/Value.h"
#include "framework/numbers/ProbabilityHelper.h"
#include "framework/text/StringHelper.h"

namespace orefall {

void ColonyRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("galaxyId", m_galaxyId)("corePlanetId", m_corePlanetId)("stationId", m_stationId)("cannonId", m_cannonId);
    // A link of 0 means no neighbour on that side, which isLast and isEnable rely on.
    cells("shaftId", m_shaftId)("prevId", m_prevId)("nextId", m_nextId);
}

ColonyTable::Rows ColonyTable::findRowsByGalaxyId(int galaxyId) const
{
    return sortIdByAscending(findRowsBy(&Row::m_galaxyId, galaxyId));
}

void CorePlanetRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("colonyId", m_colonyId)("nameId", m_nameId)("spriteId", m_spriteId)("modelId", m_modelId);
    cells("maxStationLevel", m_maxStationLevel);
}

Ptr<const CorePlanetRow> CorePlanetTable::findRowByColonyId(int colonyId) const
{
    return findRowBy(&Row::m_colonyId, colonyId);
}

void PurificationRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("colonyId", m_colonyId)("purificationStep", m_purificationStep)("isLastStep", m_isLastStep);
    cells("needMineral", m_needMineral)("rewardItemId", m_rewardItemId)("rewardItemCount", m_rewardItemCount);
}

// A colony may have at most one last step, and a second one throws. A colony with none passes and
// later counts as having last step 0.
void PurificationTable::loadDone()
{
    // Tables can be loaded again, and a leftover entry would make emplace fail and report a
    // colony's own last step as a second one.
    m_lastSteps.clear();
    m_needMinerals.clear();
    // Going by id leaves each colony's list in id order, which getMaxNeedMineral needs when it
    // takes the back.
    for (const RowPtr& row : sortIdByAscending(rows())) {
        if (row->m_isLastStep && !m_lastSteps.emplace(row->m_colonyId, row->m_purificationStep).second)
            throw DataError(fmt::format("row {} is a second last step of colony {}", row->m_id, row->m_colonyId));
        m_needMinerals[row->m_colonyId].push_back(row);
    }
}

PurificationTable::Rows PurificationTable::getRowsByColony(int colonyId) const
{
    return sortBy(findRowsBy(&Row::m_colonyId, colonyId), &Row::m_purificationStep);
}

Ptr<const PurificationRow> PurificationTable::findRow(int colonyId, int purificationStep) const
{
    // The qualifier is needed because the two overloads of this class hide the base's findRow,
    // which takes a predicate.
    return Table::findRow(
        [&](const Row& row) { return row.m_colonyId == colonyId && row.m_purificationStep == purificationStep; });
}

// Walks the steps upward and remembers the last one whose need is met. With needs of 100, 250 and
// 600, a mineral of 300 passes the first two and stops at 600, so the row of 250 is returned;
// exactly 600 reaches the last. Below 100, or for a colony without steps, the pointer stays empty.
// Stopping at the first unmet need relies on needs that rise with the step.
Ptr<const PurificationRow> PurificationTable::findRow(int colonyId, const BigMoney& purificationMineral) const
{
    RowPtr reached;
    for (const RowPtr& row : getRowsByColony(colonyId)) {
        if (row->m_needMineral.value() > purificationMineral.value())
            break;
        reached = row;
    }
    return reached;
}

int PurificationTable::getLastStep(int colonyId) const
{
    const auto found = m_lastSteps.find(colonyId);
    return found == m_lastSteps.end() ? 0 : found->second;
}

// Multiplies before dividing, as integer division would otherwise give 0 for steps short of the
// last: step 2 of 3 gives 200 / 3 = 66. The early 0 avoids dividing by zero when the colony has no
// last step.
int PurificationTable::purificationStepToPercent(int colonyId, int purificationStep) const
{
    const int lastStep = getLastStep(colonyId);
    return lastStep == 0 ? 0 : purificationStep * 100 / lastStep;
}

// Takes the row with the highest id, so it is the largest need only while needs rise with the ids.
// A list that is found has at least one row, since loadDone creates it by adding one.
BigMoney PurificationTable::getMaxNeedMineral(int colonyId) const
{
    const auto found = m_needMinerals.find(colonyId);
    return found == m_needMinerals.end() ? BigMoney() : found->second.back()->m_needMineral;
}

// Each step row counts as one reward, whatever its m_rewardItemCount.
int PurificationTable::getRewardCount(int colonyId) const
{
    return static_cast<int>(findRowsBy(&Row::m_colonyId, colonyId).size());
}

void StationRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("spriteId", m_spriteId)("modelId", m_modelId);
}

void ShaftRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("spriteId", m_spriteId)("modelId", m_modelId);
}

void CannonRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("modelId", m_modelId);
}

void TransportHubRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("colonyId", m_colonyId)("normalPlanetId", m_normalPlanetId)("number", m_number);
    cells("normalPlanetEnvironmentId", m_normalPlanetEnvironmentId);
    // The cell holds whole percent: 25 becomes 0.25.
    m_defenseBattleOccurrenceWeight = static_cast<float>(cells.toInt("defenseBattleOccurrenceWeight")) * 0.01f;
    cells("recoveryTime", m_recoveryTime)("prevId", m_prevId)("nextId", m_nextId);
}

std::string TransportHubRow::getNormalPlanetName() const
{
    return StringHelper::get("area_number", m_number);
}

// The head of a colony's chain is the hub whose m_prevId is 0.
Ptr<const TransportHubRow> TransportHubTable::findFirstRowByColony(int colonyId) const
{
    return findRow([&](const Row& row) { return row.m_colonyId == colonyId && row.m_prevId == 0; });
}

TransportHubTable::Rows TransportHubTable::findRowsByColony(int colonyId) const
{
    return sortIdByAscending(findRowsBy(&Row::m_colonyId, colonyId));
}

std::vector<int> TransportHubTable::findRowIdsByColony(int colonyId) const
{
    std::vector<int> ids;
    for (const RowPtr& row : findRowsByColony(colonyId))
        ids.push_back(row->m_id);
    return ids;
}

Ptr<const TransportHubRow> TransportHubTable::findRowByNormalPlanet(int normalPlanetId) const
{
    return findRowBy(&Row::m_normalPlanetId, normalPlanetId);
}

int TransportHubTable::getSameCountOfColony(int colonyId) const
{
    return static_cast<int>(findRowsBy(&Row::m_colonyId, colonyId).size());
}

void DockRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("completedModelId", m_completedModelId)("buildingDockModelId", m_buildingDockModelId);
    cells("notBuildModelId", m_notBuildModelId);
}

int DockRow::getModelId(eTransportHubStatus status) const
{
    const bool isUnbuilt = status == eTransportHubStatus::NotBuild || status == eTransportHubStatus::Building;
    return isUnbuilt ? m_notBuildModelId : m_completedModelId;
}

void DockBuildRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("transportHubId", m_transportHubId)("openGold", m_openGold);
}

Ptr<const DockBuildRow> DockBuildTable::findRow(int transportHubId) const
{
    return findRowBy(&Row::m_transportHubId, transportHubId);
}

void WarpZoneRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("normalModelId", m_normalModelId)("normalSpriteId", m_normalSpriteId)("upgradeModelId", m_upgradeModelId);
    cells("upgradeSpriteId", m_upgradeSpriteId);
}

void InvasionRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("onlineInterval", m_onlineInterval)("offlineInterval", m_offlineInterval);
    cells("invasionProgressProbability", m_invasionProgressProbability);
    cells("lastCorePlanetProbability", m_lastCorePlanetProbability);
    cells("invasionAlarmReadyTime", m_invasionAlarmReadyTime)("rewardCoolTime", m_rewardCoolTime);
    cells("totalNeedAvailableDockCount", m_totalNeedAvailableDockCount);
    cells("totalLimitDefeatDockCount", m_totalLimitDefeatDockCount)("maxOfflineTime", m_maxOfflineTime);
}

// Only these two statuses have a wait; the others give 0.
int InvasionRow::getInvasionAlarmTime(eTransportHubStatus status) const
{
    switch (status) {
    case eTransportHubStatus::ReadyForInvasion: return m_invasionAlarmReadyTime;
    case eTransportHubStatus::None: return m_onlineInterval;
    default: return 0;
    }
}

bool InvasionRow::isInvasionProgress() const
{
    return ProbabilityHelper::isIn(m_invasionProgressProbability);
}

bool InvasionRow::isLastCorePlanet() const
{
    return ProbabilityHelper::isIn(m_lastCorePlanetProbability);
}

void ExploreRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("corePlanetId", m_corePlanetId)("itemType", m_itemType)("cost", m_cost)("slotCount", m_slotCount);
    cells("exploreTime", m_exploreTime)("rewardGroupId", m_rewardGroupId);
}

Ptr<const ExploreRow> ExploreTable::findRowByCorePlanetId(int corePlanetId) const
{
    return findRowBy(&Row::m_corePlanetId, corePlanetId);
}

void ExploreRewardGroupRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("itemIds", m_itemIds);
}

void ExploreRewardRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("groupId", m_groupId)("itemId", m_itemId)("grade", m_grade)("value", m_value);
    // Read as a float, unlike the hub's weight, so parts of a percent survive: 12.5 becomes 0.125.
    m_probability = cells.toFloat("probability") * 0.01f;
}

ExploreRewardTable::Rows ExploreRewardTable::findRowByCorePlanetId(int groupId, int itemId) const
{
    const auto isCandidate = [&](const Row& row) { return row.m_groupId == groupId && row.m_itemId == itemId; };
    return sortBy(findRows(isCandidate), &Row::m_grade);
}

// The selector deals in row ids, so its pick has to be turned back into a row of this table.
Ptr<const ExploreRewardRow> ExploreRewardTable::draw(int groupId, int itemId) const
{
    ProbabilityHelper::Selector selector;
    for (const RowPtr& row : findRowByCorePlanetId(groupId, itemId))
        selector.add(row->m_id, row->m_probability);
    return getRow(selector.selectId());
}

} // namespace orefall
