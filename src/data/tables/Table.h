#pragma once

#include "data/tables/TableRow.h"
#include "engine/core/Ptr.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace CorvaneHelper {

struct Crypto;

/// A loaded table, whatever its rows are: their order in the file and their ids.
class ITable {
public:
    virtual ~ITable() = default;

    /// Replaces the rows by those of the asset `filename` + ".txt": a header line, then a row on each line with tabs
    /// between its cells. Throws `DataError`, naming the table, when the asset is missing or does not decrypt, a line
    /// is short or an id is used twice.
    void load(const std::string& filename, const Crypto& crypto);
    /// A row of this table's class, not added to it.
    virtual Ptr<TableRow> parseRow(Cells& cells) const = 0;

    const std::string& filename() const { return m_filename; }
    bool existRow(int id) const;
    int rowCount() const { return static_cast<int>(m_ids.size()); }
    // 0 for an empty table.
    int firstRowId() const;
    int lastRowId() const { return m_ids.empty() ? 0 : m_ids.back(); }

    /// In file order.
    const std::vector<int>& getIds() const { return m_ids; }
    std::vector<int> getSortIds() const;
    std::vector<int> getReverseIds() const { return {m_ids.rbegin(), m_ids.rend()}; }
    int getRandId() const;

protected:
    virtual void setRows(const std::vector<Ptr<TableRow>>& rows) = 0;
    /// For building indexes anew once all rows are there.
    virtual void loadDone() {}

    /// The row's place in the file, or -1.
    int findIndex(int id) const;
    /// The same, but a missing row is logged.
    int getIndex(int id) const;

private:
    std::vector<Ptr<TableRow>> parseLines(std::string_view text);

    std::string m_filename;
    std::vector<int> m_ids;
    std::unordered_map<int, int> m_indexes;
};

/// A table of rows of one class. Searches go in file order, and give an empty pointer when nothing matches.
template <class R>
class Table : public ITable {
public:
    using Row = R;
    using RowPtr = Ptr<const R>;
    using Rows = std::vector<RowPtr>;

    const Rows& rows() const { return m_rows; }
    /// A missing row is logged.
    RowPtr getRow(int id) const { return at(getIndex(id)); }
    /// For a row that may well be missing.
    RowPtr tryGetRow(int id) const { return at(findIndex(id)); }
    RowPtr getLastRow() const { return getRow(lastRowId()); }

    template <std::predicate<const R&> Predicate>
    RowPtr findRow(Predicate matches) const
    {
        for (const RowPtr& row : m_rows) {
            if (matches(*row))
                return row;
        }
        return nullptr;
    }

    template <std::predicate<const R&> Predicate>
    Rows findRows(Predicate matches) const
    {
        Rows found;
        for (const RowPtr& row : m_rows) {
            if (matches(*row))
                found.push_back(row);
        }
        return found;
    }

    /// `findRowBy(&ItemRow::m_mainType, eItem::Mineral)`
    template <class Field, class Owner>
    RowPtr findRowBy(Field Owner::* field, Field value) const
    {
        return findRow([&](const R& row) { return row.*field == value; });
    }

    template <class Field, class Owner>
    Rows findRowsBy(Field Owner::* field, Field value) const
    {
        return findRows([&](const R& row) { return row.*field == value; });
    }

    /// Equal rows keep their order.
    template <class Field, class Owner, class Order = std::less<>>
    static Rows sortBy(Rows rows, Field Owner::* field, Order order = {})
    {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const RowPtr& a, const RowPtr& b) { return order((*a).*field, (*b).*field); });
        return rows;
    }
    static Rows sortIdByAscending(Rows rows) { return sortBy(std::move(rows), &R::m_id); }

    Ptr<TableRow> parseRow(Cells& cells) const override
    {
        const Ptr<R> row = makePtr<R>();
        row->parse(cells);
        return row;
    }

private:
    void setRows(const std::vector<Ptr<TableRow>>& rows) override
    {
        m_rows.clear();
        for (const Ptr<TableRow>& row : rows)
            m_rows.push_back(std::static_pointer_cast<const R>(row.shared()));
    }

    RowPtr at(int index) const { return index < 0 ? RowPtr() : m_rows[static_cast<std::size_t>(index)]; }

    Rows m_rows;
};

/// Holds the loaded tables by key. Loading again replaces tables and rows: keep ids.
class TableHelper {
public:
    virtual ~TableHelper() = default;

    void initialize(const Crypto& crypto) { load(crypto); }
    void clear() { m_tables.clear(); }
    int tableCount() const { return static_cast<int>(m_tables.size()); }

    /// Throws `std::out_of_range` for a key without a table.
    ITable& getTable(int key) const;

protected:
    /// Empties the registry; an override then adds its tables.
    virtual void load(const Crypto&) { clear(); }
    void load(int key, std::unique_ptr<ITable> table, const std::string& filename, const Crypto& crypto);

private:
    std::unordered_map<int, std::unique_ptr<ITable>> m_tables;
};

} // namespace CorvaneHelper
