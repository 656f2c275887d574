/*
 * Checks the ground that fights run on: the tree of terrain cells and its target searches, the
 * diffusion grid that marks occupied spots, and the path search over the tree's leaves. The tests
 * work on the shared instances behind terrain() and grid(), so a character or stamp put down by
 * one step is what the next query sees. A target search also writes, since the chosen target is
 * recorded and counts in later searches. Many expected numbers follow from the leaf size: leaves
 * are 2 by 2 on a field from -32 to 32.
 */
#include "support/game/CombatTest.h"
#include "world/combat/ground/CollaborativeDiffusion.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/combat/pathfinding/BattleAStar.h"

#include <gmock/gmock.h>

namespace orefall {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr eEntity aliens = eEntity::BossAlien | eEntity::NormalAlien;

class GroundTest : public CombatTest {
protected:
    static TerrainManager& terrain() { return *TerrainManager::instance(); }
    static CollaborativeDiffusionPathFinder& grid() { return *CollaborativeDiffusionPathFinder::instance(); }

    // Searches in the searcher's name by passing its uuid, so the call does more than answer: the
    // searcher's attacking target is set and the one found counts as under attack. Calling it
    // twice is two searches, not a repeated look.
    static Uuid enemyOf(Ref<Character> searcher)
    {
        FindClosestEntityResult result;
        const eTeam enemies = searcher->team() == eTeam::_1 ? eTeam::_2 : eTeam::_1;
        terrain().findClosestEntity(enemies, ~eEntity::None, searcher->uuid(), result);
        return result.closestUuid;
    }
};

TEST_F(GroundTest, LeavesAreNumberedByRowThenColumn)
{
    // The index is 32 * row + column, with the row taken from the first coordinate: (-29, -31) is
    // row 1, column 0, so 32.
    EXPECT_EQ(terrain().posToLeafIndex({-31, -31}), 0);
    EXPECT_EQ(terrain().posToLeafIndex({-31, -29}), 1);
    EXPECT_EQ(terrain().posToLeafIndex({-29, -31}), 32);
    // A point just past the low corner still counts as leaf 0, while one past the high edge gives
    // -1.
    EXPECT_EQ(terrain().posToLeafIndex({-33, -33}), 0);
    EXPECT_EQ(terrain().posToLeafIndex({-31, 33}), -1);
    EXPECT_EQ(terrain().getLeafCell(1023)->rect(), (Rect{{30, 30}, {32, 32}}));
    EXPECT_EQ(terrain().getLeafCell(1023)->level(), 5);
}

TEST_F(GroundTest, LeafIndexesTurnBackIntoCoordinates)
{
    EXPECT_EQ(terrain().getStartPos(), Vec2(-32, -32));
    // (9, 1), for example, is row (9 + 32) / 2 = 20 and column 16, so leaf 20 * 32 + 16 = 656.
    for (const Vec2& position : {Vec2(-31, -31), Vec2(-31, -29), Vec2(-29, -31), Vec2(9, 1), Vec2(31, 31)})
        EXPECT_EQ(terrain().leafIndexToCoord(terrain().posToLeafIndex(position)), terrain().posToCoord(position));
}

TEST_F(GroundTest, WalksVisitTheTreeParentFirst)
{
    std::vector<int> uuids;
    terrain().forEachCell([&](TerrainCell* cell) { uuids.push_back(cell->uuid()); });
    // Six levels, with every cell above the leaves split in four, which ends in 32 * 32 = 1024
    // leaves.
    ASSERT_EQ(uuids.size(), 1u + 4 + 16 + 64 + 256 + 1024);
    EXPECT_TRUE(std::ranges::is_sorted(uuids));
    EXPECT_EQ(uuids.front(), 1);

    std::vector<TerrainCell*> leaves, deepest;
    terrain().forEachLeaf([&](TerrainCell* cell) { leaves.push_back(cell); });
    terrain().forEachCell(5, [&](TerrainCell* cell) { deepest.push_back(cell); });
    EXPECT_EQ(leaves.size(), 1024u);
    EXPECT_EQ(leaves, deepest);
    int levelTwo = 0;
    terrain().forEachCell(2, [&](TerrainCell* cell) { levelTwo += cell->level() == 2; });
    EXPECT_EQ(levelTwo, 16);
}

TEST_F(GroundTest, AReverseWalkClimbsFromTheCharactersLeaf)
{
    const auto hero = mercenary(razor, {1, 1});
    std::vector<TerrainCell*> cells;
    terrain().reverseforEachCell(hero->uuid(), [&](TerrainCell* cell) { cells.push_back(cell); });
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells.front(), terrain().getLeafCell(Vec2(1, 1)));
    EXPECT_EQ(cells.back(), terrain().rootCell());
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_EQ(cells[i], cells[i - 1]->parent());

