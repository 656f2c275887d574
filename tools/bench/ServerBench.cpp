// Requests on the save of a finished game, kept in a real data folder.

#include "autoplayer/Autoplayer.h"
#include "autoplayer/StoredClock.h"
#include "engine/core/Random.h"
#include "engine/scene/Frame.h"
#include "platform/Device.h"
#include "server/protocols/CannonProtocols.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/IncomeProtocols.h"
#include "server/protocols/LoginProtocols.h"
#include "server/protocols/ShaftProtocols.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace autoplay {
namespace {

// The hub that carryOneLoad uses, so the final save must have it in service.
constexpr int lastHubId = 40;

// What is needed to bring the finished game back: its preference entries and the simulated time at
// which it ended.
struct PlayedGame {
    platform::Preferences::Changes save;
    std::int64_t endTicks = 0;
};

// Clock and random seed are set before the server starts, so each run of the program plays from
// the same beginning. The entries are copied out, because the device is opened on another folder
// afterwards.
PlayedGame playToTheEnd()
{
    Frame::reset();
    Clock::simulate(firstTicks);
    Random::seedAll(1);
    startServer();
    Chronicle chronicle(false);
    Autoplayer(chronicle).play();
    const auto& entries = platform::Device::preferences().entries();
    return {{entries.begin(), entries.end()}, Clock::now()};
}

/// The server, newly started on the final save.
class FinalSave {
public:
    FinalSave()
    {
        // Static, so the long game is played once per process, however often the benchmarks
        // construct a save. It runs before the folder is opened and thus leaves nothing there.
        static const PlayedGame played = playToTheEnd();
        Frame::reset();
        platform::Device::open(m_folder);
        platform::Device::preferences().commit(played.save);
        // The clock returns to the end of the game before the server starts, so no time has passed
        // since the save.
        Clock::simulate(played.endTicks);
        startServer();
    }

    ~FinalSave()
    {
        Frame::reset();
        // A failed removal is ignored, as a destructor must not throw.
        std::error_code ignored;
        remove_all(m_folder, ignored);
    }

private:
    // The name depends on the process alone, so two saves in one process share a folder and must
    // not live at the same time.
    std::filesystem::path m_folder = std::filesystem::temp_directory_path() / fmt::format("orefall-bench-{}", getpid());
};

/// Mineral from the last hub to the cannon: six requests.
void carryOneLoad()
{
    // The order is the route itself: each request moves on what the one before has delivered.
    demand(Req_LoadMineralFromNormalPlanetToTransportShip{.transportHubId = lastHubId});
    demand(Req_UnloadMineralFromTransportShipToDock{.transportHubId = lastHubId});
    demand(Req_LoadMineralFromDockToShaft{.transportHubId = lastHubId});
    demand(Req_UnloadMineralFromShaftToStation{});
    demand(Req_LoadMineralFromStationToCargoShip{});
    demand(Req_UnloadMineralFromCargoShipToCannon{});
}

/// The save also writes what the carriers have changed since the last one.
void idleRequestWithSave(benchmark::State& state)
{
    const FinalSave save;
    const Req_SetSimulationGolds req{.isExecptPlayingColony = true,
                                     .simulationTime = 5,
                                     .simulationGolds = demand(Req_GetSimulationGolds{})->simulationGolds};
    // Sent once untimed, so the first measured request has only one load's changes to write, like
    // the rest.
    demand(req);
    for (auto _ : state) {
        state.PauseTiming();
        carryOneLoad();
        state.ResumeTiming();
        demand(req);
    }
}

void sixMineralLegs(benchmark::State& state)
{
    const FinalSave save;
    for (auto _ : state)
        carryOneLoad();
}

void loginAfterThirtyDays(benchmark::State& state)
{
    std::optional<FinalSave> save;
    for (auto _ : state) {
        state.PauseTiming();
        // emplace destroys the old save before it constructs the new one. Assigning a new object
        // would run the old destructor last and delete the folder just written.
        save.emplace();
        // 2,592,000 seconds, counted from the end of the game, as the constructor has just reset
        // the clock.
        Clock::advance(30 * 24 * 3600);
        state.ResumeTiming();
        demand(Req_Login{});
    }
}

BENCHMARK(idleRequestWithSave)->Unit(benchmark::kMillisecond);
BENCHMARK(sixMineralLegs)->Unit(benchmark::kMicrosecond);
BENCHMARK(loginAfterThirtyDays)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace autoplay
