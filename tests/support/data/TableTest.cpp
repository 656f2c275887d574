/*
 * Turns short texts and single values into table files held in memory and loads them into the
 * game's table registry. `setTable`, `setGameSetting` and `setString` each build rows of named
 * cells and hand them to `setRows`, which lets the table's own parser decide the column order,
 * writes the file's text and reloads the table. A change to one row therefore rewrites the whole
 * table. The tables and assets are shared state, so a later call builds on what an earlier one
 * stored.
 */
#include "support/data/TableTest.h"

#include "data/settings/AISettings.h"
#include "data/settings/AppSettings.h"
#include "data/settings/GameSettings.h"

#include <fmt/ranges.h>

namespace orefall {
namespace {

using Words = std::vector<std::string>;
using NamedRow = std::map<std::string, std::string, std::less<>>;

constexpr const char* headerLine = "header\n";

/// Answers a row's `parse` by column name, and writes the line that a table file would need for it.
class NamedCells : public Cells {
public:
    explicit NamedCells(NamedRow given) : Cells("a test's table", {}), m_given(std::move(given)) {}

    /// Throws when a given column was never asked for.
    std::string line() const
    {
        // `next` takes out each cell that it answers, so what is left after parsing names a column
        // that the row does not have, such as a misspelt one.
        if (!m_given.empty()) {
            throw std::invalid_argument(
                fmt::format("there is no column '{}' among: {}", m_given.begin()->first, fmt::join(m_columns, " ")));
        }
        // The extra cell keeps a row of nothing but its id from being skipped.
        return fmt::format("{}\t\n", fmt::join(m_cells, "\t"));
    }

private:
    // Records every column asked for, given or not, so that the cells line up with the order in
    // which the row parses them. The view points into `m_cells`, so it must be used before the
    // next column is asked for.
    std::string_view next(std::string_view column, std::string_view blank) override
    {
        m_columns.emplace_back(column);
        const auto given = m_given.extract(std::string(column));
        return m_cells.emplace_back(given ? given.mapped() : blank);
    }

    int toEnumerator(std::string_view column, const EnumInfo& info) override
    {
        // A known name is replaced by its number before the cell is read, so the written line
        // holds the number. Other text, such as "1", stays as it is.
        if (const auto given = m_given.find(column); given != m_given.end()) {
            if (const std::optional<int> value = info.valueOf(given->second))
                given->second = std::to_string(*value);
        }
        return toInt(column);
    }

    NamedRow m_given;
    Words m_columns;
    Words m_cells;
};

// "prevId nextId; 0 2; 1 0" gives three lines of two words. Blanks and ";" inside quotes belong to
// the word, "" gives an empty word, and a quote left open runs to the end of the text.
std::vector<Words> splitLines(std::string_view text)
{
    std::vector<Words> lines(1);
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"') {
            const std::size_t end = std::min(text.find('"', at + 1), text.size());
            lines.back().emplace_back(text.substr(at + 1, end - at - 1));
            at = end + 1;
        } else if (const std::size_t end = std::min(text.find_first_of(" \t\n;", at), text.size()); end > at) {
            lines.back().emplace_back(text.substr(at, end - at));
            at = end;
        } else {
            if (text[at] == '\n' || text[at] == ';')
                lines.emplace_back();
            ++at;
        }
    }
    // Blank lines, such as the one after a final line break, would otherwise count as rows without
    // cells.
    std::erase(lines, Words());
    return lines;
}

void setRows(eTable key, std::vector<NamedRow> rows)
{
    ITable& table = tables().getTable(toInt(key));
    std::string text = headerLine;
    int id = 0;
    for (NamedRow& row : rows) {
        // A given id is kept; otherwise the row's position counts, so a row without an id after
        // one with id 8 gets 2, not 9.
        row.try_emplace("id", std::to_string(++id));
        NamedCells cells(row);
        // This first parse finds out the columns and their order, which `line` needs; the load
        // below reads the finished text.
        table.parseRow(cells);
        text += cells.line();
    }
    const std::string filename = table.filename();
    Assets::addText(filename + ".txt", text);
    table.load(filename, Crypto::empty());
}

} // namespace

TestTables::TestTables()
{
    setSettings<GameSettings>("{}");
    setSettings<AISettings>("{}");
    setSettings<DebugSettings>("{}");
    setSettings<AdSettings>("{}");
    setSettings<AESSettings>("{}");
    setSettings<BuildSettings>("{}");

    LanguageHelper::setLanguage(eLanguage::En);
    // The header-only files must be in place before the registry is initialized, as that is when
    // it would read the shipped ones.
    for (const std::string& filename : GameTableHelper::filenames())
        Assets::addText(filename + ".txt", headerLine);
    tables().initialize(Crypto::empty());
}

void TestTables::setTable(eTable key, std::string_view text)
{
    const std::vector<Words> lines = splitLines(text);
    std::vector<NamedRow> rows;
    for (std::size_t number = 1; number < lines.size(); ++number) {
        const Words& cells = lines[number];
        if (cells.size() != lines.front().size())
            throw std::invalid_argument(fmt::format("'{}' does not fit the columns", fmt::join(cells, " ")));
        NamedRow& row = rows.emplace_back();
        for (std::size_t column = 0; column < cells.size(); ++column)
            row[lines.front()[column]] = cells[column];
    }
    setRows(key, std::move(rows));
}

void TestTables::setGameSetting(GameSettingRow::eType type, const FormatArg& value)
{
    // The new row comes first and the old row of its type is left out, so a type never appears
    // twice. The rows carry no ids and are numbered afresh.
    std::vector<NamedRow> rows{{{"type", enumName(type)}, {"value", value.text()}}};
    for (const auto& row : getRows<GameSettingRow>()) {
        if (row->m_type != type)
            rows.push_back({{"type", enumName(row->m_type)}, {"value", row->m_value}});
    }
    setRows(eTable::GameSetting, std::move(rows));
}

int TestTables::setString(const std::string& code, const std::string& text)
{
    const auto existing = getTable<StringTable>().findRowByCode(code);
    const int id = existing ? existing->m_id : getTable<StringTable>().lastRowId() + 1;

    // The new entry goes in first, and `try_emplace` then leaves it alone when the loop reaches
    // the old row of the same id.
    std::map<int, std::pair<std::string, std::string>> texts{{id, {code, text}}};
    for (const auto& row : getRows<StringRow>())
        texts.try_emplace(row->m_id, row->m_code, row->m_text);

    std::vector<NamedRow> rows;
    for (auto [rowId, entry] : texts) {
        auto& [rowCode, rowText] = entry;
        // A real line break would end the row's line in the file, so it is written as a backslash
        // and an "n".
        for (std::size_t at = 0; (at = rowText.find('\n', at)) != std::string::npos;)
            rowText.replace(at, 1, "\\n");
        rows.push_back({{"id", std::to_string(rowId)}, {"code", rowCode}, {"En", rowText}});
    }
    setRows(eTable::String, std::move(rows));
    return id;
}

} // namespace orefall