    cells.clear();
    // An unknown uuid makes the walk empty instead of failing.
    terrain().reverseforEachCell(Uuid(987654), [&](TerrainCell* cell) { cells.push_back(cell); });
    EXPECT_TRUE(cells.empty());
}

TEST_F(GroundTest, ACharacterIsInOneLeafUntilItDies)
{
    const auto bug = alien({1, 1});
    bug->setPosition2({9, 1});
    // Carries the new position into the tree. The root's count stays at 1 because the bug leaves
    // one branch as it enters the other.
    terrain().updateLeafCellIndex(*bug);
    EXPECT_TRUE(terrain().getLeafCell(Vec2(1, 1))->members().empty());
    EXPECT_EQ(terrain().getLeafCell(Vec2(9, 1))->getEntityTotalCount(eTeam::_2), 1);
    EXPECT_EQ(terrain().rootCell()->getEntityTotalCount(eTeam::_2), 1);

    kill(bug);
    EXPECT_EQ(terrain().rootCell()->getEntityTotalCount(eTeam::_2), 0);
}

TEST_F(GroundTest, APushStopsAtWallsAndAtTheEdge)
{
    terrain().getLeafCell(Vec2(3, 1))->pathNodeType = ePathNode::Prop;
    // The prop's leaf spans 2 to 4, so a body of radius 0.5 pushed from x = 1 to 2 is held at 2 -
    // 0.5 = 1.5.
    EXPECT_EQ(terrain().checkWall({1, 0}, {1, 1}, 0.5f), Vec2(1.5f, 1));
    // The push would end at -35; the field ends at -32, which leaves the centre at -31.5.
    EXPECT_EQ(terrain().checkWall({0, -5}, {1, -30}, 0.5f), Vec2(1, -31.5f));
}

TEST_F(GroundTest, TheSearchTakesTheNearestButPrefersItsOwnLeaf)
{
    const auto hero = mercenary(razor, {1.9f, 1});
    const auto far = alien({-20, -20});
    const auto near = alien({2.5f, 1});
    EXPECT_EQ(enemyOf(hero), near->uuid());
    EXPECT_EQ(hero->attackingTargetUuid(), near->uuid());
    EXPECT_TRUE(near->isUnderAttack());
    EXPECT_FALSE(far->isUnderAttack());

    // This alien is 1.8 away and the other just 0.6, but the hero's leaf spans 0 to 2 and an enemy
    // inside it comes first.
    const auto inLeaf = alien({0.1f, 1});
    EXPECT_EQ(enemyOf(hero), inLeaf->uuid());
}

TEST_F(GroundTest, WorkersAreSparedWhileAFighterIsLeft)
{
    const auto bug = alien({0, 0});
    const auto worker = miner({3, 0}, {3, 0});
    // Far beyond the worker, so that choosing the guard can't be a matter of distance.
    const auto guard = drone({25, 25});
    EXPECT_EQ(enemyOf(bug), guard->uuid());

    kill(guard);
    fight(2);
    EXPECT_EQ(enemyOf(bug), worker->uuid());
}

