#pragma once

#include "data/settings/SettingsAsset.h"
#include "data/tables/GameTableHelper.h"
#include "support/engine/EngineTest.h"

namespace orefall {

/// Hides the shipped tables and settings behind empty tables and default settings (so nothing is encrypted), and
/// loads the registry. What is written here also survives a later `initialize` of the registry.
class TestTables {
public:
    TestTables();

    /// Replaces one table. The first line names columns as the row's `parse` does, in any order; each further line is a
    /// row. Columns left out are 0, empty or white, and ids count from 1. Enumerators may go by name, and a text with
    /// spaces in double quotes:
    ///
    ///     setTable<ItemRow>(R"(id  mainType     subType  isStack
    ///                          1   Currency     1        1
    ///                          8   ActiveSkill  1        1)");
    ///
    /// A ";" may stand for a line break: `setTable<ColonyRow>("prevId nextId; 0 2; 1 0")`.
    template <class R>
    static void setTable(std::string_view text)
    {
        setTable(R::key, text);
    }
    static void setTable(eTable key, std::string_view text);

    /// Changes or adds one row of the game-setting table.
    static void setGameSetting(GameSettingRow::eType type, const FormatArg& value);
    /// Changes or adds one English text, the language that this fixture sets, and gives its id.
    static int setString(const std::string& code, const std::string& text);

    /// `setSettings<GameSettings>("m_shaft: {moveSpeed: 2.7}")`; what the text leaves out has its default.
    template <class T>
    static void setSettings(std::string yaml)
    {
        Assets::addText(T::assetPath(), std::move(yaml));
    }
};

/// For tests of rules, which bring small tables of their own so that rebalancing the game breaks none of them.
/// A fixture with another base adds `TestTables` as a later one.
class TableTest : public EngineTest, public TestTables {};

} // namespace orefall
