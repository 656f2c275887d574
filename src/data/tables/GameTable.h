#pragma once

#include "data/enums/TableKey.h"
#include "data/tables/Table.h"

namespace orefall {

// A row class names its table's key, as `R::key`, so a table or row cannot be asked for under another's key.

/// The table that `GameTableHelper` holds under `key`.
const ITable& getTable(eTable key);

/// `getTable<ColonyTable>().findRowsByGalaxyId(1)`. Good until the tables are loaded again.
template <class T>
const T& getTable()
{
    return dynamic_cast<const T&>(getTable(T::Row::key));
}

/// `getRow<ColonyRow>(colonyId)->m_nextId`. A missing row is logged and gives an empty pointer.
template <class R>
Ptr<const R> getRow(int id)
{
    return getTable<Table<R>>().getRow(id);
}

/// For a row that may well be missing.
template <class R>
Ptr<const R> tryGetRow(int id)
{
    return getTable<Table<R>>().tryGetRow(id);
}

/// Every row, in file order.
template <class R>
const std::vector<Ptr<const R>>& getRows()
{
    return getTable<Table<R>>().rows();
}

/// Reads `pairCount` pairs of item id and count, and keeps those whose count is above 0.
std::vector<IdCount> parseRewardItems(Cells& cells, int pairCount);

} // namespace orefall
