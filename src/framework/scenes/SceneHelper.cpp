/*
 * Replaces the running scene with the next one. `load` and `asyncLoad` start a routine on this
 * object that disposes the old roots, stores the new load data, issues one or two scene loads and
 * finally reports a progress of 1. That last report is the signal on which a `SceneLoader` moves
 * to its next item.
 */
#include "framework/scenes/SceneHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/Scene.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace CorvaneHelper {

namespace {

Ref<Disposable> uiScene;

// With glibc, hands free heap memory back to the system; elsewhere it does nothing.
void releaseUnusedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Reports the load's progress as the stretch from `first` to `last` of the whole, stopping short of its end.
Routine coFollow(Ptr<SceneLoad> load, float first, float last, ProgressCallback callback)
{
    // Progress of 1 is held back here, because the caller reports it once after the last load. In
    // the stretch from 0.5 to 1, a load at 0.4 is reported as 0.7.
    while (!load->isDone) {
        if (callback && load->progress < 1)
            callback(std::lerp(first, last, load->progress));
        co_await nextFrame();
    }
}

bool isEither(std::string_view name, std::string_view sceneName, std::string_view additiveSceneName)
{
    // An empty name is refused first, or it would match the additive name that a load of a single
    // scene leaves empty.
    return Logx::check(!name.empty(), "Invalid scene name") && (name == sceneName || name == additiveSceneName);
}

} // namespace

REGISTER_COMPONENT(SceneHelper);

void SceneHelper::setUIScene(Ref<Disposable> root)
{
    uiScene = root;
}

void SceneHelper::load(Ptr<SceneLoadData> loadData, ProgressCallback callback)
{
    if (!Logx::check(loadData != nullptr, "_loadData is null"))
        return;
    Logx::check(!loadData->sceneName.empty(), "sceneName is null or empty");
    startRoutine(coLoad(std::move(loadData), std::move(callback)));
}

void SceneHelper::asyncLoad(Ptr<SceneLoadData> loadData, ProgressCallback callback)
{
    if (!Logx::check(loadData != nullptr, "Invalid SceneHelper.asyncLoad parameter, loadData is null"))
        return;
    Logx::check(!loadData->sceneName.empty(), "Invalid SceneHelper.asyncLoad parameter, loadData.sceneName is null");
    startRoutine(coAsyncLoad(std::move(loadData), std::move(callback)));
}

void SceneHelper::disposeScene()
{
    Logx::trace("DisposeScene {0} / Additive {1}", m_curSceneName, m_curAdditiveSceneName);
    // Guarded: a scene that fails to clear up must not leave the player behind the loading screen.
    for (const Ref<Disposable> root : {Ref<Disposable>(WorldScene::instance()), uiScene}) {
        if (root)
            guarded([&] { root->Dispose(); });
    }
}

void SceneHelper::setCurSceneName(std::string sceneName, std::string additiveSceneName)
{
    // With "A" current, setting "B" makes "A" the old name; whatever was old before is forgotten.
    m_oldSceneName = std::exchange(m_curSceneName, std::move(sceneName));
    m_oldAdditiveSceneName = std::exchange(m_curAdditiveSceneName, std::move(additiveSceneName));
}

bool SceneHelper::isCurrentScene(std::string_view name) const
{
    return isEither(name, m_curSceneName, m_curAdditiveSceneName);
}

bool SceneHelper::isOldScene(std::string_view name) const
{
    return isEither(name, m_oldSceneName, m_oldAdditiveSceneName);
}

Routine SceneHelper::coUnload(SceneLoadConfig config)
{
    disposeScene();
    if (config.isCollectGC)
        releaseUnusedMemory();
    // Lets a frame pass between the disposal and the load that follows.
    if (config.isUnloadUnUsedAssets)
        co_await nextFrame();
}

Routine SceneHelper::coLoad(Ptr<SceneLoadData> loadData, ProgressCallback callback)
{
    co_await coUnload(loadData->config);
    // Set after the disposal and before the load, so the old scene clears up with its own data
    // still in place.
    m_sceneLoadData = loadData;

    Logx::trace("LoadScene {0}", loadData->sceneName);
    Scenes::load(loadData->sceneName);
    if (!loadData->additiveSceneName.empty()) {
        Logx::trace("Additive LoadScene {0}", loadData->additiveSceneName);
        Scenes::load(loadData->additiveSceneName, Scenes::eMode::Additive);
    }
    // Until this line `isCurrentScene` still answers for the previous pair.
    setCurSceneName(loadData->sceneName, loadData->additiveSceneName);
    if (callback)
        callback(1);
}

Routine SceneHelper::coAsyncLoad(Ptr<SceneLoadData> loadData, ProgressCallback callback)
{
    co_await coUnload(loadData->config);
    m_sceneLoadData = loadData;
    // A copy, so the stretches chosen below stay consistent across the awaits even if the shared
    // load data is changed meanwhile.
    const std::string additive = loadData->additiveSceneName;
    setCurSceneName(loadData->sceneName, additive);

    Logx::trace("LoadSceneAsync {0}", loadData->sceneName);
    // A scene on its own fills 0 to 1. With an additive scene this load fills 0 to 0.5, and the
    // second is issued only when this one is done.
    co_await coFollow(Scenes::loadWithProgress(loadData->sceneName), 0, additive.empty() ? 1 : 0.5f, callback);
    if (!additive.empty()) {
        Logx::trace("Additive LoadSceneAsync {0}", additive);
        co_await coFollow(Scenes::loadWithProgress(additive, Scenes::eMode::Additive), 0.5f, 1, callback);
    }
    if (callback)
        callback(1);
}

} // namespace CorvaneHelper
