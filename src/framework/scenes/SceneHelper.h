#pragma once

#include "framework/core/Disposable.h"
#include "framework/core/Singleton.h"
#include "framework/scenes/SceneLoader.h"

namespace CorvaneHelper {

/// Disposes the current scene, loads the next, and holds the data that the next one starts from.
class SceneHelper : public MonoSingleton<SceneHelper> {
public:
    virtual void initialize() {}

    /// For the root of a scene's interface: the latest one is disposed after the world's root.
    static void setUIScene(Ref<Disposable> root);

    /// The current names change once the loads are issued.
    void load(Ptr<SceneLoadData> loadData, ProgressCallback callback = {});
    /// The current names change before the loads begin.
    void asyncLoad(Ptr<SceneLoadData> loadData, ProgressCallback callback = {});

    /// Behind the screen of a new `Loader`, unless `isImmediately`.
    template <class Loader>
    void load(Ptr<SceneLoadData> loadData, bool isImmediately)
    {
        if (isImmediately)
            load(loadData);
        else
            startLoader<Loader, SceneLoaderLoadSceneItem>(loadData);
    }

    /// Likewise. Returns the started loader, if there is one.
    template <class Loader>
    Ptr<Loader> asyncLoad(Ptr<SceneLoadData> loadData, bool isImmediately)
    {
        if (!isImmediately)
            return startLoader<Loader, SceneLoaderAsyncLoadSceneItem>(loadData);
        asyncLoad(loadData);
        return nullptr;
    }

    void disposeScene();
    /// The current pair becomes the old one.
    void setCurSceneName(std::string sceneName, std::string additiveSceneName);
    /// Either of the pair counts.
    bool isCurrentScene(std::string_view name) const;
    bool isOldScene(std::string_view name) const;
    const Ptr<SceneLoadData>& sceneLoadData() const { return m_sceneLoadData; }

private:
    template <class Loader, class Item>
    static Ptr<Loader> startLoader(const Ptr<SceneLoadData>& loadData)
    {
        const Ptr<Loader> loader = makePtr<Loader>();
        loader->add(makePtr<Item>("Scene Load", loadData));
        loader->start();
        return loader;
    }

    Routine coUnload(SceneLoadConfig config);
    Routine coLoad(Ptr<SceneLoadData> loadData, ProgressCallback callback);
    Routine coAsyncLoad(Ptr<SceneLoadData> loadData, ProgressCallback callback);

    Ptr<SceneLoadData> m_sceneLoadData;
    std::string m_curSceneName, m_curAdditiveSceneName;
    std::string m_oldSceneName, m_oldAdditiveSceneName;
};

} // namespace CorvaneHelper
