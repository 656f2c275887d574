// What a player waits for, in the whole game on a new save.

#include "data/enums/Resource.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneLoader.h"
#include "ui/common/GameUIHelper.h"

#include <benchmark/benchmark.h>

namespace orefall {

namespace {

constexpr float frameSeconds = 1.0f / 30.0f;

/// Without sleeping, so the fades and waits cost only their frames' work.
void startUp()
{
    Clock::simulate(Clock::now());
    Scenes::load("Logo");
    while (Scenes::current() != "Colony" || Node::findAnywhere<UISceneLoader>())
        Frame::step(frameSeconds);
}

/// Up to the first picture of the colony. Run it alone: other benchmarks leave the templates read.
void startToColony(benchmark::State& state)
{
    for (auto _ : state) {
        Display display({.width = 540, .height = 960, .isOffscreen = true});
        startUp();
        display.draw();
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
