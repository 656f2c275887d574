#include "app/startup/StartFailure.h"
#include "engine/app/MainLoop.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"

#include <CLI/CLI.hpp>

namespace {

using platform::Device;

void start(const std::string& dataFolder)
{
    try {
        Device::open(dataFolder.empty() ? Device::defaultDataFolder() : std::filesystem::path(dataFolder));
    } catch (const std::exception& failure) {
        orefall::UIStartFailure::show("Your saved game could not be opened. It has been left as it is.", failure);
        return;
    }
    Device::joinDesktop();
    engine::Scenes::load("Logo");
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Orefall: mine the stars.");
    std::string dataFolder;
    app.add_option("--data-dir", dataFolder, "Keep the save in this folder, not in the user's data folder")
        ->option_text("DIR");
    app.set_version_flag("--version", Device::app().version);
    CLI11_PARSE(app, argc, argv);

    try {
        engine::Log::setConsoleThreshold(engine::eLogType::Warning);
        engine::Display display({.title = Device::app().productName});
        start(dataFolder);
        engine::Mixer::openDevice();
        const int exitCode = engine::MainLoop::run(display);
        engine::Mixer::closeDevice();
        return exitCode;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Orefall cannot start: {}\n", failure.what());
        return 1;
    }
}
