/*
 * Loads a table from its sealed text asset and keeps what tables of every row class share: the ids
 * in file order and a map from id to position. `load` parses the text, hands the rows to `setRows`
 * and then calls `loadDone`, in that order, so indexes are built from complete rows. A position in
 * `m_ids` is also the position in the derived table's row list, and lookups by id depend on that.
 */
#include "data/tables/Table.h"

#include "data/Crypto.h"
#include "engine/core/Assets.h"
#include "framework/core/SystemHelper.h"
#include "framework/numbers/ProbabilityHelper.h"

namespace CorvaneHelper {

void ITable::load(const std::string& filename, const Crypto& crypto)
{
    m_filename = filename;
    try {
        const std::optional<std::string> stored = Assets::readText(filename + ".txt");
        if (!stored)
            throw DataError("the asset is missing");
        setRows(parseLines(crypto.unseal(*stored)));
        loadDone();
    } catch (const DataError& failure) {
        throw DataError(fmt::format("{}: {}", filename, failure.what()));
    }
}

std::vector<Ptr<TableRow>> ITable::parseLines(std::string_view text)
{
    m_ids.clear();
    m_indexes.clear();

    std::vector<Ptr<TableRow>> rows;
    const auto lines = SystemHelper::fsplit(text, {"\r\n", "\r", "\n"});
    // Starts at 1 to pass over the header. Blank lines and lines without a tab take up no
    // position.
    for (std::size_t number = 1; number < lines.size(); ++number) {
        if (lines[number].empty())
            continue;
        const auto parts = SystemHelper::fsplit(lines[number], '\t');
        if (parts.size() < 2)
            continue;
        Cells cells(m_filename, {parts.begin(), parts.end()});
        const Ptr<TableRow> row = rows.emplace_back(parseRow(cells));
        // `rowCount()` is still the number of earlier rows here, which is this row's position: 0
        // for the first, 2 for the third. The id must therefore be added to `m_ids` afterwards.
        if (!m_indexes.emplace(row->m_id, rowCount()).second)
            throw DataError(fmt::format("duplicated id {}", row->m_id));
        m_ids.push_back(row->m_id);
    }
    return rows;
}

int ITable::firstRowId() const
{
    // Passes over an id of 0: ids 0, 5 and 7 give 5.
    const auto first = std::ranges::find_if(m_ids, [](int id) { return id != 0; });
    return first == m_ids.end() ? 0 : *first;
}

int ITable::findIndex(int id) const
{
    const auto found = m_indexes.find(id);
    return found == m_indexes.end() ? -1 : found->second;
}

int ITable::getIndex(int id) const
{
    Logx::check(id > 0, "Invalid row {0}", id);
    const int index = findIndex(id);
    Logx::check(index >= 0, "Failed {0} getRow(), {1} is not found", m_filename, id);
    return index;
}

bool ITable::existRow(int id) const
{
    Logx::check(id > 0, "Invalid row {0}", id);
    return m_indexes.contains(id);
}

std::vector<int> ITable::getSortIds() const
{
    // Sorts a copy, since the order of `m_ids` has to keep matching `m_indexes`.
    std::vector<int> ids = m_ids;
    std::ranges::sort(ids);
    return ids;
}

int ITable::getRandId() const
{
    return ProbabilityHelper::getRand(m_ids);
}

ITable& TableHelper::getTable(int key) const
{
    const auto found = m_tables.find(key);
    if (found == m_tables.end())
        throw std::out_of_range(formatText("Failed getTable(), {0} is not found", key));
    return *found->second;
}

void TableHelper::load(int key, std::unique_ptr<ITable> table, const std::string& filename, const Crypto& crypto)
{
    if (m_tables.contains(key))
        throw std::logic_error(formatText("{0} ame key has already been added {1}", filename, key));
    // Registered only after loading, so a table that throws never becomes visible through
    // `getTable`.
    table->load(filename, crypto);
    m_tables.emplace(key, std::move(table));
}

} // namespace CorvaneHelper
