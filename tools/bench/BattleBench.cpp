/*
 * Measures frames of a battle between mercenaries and aliens, at three sizes. The planet is put
 * together from template parts, the armies are spawned into the entity manager, and each iteration
 * then updates that manager and steps the scene. Seed, time step and frame count are fixed, so the
 * checksum of the final positions can be compared between runs. The 99th percentile and the number
 * of live objects are reported beside the mean time.
 */
#include "app/services/scenes/GameSceneHelper.h"
#include "data/enums/Resource.h"
#include "data/settings/AppSettings.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/UnitTables.h"
#include "engine/core/Random.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "framework/core/Logx.h"
#include "world/combat/ground/GameTerrainManager.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/Fighters.h"

#include <benchmark/benchmark.h>
#include <bit>
#include <charconv>
#include <chrono>

namespace orefall {

namespace {

constexpr float frameSeconds = 1 / 30.0f;
constexpr int frameCount = 900;
// A million times the attack power that both sides get, so the number of entities stays the same
// over the 900 frames.
constexpr int endlessHealth = 10'000'000;
constexpr int aliensPerMercenary = 6;
constexpr int rowLength = 12;

void enterBarePlanet()
{
    for (const char* yaml :
         {"use: Scenes/Parts/Services", "use: Scenes/Parts/ColonyInterface", "NavMeshSurface: {size: [24, 62]}"})
        Template::parse(yaml, "Planet")->instantiate();
    Logx::setLevel(Logx::eLevel::Error);
    LanguageHelper::setLanguage(eLanguage::En);
    tables().initialize(AESSettings::instance()->table);
    GameSceneHelper::instance()->setCurSceneName("NormalPlanet", "");
    // The terrain comes first, because the entity manager is initialised with the positions it
    // provides.
    GameTerrainManager::instance()->initialize();
    NormalPlanetEntityManager::instance()->initialize(GameTerrainManager::instance()->entityPositions(),
                                                      eNormalPlanetMode::Occupation);
}

// Ranks of twelve, 1.8 apart, with x from -10 to 9.8. The integer division picks the rank: index
// 13 with direction 1 stands at x = -8.2, z = 5.3. A direction of -1 mirrors the army across z =
// 0.
Vec3 placeInRanks(int index, float direction)
{
    return {1.8f * (index % rowLength) - 10, 0, direction * (4 + 1.3f * (index / rowLength))};
}

/// Every kind of mercenary against every kind of normal alien. Nobody dies.
void spawnArmies(int entityCount)
{
    NormalPlanetEntityManager& registry = *NormalPlanetEntityManager::instance();
    LocalAbilities abilities;
    abilities.setAbility(eAbility::Health, std::to_string(endlessHealth));
    abilities.setAbility(eAbility::AttackPower, "10");
    abilities.setAbility(eAbility::MoveSpeed, "3");

    // The division rounds down and the aliens take the rest: 130 entities are 18 mercenaries and
    // 112 aliens.
    const int mercenaryCount = entityCount / (aliensPerMercenary + 1);
    for (int index = 0; index < mercenaryCount; ++index) {
        const auto row = getRow<MercenaryRow>(100 * (index % 9 + 1) + 1);
        MercenaryData data;
        data.resourceId = toInt(eResource::Mercenary);
        data.type = eEntity::Mercenary;
        data.team = eTeam::_1;
        data.id = row->m_id;
        data.attackId = row->m_attackId;
        data.skillId = row->m_skillId;
        data.position = placeInRanks(index, -1);
        data.abilities = abilities;
        data.health = endlessHealth;
        registry.createEntity<Mercenary>(data);
    }
    for (int index = 0; index < entityCount - mercenaryCount; ++index)
        registry.loadAlien(10 * (index % 3 + 1) + 1, abilities, eEntity::NormalAlien, placeInRanks(index, 1),
                           noRotation);
    registry.startBattle();
}

/// Where everybody stands, folded into 32 bits: a change in the logic's outcome changes it.
std::uint32_t standingsChecksum()
{
    // Xor and then multiply makes the result depend on the order in which entities() yields them,
    // as well as on every bit of x and z. Height is left out.
    std::uint32_t hash = 2166136261u;
    for (const auto& [uuid, entity] : NormalPlanetEntityManager::instance()->entities()) {
        const Vec3 position = entity->position3();
        for (const float coordinate : {position.x, position.z})
            hash = (hash ^ std::bit_cast<std::uint32_t>(coordinate)) * 16777619u;
    }
    return hash;
}

void fightForAFrame(benchmark::State& state)
{
    // Critical hits are drawn from the game's stream: each size gets the same draws in every run and order.
    Random::seedAll(1);
    enterBarePlanet();
    spawnArmies(static_cast<int>(state.range(0)));
    std::vector<double> milliseconds;
    for (auto _ : state) {
        // Timed by hand as well, since the benchmark itself gives no percentile. The growth of the
        // vector falls outside these samples.
        const auto start = std::chrono::steady_clock::now();
        NormalPlanetEntityManager::instance()->update(frameSeconds, eNormalPlanetState::OccupationBattle);
        Frame::step(frameSeconds);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    // Multiplying before dividing keeps the integer index exact: 900 samples give index 891, with
    // eight slower frames above it.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["objects"] = static_cast<double>(Object::liveCount());
    // Eight hexadecimal digits fill the array completely and to_chars adds no terminator, so the
    // length is found by searching for a zero, or is the whole array.
    std::array<char, 8> checksum{};
    std::to_chars(checksum.data(), checksum.data() + checksum.size(), standingsChecksum(), 16);
    state.SetLabel("checksum " + std::string(checksum.data(), std::ranges::find(checksum, '\0')));
    NormalPlanetEntityManager::instance()->Dispose();
    Frame::reset();
}

// The fixed count also fixes the moment of the checksum: 900 frames, or 30 seconds of battle.
BENCHMARK(fightForAFrame)->Arg(130)->Arg(260)->Arg(520)->Iterations(frameCount)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orefall
