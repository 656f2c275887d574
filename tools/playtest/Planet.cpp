// What goes on in the planet scene.

#include "data/tables/ColonyTables.h"
#include "data/tables/GameTable.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "model/records/AllRecords.h"
#include "playtest/Player.h"
#include "server/Requests.h"
#include "server/protocols/DockProtocols.h"
#include "server/protocols/PlanetProtocols.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/camera/NormalPlanetCamera.h"
#include "world/planet/entities/Character.h"
#include "world/planet/entities/FighterModels.h"
#include "world/planet/scene/NormalPlanetScene.h"

using namespace orefall;

namespace playtest {
namespace {

// Reads one word as the kind and looks up the entities of it. The list can be empty, so callers
// that want its first element check that before taking it.
std::vector<Ref<Character>> charactersOf(Words& words)
{
    return NormalPlanetEntityManager::instance()->getAllEntities<Character>(readEnum<eEntity>(words));
}

const Command invade("invade HUB", "Raises the alarm on that hub's planet, as if chance had picked it",
                     [](Player&, Words& words) {
                         const int hubId = static_cast<int>(words.number());
                         recordOf<LocalInvasionData>()->invasion()->setReadyStatus(
                             getRow<TransportHubRow>(hubId)->m_colonyId,
                             tryRequest(Req_GetNormalPlanet{.transportHubId = hubId})->normalPlanet);
                         // The invasion record gets its colony and planet first, so it is already
                         // filled in when the hub turns to ReadyForInvasion.
                         request(Req_SetTransportHubStatus{.transportHubId = hubId,
                                                           .status = eTransportHubStatus::ReadyForInvasion});
                     });

const Condition state("state NAME", "The planet scene is in that state, such as OccupationBattle", [](Words& words) {
    // Read before the early return, so that the test takes up its word whether or not a planet is
    // entered.
    const auto wanted = readEnum<eNormalPlanetState>(words);
    const Ref<NormalPlanetScene> scene = NormalPlanetScene::instance();
    // Must come before the cast below, which expects a real state. Since `no` flips the verdict,
    // `no state X` also holds while no planet is entered.
    if (!scene || scene->getCurStateMachineCase() == StateMachine::noCase)
        return Verdict{false, "no planet is entered"};
    const auto current = static_cast<eNormalPlanetState>(scene->getCurStateMachineCase());
    return Verdict{current == wanted, fmt::format("the state is {}", enumName(current))};
});

const Condition alive("alive KIND [below] COUNT", "So many of that kind, such as BossAlien, live on the planet",
                      [](Words& words) {
                          const auto kind = readEnum<eEntity>(words);
                          const int count = NormalPlanetEntityManager::instance()->getAliveEntityCount(kind);
                          // With `below 3`, counts of 0 to 2 hold; with a plain `3`, just 3 does.
                          // One branch runs, so the number is read once.
                          const bool holds = words.accept("below") ? count < words.number() : count == words.number();
                          return Verdict{holds, fmt::format("{} are alive", count)};
                      });

const Condition hurt("hurt KIND", "A living one of that kind lacks health", [](Words& words) {
    // The dead are left out, so a kind whose members have all fallen gives false, as does a kind
    // with no members.
    const auto lacksHealth = [](const Ref<Character>& one) { return !one->isDead() && !one->isMaxHp(); };
    const bool isAny = std::ranges::any_of(charactersOf(words), lacksHealth);
    return Verdict{isAny, isAny ? "one does" : "none does"};
});

const Condition casting("casting KIND", "The first of that kind is using its skill", [](Words& words) {
    const std::vector<Ref<Character>> characters = charactersOf(words);
    // Null when the kind has no members or when its first one has no model; the verdict reports
    // both as gone.
    const auto model = characters.empty() ? nullptr : characters.front()->characterModel();
    return Verdict{model && model->isRunSkill(), !model ? "it is gone" : model->isRunSkill() ? "it is" : "it is not"};
});

const Condition ordered("ordered KIND", "All of that kind have the marked alien as their target", [](Words& words) {
    const auto obeys = [](const Ref<Character>& one) {
        // The target is looked up by its id at each test. One that is no longer found, or whose
        // model is no AlienModel, counts as not obeying.
        const auto target = NormalPlanetEntityManager::instance()->getEntity(one->attackingTargetUuid());
        const auto model = target ? target->model().as<AlienModel>() : nullptr;
        return model && model->isFocussed();
    };
    const std::vector<Ref<Character>> characters = charactersOf(words);
    const auto count = std::ranges::count_if(characters, obeys);
    // Without the test for more than 0, an empty group would pass as 0 of 0. With three
    // characters, 3 of 3 holds and 2 of 3 does not.
    return Verdict{count > 0 && count == std::ssize(characters), fmt::format("{} of {} do", count, characters.size())};
});

const Condition newest("newest KIND", "The last one to arrive on the planet is of that kind", [](Words& words) {
    const auto wanted = readEnum<eEntity>(words);
    const auto& entities = NormalPlanetEntityManager::instance()->entities();
    // Takes the last entry in the container's own order, so the answer depends on that order
    // following arrival. An empty planet gives None, which `newest None` matches.
    const eEntity kind = entities.empty() ? eEntity::None : entities.rbegin()->second->type();
    return Verdict{kind == wanted, fmt::format("it is a {}", enumName(kind))};
});

// Fetched anew for each test, so no camera is kept from one scene to the next. The planet scene
// must exist by then.
Ref<NormalPlanetCamera> planetCamera()
{
    return NormalPlanetScene::instance()->normalPlanetCameraController()->normalPlanetCamera();
}

const Condition view("view X Z FOV", "The planet's camera is over that point, with that field of view; each within 1",
                     [](Words& words) {
                         const auto rig = planetCamera();
                         const Vec3 point = rig->mainOffset()->position();
                         // Packs ground position and field of view into one vector, so a single
                         // comparison covers all three; found.y is the point's z, and its height
                         // is ignored.
                         const Vec3 found(point.x, point.z, rig->mainCamera()->fieldOfView());
                         // The braces matter: they evaluate the three reads from left to right, as
                         // X, Z and FOV. In parentheses the order would be unspecified and the
                         // numbers could change places.
                         const Vec3 wanted{words.number(), words.number(), words.number()};
                         // A difference of exactly 1 still holds: for a wanted 60, a field of view
                         // of 61 passes and 61.5 fails.
                         return Verdict{glm::all(glm::lessThanEqual(glm::abs(found - wanted), Vec3(1))),
                                        fmt::format("the view is {:.1f} {:.1f} {:.1f}", found.x, found.y, found.z)};
                     });

const Condition fov("fov DEGREES", "The planet's camera has that field of view, within 1", [](Words& words) {
    const float found = planetCamera()->mainCamera()->fieldOfView();
    return Verdict{std::abs(found - words.number()) <= 1, fmt::format("it is {:.1f}", found)};
});

const Command pick("pick KIND", "Taps the first of that kind on the planet", [](Player& player, Words& words) {
    const std::vector<Ref<Character>> characters = charactersOf(words);
    if (characters.empty())
        throw Failure("there is none");
    const Vec2 point = Camera::main()->worldToScreen(characters.front()->center()->position());
    // Finger 0 goes down and up at the same point with no frame between; the two frames that
    // follow give the game time to respond.
    Input::pressFinger(0, point);
    Input::releaseFinger(0, point);
    player.step(2);
});

} // namespace
} // namespace playtest
