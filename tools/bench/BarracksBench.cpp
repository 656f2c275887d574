/*
 * Times the opening and the scrolling of a barracks window that holds 200 mercenaries. Both
 * benchmarks build the same state first: scene parts from templates, tables, a new local save
 * after a login, then mercenaries up to the count. They share the global frame loop and
 * singletons, so each ends its work with Frame::reset before another set-up begins.
 */
#include "app/services/scenes/GameSceneHelper.h"
#include "data/settings/AppSettings.h"
#include "data/tables/GameTableHelper.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Logx.h"
#include "model/records/GameRecords.h"
#include "model/records/ProgressRecords.h"
#include "server/protocols/LoginProtocols.h"
#include "ui/common/GameUIHelper.h"

#include <benchmark/benchmark.h>

namespace orefall {

namespace {

constexpr float frameSeconds = 1 / 30.0f;
constexpr int mercenaryCount = 200;
constexpr int scrollFrames = 300;

/// A new save whose barracks hold every kind and grade, under the colony's canvases.
void startWithFullBarracks()
{
    for (const char* yaml : {"use: Scenes/Parts/Services", "use: Scenes/Parts/ColonyInterface"})
        Template::parse(yaml, "Barracks")->instantiate();
    Logx::setLevel(Logx::eLevel::Error);
    LanguageHelper::setLanguage(eLanguage::En);
    tables().initialize(AESSettings::instance()->table);
    LocalDataHelper::instance()->initialize(Crypto());
    request(Req_Login{});
    GameSceneHelper::instance()->setCurSceneName("Colony", "");
    Frame::step(frameSeconds);

    const Ptr<LocalBarracks> barracks = recordOf<LocalBarracksData>()->barracks();
    // Starts at the number the new save already holds, so the total comes to 200 and not 200 more.
    for (int index = barracks->mercenaryCount(); index < mercenaryCount; ++index) {
        Ptr<LocalAddMercenaryResult> result;
        // Index 10 gives 100 * 2 + 3 + 1 = 204. As 9 and 7 have no common factor, 63 indices in a
        // row give 63 different ids.
        barracks->addMercenary(100 * (index % 9 + 1) + index % 7 + 1, recordOf<LocalCatalogData>()->mercenaryCatalogs(),
                               nullptr, result);
    }
}

/// From the tap to the end of the first frame, with the pool of cards as a new run has it.
void openFullBarracks(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        startWithFullBarracks();
        state.ResumeTiming();
        gameUI().openBarracksWindow();
        Frame::step(frameSeconds);
        state.PauseTiming();
        Frame::reset();
        state.ResumeTiming();
    }
}

void scrollFullBarracksForAFrame(benchmark::State& state)
{
    startWithFullBarracks();
    const Ref<ScrollRect> list = gameUI().openBarracksWindow()->node().findInChildren<ScrollRect>();
    Frame::step(frameSeconds);
    for (int frame = 0; auto _ : state) {
        // Runs from just under 1 down to exactly 0 at frame 300, which needs the registered
        // iterations to equal scrollFrames.
        list->setVerticalPosition(1 - static_cast<float>(++frame) / scrollFrames);
        Frame::step(frameSeconds);
    }
    Frame::reset();
}

BENCHMARK(openFullBarracks)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollFullBarracksForAFrame)->Iterations(scrollFrames)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orefall
