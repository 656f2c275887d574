// Starting from a save that autoplay has played.

#include "engine/core/Assets.h"
#include "playtest/Player.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace playtest {
namespace {

namespace fs = std::filesystem;

void runAutoplay(const fs::path& program, const fs::path& dataFolder, int hubId, std::uint64_t seed)
{
    std::string words[]{program.string(), "--quiet", "--data-dir=" + dataFolder.string(),
                        fmt::format("--until={}", hubId), fmt::format("--seed={}", seed)};
    char* const arguments[]{words[0].data(), words[1].data(), words[2].data(),
                            words[3].data(), words[4].data(), nullptr};
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0
        || waitpid(child, &status, 0) != child || status != 0)
        throw Failure("autoplay did not get there");
}

/// autoplay's own seed, whose saves keep their plain names.
constexpr std::uint64_t firstSeed = 1;

/// Played once for each build of the player and the tables, and each seed, and kept in the build folder.
fs::path getPlayedSave(int hubId, std::uint64_t seed)
{
    const fs::path folder = Assets::programFolder();
    const fs::path program = folder / "autoplay";
    const auto built = std::max(last_write_time(program), last_write_time(folder / "assets/Table/StringTable.txt"));
    const fs::path saves =
        folder / "played-saves" / fmt::format("{:x}", std::uint64_t(built.time_since_epoch().count()));
    const fs::path save = saves / (seed == firstSeed ? std::to_string(hubId) : fmt::format("{}-seed-{}", hubId, seed));
    if (exists(save))
        return save;

    // Journeys run side by side: each plays in a folder of its own, and the first to finish gives it the name.
    std::error_code lostRace;
    create_directories(saves, lostRace);
    for (const fs::directory_entry& older : fs::directory_iterator(saves.parent_path())) {
        if (older.path() != saves)
            remove_all(older, lostRace);
    }
    const fs::path draft = saves / fmt::format("draft-{}", getpid());
    runAutoplay(program, draft, hubId, seed);
    rename(draft, save, lostRace);
    remove_all(draft);
    return save;
}

const Command progress("progress HUB|end [seed N]",
                       "Starts from autoplay's save as that hub was won, played by that seed or by its own; later "
                       "than the first command, starts again",
                       [](Player& player, Words& words) {
                           const int hubId = words.accept("end") ? 0 : static_cast<int>(words.number());
                           const auto seed =
                               words.accept("seed") ? static_cast<std::uint64_t>(words.number()) : firstSeed;
                           // Whatever the save was, the folder is filled anew, in a new process.
                           if (!player.isFillingFolder())
                               player.restart(true, 0, true);
                           // What another save left, such as its store's journal, would spoil this one.
                           for (const fs::directory_entry& left : fs::directory_iterator(player.dataFolder()))
                               remove_all(left.path());
                           copy(getPlayedSave(hubId, seed), player.dataFolder(),
                                fs::copy_options::recursive | fs::copy_options::overwrite_existing);
                       });

} // namespace
} // namespace playtest
