#include "app/startup/StartFailure.h"
#include "framework/text/Language.h"
#include "platform/Device.h"
#include "platform/desktop/Storage.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace orefall {
namespace {

using platform::Device;
using testing::HasSubstr;

/// The first copy of the game holds the save's folder; a second one is told why it stops, in the player's language,
/// before any table is loaded.
class SecondCopy : public EngineTest {
protected:
    SecondCopyBox boxOfSecondCopy() const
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

    const SecondCopyBox box = boxOfSecondCopy();
    EXPECT_EQ(box.title, "Не удаётся запустить Orefall");
    EXPECT_THAT(box.text, HasSubstr("уже открыт с этим сохранением (" + m_folder.string() + ")"));
    EXPECT_EQ(box.button, "ОК");
}

TEST_F(SecondCopy, SpeaksTheDevicesLanguageWhenTheSaveHoldsNone)
{
    Device::open(m_folder);
    Device::tell("locale", "de-DE");

    const SecondCopyBox box = boxOfSecondCopy();
    EXPECT_EQ(box.title, "Orefall kann nicht starten");
    EXPECT_THAT(box.text, HasSubstr("schon geöffnet"));
}

} // namespace
} // namespace orefall
