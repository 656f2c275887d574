/*
 * Fills the game's tables with a small, made-up set of rows, so that tests can work out expected
 * numbers by hand. The constructor calls one function for each area of the game, and each hands
 * whole tables to `TestTables` as text with a header line and columns set apart by spaces. The
 * rows refer to each other by id across these functions, so a changed id or count has to be
 * followed through the other tables. In the link columns, such as nextId or adCoolTimeId, 0 stands
 * for no row.
 */
#include "support/model/SmallGame.h"

namespace orefall {
namespace {

/// A table too wide for the page, given as blocks of columns that each begin with the id.
void setWideTable(eTable key, std::initializer_list<const char*> blocks)
{
    // Holds the joined table, the header at index 0 and the rows after it. The header needs no
    // special case, as its first word is "id" in each block.
    std::vector<std::string> lines;
    for (const char* block : blocks) {
        std::istringstream text(block);
        std::size_t number = 0;
        // Reading the id skips the line break and indentation before it, and the rest of the line
        // is kept with its leading spaces, which later separate it from the cells of the block
        // before. The blank end of a block has no id to read, and ends the loop.
        for (std::string id, cells; text >> id && std::getline(text, cells); ++number) {
            // Rows are joined by position, not by id: the id of a later block is read and then
            // dropped. All blocks must therefore list the same rows in the same order. If a second
            // block had its rows 1 and 2 swapped, row 1 would silently get the cells of row 2. A
            // row beyond the end of the first block would start a line of its own, with its cells
            // under the wrong columns.
            if (number == lines.size())
                lines.push_back(id);
            lines[number] += cells;
        }
    }
    std::string table;
    for (const std::string& line : lines)
        table += line + '\n';
    TestTables::setTable(key, table);
}

void setItems()
{
    // These values are the starting point for many sums in the tests. A new save has 1000 gold,
    // 100 gems, 50 DNA and 200 energy core, and the prices in the other tables are to be read
    // against that. The mercenary slots go from 20 to 30 in steps of 5, which makes two steps, and
    // at 40 gems each they cost 80 of the 100 gems.
    TestTables::setTable(eTable::GameSetting, R"(
        id  type                                value
        1   ResetTime                           0
        2   DefaultGold                         1000
        3   DefaultGem                          100
        4   DefaultDna                          50
        5   DefaultEnergyCore                   200
        6   DefaultNuclearBomb                  1
        11  DefaultMaxMercenarySlot             20
        12  ExpandedMaxMercenarySlot            30
        13  MercenarySlotExpanded               5
        14  MercenarySlotExpandGem              40
        15  NewMercenaryRewardGem               5
        16  MinerCount                          2
        17  AdMaufactureSaveCoolTime            1800
        23  MaxNormalPlanetLevel                5
        24  MaxTurretLevel                      3
        25  MaxMercenaryLevel                   10
        26  DockBuildTime                       60
        27  DefaultWormHoleTicket               3
        28  NuclearOpenConditionTransportHubId  2
        31  DefaultAlienClearTicket             2
        32  MaxAlienClearTicket                 10
        33  MaxEnterWormHoleTicket              10
    )");
    // Reward columns throughout these tables point to these ids. The currency shop shows which
    // currency is which: it gives item 1 as Gold, item 2 as Gem, and items 3 and 4 as
    // DNAnEnergyCore. Subtypes are counted within a main type, so they differ from the ids: item 6
    // is a boost of subtype 3, and tickets 9 and 10 have subtypes 2 and 1.
    TestTables::setTable(eTable::Item, R"(
        id  mainType     subType  isStack
        1   Currency     1        1
        2   Currency     2        1
        3   Currency     3        1
        4   Currency     4        1
        5   Boost        1        0
        6   Boost        3        0
        7   Package      0        0
        8   ActiveSkill  1        1
        9   Ticket       2        1
        10  Ticket       1        1
        11  Mineral      0        1
    )");
    // The row has the id of its item, 7, which is also the packageItemId in the package shop.
    // Opening it concerns two rewards: 100 of item 1 and 3 of item 10.
    TestTables::setTable(eTable::Package, R"(
        id  reward1Id  reward1Count  reward2Id  reward2Count
        7   1          100           10         3
    )");
    // Rows 5 and 6 have the ids of their items, while row 1 is the main boost and belongs to no
    // item. The stronger item boost is the shorter one, 5 for 300 against 2 for 600, so multiple
    // and duration cannot be mistaken for each other in a result.
    TestTables::setTable(eTable::Boost, R"(
        id  type  itemId  multiple  duration
        1   Main  0       2         3600
        5   Item  5       2         600
        6   Item  6       5         300
    )");
}

// Colonies, hubs and docks form chains through prevId and nextId, and both directions have to
// agree. Colony 1 leads to 2, where the chain ends; colony 3 is linked to neither and has no hubs
// or purification steps. The hub chains stay inside a colony: 1, 2, 3 and then 4, 5, 6, with no
// link from 3 to 4.
void setColonies()
{
    // Two colonies, and a third that is not open yet.
    TestTables::setTable(eTable::Colony, R"(
        id  galaxyId  corePlanetId  stationId  cannonId  shaftId  prevId  nextId
        1   1         1             1          1         1        0       2
        2   1         2             1          1         1        1       0
        3   1         3             1          1         1        0       0
    )");
    TestTables::setTable(eTable::CorePlanet, R"(
        id  colonyId  maxStationLevel
        1   1         5
        2   2         5
        3   3         5
    )");
    // The step starts again at 1 in each colony while the id runs on, so step 1 of colony 2 is row
    // 3. Colony 2 needs ten times the mineral of colony 1 for the same reward. Each colony needs
    // one row with isLastStep set, and it has to be the highest step.
    TestTables::setTable(eTable::Purification, R"(
        id  colonyId  purificationStep  isLastStep  needMineral  rewardItemId  rewardItemCount
        1   1         1                 0           1000         2             10
        2   1         2                 1           3000         2             20
        3   2         1                 0           10000        2             10
        4   2         2                 1           30000        2             20
    )");
    // A planet's id is 100 more than its hub's, so that a mix-up shows.
    TestTables::setTable(eTable::TransportHub, R"(
        id  colonyId  normalPlanetId  number  defenseBattleOccurrenceWeight  recoveryTime  prevId  nextId
        1   1         101             1       100                            300           0       2
        2   1         102             2       100                            300           1       3
        3   1         103             3       100                            300           2       0
        4   2         104             1       100                            300           0       5
        5   2         105             2       100                            300           4       6
        6   2         106             3       100                            300           5       0
    )");
    // Hubs 1 and 4 have no row, being the first of their colonies, so code that looks up a price
    // must allow for its absence. With the 1000 gold of a new save, the dock of hub 2 is
    // affordable at 500, but that of hub 3 at 2000 is not.
    TestTables::setTable(eTable::DockBuild, R"(
        id  transportHubId  openGold
        2   2               500
        3   3               2000
        5   5               5000
        6   6               20000
    )");
    // One row for each core planet, all with the same price and time and all drawing on reward
    // group 1.
    TestTables::setTable(eTable::Explore, R"(
        id  corePlanetId  cost  exploreTime  rewardGroupId
        1   1             10    600          1
        2   2             10    600          1
        3   3             10    600          1
    )");
    TestTables::setTable(eTable::ExploreRewardGroup, R"(
        id  itemIds
        1   3,4
    )");
    // The probabilities add up to 100 for each item, not for the group: item 3 has a single row
    // with 100, and item 4 has two with 50 each. A grade added to an item has to take its share
    // from that item's other rows. Both items must also stand in the itemIds of the group above.
    TestTables::setTable(eTable::ExploreReward, R"(
        id  groupId  itemId  grade  value  probability
        1   1        3       D      5      100
        2   1        4       D      10     50
        3   1        4       C      20     50
    )");
}

void setCarriers()
{
    // Row ids serve as levels, and nextId 0 marks the last one, level 5, which is also the
    // maxStationLevel of the core planets. The cost is that of reaching the row, so the first row
    // costs nothing. Payload is 100 times the level in all three upgrade tables, which keeps
    // expected loads easy to work out: level 3 gives 300 before any multiplier.
    TestTables::setTable(eTable::ShaftUpgrade, R"(
        id  upgradeCost  loadingSpeed  payLoad  nextId
        1   0            50            100      2
        2   100          100           200      3
        3   200          150           300      4
        4   300          200           400      5
        5   400          250           500      0
    )");
    // The number of ships does not grow with each level: it stays at 1 for levels 1 and 2 and
    // jumps to 3 at level 3. Total payload therefore goes from 200 at level 2 to 3 x 300 = 900 at
    // level 3.
    TestTables::setTable(eTable::CargoShipUpgrade, R"(
        id  upgradeCost  loadingSpeed  payLoad  count  nextId
        1   0            100           100      1      2
        2   100          200           200      1      3
        3   200          300           300      3      4
        4   300          400           400      3      5
        5   400          500           500      3      0
    )");
    // Transport ships have no loading speed. Their count rises from 1 to 2 at level 3, so the
    // total payload goes from 200 to 2 x 300 = 600.
    TestTables::setTable(eTable::TransportShipUpgrade, R"(
        id  upgradeCost  payLoad  count  nextId
        1   0            100      1      2
        2   100          200      1      3
        3   200          300      2      4
        4   300          400      2      5
        5   400          500      2      0
    )");
    // The factors apply to the upgrade rows above. Colony 1 has 1 throughout, so its figures are
    // the plain table values; in colony 2 a shaft upgrade to level 2 costs 100 x 10 = 1000 and
    // gives a payload of 200 x 10 = 2000. Colony 3 has no row.
    TestTables::setTable(eTable::ShaftUpgradeMultiplier, R"(
        id  colonyId  upgradeCost  loadSpeed  payLoad
        1   1         1            1          1
        2   2         10           10         10
    )");
    TestTables::setTable(eTable::CargoShipUpgradeMultiplier, R"(
        id  colonyId  upgradeCost  loadSpeed  payLoad
        1   1         1            1          1
        2   2         10           10         10
    )");
    // Unlike the other two multiplier tables, this one goes by hub, not by colony, so hubs of one
    // colony differ. A level 2 ship carries 200 x 3 = 600 at hub 3, and 200 x 10 = 2000 at hub 4.
    TestTables::setTable(eTable::TransportShipUpgradeMultiplier, R"(
        id  transportHubId  upgradeCost  payLoad
        1   1               1            1
        2   2               2            2
        3   3               3            3
        4   4               10           10
        5   5               20           20
        6   6               30           30
    )");
    // Each target pays something different, 1 or 2 of item 2 or 50 of item 1, so the amount
    // received tells which row it came from.
    TestTables::setTable(eTable::ObjectUpgradeReward, R"(
        id  levelCheckTarget  rewardLevelRange  rewardItemId  rewardItemCount
        1   TransportShip     2                 2             1
        2   Shaft             2                 2             2
        3   CargoShip         2                 1             50
    )");
}

// In the upgrade tables of this function the initial value belongs to level 1, and the increase is
// added for each level after it. The one storage facility has 1000 health at level 1 and 1000 + 4
// x 500 = 3000 at level 5, the highest level of a planet.
void setFighters()
{
    // Slot indexes start at 0 and ids at 1. Two drone slots are open from the start, and the third
    // opens at planet level 3, so a test can reach both sides of the limit below the highest
    // level, 5.
    TestTables::setTable(eTable::NormalPlanetDroneSlot, R"(
        id  slotIndex  unlockNormalPlanetLevel
        1   0          1
        2   1          1
        3   2          3
    )");
    // All three turret slots are open at level 1, so planet level never holds back a turret here,
    // as it does the third drone.
    TestTables::setTable(eTable::NormalPlanetTurretSlot, R"(
        id  slotIndex  unlockNormalPlanetLevel
        1   0          1
        2   1          1
        3   2          1
    )");
    // At level 1 a planet's battle power is 1000, and 210 for each of its two drones.
    setWideTable(eTable::StorageFacilityUpgrade, {R"(
        id  storageFacilityId  initialHealth  increaseHealth  initialDroneAttackPower  increaseDroneAttackPower
        1   1                  1000           500             10                       5
    )",
                                                  R"(
        id  initialDroneHealth  increaseDroneHealth  upgradeCostType  initialUpgradeCost  increaseUpgradeCost
        1   100                 50                   EnergyCore       10                  10
    )"});
    // At the highest turret level, 3, turret 1 has an attack power of 20 + 2 x 10 = 40 and a
    // health of 200 + 2 x 100 = 400. Both stay far below the maxima, so these caps do not affect
    // the sums unless a test changes the table.
    setWideTable(eTable::TurretUpgrade, {R"(
        id  turretId  initialAttackPower  increaseAttackPower  maxAttackPower  initialHealth  increaseHealth  maxHealth
        1   1         20                  10                   999             200            100             9999
        2   2         40                  10                   999             100            100             9999
    )",
                                         R"(
        id  upgradeCostType  initialUpgradeCost  increaseUpgradeCost
        1   EnergyCore       30                  10
        2   EnergyCore       50                  10
    )"});
    // Kind 1 has every grade; the others have the lowest two.
    TestTables::setTable(eTable::Mercenary, R"(
        id   upgradeId  kind  attackType  grade  attackRange  attackSpeed
        101  1          1     Defensive   D      3            1
        102  2          1     Defensive   C      3            1
        103  2          1     Defensive   B      3            1
        104  2          1     Defensive   A      3            1
        105  2          1     Defensive   S      3            1
        106  2          1     Defensive   SS     3            1
        107  2          1     Defensive   SSS    3            1
        201  1          2     Offensive   D      6            1
        202  2          2     Offensive   C      6            1
        301  1          3     Supportive  D      3            1
        302  2          3     Supportive  C      3            1
    )");
    // Upgrade 1 serves the D grade and upgrade 2 all the higher ones, so mercenaries 102 to 107
    // have the same stats and differ only in grade. At level 10, the highest, upgrade 1 gives 10 +
    // 9 x 2 = 28 attack power and 100 + 9 x 20 = 280 health. Upgrade 2 gives twice as much at each
    // level, and costs twice as much.
    setWideTable(eTable::MercenaryUpgrade, {R"(
        id  initialAttackPower  increaseAttackPower  maxAttackPower  initialHealth  increaseHealth  maxHealth
        1   10                  2                    999             100            20              9999
        2   20                  4                    999             200            40              9999
    )",
                                            R"(
        id  upgradeCostType  initialUpgradeCost  increaseUpgradeCost
        1   EnergyCore       10                  5
        2   EnergyCore       20                  10
    )"});
    // One mercenary of each kind, all of grade D.
    TestTables::setTable(eTable::DefaultMercenaries, R"(
        id  mercenaryId
        1   101
        2   201
        3   301
    )");
    // A single grade with the whole 100 makes the drawn grade certain, so no test has to control
    // chance for it.
    TestTables::setTable(eTable::MercenaryProbability, R"(
        id  grade  probability
        1   C      100
    )");
    TestTables::setTable(eTable::RecoveryCost, R"(
        id  goldPerHealth
        1   2
    )");
}

// The links between laboratory nodes are written twice and must agree: node 1 names 2 and 3 as
// next, and both name 1 as previous. IncPercentage and IncQuantity read the same kind of number
// differently: 50 a level for node 4 is a percentage, while 600 a level for node 7 is a plain
// amount. Costs begin at 10 and grow by 5, so the two levels of node 1 take 10 + 15 = 25 of the 50
// DNA in a new save.
void setResearch()
{
    // Nodes 2 and 3 follow node 1; the others are roots.
    setWideTable(eTable::Laboratory, {R"(
        id  appliedEntityType  abilityType1          valueApplyType1  valuePerLevel1  maxLevel  initialUpgradeDNA
        1   TransportShip      IncPayLoad            IncPercentage    10              2         10
        2   TransportShip      IncPayLoad            IncPercentage    5               3         10
        3   Drone              IncHealth             IncQuantity      25              3         10
        4   Mercenary          IncAttackPower        IncPercentage    50              3         10
        5   None               IncPurification       IncPercentage    25              3         10
        6   None               IncMainBoostMultiple  IncPercentage    50              3         10
        7   None               IncMainBoostTime      IncQuantity      600             3         10
        8   None               IncOfflineTime        IncQuantity      3600            3         10
    )",
                                      R"(
        id  increaseUpgradeDNA  prevIds  nextIds
        1   5                   0        2,3
        2   5                   1        0
        3   5                   1        0
        4   5                   0        0
        5   5                   0        0
        6   5                   0        0
        7   5                   0        0
        8   5                   0        0
    )"});
    // The lastValue follows from the other columns and has to be kept in step with them:
    // changedRate is a percentage of the first value, applied for each level after level 1. Row 12
    // ends at 100 + 2 x 10 = 120 and row 43 at 2 + 2 x 1 = 4. For CoolTime and BuildTime the same
    // positive rate lowers the value, so row 33 ends at 60 - 2 x 6 = 48. The OpenLock row comes
    // first for each skill, and row 33 also waits for Power, row 32, to reach level 2.
    setWideTable(eTable::ActiveSkill, {R"(
        id  activeSkillType  activeSkillAbilityType  value  changedRate  lastValue  maxLevel  initialUpgradeDNA
        11  EnergyShield     OpenLock                0      0            0          1         10
        12  EnergyShield     Power                   100    10           120        3         5
        21  Restore          OpenLock                0      0            0          1         10
        22  Restore          Power                   20     10           24         3         5
        31  QuantumBomb      OpenLock                0      0            0          1         10
        32  QuantumBomb      Power                   100    10           120        3         5
        33  QuantumBomb      CoolTime                60     10           48         3         5
        41  Nuclear          OpenLock                0      0            0          1         10
        42  Nuclear          Power                   1000   10           1200       3         5
        43  Nuclear          MaxCount                2      50           4          3         5
        44  Nuclear          BuildTime               3600   10           2880       3         5
    )",
                                       R"(
        id  increaseUpgradeDNA  unlockType                 unlockAbility  unlockLevel
        11  0                   UnLockContent              None           0
        12  5                   UnLockActiveSkill          OpenLock       0
        21  0                   UnLockContent              None           0
        22  5                   UnLockActiveSkill          OpenLock       0
        31  0                   UnLockContent              None           0
        32  5                   UnLockActiveSkill          OpenLock       0
        33  5                   ActiveSkillAbilityLevelUp  Power          2
        41  0                   UnLockContent              None           0
        42  5                   UnLockActiveSkill          OpenLock       0
        43  5                   UnLockActiveSkill          OpenLock       0
        44  5                   UnLockActiveSkill          OpenLock       0
    )"});
}

void setBattles()
{
    // The battle tables do not use these ids but those of the custom rows below, which lead here:
    // 11 to the boss and 12 to the normal alien. The two ranges of ids do not overlap, so one used
    // in place of the other finds no row.
    TestTables::setTable(eTable::Alien, R"(
        id  alienType  attackRange
        1   Boss       3
        2   Normal     3
    )");
    TestTables::setTable(eTable::AlienCustom, R"(
        id  alienId
        11  1
        12  2
    )");
    // The id equals the hub's, and the planet's is 100 more, as in the hub table. Aliens are
    // equally strong in each battle, while battlePower and reward rise by 100 a row. Battle 1 is
    // the exception in size, with one normal alien and no boss, though its boss columns are
    // filled. Battle 2 is the only one with a list of regions, in which region 1 appears twice;
    // such a list has no spaces, since these separate columns.
    setWideTable(eTable::OccupationBattle, {R"(
        id  colonyId  normalPlanetId  bossAlienCustomId  normalAlienCustomId  alienSpawnRegions  spawnBossAlienActive
        1   1         101             11                 12                   1                  0
        2   1         102             11                 12                   0,1,1              1
        3   1         103             11                 12                   1                  1
        4   2         104             11                 12                   1                  1
        5   2         105             11                 12                   1                  1
        6   2         106             11                 12                   1                  1
    )",
                                            R"(
        id  spawnNormalAlienCount  bossAttackPower  bossHealth  normalAttackPower  normalHealth  battlePower  reward1Id
        1   1                      20               200         2                  28            100          1
        2   3                      20               200         2                  28            200          1
        3   3                      20               200         2                  28            300          1
        4   3                      20               200         2                  28            400          1
        5   3                      20               200         2                  28            500          1
        6   3                      20               200         2                  28            600          1
    )",
                                            R"(
        id  reward1Count
        1   100
        2   200
        3   300
        4   400
        5   500
        6   600
    )"});
    // A new planet holds against level 1 by itself, but not against level 2.
    setWideTable(eTable::DefenseBattle, {R"(
        id  alienAttackLevel  bossAlienCustomId  normalAlienCustomId  alienSpawnRegions  spawnBossAlienActive
        1   1                 11                 12                   1                  1
        2   2                 11                 12                   1                  1
    )",
                                         R"(
        id  spawnNormalAlienCount  bossAttackPower  bossHealth  normalAttackPower  normalHealth  battlePower  reward1Id
        1   2                      20               200         2                  28            1000         1
        2   4                      40               400         4                  56            2000         1
    )",
                                         R"(
        id  reward1Count  reward2Id  reward2Count
        1   100           2          1
        2   200           0          0
    )"});
    // All invasion settings stand in one row. The offline interval is six times the online one,
    // 3600 against 600, and the longest offline time, 28800, holds exactly eight offline
    // intervals, which makes a count at that limit come out even.
    setWideTable(eTable::Invasion, {R"(
        id  onlineInterval  offlineInterval  invasionProgressProbability  lastCorePlanetProbability
        1   600             3600             1                            1
    )",
                                    R"(
        id  invasionAlarmReadyTime  rewardCoolTime  totalNeedAvailableDockCount  totalLimitDefeatDockCount
        1   120                     7200            2                            1
    )",
                                    R"(
        id  maxOfflineTime
        1   28800
    )"});
    // Stages 1 to 3 belong to core planet 1 and 4 to 6 to core planet 2. All have the same aliens
    // and differ only in battlePower, which is 100 times the id. Rewards are not part of this
    // table, unlike the occupation and defense battles; they follow below by stage.
    setWideTable(eTable::WormHole, {R"(
        id  corePlanetId  bossAlienCustomId  normalAlienCustomId  alienSpawnRegions  spawnBossAlienActive
        1   1             11                 12                   1                  1
        2   1             11                 12                   1                  1
        3   1             11                 12                   1                  1
        4   2             11                 12                   1                  1
        5   2             11                 12                   1                  1
        6   2             11                 12                   1                  1
    )",
                                    R"(
        id  spawnNormalAlienCount  bossAttackPower  bossHealth  normalAttackPower  normalHealth  battlePower
        1   2                      20               200         2                  28            100
        2   2                      20               200         2                  28            200
        3   2                      20               200         2                  28            300
        4   2                      20               200         2                  28            400
        5   2                      20               200         2                  28            500
        6   2                      20               200         2                  28            600
    )"});
    // The two lists of a row run in parallel and must both have missionCount entries. In stage 1,
    // mission 1 has the value 60 and mission 2 the value 2; in stage 3, mission 9 has the value
    // 101, which is a mercenary's id. Stage 2 has a 0 among its missions, an entry with no row in
    // the mission table, and still counts it in its 5.
    TestTables::setTable(eTable::WormHoleReward, R"(
        id  stageId  missionCount  battleMissionIds  values     reward1Id  reward1Count
        1   1        2             1,2               60,2       3          10
        2   2        5             3,0,4,5,6         0,0,0,0,0  3          20
        3   3        3             7,8,9             2,3,101    3          30
        4   4        1             1                 60         3          40
        5   5        1             1                 60         3          50
        6   6        1             1                 60         3          60
    )");
    // Stages 1 to 3 together use each of these nine types once, so a test can pick the stage by
    // the mission it needs. Stages 4 to 6 have only the time limit.
    TestTables::setTable(eTable::WormHoleMission, R"(
        id  missionType
        1   TimeLimit
        2   DestroyedCount
        3   UseNuclear
        4   NoneUseNuclear
        5   UseActiveSkill
        6   NoneUseAnytActiveSkill
        7   InclucdeSpecificTypeOfMercenary
        8   ExclucdeSpecificTypeOfMercenary
        9   InclucdeSpecificMercenary
    )");
    // The daily charge of 3 is the same as the number of tickets in a new save. At 5 gems a
    // mission, the three missions of stage 3 come to 15.
    TestTables::setTable(eTable::WormHoleSetting, R"(
        id  dailyChargeTicketCnt  getGemCountPerMission
        1   3                     5
    )");
}

