/*
 * Command line tool that plays a new game with the Autoplayer on a simulated clock and turns the
 * outcome into an exit code. It returns 0 if the game ran through, the chronicle's judgement was
 * good or skipped, and nothing of type Error or above was logged.
 */
#include "autoplayer/Autoplayer.h"
#include "autoplayer/StoredClock.h"
#include "data/tables/ColonyTables.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Frame.h"
#include "platform/Device.h"

#include <CLI/CLI.hpp>

using namespace autoplay;

namespace {

struct Options {
    std::filesystem::path dataFolder;
    int untilHubId = 0;
    std::uint64_t seed = 1;
    bool isQuiet = false;
    bool isNotingOpenQuests = false;
};

bool play(const Options& options)
{
    if (!options.dataFolder.empty())
        platform::Device::open(options.dataFolder);
    // Checked after the folder is opened, since the entries are then those of the save in it.
    if (!platform::Device::preferences().entries().empty())
        throw std::runtime_error("that folder holds a save already");
    // The clock and the seed are set before the server starts, so that its start already runs on
    // them.
    Clock::simulate(firstTicks);
    Random::seedAll(options.seed);
    startServer();
    if (options.untilHubId != 0 && !tryGetRow<TransportHubRow>(options.untilHubId))
        throw std::runtime_error("there is no such hub");

    Chronicle chronicle(!options.isQuiet);
    Autoplayer(chronicle, options.isNotingOpenQuests).play(options.untilHubId);
    if (!options.dataFolder.empty())
        storeClock(options.dataFolder);
    return options.isQuiet || chronicle.judge();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Plays the shipped tables from a new save, through requests alone, and judges their pace.");
    Options options;
    app.add_option("--data-dir", options.dataFolder, "Leave the save in this folder")->option_text("DIR");
    app.add_option("--until", options.untilHubId, "Stop when this hub supplies, not at the end")->option_text("HUB");
    app.add_option("--seed", options.seed, "The same seed gives the same game")->option_text("N");
    app.add_flag("--quiet", options.isQuiet, "Only play: print and judge nothing");
    app.add_flag("--open-quests", options.isNotingOpenQuests,
                 "At each hub won, also print the quests to come that a claim there would start below their targets");
    CLI11_PARSE(app, argc, argv);

    bool isSound = true;
    const int logToken = Log::addListener([&](const LogEntry& entry) { isSound &= entry.type < eLogType::Error; });
    try {
        // play stands on the left so that isSound is read after the game, when the listener has
        // noted the errors logged during it.
        isSound = play(options) && isSound;
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        fmt::print(stderr, "failed: {}\n", failure.what());
        isSound = false;
    }
    // The listener refers to the local isSound, so it must not outlive main.
    Log::removeListener(logToken);
    Frame::reset();
    return isSound ? 0 : 1;
}
