/*
 * Measures a scrolling list of 200 cards in the engine's own interface classes, without any of the
 * game's windows or data. One benchmark fills the list anew in each iteration; the other fills it
 * once and moves it a little every frame. Both use the same two templates and the same helper.
 */
#include "engine/render/Display.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"

#include <benchmark/benchmark.h>

namespace engine {

namespace {

constexpr int cardCount = 200;

const char* const listYaml = R"(
Canvas: {}
children:
  - {rect: [680, 900], ScrollRect: {}, children: [{grid: {cell: [160, 200], spacing: 8}}]})";

// With the row of five, each card has nine images and two labels, so the list holds 1800 images
// and 400 labels.
const char* const cardYaml = R"(
Image: {}
Button: {}
children:
  - {rect: {margin: 8}, Image: {}}
  - {rect: {top: 20, size: 120}, Image: {}}
  - {rect: {left: 8, top: 8, size: 40}, label: SS}
  - {rect: {right: 8, top: 8, size: 32}, Image: {}}
  - {rect: {bottom: 40, height: 20}, row: [{repeat: 5, rect: 20, Image: {}}]}
  - {name: Level, rect: {bottom: 8, height: 30}, Label: {}})";

Ref<ScrollRect> openList(const Template& card)
{
    const Ref<ScrollRect> list = Template::parse(listYaml, "List")->instantiate()->findInChildren<ScrollRect>();
    for (int i = 0; i < cardCount; ++i)
        card.instantiate(&list->content().node())->findChild("Level")->find<Label>()->setText(fmt::format("Lv. {}", i));
    // The step belongs to opening, so the first frame of the new cards is included in what
    // openCardList measures.
    Frame::step(1 / 30.0f);
    return list;
}

void openCardList(benchmark::State& state)
{
    const Ptr<const Template> card = Template::parse(cardYaml, "Card");
    for (auto _ : state) {
        openList(*card);
        // Taking down the old list is not timed, yet it must happen, or the lists would pile up
        // from one iteration to the next.
        state.PauseTiming();
        Frame::reset();
        state.ResumeTiming();
    }
}

/// With an argument of 1 each frame is drawn too, which counts the driver's time.
void scrollCardList(benchmark::State& state)
{
    Display display({.isOffscreen = true});
    Template::parse("{tag: UICamera, Camera: {orthographic: true}}", "Camera")->instantiate();
    const Ref<ScrollRect> list = openList(*Template::parse(cardYaml, "Card"));
    // Drawn once for either argument, before drawing per frame is switched on or off, so the first
    // picture stays out of the timing.
    display.draw();
    display.setDrawing(state.range(0) == 1);
    float position = 0;
    for (auto _ : state) {
        // At 0.003 a frame the list needs about 333 frames from end to end, then wraps round and
        // goes on for as many iterations as are run.
        list->setVerticalPosition(position = wrap(position + 0.003f, 1));
        Frame::step(1 / 30.0f);
    }
    Frame::reset();
}

BENCHMARK(openCardList)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollCardList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace engine