TEST_F(GroundTest, AliensSpreadOverTheMercenaries)
{
    const auto near = mercenary(razor, {0, 0});
    const auto far = mercenary(razor, {0, -20});
    std::vector<Ref<Character>> bugs;
    for (int i = 0; i < 10; ++i)
        bugs.push_back(alien({i * 2, 10}));
    // The searches must run one after another, as each recorded target fills a mercenary up. The
    // eighth bug still finds 7 attackers on the near one, which is not above the limit, and the
    // last two go to the far one.
    for (const auto& bug : bugs)
        enemyOf(bug);
    // Full above 10 / 2 + 2.
    EXPECT_EQ(near->attackingMeCount(), 8);
    EXPECT_EQ(far->attackingMeCount(), 2);
}

TEST_F(GroundTest, AreaSearchesTakeWholeLeaves)
{
    const auto corner = alien({3.9f, 3.9f});
    const auto near = alien({-1, 1});
    alien({4.1f, 1});
    const auto hero = mercenary(razor, {1, 1});
    EXPECT_THAT(terrain().getCharactersInTerrainLeafCell(hero->terrainCellIndex()), ElementsAre(hero));
    EXPECT_THAT(terrain().getCharactersInTerrainLeafParentCell(hero->terrainCellIndex()), ElementsAre(hero, corner));
    // Leaves touched by the circle count as a whole. The one from (2, 2) to (4, 4) has its corner
    // 1.41 away, so the alien at (3.9, 3.9) is found though it stands 4.1 away; the leaf that
    // starts at x = 4 is not touched.
    EXPECT_THAT(terrain().findEntities(eTeam::_2, aliens, {1, 1}, 1.5f),
                UnorderedElementsAre(corner->uuid(), near->uuid()));
    EXPECT_THAT(terrain().findEntities(eTeam::_2, eEntity::BossAlien, {1, 1}, 1.5f), ElementsAre());
    EXPECT_EQ(terrain().findClosestEntityUuid(eTeam::_2, aliens, {1, 1}, 1.5f), near->uuid());
    EXPECT_EQ(terrain().findClosestEntityUuid(eTeam::_2, aliens, {31, 31}, 6), Uuid());
}

TEST_F(GroundTest, AStampMovesWithItsAgentAndOnlyItsSideSeesIt)
{
    CollaborativeDiffusionAgent agent;
    agent.initialize(eTeam::_1, "Agent", {5, 0, 5}, 1);
    EXPECT_FALSE(grid().isEnableMovePosition(grid().getAvgDiffusion(eTeam::_1, {5, 0, 5}, 0.3f)));
    EXPECT_EQ(grid().getAvgDiffusion(eTeam::_2, {5, 0, 5}, 0.3f), 0);

    // Setting the stamp again takes the old one back first, so an agent marks one place at a time.
    // The new place is the field's very corner, where part of the stamp has no ground under it.
    agent.setDiffusion2(eTeam::_1, {32, 32}, 1);
    EXPECT_EQ(grid().getAvgDiffusion(eTeam::_1, {5, 0, 5}, 2), 0);
    EXPECT_GT(grid().getAvgDiffusion(eTeam::_1, {32, 0, 32}, 2), 0);
    agent.releaseDiffusion(eTeam::_1);
    EXPECT_EQ(grid().getAvgDiffusion(eTeam::_1, {32, 0, 32}, 2), 0);

    // A radius of 0 still leaves a mark.
    agent.setDiffusion2(eTeam::_1, {0.1f, 0.1f}, 0);
    EXPECT_EQ(grid().getAvgDiffusion(eTeam::_1, {0.1f, 0, 0.1f}, 2), 100);
}

TEST_F(GroundTest, TheFreeSpotTurnsRoundTheTargetPastTakenOnes)
{
    const auto spotAt = [](float range) {
        return grid().findEnableMovePosition3(eTeam::_1, {}, {0, 0, 1}, 0.5f, range);
    };
    const Vec3 first = spotAt(8);
    EXPECT_NEAR(glm::length(first), 8, 0.01f);
    // The first spot already lies one turn of 107.29 degrees away from forward, on the circle of
    // the given range around the target.
    EXPECT_NEAR(angleBetween(first, axis::forward), 107.29f, 0.05f);

    // With the first spot taken, the search turns by the same angle once more.
    grid().setDiffusion(eTeam::_1, first, 0.5f);
    EXPECT_NEAR(angleBetween(spotAt(8), first), 107.29f, 0.05f);
    // With a range of 2 the second position passed in comes back unchanged.
    EXPECT_EQ(spotAt(2), Vec3(0, 0, 1));
}

