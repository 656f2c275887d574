/*
 * Sets up a battle ground and puts units on it through the entity registry, with stats that the
 * test chooses. The unit functions fill in what their kind needs, mostly ids from the shipped
 * tables, and `create` adds the rest and registers the unit. `fight` then runs the whole registry,
 * while `act` and `kill` update a single character and leave the others without a turn.
 */
#include "support/game/CombatTest.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PlanetTables.h"
#include "data/tables/UnitTables.h"
#include "world/combat/Damage.h"
#include "world/combat/ground/GameTerrainManager.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/BaseCamp.h"
#include "world/planet/entities/Fighters.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"

namespace orefall {

namespace {

NormalPlanetEntityManager& registry()
{
    return *NormalPlanetEntityManager::instance();
}

// Takes the data by value in its own type, so that the fields of a miner or turret are not cut
// off. It returns what the callback stored, which relies on the registry calling back before
// `createEntity` returns.
template <class Data>
Ref<Character> create(Data data, eResource resource, eEntity type, int id, Vec2 position, UnitStats stats = {})
{
    data.resourceId = toInt(resource);
    data.type = type;
    // Aliens of both kinds form team 2 and everything else team 1, so units placed by hand face
    // each other as enemies.
    data.team = hasAny(type, eEntity::BossAlien | eEntity::NormalAlien) ? eTeam::_2 : eTeam::_1;
    data.id = id;
    // Test positions are flat: the second number becomes z, and the height is 0.
    data.position = {position.x, 0, position.y};
    data.health = stats.health;
    // The health ability repeats `data.health`, so that a unit starts with its full health.
    data.abilities.setAbility(eAbility::Health, std::to_string(stats.health));
    data.abilities.setAbility(eAbility::AttackPower, std::to_string(stats.attack));
    data.abilities.setAbility(eAbility::MoveSpeed, std::to_string(stats.moveSpeed));
    Ref<Character> created;
    registry().createEntity<Character>(data, [&created](Ref<Character> character) { created = character; });
    return created;
}

} // namespace

CombatTest::CombatTest()
{
    GameSceneHelper::instance()->setCurSceneName("NormalPlanet", "");
    instantiate("NavMeshSurface: {size: [60, 60]}");
    // The terrain manager comes first, because the registry is given its entity positions.
    GameTerrainManager::instance()->initialize();
    registry().initialize(GameTerrainManager::instance()->entityPositions(), eNormalPlanetMode::Occupation);
}

CombatTest::~CombatTest()
{
    // This runs before the base fixtures tear down, so the registry lets go of its entities while
    // the scene still stands.
    registry().Dispose();
}

Ref<Character> CombatTest::mercenary(int id, Vec2 position, UnitStats stats)
{
    MercenaryData data;
    data.attackId = getRow<MercenaryRow>(id)->m_attackId;
    data.skillId = getRow<MercenaryRow>(id)->m_skillId;
    return create(data, eResource::Mercenary, eEntity::Mercenary, id, position, stats);
}

Ref<Character> CombatTest::alien(int id, Vec2 position, UnitStats stats)
{
    AlienData data;
    data.attackId = getRow<AlienRow>(id)->m_attackId;
    data.skillId = getRow<AlienRow>(id)->m_skillId;
    // The bosses are the ids from 4 up: skitter, 1, becomes a normal alien, and gravemaw, 5, a
    // boss.
    return id >= dreadclaw ? create(data, eResource::BossAlien, eEntity::BossAlien, id, position, stats)
                           : create(data, eResource::NormalAlien, eEntity::NormalAlien, id, position, stats);
}

Ref<Character> CombatTest::turret(eTurret type, Vec2 position)
{
    TurretData data;
    data.turretType = type;
    // The enumerator's number is both the row's id and the entity's id.
    data.attackId = getRow<TurretRow>(toInt(type))->m_attackId;
    return create(data, eResource::Turret, eEntity::Turret, toInt(type), position);
}

Ref<Character> CombatTest::drone(Vec2 position)
{
    DroneData data;
    data.attackId = getRow<DroneRow>(1)->m_attackId;
    return create(data, eResource::Drone, eEntity::Drone, 1, position);
}

Ref<Character> CombatTest::miner(Vec2 position, Vec2 mine)
{
    MinerData data;
    data.unloadPosition = {position.x, 0, position.y};
    data.miningPosition = {mine.x, 0, mine.y};
    return create(data, eResource::Miner, eEntity::Miner, 1, position);
}

void CombatTest::fight(float seconds)
{
    // Rounds to the nearest frame, unlike `advance`, which rounds up: 0.5 seconds are 15 frames,
    // and 0.01 seconds are none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        registry().update(frameSeconds, eNormalPlanetState::MiningRun);
        step();
    }
}

void CombatTest::act(Ref<Character> character, float seconds)
{
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        character->update(frameSeconds);
        step();
    }
}

void CombatTest::kill(Ref<Character> character)
{
    // The damage equals the health left, whatever the unit has lost before. The update lets the
    // character react at once, but no frame passes and the registry does not run.
    character->setDamage({character->hp(), character->hp()});
    character->update(frameSeconds);
}

} // namespace orefall