void setQuestsAndGifts()
{
    // The id 3 is left out, so the third type has id 4 and position and id cannot be confused.
    // IncCount adds up events, while SetCurrentValue takes over the present value: quest 3 asks
    // for a value of 3, not for three upgrades.
    TestTables::setTable(eTable::QuestType, R"(
        id  type          clearValueApplyType
        1   BuildDock     IncCount
        2   Occupation    IncCount
        4   UpgradeShaft  SetCurrentValue
    )");
    // The quests form a single chain, 1 to 2 to 3, and end there. The first two have 2 as their
    // argument, the first hub with a dock to build, and its price of 500 gold is within the means
    // of a new save.
    TestTables::setTable(eTable::Quest, R"(
        id  questTypeId  typeArg  questValue  rewardId  rewardValue  nextId
        1   1            2        1           1         100          2
        2   2            2        1           2         10           3
        3   4            1        3           3         5            0
    )");
    // The rewardType decides which table rewardId points to: on day 2, 102 is a row of the
    // mercenary table, while on days 1 and 3 the 2 is an item. The play time gifts below are read
    // the same way.
    TestTables::setTable(eTable::LoginGift, R"(
        id  day  rewardType  rewardId  rewardCount
        1   1    Item        2         10
        2   2    Mercenary   102       1
        3   3    Item        2         30
    )");
    // The two gifts have different waiting times, 60 and 300, and different kinds of reward, so
    // both ways of granting can be reached in one sequence.
    TestTables::setTable(eTable::PlayTimeGift, R"(
        id  rewardCoolTime  rewardType  rewardId  rewardCount
        1   60              Item        2         5
        2   300             Mercenary   201       1
    )");
}

