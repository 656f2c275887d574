#include "app/startup/StartFailure.h"
#include "engine/app/ErrorBox.h"
#include "engine/app/MainLoop.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/desktop/Storage.h"

#include <CLI/CLI.hpp>

namespace {

using platform::Device;

/// Gives the damage, if the save has any: that is for the player to see. A folder that cannot be used throws.
std::optional<platform::DamagedStoreError> openSave(const std::string& dataFolder)
{
    try {
        Device::open(dataFolder.empty() ? Device::defaultDataFolder() : std::filesystem::path(dataFolder));
        return std::nullopt;
    } catch (const platform::DamagedStoreError& damage) {
        return damage;
    }
}

void start(const std::optional<platform::DamagedStoreError>& damage)
{
    // Before the screen's language is found: with nothing stored, it is the desktop's.
    Device::joinDesktop();
    if (damage)
        return orefall::UIStartFailure::showDamagedSave(Device::dataFolder(), *damage);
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
        const auto damage = openSave(dataFolder);
        engine::Display display({.title = Device::app().productName});
        start(damage);
        engine::Mixer::openDevice();
        const int exitCode = engine::MainLoop::run(display);
        engine::Mixer::closeDevice();
        return damage ? 1 : exitCode;
    } catch (const platform::FolderInUseError& refusal) {
        fmt::print(stderr, "Orefall cannot start: {}\n", refusal.what());
        // Before the box's language is found: with nothing stored, it is the desktop's.
        Device::joinDesktop();
        const orefall::StartWords box = orefall::secondCopyBox(refusal);
        engine::showErrorBox(box.title, box.text, box.button);
        return 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Orefall cannot start: {}\n", failure.what());
        engine::showErrorBox("Orefall cannot start", failure.what());
        return 1;
    }
}
