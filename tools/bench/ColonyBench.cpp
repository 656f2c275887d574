/*
 * Measures frames of the running colony scene after its hubs and ships have been upgraded through
 * server requests. The game is started from its first scene on a temporary data folder, played for
 * a while, upgraded, and loaded into the colony again before timing begins. Everything up to the
 * loop is set-up whose order matters, as each step works on the state the one before has left.
 */
#include "app/services/scenes/GameSceneHelper.h"
#include "data/tables/ColonyTables.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "server/Requests.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/UpgradeProtocols.h"
#include "ui/tutorial/UITutorialHelper.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace orefall {

namespace {

constexpr int framesPerSecond = 30;

// Steps whole frames without waiting for real time: 20 seconds are 600 frames.
void play(int seconds)
{
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame)
        Frame::step(1.0f / framesPerSecond);
}

void upgradeEverything()
{
    constexpr int beyondLastLevel = 10'000;
    // Ten to the thirtieth, granted before the first upgrade is requested.
    request(Req_AddCurrency{.currencyType = eCurrency::Gold, .addValue = BigMoney("1" + std::string(30, '0')).value()});
    for (const int hubId : getTable<TransportHubTable>().findRowIdsByColony(1)) {
        request(Req_SetTransportHubStatus{.transportHubId = hubId, .status = eTransportHubStatus::MineralSupply});
        tryRequest(Req_GetDock{.transportHubId = hubId})->transportHub->openTransportHub();
        request(Req_UpgradeTransportShip{.transportHubId = hubId, .upgradeLevel = beyondLastLevel});
    }
    request(Req_UpgradeShaft{.upgradeLevel = beyondLastLevel});
    request(Req_UpgradeCargoShip{.upgradeLevel = beyondLastLevel});
}

/// A frame's logic in the real game, with eight supplying hubs and every ship; autosaves included.
void thrivingColony(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("orefall-bench-{}", Clock::now());
    Display display({.width = 720, .height = 1280, .isOffscreen = true});
    platform::Device::open(folder);
    Clock::simulate(Clock::now());
    Scenes::load("Logo");
    play(20);
    UITutorialHelper::instance()->setActiveTutorial(false);
    upgradeEverything();
    GameSceneHelper::instance()->loadColonyScene();
    // Another 900 frames outside the timing, so that loading the scene does not count.
    play(30);

    for (auto _ : state)
        Frame::step(1.0f / framesPerSecond);

    // One picture after the loop fills the statistics for the counters without entering the
    // measured time.
    display.draw();
    state.counters["drawCalls"] = display.statistics().drawCalls;
    state.counters["triangles"] = display.statistics().triangles;
    Frame::reset();
    // Comes after the reset, so the folder goes only once the scene has been torn down.
    std::filesystem::remove_all(folder);
}

BENCHMARK(thrivingColony)->Unit(benchmark::kMillisecond)->Iterations(60 * framesPerSecond);

} // namespace

} // namespace orefall
