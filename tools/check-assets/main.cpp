/*
 * Runs the registered asset checks, all or those named on the command line, and prints what they
 * find. Checks register themselves while static objects are constructed, so the list is complete
 * when main begins. Faults come from three sources: direct reports, exceptions caught by attempt,
 * and errors logged while a check runs.
 */
#include "check-assets/AssetCheck.h"
#include "engine/core/Log.h"
#include "engine/scene/Frame.h"

#include <CLI/CLI.hpp>

using namespace engine;

void Findings::attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        // Only the message is kept, so equal failures from different assets appear once.
        fault(failure.what());
    }
}

AssetCheck::AssetCheck(std::string name, void (*run)(Findings&)) : name(std::move(name)), run(run)
{
    // Stores the address, so a check must live as long as the program, as a constant at namespace
    // scope does.
    all().push_back(this);
}

std::vector<const AssetCheck*>& AssetCheck::all()
{
    // Created on first use, which makes registration work whatever the order in which the files'
    // constants are initialised.
    static std::vector<const AssetCheck*> checks;
    return checks;
}

namespace {

Findings runChecks(const std::vector<std::string>& names)
{
    Findings findings;
    Log::setConsoleThreshold(eLogType::Exception);
    const int token = Log::addListener([&findings](const LogEntry& entry) {
        if (entry.type >= eLogType::Error)
            findings.fault(entry.text);
    });
    for (const AssetCheck* check : AssetCheck::all()) {
        if (names.empty() || std::ranges::count(names, check->name) > 0) {
            findings.attempt([&] { check->run(findings); });
            Frame::reset();
        }
    }
    // The listener holds a reference to the local findings and must be gone before the function
    // returns.
    Log::removeListener(token);
    return findings;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> known;
    for (const AssetCheck* check : AssetCheck::all())
        known.push_back(check->name);

    CLI::App app("Loads every asset of Orefall and reports what would fail, hang or show blank in the game.");
    std::vector<std::string> names;
    bool isComplete = false;
    app.add_option("checks", names, "Run only these")->check(CLI::IsMember(known));
    app.add_flag("--complete", isComplete, "Also fail for, and list, assets that are named but do not exist");
    CLI11_PARSE(app, argc, argv);

    const Findings findings = runChecks(names);
    for (const std::string& fault : findings.faults())
        fmt::print("{}\n", fault);
    for (const std::string& missing : isComplete ? findings.missing() : std::set<std::string>())
        fmt::print("missing: {}\n", missing);
    fmt::print("{} faults, {} assets missing\n", findings.faults().size(), findings.missing().size());
    // With no faults and three missing assets the result is 0, or 1 with --complete.
    return findings.faults().empty() && (!isComplete || findings.missing().empty()) ? 0 : 1;
}
