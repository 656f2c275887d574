#include "data/settings/AppSettings.h"
#include "data/tables/GameTableHelper.h"

#include <benchmark/benchmark.h>

namespace orefall {
namespace {

/// Reading, decrypting and parsing all shipped tables, as at start-up and after a change of language.
void loadAllTables(benchmark::State& state)
{
    const Crypto crypto = AESSettings::instance()->table;
    for (auto _ : state)
        tables().initialize(crypto);
}

BENCHMARK(loadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orefall
