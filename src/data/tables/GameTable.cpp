/*
 * Finds a table by the number of its key and collects a row's numbered rewards.
 */
#include "data/tables/GameTable.h"

#include "data/tables/GameTableHelper.h"

namespace orefall {

const ITable& getTable(eTable key)
{
    return tables().getTable(toInt(key));
}

std::vector<IdCount> parseRewardItems(Cells& cells, int pairCount)
{
    std::vector<IdCount> items;
    // Pairs count from 1, so a pairCount of 2 asks for reward1 and reward2.
    for (int pair = 1; pair <= pairCount; ++pair) {
        if (const IdCount item = cells.toIdCount(fmt::format("reward{}", pair)); item.count > 0)
            items.push_back(item);
    }
    return items;
}

} // namespace orefall