TEST_F(GroundTest, ABattlePathAvoidsACrowdAndEndsOnTheExactPoint)
{
    // The crowd fills the leaf straight between start and end. Together with the prop on (3, -1)
    // it leaves the way round through (3, 3), so the expected path is the one short detour.
    for (int i = 0; i < 4; ++i)
        alien({3, 1});
    BattleAStar finder;
    finder.initialize(32, 32, terrain());
    // The finder counts the second ground coordinate first: 15 is the row from -2 to 0, and 17 the
    // column from 2 to 4. That is the reverse of the terrain's leaf index.
    finder.setPathNodeType(15, 17, toInt(ePathNode::Prop));

    BattleAStarResult result = finder.search(terrain(), {1, 1}, {5.5f, 0.5f});
    // The argument becomes the height of the points, which are leaf centres.
    EXPECT_THAT(*result.getPathPositions(2), ElementsAre(Vec3(3, 2, 3), Vec3(5, 2, 1)));
    std::vector<Vec2> walked;
    while (result.moveNextPathPosition())
        walked.push_back(result.pathPosition());
    // While walking, the last leaf centre (5, 1) is replaced by the exact point asked for.
    EXPECT_THAT(walked, ElementsAre(Vec2(3, 3), Vec2(5.5f, 0.5f)));

    // A blocked end gives way to the leaf before it in its row.
    EXPECT_EQ(finder.search(terrain(), {9, -1}, {3, -1}).getPathPositions(0)->back(), Vec3(1, 0, -1));
    // The end lies outside the field.
    EXPECT_FALSE(finder.search(terrain(), {1, 1}, {1, 40}).isSuccess());
}

TEST_F(GroundTest, ABattlePathToItsOwnOrTheNextLeaf)
{
    BattleAStar finder;
    finder.initialize(32, 32, terrain());

    BattleAStarResult here = finder.search(terrain(), {1, 1}, {1.5f, 1.5f});
    // Start and end share a leaf, so there is no path to walk; the list exists but is empty,
    // unlike that of a default result, which has none.
    EXPECT_FALSE(here.isSuccess());
    EXPECT_THAT(*here.getPathPositions(0), ElementsAre());
    EXPECT_FALSE(here.moveNextPathPosition());
    EXPECT_FALSE(BattleAStarResult().getPathPositions(0));

    BattleAStarResult next = finder.search(terrain(), {1, 1}, {3.2f, 1.4f});
    ASSERT_TRUE(next.moveNextPathPosition());
    EXPECT_EQ(next.pathPosition(), Vec2(3.2f, 1.4f));
    EXPECT_FALSE(next.moveNextPathPosition());
    EXPECT_FALSE(next.isPathPosition());
}

TEST_F(GroundTest, ABlockedEndLooksDownItsRowFirst)
{
    BattleAStar finder;
    finder.initialize(32, 32, terrain());
    // Blocks the end leaf and the one before it, from x = 0 to 4, so the search for another end
    // goes on to the leaf centred on -1.
    finder.setPathNodeType(15, 16, 15, 17, toInt(ePathNode::Prop));
    EXPECT_EQ(finder.search(terrain(), {9, -1}, {3, -1}).getPathPositions(0)->back(), Vec3(-1, 0, -1));

    // Nothing walkable in the row at all.
    finder.setPathNodeType(15, 0, 15, 31, toInt(ePathNode::StorageFacility));
    EXPECT_FALSE(finder.search(terrain(), {9, 5}, {3, -1}).isSuccess());
}

} // namespace

} // namespace orefall
