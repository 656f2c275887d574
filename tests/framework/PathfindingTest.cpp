#include "framework/pathfinding/SpatialAStar.h"

#include <gtest/gtest.h>

namespace CorvaneHelper {

namespace {

struct Tile : IPathNode {
    bool IsWalkable(const std::any&) const override { return type == '.'; }
    int getType() const override { return type; }
    void setType(int newType) override { type = static_cast<char>(newType); }

    char type = '.';
    char name = 0;
};

/// Each text is one x. The tiles are named from 'a' on, in reading order.
SpatialAStar::Grid gridOf(const std::vector<std::string>& map)
{
    SpatialAStar::Grid grid;
    char name = 'a';
    for (const std::string& line : map) {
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

TEST(PathfindingTest, FindsTheShortestWayOrNone)
{
    const struct {
        std::vector<std::string> map;
        Int2 end;
        std::string path;
    } cases[] = {
        {{"...", "...", "..."}, {2, 2}, "aei"},
        {{".#.", ".#.", "..."}, {0, 2}, "adhfc"},
        {{".#", "#."}, {1, 1}, "ad"},
        {{".#.", ".#."}, {0, 2}, ""},
        {{".."}, {0, 0}, "a"},
        {{".."}, {0, 2}, ""},
    };
    SpatialAStar finder;
    for (const auto& [map, end, expected] : cases) {
        finder.initialize(gridOf(map));
        finder.search(end, {0, 0});
        std::string path;
        for (const Ptr<IPathNode>& node : finder.search({0, 0}, end))
            path += node.cast<Tile>()->name;
        EXPECT_EQ(path, expected);
    }
}

TEST(PathfindingTest, TypesOutsideTheGridAreLeftAlone)
{
    SpatialAStar finder;
    finder.initialize(gridOf({"..", ".."}));
    finder.setPathNodeType(1, -3, 5, 0, '#');
    EXPECT_EQ(finder.getPathNodeType(1, 0), '#');
    EXPECT_EQ(finder.getPathNodeType(0, 1), '.');
    EXPECT_EQ(finder.getPathNodeType(1, -1), 0);
}

TEST(PathfindingTest, TheQueueKeepsItsOrderWhenKeysChange)
{
    struct Item : IIndexedObject {
        int key;
        bool operator<(const Item& other) const { return key < other.key; }
    };
    std::vector<Item> items;
    for (const int key : {1, 10, 2, 11, 12, 3, 4, 20})
        items.push_back({{}, key});
    PriorityQueue<Item> queue;
    for (Item& item : items)
        queue.Push(item);
    items[7].key = 5;
    queue.Update(items[7]);
    items[0].key = 30;
    queue.Update(items[0]);

    std::vector<int> keys;
    while (const Item* item = queue.Pop())
        keys.push_back(item->key);
    EXPECT_EQ(keys, (std::vector{2, 3, 4, 5, 10, 11, 12, 30}));
}

} // namespace

} // namespace CorvaneHelper
