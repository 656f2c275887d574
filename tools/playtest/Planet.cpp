// The planet scene, reached past the colony's screens.

#include "app/services/scenes/GameSceneHelper.h"
#include "playtest/Player.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/scene/NormalPlanetScene.h"

using namespace orefall;

namespace playtest {
namespace {

constexpr double loadingPatience = 30;

template <class E>
E readEnum(Words& words)
{
    const std::string& name = words.text();
    if (const std::optional<E> value = parseEnum<E>(name))
        return *value;
    throw Failure(fmt::format("'{}' is no {}", name, typeName(typeid(E))));
}

const Command planet("planet MODE HUB_OR_STAGE", "Goes to a planet: Mining, Occupation, Defense or WormHole",
                     [](Player& player, Words& words) {
                         const auto mode = readEnum<eNormalPlanetMode>(words);
                         const int id = static_cast<int>(words.number());
                         const Ref<NormalPlanetScene> left = NormalPlanetScene::instance();
                         GameSceneHelper::instance()->loadNormalPlanetScene(
                             id, mode, mode == eNormalPlanetMode::WormHole ? id : 0);
                         if (!player.waitFor([&] { return !left && NormalPlanetScene::instance(); }, loadingPatience))
                             throw Failure("the planet was not loaded");
                         player.step();
                     });

const Condition state("state NAME", "The planet scene is in that state, such as OccupationBattle", [](Words& words) {
    const auto wanted = readEnum<eNormalPlanetState>(words);
    const Ref<NormalPlanetScene> scene = NormalPlanetScene::instance();
    if (!scene || scene->getCurStateMachineCase() == StateMachine::noCase)
        return Verdict{false, "no planet is entered"};
    const auto current = static_cast<eNormalPlanetState>(scene->getCurStateMachineCase());
    return Verdict{current == wanted, fmt::format("the state is {}", enumName(current))};
});

const Condition alive("alive KIND [below] COUNT", "So many of that kind, such as BossAlien, live on the planet",
                      [](Words& words) {
                          const auto kind = readEnum<eEntity>(words);
                          const int count = NormalPlanetEntityManager::instance()->getAliveEntityCount(kind);
                          const bool holds = words.accept("below") ? count < words.number() : count == words.number();
                          return Verdict{holds, fmt::format("{} are alive", count)};
                      });

} // namespace
} // namespace playtest
