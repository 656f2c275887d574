#pragma once

#include "engine/scene/Node.h"
#include "framework/core/Args.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class CanvasGroup;
}

namespace CorvaneHelper {

class UIGauge;

/// Takes rising values, and exactly one 1 at the very end.
using ProgressCallback = std::function<void(float progress)>;

/// What is freed between the disposal of the old scene and the load of the new one.
struct SceneLoadConfig {
    /// Gives unused memory back to the system.
    bool isCollectGC = true;
    /// Waits a frame, in which the nodes that the disposal destroyed let go of their assets.
    bool isUnloadUnUsedAssets = true;

    static SceneLoadConfig Default() { return {}; }
};

/// What starts a scene. The game's subclasses add the scene's own parameters.
struct SceneLoadData {
    SceneLoadConfig config;
    std::string sceneName;
    /// A second scene that is added to the first; empty for none.
    std::string additiveSceneName;
    int defaultState = 0;
    Args defaultArgs;

    virtual ~SceneLoadData() = default;
};

/// A loading screen. Its template keeps it across scene loads. It fades on scaled time.
class UISceneLoader : public Component {
public:
    struct ProgressRotator {
        Ref<Node> transform;
        /// Degrees a second, clockwise.
        float speed = 1;

        void describe(Fields& fields);
    };

    struct FadeInOut {
        /// Alpha a second.
        float speed = 2;
        bool isInverse = false;
        bool isImmediately = false;

        void describe(Fields& fields);
    };

    /// A copy of that template; none, with an error entry, when it is missing.
    static Ref<UISceneLoader> create(std::string_view path);

    void describe(Fields& fields) override;

    /// Covers the screen, then calls back.
    virtual void fadeOut(std::function<void()> callback);
    /// Uncovers the screen, then calls `destroy`.
    virtual void fadeIn();
    virtual void destroy() { node().destroy(); }

    void setProgress(float progress);
    void setTitle(const std::string& title);
    void setCanvasAlpha(float alpha);
    float fadeInSpeed() const { return m_fadeIn.speed; }
    float fadeOutSpeed() const { return m_fadeOut.speed; }

protected:
    void onUpdate() override { updateProgressRotator(); }

private:
    void fade(const FadeInOut& settings, float from, float to, std::function<void()> callback);
    void updateProgressRotator();

    TextSelector m_title;
    Ref<UIGauge> m_progressGauge;
    ProgressRotator m_progressRotator;
    Ref<CanvasGroup> m_canvasGroup;
    FadeInOut m_fadeIn;
    FadeInOut m_fadeOut;
};

/// One step of a `SceneLoader`. The next begins when it reports 1.
class SceneLoaderItem {
public:
    explicit SceneLoaderItem(std::string name) : m_name(std::move(name)) {}
    virtual ~SceneLoaderItem() = default;

    const std::string& name() const { return m_name; }
    virtual void run(ProgressCallback callback) = 0;

private:
    std::string m_name;
};

/// Loads a scene in one go.
class SceneLoaderLoadSceneItem : public SceneLoaderItem {
public:
    SceneLoaderLoadSceneItem(std::string name, Ptr<SceneLoadData> loadData);

    void run(ProgressCallback callback) override;

protected:
    Ptr<SceneLoadData> m_loadData;
};

/// Loads a scene over a few frames.
class SceneLoaderAsyncLoadSceneItem : public SceneLoaderLoadSceneItem {
public:
    using SceneLoaderLoadSceneItem::SceneLoaderLoadSceneItem;

    void run(ProgressCallback callback) override;
};

/// Runs loading steps one after another behind a loading screen. Make it with `makePtr`: it keeps itself alive while
/// it runs.
class SceneLoader : public std::enable_shared_from_this<SceneLoader> {
public:
    virtual ~SceneLoader() = default;

    void add(Ptr<SceneLoaderItem> item);
    void start();

protected:
    /// By default there is no screen.
    virtual Ref<UISceneLoader> createUILoader() { return nullptr; }

private:
    void runItem(std::size_t index, Ref<UISceneLoader> screen);

    std::vector<Ptr<SceneLoaderItem>> m_items;
};

} // namespace CorvaneHelper
