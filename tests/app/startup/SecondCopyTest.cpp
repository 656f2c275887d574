#include "app/startup/StartFailure.h"
#include "framework/text/Language.h"
#include "platform/Device.h"
#include "platform/desktop/Storage.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <tuple>

namespace orefall {
namespace {

using platform::Device;
using testing::HasSubstr;

/// The first copy of the game holds the save's folder; a second one is told why it stops, in the player's language,
/// before any table is loaded.
class SecondCopy : public EngineTest {
protected:
    StartWords boxOfSecondCopy() const
    {
        try {
            const platform::DataFolder second(m_folder);
        } catch (const platform::FolderInUseError& refusal) {
            EXPECT_EQ(refusal.folder(), m_folder);
            return secondCopyBox(refusal);
        }
        ADD_FAILURE() << "the second copy was let in";
        return {};
    }

    platform::DataFolder m_scratch;
    const std::filesystem::path m_folder = m_scratch.path() / "save";
};

TEST_F(SecondCopy, SpeaksTheLanguageThatTheSaveHolds)
{
    Device::open(m_folder);
    Device::preferences().commit({{PlayerPrefsKey::Language, toInt(eLanguage::Ru)}});
    Device::tell("locale", "de-DE");

    const StartWords box = boxOfSecondCopy();
    EXPECT_EQ(box.title, "Не удаётся запустить Orefall");
    EXPECT_THAT(box.text, HasSubstr("уже открыт с этим сохранением (" + m_folder.string() + ")"));
    EXPECT_EQ(box.button, "ОК");
}

TEST_F(SecondCopy, SpeaksTheDevicesLanguageWhenTheSaveHoldsNone)
{
    Device::open(m_folder);
    Device::tell("locale", "de-DE");

    const StartWords box = boxOfSecondCopy();
    EXPECT_EQ(box.title, "Orefall kann nicht starten");
    EXPECT_THAT(box.text, HasSubstr("schon geöffnet"));
}

/// A save that the store cannot open stops the start before any table is loaded; its screen still speaks the
/// player's language, which a file that is no store at all leaves to the device.
TEST_F(SecondCopy, ADamagedSaveSpeaksTheDevicesLanguageBeforeTheTablesLoad)
{
    const std::filesystem::path& folder = m_folder;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "save.db") << "no store at all, only words that fill its first page";

    for (const auto& [locale, title, text, button] :
         {std::tuple{"de-DE", "Fehler", "Dein Spielstand war nicht lesbar", "Verlassen"},
          std::tuple{"ru-RU", "Ошибка", "Не удалось прочитать сохранение", "Выйти"}}) {
        Device::tell("locale", locale);
        const StartWords words = damagedSaveWords(folder);
        EXPECT_EQ(words.title, title) << locale;
        EXPECT_THAT(words.text, HasSubstr(text)) << locale;
        EXPECT_EQ(words.button, button) << locale;
    }
}

} // namespace
} // namespace orefall
