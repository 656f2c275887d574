/*
 * Queues scenes and brings them into the node tree, one after another. `load` and
 * `loadWithProgress` add to the same queue and differ in the progress they start from;
 * `advanceLoads` works on the front entry and stops at the first that is not ready, so a load that
 * is held back also holds those behind it.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"

#include <deque>

namespace engine {

namespace {

constexpr float loadedProgress = 0.9f;
constexpr float progressPerFrame = 0.3f;

struct PendingScene {
    Ptr<const Template> scene;
    Scenes::eMode mode = Scenes::eMode::Single;
    Ptr<SceneLoad> load;
};

std::deque<PendingScene> pending;
std::string currentScene;

const bool isResetAdded = Frame::addResetHook([] {
    pending.clear();
    currentScene.clear();
});

Ptr<SceneLoad> enqueue(const std::string& name, Scenes::eMode mode)
{
    // Looked up before queueing, so a missing scene throws here and leaves the queue as it was.
    const Ptr<const Template> scene = Scenes::find(name);
    if (!scene)
        throw DataError("there is no scene '" + name + "'");
    return pending.emplace_back(PendingScene{scene, mode, makePtr<SceneLoad>()}).load;
}

} // namespace

Ptr<const Template> Scenes::find(const std::string& name)
{
    static AssetCache<const Template> cache;
    return cache.get(name, [&]() -> Ptr<const Template> {
        const std::optional<Value> source = Assets::readYaml("scenes/" + name + ".yaml");
        return source ? makePtr<Template>(name, *source) : nullptr;
    });
}

void Scenes::load(const std::string& name, eMode mode)
{
    enqueue(name, mode)->progress = loadedProgress;
}

Ptr<SceneLoad> Scenes::loadWithProgress(const std::string& name, eMode mode)
{
    return enqueue(name, mode);
}

const std::string& Scenes::current()
{
    return currentScene;
}

void Scenes::advanceLoads()
{
    // Scenes come in the order they were asked for; one that a new scene asks for waits for the next frame.
    for (std::size_t count = pending.size(); count > 0; --count) {
        // A copy, because `pop_front` destroys the entry while its scene and load are still
        // needed.
        const PendingScene next = pending.front();
        if (next.load->progress < loadedProgress) {
            // From 0, three calls give 0.3, 0.6 and 0.9, and a fourth brings the scene in. `load`
            // starts at 0.9 and skips the first three.
            next.load->progress = std::min(next.load->progress + progressPerFrame, loadedProgress);
            return;
        }
        if (!next.load->mayActivate)
            return;
        pending.pop_front();
        guarded([&] { bringIn(*next.scene, next.mode); });
        next.load->progress = 1;
        next.load->isDone = true;
    }
}

void Scenes::bringIn(const Template& scene, eMode mode)
{
    if (mode == eMode::Single) {
        Node::destroyRoots(false);
        // An additive scene leaves the name as it is.
        currentScene = scene.name();
    }
    scene.instantiateHidden()->dissolveIntoRoots();
}

} // namespace engine
