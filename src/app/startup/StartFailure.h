#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

#include <filesystem>

namespace engine {
class Label;
}

namespace platform {
class FolderInUseError;
}

namespace orefall {

/// Tells the player why the game cannot start, and offers to quit. It needs no service, table or scene.
class UIStartFailure : public Component {
public:
    /// For a failure before the texts are loaded, and so in English.
    static void show(std::string_view reason, const std::exception& failure);
    static void showUnreadableTables(const std::exception& failure);
    /// In the player's language.
    static void showUnreadableSave(const std::exception& failure);
    /// A save that the store cannot open, before the tables load: in the player's language as `damagedSaveWords` has
    /// it.
    static void showDamagedSave(const std::filesystem::path& dataFolder, const std::exception& failure);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void onQuit();

private:
    static Ref<UIStartFailure> create(std::string_view reason, const std::exception& failure);

    Ref<Label> m_title, m_reason, m_detail, m_quit;
};

/// The words of a start that stops before the tables load: a title, what went wrong and the one button's.
struct StartWords {
    std::string title, text, button;
};

/// These two speak the player's language: the one that the save's options hold, or else the device's. The tables are
/// not loaded, and only their texts are read for this; where those are unreadable too, the words are English.
/// The box that refuses a second copy of the game on one save.
StartWords secondCopyBox(const platform::FolderInUseError& refusal);
/// The screen of a save in `dataFolder` that the store finds damaged.
StartWords damagedSaveWords(const std::filesystem::path& dataFolder);

} // namespace orefall
