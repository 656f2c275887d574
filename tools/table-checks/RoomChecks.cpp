// Windows and the planet scene have a fixed number of slots and markers, which the tables must fit.

#include "data/tables/BattleTables.h"
#include "data/tables/PlanetTables.h"
#include "table-checks/Report.h"

namespace orefall::checks {
namespace {

void checkWindows(Report& report)
{
    // The counts must be equal, so a table with too few rows for the window is reported just as
    // one with too many.
    const auto expectSlotForEachRow = [&](eTable key, std::string_view window, std::string_view field) {
        const int room = roomIn(window, field);
        report.table(key).expect(getTable(key).rowCount() == room, fmt::format("{} rows, as {} has", room, window));
    };
    expectSlotForEachRow(eTable::LoginGift, "UI/Shop/UILoginGiftWindow", "m_days");
    expectSlotForEachRow(eTable::PlayTimeGift, "UI/Shop/UIPlayTimeGiftWindow", "m_counts");
    expectSlotForEachRow(eTable::Colony, "UI/Colony/UIWorldMapWindow", "m_corePlanetPositions");

    // The windows are measured one by one, so that a fault names the window that is too small. A
    // window without an m_missions list has room 0, and then a row with even one mission is
    // reported.
    for (const std::string window : {"UIWormHoleBattleWindow", "UIWormHoleMissionPanel", "UIWormHoleMissionWindow",
                                     "UINormalPlanetBattleResultVictoryWindow"}) {
        const int room = roomIn("UI/Battle/" + window, "m_missions");
        report.eachRow<WormHoleRewardRow>([&](Place place, const WormHoleRewardRow& row) {
            place.expect(row.m_missionCount <= room, fmt::format("at most {} missions, as {} has", room, window));
        });
    }
}

void checkPlanetScene(Report& report)
{
    constexpr std::string_view positions = "Planet/EntityPositions";

    const int regions = roomIn(positions, "m_alienPositions");
    const int aliens = roomIn("Planet/Parts/AlienPosition", "m_normalAlienPositions");
    // One check serves the three tables below, whose rows are all read as AlienForceRow. With 6
    // regions of 5 aliens, a row with 7 regions fails, and so does one with an
    // m_spawnNormalAlienCount of 6; the fault states both limits.
    const auto checkForce = [&](Place place, const AlienForceRow& row) {
        place.expect(row.alienSpawnRegionCount() <= regions && row.m_spawnNormalAlienCount <= aliens,
                     fmt::format("at most {} regions of {} aliens, as the scene has", regions, aliens));
    };
    report.eachRow<OccupationRow>(checkForce);
    report.eachRow<DefenseRow>(checkForce);
    report.eachRow<WormHoleRow>(checkForce);

    const int mines = roomIn(positions, "m_minePositions");
    report.eachRow<NormalPlanetRow>([&](Place place, const NormalPlanetRow& row) {
        place.expect(row.m_mineCount <= mines, fmt::format("at most {} mines, as the scene has", mines));
    });
    // A spot is usable when it has both a mining and an unloading position, so the shorter list
    // decides: 4 and 3 give 3.
    const int spots = std::min(roomIn(positions, "m_miningPositions"), roomIn(positions, "m_unloadPositions"));
    report.eachRow<MinerPositionRow>([&](Place place, const MinerPositionRow& row) {
        // Positions count from 0: with 4 spots the values 0 to 3 pass and 4 is reported.
        for (const IdValue& position : row.m_minerPositions)
            place.expect(position.value < spots, fmt::format("miners on the {} spots of a mine", spots));
    });
}

} // namespace

void checkRoomInTemplates(Report& report)
{
    checkWindows(report);
    checkPlanetScene(report);
}

} // namespace orefall::checks
