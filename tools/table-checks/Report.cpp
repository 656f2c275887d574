/*
 * Gathers the faults found in the game's tables as lines of text. checkTableRelations creates one
 * Report and passes it to the groups of checks in turn; the Place objects they get from it append
 * to the Report's own list, which is copied out at the end. A Place holds a reference to that
 * list, so it must not outlive its Report. The limits that templates set on tables come from
 * counting the lists bound to a field.
 */
#include "table-checks/Report.h"

#include "engine/core/Assets.h"
#include "table-checks/TableChecks.h"

namespace orefall::checks {
namespace {

std::string tableName(eTable key)
{
    const std::string& path = getTable(key).filename();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return path.substr(path.rfind('/') + 1);
}

void collectListSizes(const Value& value, std::string_view field, std::vector<int>& sizes)
{
    if (value.isList()) {
        for (const Value& item : value.asList())
            collectListSizes(item, field, sizes);
    } else if (value.isMap()) {
        if (const Value* list = value.find(field); list && list->isList())
            sizes.push_back(static_cast<int>(list->asList().size()));
        // A list that was just measured is entered as well, so lists of the same name nested
        // deeper count too.
        for (const auto& [key, member] : value.asMap())
            collectListSizes(member, field, sizes);
    }
}

} // namespace

bool Place::expect(bool holds, std::string_view needs) const
{
    // m_faults is a reference, so even a const Place can add to the Report's list.
    if (!holds)
        m_faults.push_back(fmt::format("{}: needs {}", m_name, needs));
    return holds;
}

void Place::pooled(std::string_view field, int id) const
{
    if (const auto resource = row<ResourceRow>(field, id))
        expect(resource->m_poolId > 0, fmt::format("a pool for {} {} ({})", field, id, resource->m_filename));
}

void Place::optionalPooled(std::string_view field, int id) const
{
    if (id != 0)
        pooled(field, id);
}

void Place::reportMissingRow(std::string_view field, int id, eTable table) const
{
    m_faults.push_back(fmt::format("{}: {} {} is no row of {}", m_name, field, id, tableName(table)));
}

Place Report::table(eTable key)
{
    return {m_faults, tableName(key)};
}

Place Report::row(eTable key, int id)
{
    return {m_faults, fmt::format("{} row {}", tableName(key), id)};
}

void Report::expectIdsFromOne(eTable key)
{
    table(key).expect(getTable(key).rowCount() > 0, "a row 1");
    int expected = 1;
    for (const int id : getTable(key).getIds()) {
        // Stops at the first id out of step, because one gap shifts all later ids: 1, 2, 4, 5 give
        // a single fault, at row 4, which needs the id 3.
        if (!row(key, id).expect(id == expected, fmt::format("the id {}: ids run from 1 without gaps", expected)))
            return;
        ++expected;
    }
}

int setting(GameSettingRow::eType type)
{
    return getTable<GameSettingTable>().getValueInt(type);
}

int roomIn(std::string_view templatePath, std::string_view field)
{
    std::vector<int> sizes;
    if (const std::optional<Value> source = Assets::readYaml(fmt::format("templates/{}.yaml", templatePath)))
        collectListSizes(*source, field, sizes);
    // std::ranges::min needs a non-empty range, so the empty case is answered first. Lists of 5
    // and 4 entries give 4, the number that fits both.
    return sizes.empty() ? 0 : std::ranges::min(sizes);
}

} // namespace orefall::checks

namespace orefall {

std::vector<std::string> checkTableRelations()
{
    checks::Report report;
    checks::checkSystemTables(report);
    checks::checkWorldTables(report);
    checks::checkBattleTables(report);
    checks::checkProgressTables(report);
    checks::checkShopTables(report);
    checks::checkRoomInTemplates(report);
    return report.faults();
}

} // namespace orefall
