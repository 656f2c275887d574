/*
 * Runs a script's commands in order against the game, moving time on by a fixed thirtieth of a
 * second per frame. Commands and conditions register themselves by name in static maps, where the
 * script's words are looked up. Logged errors are gathered by a listener and become a Failure at
 * the next check, after a frame or a command; run() catches it and prints the line at fault. A
 * restart replaces the process, so only the data folder, the stored clock and the arguments carry
 * over.
 */
#include "playtest/Player.h"

#include "autoplayer/StoredClock.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "framework/core/Logx.h"
#include "platform/Device.h"
#include "playtest/Sight.h"

#include <unistd.h>

using namespace engine;
using autoplay::restoreClock;
using autoplay::storeClock;

namespace playtest {

namespace {

std::string firstWord(std::string_view usage)
{
    // For "view X Z FOV" this gives "view". Without a space, find returns npos and substr keeps
    // the whole text.
    return std::string(usage.substr(0, usage.find(' ')));
}

template <class Entry>
const Entry& lookUp(const std::string& name, std::string_view kind)
{
    const auto found = Entry::all().find(name);
    if (found == Entry::all().end())
        throw Failure(fmt::format("there is no {} '{}'; see --help", kind, name));
    return *found->second;
}

} // namespace

Command::Command(std::string_view usage, std::string_view help, Perform perform)
    : usage(usage)
    , help(help)
    , perform(perform)
{
    // The map keeps the object's address, so a command must outlive its use there, as a
    // namespace-level constant does. If the name is taken, emplace keeps the earlier entry.
    all().emplace(firstWord(usage), this);
}

std::map<std::string, const Command*>& Command::all()
{
    // Built at the first call, because constants in different source files are initialised in no
    // fixed order and may register before a namespace-level map would exist.
    static std::map<std::string, const Command*> commands;
    return commands;
}

Condition::Condition(std::string_view usage, std::string_view help, Test test) : usage(usage), help(help), test(test)
{
    all().emplace(firstWord(usage), this);
}

std::map<std::string, const Condition*>& Condition::all()
{
    static std::map<std::string, const Condition*> conditions;
    return conditions;
}

Verdict Condition::evaluate(Words& words)
{
    const bool isNegated = words.accept("no");
    Verdict verdict = lookUp<Condition>(words.text(), "condition").test(words);
    // Flips the result when `no` came first. The found text stays as it is, since it tells the
    // actual state either way.
    verdict.holds ^= isNegated;
    return verdict;
}

Player::Player(Options options) : m_options(std::move(options)), m_hintWatch(std::make_unique<HintWatch>())
{
    Log::setConsoleThreshold(eLogType::Warning);
    // The listener captures this, which is why the destructor removes it before anything else.
    m_logToken = Log::addListener([this](const LogEntry& entry) {
        if (entry.type >= eLogType::Error)
            noteError(entry.text);
    });
    Assets::addFolder(Assets::programFolder() / "source-tests" / "assets");
    Screen::setSize(m_options.width, m_options.height);
    Random::seedAll(m_options.seed + m_options.firstLine * 1'000'003);
}

Player::~Player()
{
    Log::removeListener(m_logToken);
    // The error code overload keeps a failed removal from throwing out of the destructor.
    if (std::error_code ignored; m_options.isFolderTemporary)
        remove_all(m_options.dataFolder, ignored);
}

int Player::run()
{
    // Declared outside the try, so that the handler can still quote the failing line.
    std::vector<ScriptLine> script;
    try {
        script = readScript(m_options.script);
        // It fills the folder, which the device then holds locked: at the start, or where a later one began again.
        const std::size_t first = m_options.firstLine;
        if (first < script.size() && script[first].words.front().text == "progress") {
            // Set for the time of the filling, so that a failure names this line; reset to 0 below
            // because play() walks the script from its top.
            m_line = first;
            m_isFillingFolder = true;
            perform(script[first]);
            m_isFillingFolder = false;
            m_filledAt = first;
            m_line = 0;
        }
        platform::Device::open(m_options.dataFolder);
        restoreClock(m_options.dataFolder);
        play(script);
        return 0;
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        // Skipped when reading the script failed, as it is then empty, and when all lines are done
        // and the failure came from the closing checks.
        if (m_line < script.size())
            fmt::print(stderr, "{}: {}\n  ", script[m_line].place, script[m_line].source);
        fmt::print(stderr, "failed: {}\n", failure.what());
        return 1;
    }
}

void Player::play(const std::vector<ScriptLine>& script)
{
    // The member serves as the counter, because run() reports it and restart() computes the line
    // to resume from it.
    for (; m_line < script.size(); ++m_line) {
        // The device stays as it was told to be, across a restart.
        const bool isDue = m_line >= m_options.firstLine && m_line != m_filledAt;
        if (isDue || script[m_line].words.front().text == "device")
            perform(script[m_line]);
    }
    // Quitting comes before the checks, so that errors logged on the way out still fail the
    // script.
    Frame::quit();
    storeClock(m_options.dataFolder);
    checkLog();
    checkAnnouncedCame();
}

void Player::perform(const ScriptLine& line)
{
    Words words(line.words);
    const Command& command = lookUp<Command>(words.text(), "command");
    command.perform(*this, words);
    // Each command has to read all its words; what it leaves is taken for a mistake in the script.
    if (!words.isEmpty())
        throw Failure(fmt::format("'{}' is one word too many for: {}", words.text(), command.usage));
    checkLog();
}

void Player::loadScene(const std::string& name)
{
    // Set before step(), which would otherwise load "Logo" and call back into here.
    m_hasScene = true;
    Scenes::load(name);
    step();
}

void Player::step(int frames)
{
    if (!m_hasScene)
        loadScene("Logo");
    for (int i = 0; i < frames; ++i) {
        // The shipped settings switch logging off, which would hide every failure that the framework absorbs.
        if (!CorvaneHelper::Logx::isActive())
            CorvaneHelper::Logx::setLevel(CorvaneHelper::Logx::eLevel::Error);
        // While the app is paused, time passes but no frame of the game is played.
        if (Frame::isAppPaused())
            Clock::advance(frameSeconds);
        else
            Frame::step(frameSeconds);
        if (m_frameWatcher)
            m_frameWatcher();
        checkLog();
        // The count goes up even while measuring, since the increment runs before the condition;
        // only the look at the hints is left out.
        if (++m_frames; !m_isMeasuring)
            m_hintWatch->look(m_frames);
    }
    // A command may have changed the screen since the last frame: lay it out as the next frame will before it draws,
    // so that what is read or drawn into a file is what the player would see, not the sizes of before.
    if (frames == 0)
        Frame::runPhase(ePhase::Layout);
}

void Player::wait(double seconds)
{
    // Rounds up to whole frames: 0.05 s is 1.5 frames and plays 2. The 0.01 keeps a rounding error
    // just above a whole number from adding a frame; 0 s only lays out.
    step(static_cast<int>(std::ceil(seconds / frameSeconds - 0.01)));
}

bool Player::waitFor(const std::function<bool()>& holds, double seconds)
{
    step(0);
    // The condition is tested before the time limit, so it gets a last look after the final frame,
    // and with 0 seconds it is still tested once.
    for (double waited = 0; !holds(); waited += frameSeconds) {
        if (waited >= seconds)
            return false;
        step();
    }
    return true;
}

void Player::resize(int width, int height)
{
    // A restart keeps the window as it was left.
    m_options.width = width;
    m_options.height = height;
    Screen::setSize(width, height);
    step();
}

Display& Player::display()
{
    if (!m_display) {
        m_display = std::make_unique<Display>(
            Display::Options{.width = m_options.width, .height = m_options.height, .isOffscreen = true});
    }
    return *m_display;
}

void Player::noteError(const std::string& text)
{
    bool isExcused = false;
    // No early exit: a text that matches several announcements counts for each of them.
    for (auto& [announced, count] : m_announced) {
        if (text.find(announced) != std::string::npos) {
            ++count;
            isExcused = true;
        }
    }
    if (!isExcused)
        m_unexpectedErrors += "\n  " + text;
}

void Player::checkLog()
{
    // The exchange empties the store, so the same errors are not reported twice.
    if (!m_unexpectedErrors.empty())
        throw Failure("the game logged:" + std::exchange(m_unexpectedErrors, {}));
}

void Player::checkAnnouncedCame() const
{
    for (const auto& [announced, count] : m_announced) {
        if (count == 0)
            throw Failure("the announced error '" + announced + "' never came");
    }
}

void Player::restart(bool isKilled, double absentSeconds, bool isAgain)
{
    if (!isKilled)
        Frame::quit();
    checkLog();
    // Checked now because the counts are lost with this process.
    checkAnnouncedCame();
    // Moved on before it is stored, so the new process starts with the absence already passed.
    Clock::advance(absentSeconds);
    storeClock(m_options.dataFolder);

    std::vector<std::string> arguments{"playtest",
                                       m_options.script.string(),
                                       "--data-dir=" + m_options.dataFolder.string(),
                                       fmt::format("--seed={}", m_options.seed),
                                       fmt::format("--size={}x{}", m_options.width, m_options.height),
                                       fmt::format("--resume={}", m_line + (isAgain ? 0 : 1))};
    if (m_options.isFolderTemporary)
        arguments.emplace_back("--temporary");
    // These point into the strings of arguments, which must not change from here on; execv needs
    // the closing null.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    // No destructor runs, so the store is left exactly as a kill would leave it.
    std::fflush(nullptr);
    // Returns only on failure, so reaching the next line means that no new process image took
    // over.
    execv("/proc/self/exe", pointers.data());
    throw Failure("playtest cannot start itself again");
}

} // namespace playtest
