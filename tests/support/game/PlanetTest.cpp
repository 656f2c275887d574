/*
 * Sets up a bare planet for a test and drives it frame by frame through two singletons, the
 * terrain manager and the entity registry. The constructor builds a small ground with a scene on
 * it, and `visit` then resets registry, scene, terrain and path finder before the registry is
 * filled again. Helpers add fighters with exact stats, `run` passes the time, and `result` reads
 * the outcome from the scene's state machine, whose cases do nothing by themselves.
 */
#include "support/game/PlanetTest.h"

#include "app/services/scenes/GameSceneHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/tables/UnitTables.h"
#include "framework/scenes/Scene.h"
#include "framework/ui/UIHelper.h"
#include "world/combat/Damage.h"
#include "world/combat/ground/CollaborativeDiffusion.h"
#include "world/combat/ground/GameTerrainManager.h"
#include "world/planet/scene/NormalPlanetEntityPositions.h"

namespace orefall {

namespace {

/// Has every planet state, and does nothing in any.
class IdleMachine : public StateMachine {
public:
    void initialize() override
    {
        for (const eNormalPlanetState state : enumValues<eNormalPlanetState>())
            addCase<StateMachineCase>(state);
    }
};

class BareScene : public WorldScene, public NormalPlanetCommandTarget {};

} // namespace

PlanetTest::PlanetTest()
{
    GameSceneHelper::instance()->setCurSceneName("NormalPlanet", "");
    GameTerrainManager::instance()->initialize();
    m_world = instantiate("NavMeshSurface: {size: [24, 62]}");
    m_world->add<BareScene>();
    visit(eNormalPlanetMode::Occupation);
}

void PlanetTest::visit(eNormalPlanetMode mode)
{
    // The same registry serves each visit, so the last visit's entities must go before the scene
    // and terrain are set up anew.
    registry().Dispose();
    // NavMeshBuild doubles as the mark for "no outcome yet", which `result` relies on.
    m_world->find<BareScene>()->initStateMachine<IdleMachine>(eNormalPlanetState::NavMeshBuild);
    GameTerrainManager::instance()->initNormalPlanet();
    CollaborativeDiffusionPathFinder::instance()->initialize();
    registry().initialize(GameTerrainManager::instance()->entityPositions(), mode);
}

void PlanetTest::run(float seconds, eNormalPlanetState state)
{
    // The outcome is checked before each frame, so after the battle has ended a further call
    // passes no time until `visit` resets the scene.
    for (float passed = 0; passed < seconds && !result(); passed += frameSeconds) {
        registry().update(frameSeconds, state);
        step();
    }
}

std::optional<eNormalPlanetState> PlanetTest::result() const
{
    const auto state = static_cast<eNormalPlanetState>(m_world->find<BareScene>()->getCurStateMachineCase());
    return state == eNormalPlanetState::NavMeshBuild ? std::nullopt : std::optional(state);
}

Ptr<std::vector<Args>> PlanetTest::listen(eUIMessage message)
{
    // The handler shares ownership of the list, so it can still add to it after this method has
    // returned.
    const auto heard = makePtr<std::vector<Args>>();
    UIHelper::instance()->registMessage(message, [heard](const Args& args) { heard->push_back(args); });
    return heard;
}

LocalAbilities PlanetTest::abilitiesOf(Stats stats)
{
    LocalAbilities abilities;
    abilities.setAbility(eAbility::Health, std::to_string(stats.health));
    abilities.setAbility(eAbility::AttackPower, std::to_string(stats.attackPower));
    abilities.setAbility(eAbility::MoveSpeed, std::to_string(stats.moveSpeed));
    return abilities;
}

Ref<Mercenary> PlanetTest::addMercenary(Vec2 position, Stats stats, int id)
{
    MercenaryData data;
    data.resourceId = toInt(eResource::Mercenary);
    data.type = eEntity::Mercenary;
    data.team = eTeam::_1;
    data.id = id;
    // The id must be a row of the mercenary table, as the attack comes from there and only the
    // abilities come from `stats`.
    data.attackId = getRow<MercenaryRow>(id)->m_attackId;
    // The ground is the x-z plane, so the y of the 2D position becomes z.
    data.position = {position.x, 0, position.y};
    data.abilities = abilitiesOf(stats);
    data.health = stats.health;

    Ref<Mercenary> mercenary;
    registry().createEntity<Mercenary>(data, [&mercenary](Ref<Mercenary> created) { mercenary = created; });
    return mercenary;
}

Ref<Alien> PlanetTest::addAlien(Vec2 position, Stats stats, eEntity type)
{
    Ref<Alien> alien;
    // The type also picks the table row: a boss is a dreadclaw, and any other type a skitter.
    registry().loadAlien(type == eEntity::BossAlien ? dreadclaw : skitter, abilitiesOf(stats), type,
                         {position.x, 0, position.y}, noRotation, [&alien](Ref<Alien> created) { alien = created; });
    return alien;
}

void PlanetTest::hit(Ref<Character> character, float damage)
{
    character->setDamage({.value = damage, .oriValue = damage});
}

} // namespace orefall
