/*
 * Measures one full load of the game's tables per iteration, initialising the same shared table
 * store over again.
 */
#include "data/settings/AppSettings.h"
#include "data/tables/GameTableHelper.h"

#include <benchmark/benchmark.h>

namespace orefall {
namespace {

void loadAllTables(benchmark::State& state)
{
    for (auto _ : state)
        tables().initialize(AESSettings::instance()->table);
}
BENCHMARK(loadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orefall
