// What a player waits for, in the whole game on a new save.

#include "data/enums/Resource.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneLoader.h"
#include "ui/common/GameUIHelper.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace orefall {

namespace {

constexpr float frameSeconds = 1.0f / 30.0f;

/// How a start spent its time.
struct StartUp {
    int frames = 0;
    /// What the frames took beyond their thirtieth of a second: a player waits that long beyond the fades and waits.
    double lateSeconds = 0;
};

/// Without sleeping, so the fades and waits cost only their frames' work.
StartUp startUp()
{
    using Watch = std::chrono::steady_clock;
    StartUp start;
    Clock::simulate(Clock::now());
    const auto lateness = [&](Watch::time_point begun) {
        start.lateSeconds += std::max(0.0, std::chrono::duration<double>(Watch::now() - begun).count() - frameSeconds);
    };
    const Watch::time_point loadBegun = Watch::now();
    Scenes::load("Logo");
    lateness(loadBegun);
    while (Scenes::current() != "Colony" || Node::findAnywhere<UISceneLoader>()) {
        const Watch::time_point begun = Watch::now();
        Frame::step(frameSeconds);
        lateness(begun);
        ++start.frames;
    }
    return start;
}

/// Up to the first picture of the colony, drawing every frame as the game does. Run it alone: other benchmarks leave
/// the templates read. The time is all the work; `prescribed` is what the fades and waits last when played at 30 frames
/// a second, and `late` what the player waits beyond them.
void startToColony(benchmark::State& state)
{
    using Watch = std::chrono::steady_clock;
    for (auto _ : state) {
        const Watch::time_point opened = Watch::now();
        Display display({.width = 540, .height = 960, .isOffscreen = true});
        display.setDrawing(true);
        const double openSeconds = std::chrono::duration<double>(Watch::now() - opened).count();
        const StartUp start = startUp();
        state.counters["prescribed"] = start.frames * frameSeconds;
        state.counters["late"] = openSeconds + start.lateSeconds;
    }
    Frame::reset();
}

/// The opening call and its frame, without drawing, for the first time in the run.
void openWindow(benchmark::State& state, eResource window)
{
    startUp();
    for (auto _ : state) {
        gameUI().openGameWindow(GameUIHelper::makeWindowData(window, GameUIHelper::eInactiveCurrent::None));
        Frame::step(frameSeconds);
    }
    Frame::reset();
}

void once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(startToColony)->Apply(once);
BENCHMARK_CAPTURE(openWindow, laboratory, eResource::UILaboratoryWindow)->Apply(once);
BENCHMARK_CAPTURE(openWindow, worldMap, eResource::UIWorldMapWindow)->Apply(once);
BENCHMARK_CAPTURE(openWindow, options, eResource::UIColonyOptionWindow)->Apply(once);

} // namespace

} // namespace orefall
