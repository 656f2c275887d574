#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/SystemTables.h"

namespace orefall::checks {

/// Collects the broken relations of one place: a row, or a table as a whole. `field` names the cell that holds an id.
class Place {
public:
    Place(std::vector<std::string>& faults, std::string name) : m_faults(faults), m_name(std::move(name)) {}

    /// Reports that the place `needs` something, unless it `holds`.
    bool expect(bool holds, std::string_view needs) const;

    /// The row that `id` names; null and reported when there is none.
    template <class R>
    Ptr<const R> row(std::string_view field, int id) const
    {
        Ptr<const R> found = tryGetRow<R>(id);
        if (!found)
            reportMissingRow(field, id, R::key);
        return found;
    }

    /// The same where 0 means none.
    template <class R>
    Ptr<const R> optionalRow(std::string_view field, int id) const
    {
        return id == 0 ? nullptr : row<R>(field, id);
    }

    void text(std::string_view field, int id) const { row<StringRow>(field, id); }
    void sound(std::string_view field, int id) const { row<SoundRow>(field, id); }
    void resource(std::string_view field, int id) const { row<ResourceRow>(field, id); }
    /// A resource that the game pops from a pool.
    void pooled(std::string_view field, int id) const;
    void optionalPooled(std::string_view field, int id) const;

private:
    void reportMissingRow(std::string_view field, int id, eTable table) const;

    std::vector<std::string>& m_faults;
    std::string m_name;
};

/// The broken relations of all tables.
class Report {
public:
    Place table(eTable key);
    Place row(eTable key, int id);

    /// Calls `check(place, row)` for every row of a table.
    template <class R, class Check>
    void eachRow(Check check)
    {
        for (const Ptr<const R>& entry : getRows<R>())
            check(row(R::key, entry->m_id), *entry);
    }

    /// The rows' ids must be 1, 2, 3 and so on, in the order of the file, and there must be a row.
    void expectIdsFromOne(eTable key);

    const std::vector<std::string>& faults() const { return m_faults; }

private:
    std::vector<std::string> m_faults;
};

int setting(GameSettingRow::eType type);
/// How many slots or markers a template binds to `field`: its shortest list of that name, or 0 when it has none.
int roomIn(std::string_view templatePath, std::string_view field);

void checkSystemTables(Report& report);
void checkWorldTables(Report& report);
void checkBattleTables(Report& report);
void checkProgressTables(Report& report);
void checkShopTables(Report& report);
void checkRoomInTemplates(Report& report);

} // namespace orefall::checks
