/*
 * Checks the table checks: the shipped tables must pass them, and one changed cell must bring up
 * the message that names the table and row at fault. The fixture loads the shipped tables as they
 * are or with one cell edited, and the tests then run checkTableRelations or findMissingResources
 * on the loaded tables. Tables and added asset texts are shared by the whole process, so each load
 * first resets the assets.
 */
#include "table-checks/TableChecks.h"

#include "data/settings/AppSettings.h"
#include "data/tables/GameTableHelper.h"
#include "framework/core/SystemHelper.h"
#include "support/engine/EngineTest.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace orefall {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// One cell to change: the row is found by its first cell, the column by its name in the header.
struct Edit {
    std::string table;
    int row = 0;
    std::string column;
    std::string value;
};

class TableChecksTest : public EngineTest {
protected:
    TableChecksTest() { Logx::setLevel(Logx::eLevel::Error); }

    static void loadShippedTables()
    {
        Assets::reset();
        tables().initialize(AESSettings::instance()->table);
    }

    // Unseals the table's text, changes the cell, seals it again and adds it under the same path,
    // so the normal loading code reads the edited table.
    static void loadShippedTablesWith(const Edit& edit)
    {
        // Drops the edit of the case before, which would otherwise still be in place for this one.
        Assets::reset();
        const Crypto crypto = AESSettings::instance()->table;
        const std::string path = "Table/" + edit.table + "Table.txt";
        const std::string text = crypto.unseal(Assets::readText(path).value());
        // Cut at the last line break, so that the split yields no empty line at the end.
        const auto lines = SystemHelper::fsplit(std::string_view(text).substr(0, text.rfind('\n')), '\n');
        const auto header = SystemHelper::fsplit(lines.front(), '\t');
        const auto column = static_cast<std::size_t>(std::ranges::find(header, edit.column) - header.begin());

        std::string edited;
        for (const auto& line : lines) {
            auto cells = SystemHelper::fsplit(line, '\t');
            // Compared as whole text, so row 12 doesn't match 120. With an unknown column name the
            // index equals the header's length, and at() throws for a row of that width instead of
            // changing a wrong cell.
            if (cells.front() == std::to_string(edit.row))
                cells.at(column) = edit.value;
            edited += fmt::format("{}\n", fmt::join(cells, "\t"));
        }
        Assets::addText(path, crypto.seal(edited));
        tables().initialize(crypto);
    }
};

TEST_F(TableChecksTest, ShippedTablesLoadWithoutAnErrorAndKeepEveryRelation)
{
    loadShippedTables();
    EXPECT_EQ(tables().tableCount(), 85);
    EXPECT_THAT(checkTableRelations(), IsEmpty());
}

TEST_F(TableChecksTest, ABrokenRelationNamesItsTableAndRow)
{
    // The row at fault need not be the edited one: a new kind for mercenary 103 is reported at row
    // 102, whose next grade it was. Each text is only the start of a message, and other messages
    // may come with it.
    const std::vector<std::pair<Edit, std::string>> cases = {
        {{"Quest", 12, "reward", "99"}, "QuestTable row 12: m_rewardId 99 is no row of ItemTable"},
        {{"Quest", 12, "next", "3"}, "QuestTable row 3: needs to be in the chain only once"},
        {{"GameSetting", 1, "value", "3600"}, "GameSettingTable row 1: needs 0"},
        {{"WormholeReward", 5, "stage", "99"}, "WormholeTable row 5: needs a row in WormholeRewardTable"},
        {{"Purification", 13, "need", "1"}, "PurificationTable row 13: needs a higher id and need"},
        {{"ShaftUpgradeMultiplier", 2, "payload", "0"}, "ShaftUpgradeMultiplierTable row 2: needs whole multipliers"},
        {{"Mercenary", 103, "kind", "2"}, "MercenaryTable row 102: needs the next grade"},
        {{"MercenaryUpgrade", 101, "maxHealth", "0"}, "MercenaryUpgradeTable row 101: needs Health and its cap"},
        {{"Defense", 3, "reward1", "10"}, "DefenseTable row 3: needs currencies only"},
        {{"Laboratory", 5, "prev", "3"}, "LaboratoryTable row 2: needs node 5 to point back"},
        {{"Laboratory", 20, "value1", "30"}, "LaboratoryTable row 20: needs a whole main boost multiple at level 1"},
        {{"Resource", 3201, "pool", "0"}, "MercenaryTable row 101: needs a pool for m_modelId 3201"},
        {{"TicketShop", 2, "limit", "3"}, "TicketShopTable row 2: needs no limit"},
        {{"ShaftUpgrade", 1, "payload", "10"}, "ShaftUpgradeMultiplierTable row 1: needs one mineral a second"},
        {{"WormholeReward", 4, "missionCount", "4"}, "WormholeRewardTable row 4: needs at most 3 missions"},
        {{"Occupation", 2, "regions", "1,1,1,1,1"}, "OccupationTable row 2: needs at most 4 regions of 20 aliens"},
    };
    for (const auto& [edit, fault] : cases) {
        loadShippedTablesWith(edit);
        EXPECT_THAT(checkTableRelations(), Contains(StartsWith(fault)));
    }
}

TEST_F(TableChecksTest, AWindowThatLosesASlotNoLongerFitsItsTable)
{
    loadShippedTables();
    Assets::addText("templates/UI/Shop/UILoginGiftWindow.yaml", "UILoginGiftWindow: {m_days: [Day1, Day2]}");
    EXPECT_THAT(checkTableRelations(), Contains(StartsWith("LoginGiftTable: needs 2 rows")));
}

TEST_F(TableChecksTest, AResourceIsMissingUntilItsFileExists)
{
    loadShippedTablesWith({"Resource", 23101, "key", "Icon_Undrawn"});
    EXPECT_THAT(findMissingResources(), Contains("Icons/Items/Icon_Undrawn"));

    // The tables stay loaded as edited; only the file is new, so it alone takes the name off the
    // list.
    Assets::addText("sprites/Icons/Items/Icon_Undrawn.svg", "<svg/>");
    EXPECT_THAT(findMissingResources(), Not(Contains("Icons/Items/Icon_Undrawn")));
}

} // namespace
} // namespace orefall
