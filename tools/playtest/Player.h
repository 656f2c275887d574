#pragma once

#include "playtest/Script.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {
class Display;
}

namespace playtest {

class HintWatch;

/// Plays a script on the real game, at a fixed step and without sleeping.
class Player {
public:
    static constexpr float frameSeconds = 1.0f / 30.0f;

    struct Options {
        std::filesystem::path script;
        std::filesystem::path dataFolder;
        /// Whether the folder is removed at the end.
        bool isFolderTemporary = false;
        std::uint64_t seed = 1;
        int width = 720, height = 1280;
        /// The command to begin with; above 0 after a `restart`.
        std::size_t firstLine = 0;
    };

    explicit Player(Options options);
    ~Player();

    /// Returns the exit code, having printed the line that failed.
    int run();

    /// The game starts with the first frame, so commands before it can prepare the device or choose another scene.
    /// No frames lays out what commands have changed since the last one, as before reading the screen.
    void step(int frames = 1);
    void wait(double seconds);
    /// Steps until `holds`; false when `seconds` were not enough.
    bool waitFor(const std::function<bool()>& holds, double seconds);
    void loadScene(const std::string& name);
    /// Excuses the error and exception entries that contain the text; at least one must come.
    void announce(std::string text) { m_announced.emplace(std::move(text), 0); }
    const std::filesystem::path& dataFolder() const { return m_options.dataFolder; }
    /// Whether the command runs before the device holds the folder, which it may then fill.
    bool isFillingFolder() const { return m_isFillingFolder; }
    /// Opened at the first use: most scripts draw nothing.
    engine::Display& display();
    /// Goes on with the next command in a new process; `isAgain`, with this one, before the device holds the folder.
    [[noreturn]] void restart(bool isKilled, double absentSeconds, bool isAgain = false);
    /// Gives the screen a new size, as the desktop does when a player drags the window's edge, and plays a frame.
    void resize(int width, int height);
    /// Called at the end of each frame that `step` plays; none when empty.
    void watchFrames(std::function<void()> watcher) { m_frameWatcher = std::move(watcher); }
    /// While frames are measured, the watch over hints rests, so that its own work is not timed as the game's.
    void setMeasuring(bool isMeasuring) { m_isMeasuring = isMeasuring; }

private:
    void play(const std::vector<ScriptLine>& script);
    void perform(const ScriptLine& line);
    void noteError(const std::string& text);
    void checkLog();
    void checkAnnouncedCame() const;

    Options m_options;
    std::size_t m_line = 0;
    bool m_isFillingFolder = false;
    /// The `progress` that filled the folder before the device opened it.
    std::optional<std::size_t> m_filledAt;
    bool m_hasScene = false;
    std::map<std::string, int> m_announced;
    std::string m_unexpectedErrors;
    int m_logToken = 0;
    std::unique_ptr<engine::Display> m_display;
    std::unique_ptr<HintWatch> m_hintWatch;
    int m_frames = 0;
    std::function<void()> m_frameWatcher;
    bool m_isMeasuring = false;
};

/// A script's verb. Defining a constant of this type adds it; `usage` starts with its name.
struct Command {
    using Perform = void (*)(Player&, Words&);

    Command(std::string_view usage, std::string_view help, Perform perform);
    static std::map<std::string, const Command*>& all();

    std::string_view usage, help;
    Perform perform;
};

/// How things stand with a condition, and what to tell the reader when that is not as wanted.
struct Verdict {
    bool holds = false;
    std::string found;
};

/// Something that `until` and `expect` can test. Defining a constant of this type adds it.
struct Condition {
    using Test = Verdict (*)(Words&);

    Condition(std::string_view usage, std::string_view help, Test test);
    static std::map<std::string, const Condition*>& all();
    /// Reads `[no] CONDITION ...` and tests it.
    static Verdict evaluate(Words& words);

    std::string_view usage, help;
    Test test;
};

} // namespace playtest
