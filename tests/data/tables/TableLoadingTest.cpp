/*
 * Checks the way from table text to rows: decryption, splitting into lines and cells, conversion
 * of cells, and the choice between refusing a table and carrying on. Damage to a table's structure
 * throws a DataError that names it, whereas a bad single cell is logged and replaced by a default.
 * The tests feed text through Assets, use Cells directly for conversions, or reload the whole set
 * of tables.
 */
#include "data/settings/AppSettings.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ColonyTables.h"
#include "engine/core/Random.h"
#include "support/data/TableTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Crypto tableKey{"AAECAwQFBgcICQoLDA0ODw==", "EBESExQVFhcYGRobHB0eHw=="};
const Crypto otherKey{tableKey.key, tableKey.iv};

class TableLoading : public TableTest {
protected:
    // Registers the text under the name that load then asks for, so each call replaces the sample
    // of the one before.
    template <class T>
    static T load(const std::string& text, const Crypto& crypto = {})
    {
        Assets::addText("Sample.txt", text);
        T table;
        table.load("Sample", crypto);
        return table;
    }
};

TEST_F(TableLoading, RowsKeepFileOrderWithAnyLineEnding)
{
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const auto table = load<CannonTable>(
            tableKey.seal(fmt::format("9\t9{0}3\t30{0}{0}note{0} 1 \t10\textra{0}2\t20{0}", end)), tableKey);
        // getIds keeps the order of the file, while getSortIds orders by number.
        EXPECT_THAT(table.getIds(), ElementsAre(3, 1, 2));
        EXPECT_THAT(table.getSortIds(), ElementsAre(1, 2, 3));
        EXPECT_EQ(table.firstRowId(), 3);
        EXPECT_EQ(table.getLastRow()->m_modelId, 20);
    }
}

TEST_F(TableLoading, ABrokenTableFailsByName)
{
    const auto fails = [](const char* why) {
        return ThrowsMessage<DataError>(AllOf(HasSubstr("Sample"), HasSubstr(why)));
    };
    EXPECT_THAT([] { CannonTable().load("Sample", {}); }, fails("missing"));
    EXPECT_THAT([] { load<CannonTable>(""); }, fails("empty"));
    EXPECT_THAT([] { load<CannonTable>(tableKey.seal("h\n1\t2\n"), otherKey); }, fails("another key"));
    EXPECT_THAT([] { load<CannonTable>("h\n4\t1\n4\t2\n"); }, fails("duplicated id 4"));
    // Columns count from 0, so a row of three cells lacks column 3.
    EXPECT_THAT([] { load<StationTable>("h\n7\t1\t2\n"); }, fails("row 7 ends before column 3, 'modelId'"));
    // These rows have enough cells; they are refused for what they say together.
    EXPECT_THAT([] { load<PurificationTable>("h\n1\t1\t1\t1\t5\t0\t0\n2\t1\t2\t1\t9\t0\t0\n"); },
                fails("second last step"));
}

TEST_F(TableLoading, DamageIsReportedOrSurvivedButNeverCrashes)
{
    const std::string sound = "h\n1\t1\t1\t2\t3\t1,0,1\t1\t4\t10\t20\t30\t40\t500\t1\t5\t2\t0\n";
    const std::string_view noise = "\t\n\r,.-9e\xff";
    // The fixed seed makes a failure repeatable.
    Random random(7);
    int refusals = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::string text = sound;
        for (int change = 0; change < 3; ++change)
            text[random.range(0, std::ssize(text))] = noise[random.range(0, std::ssize(noise))];
        // A DataError is an accepted outcome, but another exception would leave the loop and fail
        // the test.
        try {
            load<OccupationTable>(text);
        } catch (const DataError& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("Sample"));
            ++refusals;
        }
    }
    // Shows that the noise was strong enough to spoil some tables; without it the loop could pass
    // without testing a refusal.
    EXPECT_GT(refusals, 0);
    // Tables that loaded despite the damage may have logged bad cells, so the log is emptied.
    takeErrors();
}

TEST_F(TableLoading, FloatsAreCutToTwoDecimalsExceptInLists)
{
    // Digits are dropped towards zero, so -1.239 becomes -1.23 rather than -1.24. The value
    // 50000000 has to survive too, though a hundred times as much no longer fits 32 bits.
    for (const auto [cell, value] : {std::pair{"1.239", 1.23f},
                                     {"2.999", 2.99f},
                                     {"0.53", 0.53f},
                                     {"-1.239", -1.23f},
                                     {"-0.57", -0.56f},
                                     {"50000000", 50000000}})
        EXPECT_FLOAT_EQ(Cells("Sample", {cell}).toFloat("cell"), value) << cell;
    EXPECT_THAT(Cells("Sample", {"1.239,5"}).toList<float>("cell"), ElementsAre(1.239f, 5));
}

TEST_F(TableLoading, ABadCellIsLoggedAndReadingGoesOn)
{
    Cells cells("Sample", {"12", "", "1,2,,3", "true", "+7"});
    // Reading moves through the cells in order, and the names passed in merely label the errors.
    // The id read here is the 12 in the message below.
    cells.readId();
    EXPECT_EQ(cells.toInt("count"), 0);
    // One empty entry discards the whole list instead of leaving 1, 2, 3.
    EXPECT_THAT(cells.toList<int>("ids"), ElementsAre());
    EXPECT_FALSE(cells.toBool("flag"));
    EXPECT_EQ(cells.toInt("last"), 7);
    EXPECT_THAT(takeErrors(), HasSubstr("id 12, value : 1,2,,3, column 2, 'ids' of Sample"));
}

TEST_F(TableLoading, MissingRowsAreLoggedAndMissingTablesThrow)
{
    EXPECT_FALSE(tryGetRow<ColonyRow>(4));
    // The try form is silent; the plain getRow returns nothing as well but logs it.
    EXPECT_EQ(takeErrors(), "");
    EXPECT_FALSE(getRow<ColonyRow>(4));
    EXPECT_THAT(takeErrors(), HasSubstr("ColonyTable getRow(), 4 is not found"));
    EXPECT_THROW(getTable(eTable::Battle), std::out_of_range);
}

TEST_F(TableLoading, LoadingAgainBringsTheNewLanguage)
{
    Assets::addText("Table/StringTable.txt", "h\n1\tshort\tko\n2\thello\tko\tHello,\\n{0}\tjp\n");
    tables().initialize({});
    // Row 1 is too short and is skipped, and loading goes on with row 2.
    EXPECT_THAT(takeErrors(), HasSubstr("Failed parse string table, id 1, code short"));
    EXPECT_EQ(StringHelper::get("hello", 5), "Hello,\n5");

    // The language is set before the tables are loaded again, since the texts are picked during
    // loading.
    LanguageHelper::setLanguage(eLanguage::Kr);
    tables().initialize({});
    EXPECT_EQ(StringHelper::get(2), "ko");
    EXPECT_EQ(StringHelper::get("nothing"), "");
    EXPECT_THAT(takeErrors(), HasSubstr("Failed find string code nothing"));
}

using ShippedTables = EngineTest;

TEST_F(ShippedTables, LoadWithoutAnError)
{
    LanguageHelper::setLanguage(eLanguage::En);
    tables().initialize(AESSettings::instance()->table);
    // Adding or removing a table means changing this number.
    EXPECT_EQ(tables().tableCount(), 85);
    EXPECT_NE(StringHelper::get("gold"), "");
}

} // namespace
} // namespace orefall
