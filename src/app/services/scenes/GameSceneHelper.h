#pragma once

#include "data/enums/Colony.h"
#include "data/enums/SceneState.h"
#include "framework/scenes/SceneHelper.h"

namespace orefall {

struct BattleResult;

/// What every scene of the game is loaded with.
struct GameSceneLoadData : SceneLoadData {
    explicit GameSceneLoadData(eScene scene) { sceneName = enumName(scene); }
};

/// What the start scene is loaded with.
struct StartSceneLoadData : GameSceneLoadData {
    StartSceneLoadData() : GameSceneLoadData(eScene::Start) {}

    bool isAppStart = false; ///< False after a restart.
};

/// What the restart scene is loaded with.
struct RestartSceneLoadData : GameSceneLoadData {
    RestartSceneLoadData() : GameSceneLoadData(eScene::Restart) {}

    bool isLoadTable = false;
};

/// What the colony scene is loaded with.
struct ColonySceneLoadData : GameSceneLoadData {
    ColonySceneLoadData() : GameSceneLoadData(eScene::Colony) {}

    Ptr<BattleResult> battleResult; ///< Of the battle that the player returns from, if any.
    bool isDailyLogin = false;
    bool isFirstAppStart = false; ///< The very first start of this save.
    bool isAppStart = false;      ///< The first colony since the app was started.
    bool isClickOpenLab = false;
    int snapTransportHubId = 0; ///< Where the camera goes on arrival; 0 for nowhere.
    std::string toastMsg;

    bool isSuccessOccupation() const;
};

/// What the planet scene is loaded with.
struct NormalPlanetSceneLoadData : GameSceneLoadData {
    NormalPlanetSceneLoadData() : GameSceneLoadData(eScene::NormalPlanet) {}

    int transportHubId = 0;
    int stageId = 0;
    eNormalPlanetMode normalPlanetMode = eNormalPlanetMode::Mining;
};

/// What a return to the colony asks for.
struct LoadColonySceneData {
    int nextMoveColonyId = 0; ///< Above 1 for a journey to another colony.
    Ptr<BattleResult> battleResult;
    int snapTransportHubId = 0;
    bool isClickOpenLab = false;
    std::string toastMsg;
};

/// Every change of scene: it fills the new scene's record and picks the loading screen.
class GameSceneHelper : public DerivedSingleton<GameSceneHelper, SceneHelper> {
public:
    using LoadColonySceneData = orefall::LoadColonySceneData;

    using SceneHelper::isCurrentScene;
    using SceneHelper::isOldScene;
    bool isCurrentScene(eScene scene) const { return isCurrentScene(enumName(scene)); }
    bool isOldScene(eScene scene) const { return isOldScene(enumName(scene)); }

    using SceneHelper::asyncLoad;
    using SceneHelper::load;
    /// These two serve a scene that reads no record of its own.
    template <class Loader>
    Ptr<Loader> asyncLoad(eScene scene, bool isImmediately, int defaultState = 0, Args defaultArgs = {},
                          std::string additiveSceneName = {})
    {
        return asyncLoad<Loader>(
            makeLoadData(scene, defaultState, std::move(defaultArgs), std::move(additiveSceneName)), isImmediately);
    }
    template <class Loader>
    void load(eScene scene, bool isImmediately, int defaultState = 0, Args defaultArgs = {},
              std::string additiveSceneName = {})
    {
        load<Loader>(makeLoadData(scene, defaultState, std::move(defaultArgs), std::move(additiveSceneName)),
                     isImmediately);
    }

    void loadInitializeAppScene();
    void loadStartScene(bool isAppStart, bool isImmediately);
    void loadRestartScene(bool isLoadTable, bool isImmediately);
    void LoadFirstColonyScene(bool isFirstAppStart, bool isDailyLogin, bool isAppStart);
    void loadColonyScene(const LoadColonySceneData& data = {});
    void loadNormalPlanetScene(int transportHubId, eNormalPlanetMode normalPlanetMode, int wormHoleId = 0);

private:
    static Ptr<SceneLoadData> makeLoadData(eScene scene, int defaultState, Args defaultArgs,
                                           std::string additiveSceneName);
};

} // namespace orefall