void setShops()
{
    // Ten draws cost less than ten single ones: 90 gems instead of 100 for mercenaries, and 45
    // instead of 50 for boosters. Only the mercenary chest has an advertisement cool time; a new
    // save can pay for ten draws of either with its 100 gems, but not for both.
    TestTables::setTable(eTable::ChestShop, R"(
        id  drawItemType  adCoolTimeId  onePurchaseGem  tenPurchaseGem
        1   Mercenary     1             10              90
        2   Booster       0             5               45
    )");
    // The columns are named after grades, and the row adds up to 100. The two grades here are ones
    // that all three kinds of mercenary have.
    TestTables::setTable(eTable::MercenaryShopProbability, R"(
        id  D   C
        1   80  20
    )");
    // Here the chances add up to 100 down the rows, 75 + 25, not across a row as for mercenaries.
    // The items are the two boosts.
    TestTables::setTable(eTable::BoosterShopProbability, R"(
        id  itemId  probabilities
        1   5       75
        2   6       25
    )");
    // The purchaseType decides which columns matter. Each way of paying has a row: gems, gold,
    // advertisement and in-app purchase. Row 1 alone has a buyLimit, and its two purchases cost 40
    // gems; row 2 alone has an increaseRate. Only row 3 names a cool time and only row 4 a
    // product, so the 0 in the others means that there is none.
    setWideTable(eTable::CurrencyShop, {R"(
        id  purchaseType  costValue  increaseRate  adCoolTimeId  buyLimit  shopRewardType  rewardItemId  rewardCount
        1   Gem           20         0             0             2         DNAnEnergyCore  3             100
        2   Gold          100        10            0             0         DNAnEnergyCore  4             10
        3   Ads           0          0             2             0         Gem             2             5
        4   InApp         0          0             0             0         Gem             2             500
        5   Gem           30         0             0             0         Gold            1             2
    )",
                                        R"(
        id  productId
        1   0
        2   0
        3   0
        4   1
        5   0
    )"});
    // The two tickets are separate items, 10 for gems and 9 for an advertisement. Row 1 can be
    // bought once, while row 2 has no count limit but a cool time, the third in the table below.
    TestTables::setTable(eTable::TicketShop, R"(
        id  purchaseType  costValue  adCoolTimeId  buyLimit  shopRewardType  rewardItemId  rewardCount
        1   Gem           10         0             1         EnterTicket     10            1
        2   Ads           0          3             0         ClearingTicket  9             1
    )");
    // All three rows sell the same package and differ in their limits: one a day, one for good,
    // and no limit, written as 0. Row 2 alone is tied to product 2, which also removes
    // advertisements.
    TestTables::setTable(eTable::PackageShop, R"(
        id  buyType  buyLimitCount  resetType    packageItemId  productId
        1   InApp    1              Daily        7              1
        2   InApp    1              Permanently  7              2
        3   InApp    0              None         7              1
    )");
    // The two products are opposites: the first is consumed and leaves advertisements alone, the
    // second is kept and removes them.
    TestTables::setTable(eTable::InAppProduct, R"(
        id  androidProductId  isNoAds  isConsume
        1   gems              0        1
        2   no_ads            1        0
    )");
    // The shops refer to these rows by adCoolTimeId: the mercenary chest to 1, currency row 3 to 2
    // and ticket row 2 to 3. The three times all differ, so a wrong reference shows in the
    // remaining time.
    TestTables::setTable(eTable::ShopAdCoolTime, R"(
        id  shopType  adCoolTime
        1   Chest     600
        2   Currency  300
        3   Ticket    900
    )");
}

} // namespace

// As a base class of `ModelTest`, this runs after the `EngineTest` constructor and before `SetUp`,
// so the tables are in place when the records are first loaded. No table is set twice here; a test
// that needs other rows can set that table again afterwards.
SmallGame::SmallGame()
{
    setItems();
    setColonies();
    setCarriers();
    setFighters();
    setResearch();
    setBattles();
    setQuestsAndGifts();
    setShops();
}

} // namespace orefall
