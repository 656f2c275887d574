/*
 * Measures how long the display takes to draw one unchanging scene, at each of three quality
 * levels. The frame is stepped once before the loop and never inside it, so every iteration draws
 * the same picture.
 */
#include "engine/core/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// 130 units of six meshes each on textured ground, at 540 by 960.
void drawBattlefield(benchmark::State& state, eQuality quality)
{
    Assets::addFolder(Assets::programFolder() / "source-tests/assets");
    Display display({.width = 540, .height = 960, .isOffscreen = true});
    Screen::setQuality(quality);
    Template::find("Sample/Field")->instantiate();
    Frame::step(1.0f / 30);
    // The first picture is drawn untimed, which keeps work done only once out of the result.
    display.draw();
    for (auto _ : state)
        display.draw();
    state.counters["drawCalls"] = display.statistics().drawCalls;
    state.counters["triangles"] = display.statistics().triangles;
    Frame::reset();
    Assets::reset();
}

// Wall time decides the number of iterations, because this thread's CPU time leaves out any
// waiting for the graphics driver.
BENCHMARK_CAPTURE(drawBattlefield, Low, eQuality::Low)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(drawBattlefield, Medium, eQuality::Medium)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(drawBattlefield, High, eQuality::High)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
