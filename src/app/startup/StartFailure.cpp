/*
 * Builds the screen, and the words, for a start that cannot go on. The public show functions
 * differ in where their words come from: fixed English when the tables failed, StringHelper once
 * they are loaded, or startWords, which reads just the texts for a failure that comes before
 * loading. They all go through create, which logs the failure and fills the reason and detail
 * labels; title and button keep the template's words unless the caller replaces them.
 */
#include "app/startup/StartFailure.h"

#include "data/settings/AppSettings.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/SystemTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "framework/text/StringHelper.h"
#include "platform/Device.h"

#include <array>

namespace orefall {

REGISTER_COMPONENT(UIStartFailure);

namespace {

// The stored number counts only if it matches a real language. A missing value, None or an unknown
// number such as 999 falls through to the device's language.
eLanguage playerLanguage(const std::filesystem::path& dataFolder)
{
    const std::optional<int> stored = platform::Device::peekInt(dataFolder, PlayerPrefsKey::Language);
    for (const eLanguage language : enumValues<eLanguage>()) {
        if (stored == toInt(language) && language != eLanguage::None)
            return language;
    }
    return LanguageHelper::getDeviceLanguage();
}

/// The words of `codes` (title, text, button) in the language of the save in `dataFolder`, the text filled with
/// `argument`; `english` where the texts are unreadable.
StartWords startWords(const std::filesystem::path& dataFolder, const std::array<const char*, 3>& codes,
                      const std::string& argument, StartWords english)
{
    // loadStrings is given no language, so the choice has to be set before it is called.
    LanguageHelper::setLanguage(playerLanguage(dataFolder));
    // All three lookups sit in the one try, so a failure in any of them gives the whole English
    // set and never a mixture.
    try {
        const auto texts = GameTableHelper::loadStrings(AESSettings::instance()->table);
        return {texts->getString(codes[0]), formatText(texts->getString(codes[1]), argument),
                texts->getString(codes[2])};
    } catch (const std::exception& failure) {
        Log::error(fmt::format("The texts are unreadable: {}", failure.what()));
        return english;
    }
}

} // namespace

StartWords secondCopyBox(const platform::FolderInUseError& refusal)
{
    // The folder serves twice: to find the player's language, and as the argument that fills the
    // text.
    return startWords(refusal.folder(), {"system_cannot_start", "system_save_in_use", "ok"}, refusal.folder().string(),
                      {"Orefall cannot start", refusal.what(), "OK"});
}

StartWords damagedSaveWords(const std::filesystem::path& dataFolder)
{
    return startWords(
        dataFolder, {"common_error", "system_save_unreadable", "exit"}, "",
        {"Orefall cannot start", "Your saved game could not be opened. It has been left as it is.", "Leave"});
}

Ref<UIStartFailure> UIStartFailure::create(std::string_view reason, const std::exception& failure)
{
    // Logged before the template is touched, so the cause is on record even if the screen cannot
    // be built.
    Log::error(fmt::format("Orefall cannot start: {}", failure.what()));
    const Ref<UIStartFailure> screen = Template::find("UI/UIStartFailure")->instantiate()->find<UIStartFailure>();
    screen->m_reason->setText(std::string(reason));
    screen->m_detail->setText(failure.what());
    return screen;
}

void UIStartFailure::show(std::string_view reason, const std::exception& failure)
{
    create(reason, failure);
}

void UIStartFailure::showUnreadableTables(const std::exception& failure)
{
    // English is fixed here because the texts belong to the tables that have just failed to load.
    show("Some of the game's files are damaged. Please install it again. Your progress is safe.", failure);
}

void UIStartFailure::showUnreadableSave(const std::exception& failure)
{
    // Needs loaded tables. InitializeApp calls this only from loadSave, which runs after
    // loadTables has succeeded.
    const Ref<UIStartFailure> screen = create(StringHelper::get("system_save_unreadable"), failure);
    screen->m_title->setText(StringHelper::get("common_error"));
    screen->m_quit->setText(StringHelper::get("exit"));
}

void UIStartFailure::showDamagedSave(const std::filesystem::path& dataFolder, const std::exception& failure)
{
    const StartWords words = damagedSaveWords(dataFolder);
    const Ref<UIStartFailure> screen = create(words.text, failure);
    screen->m_title->setText(words.title);
    screen->m_quit->setText(words.button);
}

void UIStartFailure::describe(Fields& fields)
{
    fields("m_title", m_title)("m_reason", m_reason)("m_detail", m_detail)("m_quit", m_quit);
}

void UIStartFailure::expose(Methods& methods)
{
    // Nothing in this class calls onQuit directly; it is reached by this registered name, so the
    // string must stay in step with whatever refers to it.
    methods("onQuit", &UIStartFailure::onQuit);
}

void UIStartFailure::onQuit()
{
    Frame::requestQuit(1);
}

} // namespace orefall
