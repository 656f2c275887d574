/*
 * Turns the command line into a `Player::Options` and hands it to a `Player`, whose result becomes
 * the exit code. Before that, a missing data folder is replaced by a temporary one, and a script
 * from standard input is stored in the data folder. The help text is built from what
 * `Command::all()` and `Condition::all()` hold. An exception that gets this far becomes a line on
 * stderr and exit code 1.
 */
#include "playtest/Player.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace playtest;

namespace {

template <class Entry>
std::string listOf(std::string_view heading)
{
    std::string list(heading);
    for (const auto& [name, entry] : Entry::all())
        list += fmt::format("\n  {:<36} {}", entry->usage, entry->help);
    return list;
}

std::string scriptHelp()
{
    return listOf<Command>(
               "A script has one command on each line; # starts a comment, and `include FILE` reads another.")
         + listOf<Condition>("\n\nConditions; `no` before one turns it round:")
         + "\n\nA TARGET is a node's name or path (Row/Buy), a \"text\" on the screen, or X Y in pixels from the top "
           "left."
           "\nName@2 is the second of several, in reading order.";
}

std::filesystem::path makeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orefall-playtest-XXXXXX").string();
    // `mkdtemp` writes the real name over the six X's, so the string has to be writable and is
    // returned only afterwards.
    if (!mkdtemp(pattern.data()))
        throw Failure("no temporary folder can be made");
    return pattern;
}

/// A restart reads the script again, so it must be a file.
std::filesystem::path storeStandardInput(const std::filesystem::path& folder)
{
    create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the input is written
    // out before the path is returned.
    std::ofstream(folder / "input.play") << std::cin.rdbuf();
    return folder / "input.play";
}

} // namespace

int main(int argc, char** argv)
{
    // Line by line, so that whoever reads a pipe has everything up to a kill.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    CLI::App app("Plays Orefall from a script, with no display.");
    Player::Options options;
    std::pair<int, int> size{options.width, options.height};
    app.add_option("file", options.script, "The script; - reads standard input")->required()->option_text("FILE");
    app.add_option("--data-dir", options.dataFolder, "Play on the save in this folder, not on a fresh one")
        ->option_text("DIR");
    app.add_option("--seed", options.seed, "The same seed and script give the same game")->option_text("N");
    app.add_option("--size", size, "The screen, 720x1280 at first")->delimiter('x')->option_text("WxH");
    // An empty group keeps this option and `--temporary` out of the help.
    app.add_option("--resume", options.firstLine)->group("");
    app.add_flag("--temporary", options.isFolderTemporary)->group("");
    app.footer(scriptHelp());
    CLI11_PARSE(app, argc, argv);

    try {
        std::tie(options.width, options.height) = size;
        if (options.dataFolder.empty()) {
            options.dataFolder = makeTemporaryFolder();
            options.isFolderTemporary = true;
        }
        // Has to follow the choice of a folder, as the input is stored in it.
        if (options.script == "-")
            options.script = storeStandardInput(options.dataFolder);
        return Player(std::move(options)).run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "failed: {}\n", failure.what());
        return 1;
    }
}
