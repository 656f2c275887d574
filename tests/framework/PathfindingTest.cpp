/*
 * Checks the grid search and the priority queue, which orders items by key. Maps are written as
 * text and turned into grids of named tiles, so that a path can be compared as a short string. The
 * queue works on the caller's own items: it writes each one's place into Index and sees key
 * changes there, but needs Update to restore the order.
 */
#include "framework/pathfinding/SpatialAStar.h"
#include "support/engine/EngineTest.h"

namespace CorvaneHelper {

namespace {

struct Tile : IPathNode<std::any> {
    // Any type but '.' blocks, including the 0 that clearing leaves behind.
    bool IsWalkable(const std::any&) const override { return type == '.'; }
    int getType() const override { return type; }
    void setType(int newType) override { type = static_cast<char>(newType); }

    char type = '.';
    char name = 0;
};

using Finder = SpatialAStar<Tile>;

/// Each text is one x. The tiles are named from 'a' on, in reading order.
Finder::Grid gridOf(const std::vector<std::string>& map)
{
    Finder::Grid grid;
    char name = 'a';
    for (const std::string& line : map) {
        // A new column for each text makes the first index x and the second y: in a 3 by 3 map b
        // is (0, 1) and d is (1, 0).
        grid.emplace_back();
        for (const char type : line) {
            const Ptr<Tile> tile = makePtr<Tile>();
            tile->type = type;
            tile->name = name++;
            grid.back().push_back(tile);
        }
    }
    return grid;
}

/// "-" when there is no way.
std::string namesOf(const std::optional<Finder::Path>& path)
{
    if (!path)
        return "-";
    std::string names;
    for (const Ptr<Tile>& tile : *path)
        names += tile->name;
    return names;
}

class PathfindingTest : public EngineTest {};

TEST_F(PathfindingTest, FindsTheShortestWayOrNone)
{
    // Diagonal steps are allowed, so a to i in the open map takes just e between them. The second
    // map forces the way round the wall: down to d, diagonally to h and f, then c. A goal outside
    // the grid gives no path and no exception, and a start that is the goal gives itself.
    const struct {
        std::vector<std::string> map;
        Int2 end;
        std::string path;
    } cases[] = {
        {{"...", "...", "..."}, {2, 2}, "aei"},
        {{".#.", ".#.", "..."}, {0, 2}, "adhfc"},
        {{".#", "#."}, {1, 1}, "ad"}, // a corner is cut between two blocked cells
        {{".#.", ".#."}, {0, 2}, "-"},
        {{".."}, {0, 0}, "a"},
        {{".."}, {0, 1}, "ab"},
        {{".."}, {0, 2}, "-"},
        {{".."}, {-1, 0}, "-"},
        {{"..."}, {0, 2}, "abc"}, // a second search in the same finder starts afresh
    };
    Finder finder;
    for (const auto& [map, end, expected] : cases) {
        finder.initialize(gridOf(map));
        // This search runs the other way and its result is dropped. What it leaves in the finder
        // must not change the search that follows.
        finder.search(end, {0, 0});
        EXPECT_EQ(namesOf(finder.search({0, 0}, end)), expected) << map.front() << " to " << end.x << "," << end.y;
    }
}

TEST_F(PathfindingTest, AGridWithAnEmptyCellIsRefused)
{
    Finder::Grid grid = gridOf({"..", ".."});
    // An empty pointer is caught at initialize, before a search could follow it.
    grid[1][0] = {};
    Finder finder;
    EXPECT_THROW(finder.initialize(grid), std::invalid_argument);
}

TEST_F(PathfindingTest, TypesOutsideTheGridAreLeftAlone)
{
    Finder finder;
    finder.initialize(gridOf({"..", ".."}));
    // The area reaches beyond the 2 by 2 grid at both ends, and the parts outside are skipped
    // without an error.
    finder.setPathNodeType(1, -3, 5, 0, '#');
    EXPECT_EQ(finder.getPathNodeType(1, 0), '#');
    EXPECT_EQ(finder.getPathNodeType(0, 1), '.');
    EXPECT_EQ(finder.getPathNodeType(1, -1), 0);
    EXPECT_EQ(finder.getPathNodeType(2, 0), 0);

    EXPECT_FALSE(finder.IsWalkable(1, 0));
    // Too large a coordinate is refused silently, a negative one also logs an error; the first
    // takeErrors proves that nothing was logged up to there.
    EXPECT_FALSE(finder.IsWalkable(0, 2));
    EXPECT_EQ(takeErrors(), "");
    EXPECT_FALSE(finder.IsWalkable(0, -1));
    EXPECT_EQ(takeErrors(), "Failed IsWalkable 0 -1\n");

    finder.clearPathNodeTypes();
    EXPECT_EQ(finder.getPathNodeType(1, 0), 0);
}

// The base makes this an aggregate whose first braces, the {} in each list, fill the base part
// with Index.
struct Item : IIndexedObject {
    int key;
    char name;
    bool operator<(const Item& other) const { return key < other.key; }
};

// Drains the queue and relies on Pop giving null once it is empty.
std::string popAll(PriorityQueue<Item>& queue)
{
    std::string names;
    while (const Item* item = queue.Pop())
        names += item->name;
    return names;
}

TEST_F(PathfindingTest, TheQueueKeepsItsOrderWhenKeysChange)
{
    // Keys 1, 4, 2 in heap order; the last drops below the first.
    std::vector<Item> items{{{}, 1, 'a'}, {{}, 4, 'b'}, {{}, 2, 'c'}};
    PriorityQueue<Item> queue;
    for (Item& item : items)
        queue.Push(item);
    // Changing the key alone leaves the heap out of order until Update is called.
    items[2].key = 0;
    queue.Update(items[2]);
    EXPECT_EQ(items[2].Index, 0);
    EXPECT_EQ(queue.Peek()->name, 'c');

    // A larger heap, with a key raised and one lowered deep down.
    std::vector<Item> many;
    // All items are made before the first Push, since a growing vector would move them away from
    // the queue. These keys are already in heap order, so each item's place equals its index.
    for (const int key : {1, 10, 2, 11, 12, 3, 4, 20})
        many.push_back({{}, key, static_cast<char>('a' + many.size())});
    PriorityQueue<Item> big;
    for (Item& item : many)
        big.Push(item);
    // The last item, h, rises over 11 and 10 and stops below 1.
    many[7].key = 5;
    big.Update(many[7]);
    // Now a sinks from the top past c (2) and f (3), and with 30 it leaves the queue last.
    many[0].key = 30;
    big.Update(many[0]);
    EXPECT_EQ(popAll(big), "cfghbdea");
    // An item that has been popped is marked with -1.
    EXPECT_EQ(many[0].Index, -1);
}

TEST_F(PathfindingTest, EqualKeysKeepTheirPlaces)
{
    std::vector<Item> equals{{{}, 1, 'a'}, {{}, 1, 'b'}};
    PriorityQueue<Item> queue;
    EXPECT_EQ(queue.Push(equals[0]), 0);
    EXPECT_EQ(queue.Push(equals[1]), 1); // equal to its parent: stays below it
    EXPECT_EQ(queue.Peek()->name, 'a');

    // After 'a' goes, 'd' stands over two equal children, and the left one rises.
    std::vector<Item> items{{{}, 0, 'a'}, {{}, 3, 'b'}, {{}, 3, 'c'}, {{}, 9, 'd'}};
    PriorityQueue<Item> twins;
    for (Item& item : items)
        twins.Push(item);
    EXPECT_EQ(twins.Pop()->name, 'a');
    EXPECT_EQ(twins.Peek()->name, 'b');
    // Item d was moved to the top and then changed places with b, the left child at index 1.
    EXPECT_EQ(items[3].Index, 1);
    EXPECT_EQ(popAll(twins), "bcd");
    EXPECT_EQ(twins.Pop(), nullptr);
}

} // namespace

} // namespace CorvaneHelper
