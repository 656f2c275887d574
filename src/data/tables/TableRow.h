#pragma once

#include "framework/numbers/BigMoney.h"
#include "framework/numbers/Ranges.h"
#include "framework/numbers/ValueTypes.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace CorvaneHelper {

/// The cells of one line of a table, read from left to right. A cell that does not convert is logged and reads as 0,
/// false or an empty list; reading past the last one throws `DataError`. The column's name serves error messages and
/// tools: only the order counts.
class Cells {
public:
    Cells(std::string_view tableName, std::vector<std::string_view> cells)
        : m_tableName(tableName)
        , m_cells(std::move(cells))
    {
    }
    virtual ~Cells() = default;

    /// Reads the next cell in the way that suits the field's type.
    template <class T>
    Cells& operator()(std::string_view column, T& field)
    {
        if constexpr (std::is_enum_v<T>)
            field = static_cast<T>(toEnumerator(column, enumInfo(T{})));
        else
            read(column, field);
        return *this;
    }

    int toInt(std::string_view column);
    std::int64_t toLong(std::string_view column);
    /// Cut to two decimals.
    float toFloat(std::string_view column);
    Decimal toDecimal(std::string_view column);
    bool toBool(std::string_view column) { return toInt(column) != 0; }
    /// `isReplaceNewLine` turns each backslash and "n" into a line break.
    std::string toString(std::string_view column, bool isReplaceNewLine = false);
    /// A number that its reader keeps as text.
    std::string toNumberText(std::string_view column) { return std::string(next(column, "0")); }
    /// White for a text that is no colour.
    Color toHtmlColor(std::string_view column);

    // One cell with commas in it. `T` is `int` or `float`; these floats are not cut.
    template <class T>
    std::vector<T> toList(std::string_view column);
    template <class T>
    std::set<T> toHashSet(std::string_view column)
    {
        const std::vector<T> list = toList<T>(column);
        return {list.begin(), list.end()};
    }
    iMinMax toiMinMax(std::string_view column);
    fMinMax tofMinMax(std::string_view column);

    // A cell for each member, in columns named `prefix` + "Id", "Value", "Count" and so on.
    IdValue toIdValue(const std::string& prefix);
    IdCount toIdCount(const std::string& prefix);
    IdValue2 toIdValue2(const std::string& prefix);
    IdValueCount toIdValueCount(const std::string& prefix);
    IdValueD2 toIdValueD2(const std::string& prefix);

    /// The first cell, by which later errors name the row.
    int readId();
    /// Passes over a cell that is of no use now.
    void skip(std::string_view column) { next(column, ""); }

protected:
    /// `blank` is the text that stands for nothing in such a column.
    virtual std::string_view next(std::string_view column, std::string_view blank);
    /// The table holds enumerators by number.
    virtual int toEnumerator(std::string_view column, const EnumInfo&) { return toInt(column); }

private:
    void read(std::string_view column, int& field) { field = toInt(column); }
    void read(std::string_view column, std::int64_t& field) { field = toLong(column); }
    void read(std::string_view column, float& field) { field = toFloat(column); }
    void read(std::string_view column, Decimal& field) { field = toDecimal(column); }
    void read(std::string_view column, bool& field) { field = toBool(column); }
    void read(std::string_view column, std::string& field) { field = toString(column); }
    void read(std::string_view column, Color& field) { field = toHtmlColor(column); }
    void read(std::string_view column, std::vector<int>& field);
    void read(std::string_view column, BigMoney& field);

    template <class T>
    T toNumber(std::string_view column);
    void reportFailure(std::string_view column, std::string_view cell, std::string_view expected) const;

    std::string_view m_tableName;
    std::vector<std::string_view> m_cells;
    std::size_t m_index = 0;
    int m_id = 0;
};

/// One line of a table. A row class reads its base's cells first, then its own.
struct TableRow {
    int m_id = 0;

    virtual ~TableRow() = default;
    virtual void parse(Cells& cells) { m_id = cells.readId(); }
};

} // namespace CorvaneHelper
