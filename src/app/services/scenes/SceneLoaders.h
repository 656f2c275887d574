#pragma once

#include "framework/scenes/SceneLoader.h"

// The six loading screens, and the loaders that show them. Each screen's template is "UI/" and its class's name.

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace orefall {

/// A plain cover, for restarts.
class UIEmptySceneLoader : public UISceneLoader {};

/// A loading screen with a mark that shows in debug builds only.
class UIMarkedSceneLoader : public UISceneLoader {
public:
    void describe(Fields& fields) override;

protected:
    void onFirstFrame() override;

private:
    Ref<Node> m_debug;
};

/// The title picture, between the login and the first colony.
class UIStartSceneLoader : public UIMarkedSceneLoader {};

/// A picture of where the player is going.
class UIGameSceneLoader : public UIMarkedSceneLoader {
public:
    void describe(Fields& fields) override;

    void setBattleBg();
    void setMiningBg();
    virtual void setActiveDefeatDefenseTip(bool /*isActive*/) {}

private:
    Ref<Image> m_bg;
};

/// Covers the way to a planet at peace, and back.
class UIMiningSceneLoader : public UIGameSceneLoader {};

/// Covers the way to a battle, and back; after a lost defense it gives advice.
class UIBattleSceneLoader : public UIGameSceneLoader {
public:
    void describe(Fields& fields) override;
    void setActiveDefeatDefenseTip(bool isActive) override;

protected:
    void onCreate() override { setActiveDefeatDefenseTip(false); }

private:
    Ref<Node> m_defeatDefenseTip;
};

/// The warp tunnel between two colonies.
class Eff_WarpMeshPos : public Component {
public:
    NESTED_ENUM(eMotion, Default, End);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void setMotion(eMotion motion);
    /// Calls back when the tunnel has gone.
    void setEndMotion(std::function<void()> callback);
    void onEndAnimationEvent();

private:
    Ref<Animator> m_animator;
    std::function<void()> m_endCallback;
};

/// Flies through the warp tunnel in place of the fades. Its fade-out `speed` is the length of the flight in seconds.
class UIColonySceneLoader : public UIMarkedSceneLoader {
public:
    void describe(Fields& fields) override;

    void fadeOut(std::function<void()> callback) override;
    void fadeIn() override;

private:
    Ref<Eff_WarpMeshPos> m_effWarpMesh;
};

/// Loads behind the plain cover.
class EmptySceneLoader : public SceneLoader {
protected:
    Ref<UISceneLoader> createUILoader() override { return UISceneLoader::create("UI/UIEmptySceneLoader"); }
};

/// Loads behind the title picture.
class StartSceneLoader : public SceneLoader {
protected:
    Ref<UISceneLoader> createUILoader() override { return UISceneLoader::create("UI/UIStartSceneLoader"); }
};

/// Loads behind the warp tunnel.
class ColonySceneLoader : public SceneLoader {
protected:
    Ref<UISceneLoader> createUILoader() override { return UISceneLoader::create("UI/UIColonySceneLoader"); }
};

/// Loads behind a picture that is chosen after the start. Without a screen the setters do nothing.
class GameSceneLoader : public SceneLoader {
public:
    void setBattleBg();
    void setMiningBg();

protected:
    Ref<UISceneLoader> createUILoader() override { return createScreen("UI/UIGameSceneLoader"); }
    Ref<UISceneLoader> createScreen(std::string_view path);

    Ref<UIGameSceneLoader> m_gameSceneLoader;
};

/// Loads behind the mining screen.
class MiningSceneLoader : public GameSceneLoader {
protected:
    Ref<UISceneLoader> createUILoader() override { return createScreen("UI/UIMiningSceneLoader"); }
};

/// Loads behind the battle screen.
class BattleSceneLoader : public GameSceneLoader {
public:
    void setActiveDefeatDefenseTip(bool isActive);

protected:
    Ref<UISceneLoader> createUILoader() override { return createScreen("UI/UIBattleSceneLoader"); }
};

} // namespace orefall
