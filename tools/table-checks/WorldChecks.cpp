/*
 * Tests that the colony, hub, planet, carrier and exploration tables agree with each other, and
 * puts what does not hold into the Report handed from check to check. checkWorldTables is the way
 * in and runs one group after another; the groups share only that report and the tables, which
 * must be loaded by then. For each row, eachRow gives a callback the row and a Place, through
 * which lookups and expectations are tied to that row. The text of an expectation says what should
 * be there, not what went wrong.
 */
#include "data/Define.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CarrierTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PlanetTables.h"
#include "table-checks/Report.h"

namespace orefall::checks {
namespace {

/// Ids ascend along a chain, so a row's neighbours have the ids next to its own, and point back.
template <class R>
void checkLinks(Place place, const R& row)
{
    // A row at the end of its chain has no neighbour on that side, so the link is tested only on a
    // row that was found. Row 7 with m_prevId 6 passes when row 6 has m_nextId 7.
    if (const auto prev = place.optionalRow<R>("m_prevId", row.m_prevId))
        place.expect(prev->m_id == row.m_id - 1 && prev->m_nextId == row.m_id,
                     "the row before it as m_prevId, linked back");
    if (const auto next = place.optionalRow<R>("m_nextId", row.m_nextId))
        place.expect(next->m_id == row.m_id + 1 && next->m_prevId == row.m_id,
                     "the row after it as m_nextId, linked back");
}

// Serves the row types that have all three of these fields; a table with only a model calls pooled
// itself.
template <class R>
void checkLook(Place place, const R& row)
{
    place.text("m_nameId", row.m_nameId);
    place.resource("m_spriteId", row.m_spriteId);
    place.pooled("m_modelId", row.m_modelId);
}

void checkPurification(Report& report, int colonyId)
{
    // The loop below compares neighbours in this list, so it relies on the order in which the
    // table returns a colony's steps.
    const auto steps = getTable<PurificationTable>().getRowsByColony(colonyId);
    // A missing step has no row of its own to name, so a wrong count is reported on the colony's
    // row.
    report.row(eTable::Colony, colonyId)
        .expect(std::ssize(steps) == Define::PURIFICATION_REWARD_COUNT, "five purification steps");
    // Null until the first step has passed, which is how the loop knows that step must be number 1
    // and has nothing to exceed.
    Ptr<const PurificationRow> before;
    for (const auto& step : steps) {
        const Place place = report.row(eTable::Purification, step->m_id);
        // Each step is measured against the one before it, not against a counter: with steps 1, 2,
        // 4, 5 only the 4 is reported, as 5 follows 4 correctly.
        place.expect(step->m_purificationStep == (before ? before->m_purificationStep + 1 : 1),
                     "steps from 1 without gaps");
        place.expect(!before || (step->m_id > before->m_id && step->m_needMineral > before->m_needMineral),
                     "a higher id and need than the step before");
        place.expect(step->m_isLastStep == (step->m_id == steps.back()->m_id), "m_isLastStep on the last step only");
        place.row<ItemRow>("m_rewardItemId", step->m_rewardItemId);
        before = step;
    }
}

void checkColonies(Report& report)
{
    report.expectIdsFromOne(eTable::Colony);
    report.eachRow<ColonyRow>([&](Place place, const ColonyRow& colony) {
        const int id = colony.m_id;
        checkLinks(place, colony);
        // The comparison needs the planet's row, so it is skipped when the lookup finds none.
        // Colony 3 must have core planet 3, whose m_colonyId is 3 again; the ExploreTable lookup
        // below relies on this by passing the colony's id as a core planet id.
        if (const auto planet = place.row<CorePlanetRow>("m_corePlanetId", colony.m_corePlanetId))
            place.expect(planet->m_id == id && planet->m_colonyId == id,
                         "a core planet of its own id that points back");
        place.expect(bool(getTable<ExploreTable>().findRowByCorePlanetId(id)), "a row in ExploreTable");
        // A colony that is not enabled still needs its links, core planet and ExploreTable row,
        // checked above. Its station, shaft, cannon, multipliers, hubs and purification steps are
        // required only once it is enabled.
        if (!colony.isEnable()) {
            place.expect(id != 1, "a next colony: the first cannot be coming soon");
            return;
        }
        place.row<StationRow>("m_stationId", colony.m_stationId);
        place.row<ShaftRow>("m_shaftId", colony.m_shaftId);
        place.row<CannonRow>("m_cannonId", colony.m_cannonId);
        place.expect(bool(getTable<ShaftUpgradeMultiplierTable>().findRowByOwner(id)), "a shaft multiplier row");
        place.expect(bool(getTable<CargoShipUpgradeMultiplierTable>().findRowByOwner(id)), "a cargo multiplier row");
        place.expect(getTable<TransportHubTable>().getSameCountOfColony(id) >= 2, "two hubs or more");
        checkPurification(report, id);
    });
    // These rows are checked in a pass over their own tables, so a row that no colony refers to is
    // covered too.
    report.eachRow<CorePlanetRow>(checkLook<CorePlanetRow>);
    report.eachRow<StationRow>(checkLook<StationRow>);
    report.eachRow<ShaftRow>(checkLook<ShaftRow>);
    report.eachRow<CannonRow>([](Place place, const auto& row) { place.pooled("m_modelId", row.m_modelId); });
}

void checkHubs(Report& report)
{
    report.expectIdsFromOne(eTable::TransportHub);
    const auto& hubs = getTable<TransportHubTable>();
    report.eachRow<TransportHubRow>([&](Place place, const TransportHubRow& hub) {
        const int id = hub.m_id;
        place.row<ColonyRow>("m_colonyId", hub.m_colonyId);
        checkLinks(place, hub);
        // Holds at least this hub, since it is looked up by the hub's own colony; front() and
        // back() need that.
        const std::vector<int> siblings = hubs.findRowIdsByColony(hub.m_colonyId);
        // Each side compares two truths, so it fails both ways: a first hub that still has a
        // predecessor, and a middle hub that has none. With hubs 4, 5 and 6 in a colony, only 4
        // may have m_prevId 0 and only 6 may have m_nextId 0.
        place.expect((hub.m_prevId == 0) == (id == siblings.front()) && (hub.m_nextId == 0) == (id == siblings.back()),
                     "links that end at its colony's first and last hub");
        place.row<NormalPlanetRow>("m_normalPlanetId", hub.m_normalPlanetId);
        // The lookup gives one hub for a planet. If hubs 2 and 5 shared a planet, at least one of
        // them would get the other's id back and be reported.
        place.expect(hubs.findRowByNormalPlanet(hub.m_normalPlanetId)->m_id == id, "a planet of its own");
        place.row<NormalPlanetEnvironmentRow>("m_normalPlanetEnvironmentId", hub.m_normalPlanetEnvironmentId);
        place.expect(hub.m_defenseBattleOccurrenceWeight > 0, "an invasion weight above 0");
        place.expect(bool(getTable<DockBuildTable>().findRow(id)), "a row in DockBuildTable");
        place.expect(bool(getTable<TransportShipUpgradeMultiplierTable>().findRowByOwner(id)), "a multiplier row");
        place.expect(bool(getTable<OccupationTable>().findRowByPlanetIds(hub.m_colonyId, hub.m_normalPlanetId)),
                     "a row in OccupationTable");
        // The worm hole stage has no field in the hub's row: it is found under the hub's own id,
        // as the DockBuildTable row is.
        place.row<WormHoleRow>("its stage", id);
    });
    report.eachRow<DockRow>([](Place place, const DockRow& row) {
        place.pooled("m_completedModelId", row.m_completedModelId);
        place.pooled("m_notBuildModelId", row.m_notBuildModelId);
    });
    report.eachRow<WarpZoneRow>(
        [](Place place, const auto& row) { place.pooled("m_normalModelId", row.m_normalModelId); });
    report.eachRow<InvasionRow>([](Place place, const InvasionRow& row) {
        // Equal times fail as well: the interval has to be strictly longer than the alarm.
        place.expect(row.m_offlineInterval > row.m_invasionAlarmReadyTime, "an offline interval above the alarm time");
        place.expect(row.m_totalNeedAvailableDockCount >= 2, "two docks or more, or a new save is invaded at once");
    });
}

void checkPlanets(Report& report)
{
    report.eachRow<NormalPlanetRow>([](Place place, const NormalPlanetRow& planet) {
        // The mine count doubles as the id of the MinerPositionRow, so a planet with 5 mines needs
        // row 5 there.
        place.row<MinerPositionRow>("m_mineCount", planet.m_mineCount);
        // Mine positions count from 0, so 5 mines need the indices 0 to 4.
        for (int index = 0; index < planet.m_mineCount; ++index)
            place.expect(bool(getTable<MineTable>().findRowIdByMinePositionIndex(index)), "a Mine row for each mine");
    });
    report.eachRow<MinerPositionRow>([](Place place, const MinerPositionRow& row) {
        // The row's id is its number of mines, and a position's id is a mine index. In row 3 the
        // ids 0, 1 and 2 pass, and 3 would point past the last mine.
        for (const IdValue& position : row.m_minerPositions)
            place.expect(position.id < row.m_id, "miners at its mines");
    });
    report.eachRow<MineRow>([](Place place, const MineRow& row) { place.pooled("m_modelId", row.m_modelId); });
    report.eachRow<NormalPlanetEnvironmentRow>([](Place place, const NormalPlanetEnvironmentRow& row) {
        place.resource("m_spriteId", row.m_spriteId);
        place.resource("m_smallSpriteId", row.m_smallSpriteId);
        place.resource("m_propId", row.m_propId);
        place.resource("m_groundId", row.m_groundId);
        place.resource("m_groundTextureId", row.m_groundTextureId);
    });
    // Both live outside the callback because they carry over from row to row, which makes the
    // check depend on the rows being visited in slot order.
    int slot = 0;
    int level = 1;
    report.eachRow<NormalPlanetDroneSlotRow>([&](Place place, const SlotRow& row) {
        // slot goes up before the right side of && is read, so there it is a count, not an index:
        // with room for 12, index 11 gives 12 and passes, while index 12 gives 13 and fails. It
        // goes up after a mismatch too, so later rows are still compared with their own place.
        place.expect(row.m_slotIndex == slot++ && slot <= Define::MAX_DRONE_LAYOUT_COUNT, "slots 0 to 11 in order");
        place.expect(row.m_unlockNormalPlanetLevel >= level, "a level no lower than the slot before");
        level = row.m_unlockNormalPlanetLevel;
    });
}

// Accepts digits only, without a leading zero, which also rules out zero itself: "12" passes,
// while "0", "012", "1.5", "-3" and an empty text fail. As text, the number may have any length
// without overflowing.
bool isWholeAndPositive(const std::string& text)
{
    return !text.empty() && text.front() != '0' && text.find_first_not_of("0123456789") == std::string::npos;
}

// R sets the table and type sets which fields count, so the two must be passed as a matching pair.
template <class R>
void checkCarrier(Report& report, eObjectUpgradeType type)
{
    report.expectIdsFromOne(R::key);
    report.eachRow<R>([&](Place place, const R& level) {
        // Only the last row may end the chain. With 50 levels, row 49 must name 50 and row 50 must
        // name 0.
        const bool isLast = level.m_id == getTable(R::key).lastRowId();
        place.expect(level.m_nextId == (isLast ? 0 : level.m_id + 1), "the next level as m_nextId, or 0 at the last");
        place.expect(isWholeAndPositive(level.m_payLoad), "a whole payload above 0");
        // The load speed is not asked of transport ships, nor the ship count of shafts; every
        // carrier needs a payload.
        place.expect(type == eObjectUpgradeType::TransportShip || isWholeAndPositive(level.m_loadingSpeed),
                     "a whole load speed above 0");
        place.expect(type == eObjectUpgradeType::Shaft || level.m_count > 0, "a ship");
    });
    // This relation belongs to the upgrade type, not to one level, so it is reported on the table
    // as a whole.
    report.table(eTable::ObjectUpgradeReward)
        .expect(bool(getTable<ObjectUpgradeRewardTable>().getRewardRow(type)), "a row for " + enumName(type));
}

void checkMultiplier(Place place, const ObjectUpgradeMultiplierRow& row)
{
    // Starting both abilities at 1 makes the applied multipliers readable as the results. They are
    // read as whole numbers, and each must still be above 0.
    LocalAbilities abilities(eAbilityOwner::None);
    abilities.addAbility(eAbility::PayLoad, "1");
    abilities.addAbility(eAbility::LoadSpeed, "1");
    row.m_abilityMultipliers.apply(abilities);
    place.expect(abilities.getBigIntegerValue(eAbility::PayLoad) > 0
                     && abilities.getBigIntegerValue(eAbility::LoadSpeed) > 0,
                 "whole multipliers above 0");
}

/// Idle income is counted in whole gold a second, so a slower stage would earn nothing at all.
template <class UpgradeTable, class Trip>
void checkFirstLevel(Place place, const ObjectUpgradeMultiplierRow& owner, Trip trip)
{
    // Without a level 1 row there is nothing to compute, and the check passes over this owner.
    if (const auto level = getTable<UpgradeTable>().tryGetRow(1)) {
        // Only the level's own values and the owner's multipliers go in; the other inputs stay
        // empty, so the income is judged without further bonuses.
        const LocalAbilities abilities = level->getAbilities(owner.m_abilityMultipliers, nullptr, {});
        place.expect(trip(abilities).getMineralPerSecond() > 0, "one mineral a second at level 1");
    }
}

void checkFirstLevels(Report& report)
{
    report.eachRow<TransportShipUpgradeMultiplierRow>([](Place place, const auto& hub) {
        checkFirstLevel<TransportShipUpgradeTable>(place, hub, Economy::getTransportShipSimulationBatchData);
    });
    report.eachRow<ShaftUpgradeMultiplierRow>([](Place place, const auto& colony) {
        // The owner of a shaft multiplier is a colony, and the shaft's income also depends on how
        // many hubs that colony has.
        const int docks = getTable<TransportHubTable>().getSameCountOfColony(colony.m_ownerId);
        // Fixes the dock count, which leaves a function of the abilities alone, the form in which
        // checkFirstLevel calls it.
        checkFirstLevel<ShaftUpgradeTable>(place, colony, [=](const LocalAbilities& abilities) {
            return Economy::getShaftSimulationBatchData(abilities, docks);
        });
    });
    report.eachRow<CargoShipUpgradeMultiplierRow>([](Place place, const auto& colony) {
        checkFirstLevel<CargoShipUpgradeTable>(place, colony, Economy::getCargoShipSimulationBatchData);
    });
}

void checkCarriers(Report& report)
{
    checkCarrier<TransportShipUpgradeRow>(report, eObjectUpgradeType::TransportShip);
    checkCarrier<ShaftUpgradeRow>(report, eObjectUpgradeType::Shaft);
    checkCarrier<CargoShipUpgradeRow>(report, eObjectUpgradeType::CargoShip);
    report.eachRow<TransportShipUpgradeMultiplierRow>(checkMultiplier);
    report.eachRow<ShaftUpgradeMultiplierRow>(checkMultiplier);
    report.eachRow<CargoShipUpgradeMultiplierRow>(checkMultiplier);
    report.eachRow<ObjectUpgradeRewardRow>([](Place place, const ObjectUpgradeRewardRow& row) {
        place.expect(row.m_rewardLevelRange > 0, "a level range above 0");
        // The kind of item can be asked only of a row that exists, so a missing item is not tested
        // for gold or gems.
        if (const auto item = place.row<ItemRow>("m_rewardItemId", row.m_rewardItemId))
            place.expect(item->isGold() || item->isGem(), "gold or gems as its reward");
    });
}

void checkExplorations(Report& report)
{
    report.eachRow<ExploreRow>([](Place place, const ExploreRow& row) {
        place.row<ExploreRewardGroupRow>("m_rewardGroupId", row.m_rewardGroupId);
    });
    report.eachRow<ExploreRewardGroupRow>([](Place place, const ExploreRewardGroupRow& group) {
        place.expect(!group.m_itemIds.empty(), "an item");
        for (const int itemId : group.m_itemIds) {
            place.row<ItemRow>("m_itemIds", itemId);
            // The group's id takes the place of the core planet id in this lookup, and several
            // rewards may match one item.
            const auto rewards = getTable<ExploreRewardTable>().findRowByCorePlanetId(group.m_id, itemId);
            // One reward with a weight above 0 is enough, and others may have 0. An item without
            // any reward fails too, since any_of is false for an empty list.
            place.expect(std::ranges::any_of(rewards, [](const auto& reward) { return reward->m_probability > 0; }),
                         fmt::format("a reward row with a weight for item {}", itemId));
        }
    });
}

} // namespace

void checkWorldTables(Report& report)
{
    // These tables have no group that tests their ids, whereas colonies, hubs and carrier levels
    // are tested within theirs.
    for (const eTable key : {eTable::Dock, eTable::WarpZone, eTable::Invasion, eTable::RecoveryCost})
        report.expectIdsFromOne(key);
    checkColonies(report);
    checkHubs(report);
    checkPlanets(report);
    checkCarriers(report);
    checkFirstLevels(report);
    checkExplorations(report);
}

} // namespace orefall::checks
