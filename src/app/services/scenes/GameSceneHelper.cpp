/*
 * Starts the changes of scene: each method fills the record that the new scene will read, then
 * picks a loader, whose type decides the loading screen. Trips to a colony or a planet refresh the
 * server's simulated gold before the load starts. Where the loader has a choice of pictures, the
 * picture is set on the loader that `asyncLoad` returns.
 */
#include "app/services/scenes/GameSceneHelper.h"

#include "app/services/scenes/SceneLoaders.h"
#include "model/GrantResults.h"
#include "server/LocalGameServer.h"

namespace orefall {

REGISTER_COMPONENT(GameSceneHelper);

bool ColonySceneLoadData::isSuccessOccupation() const
{
    return battleResult && battleResult->isSuccessOccupation();
}

Ptr<SceneLoadData> GameSceneHelper::makeLoadData(eScene scene, int defaultState, Args defaultArgs,
                                                 std::string additiveSceneName)
{
    // A plain record that carries only the common fields; scenes with data of their own get a
    // derived record in the methods below.
    const auto loadData = makePtr<GameSceneLoadData>(scene);
    loadData->defaultState = defaultState;
    loadData->defaultArgs = std::move(defaultArgs);
    loadData->additiveSceneName = std::move(additiveSceneName);
    return loadData;
}

void GameSceneHelper::loadInitializeAppScene()
{
    asyncLoad<EmptySceneLoader>(eScene::InitializeApp, true);
}

void GameSceneHelper::loadStartScene(bool isAppStart, bool isImmediately)
{
    const auto loadData = makePtr<StartSceneLoadData>();
    loadData->isAppStart = isAppStart;
    // The app's first start gets a `GameSceneLoader`, whose picture is left as its template has
    // it; a restart gets the plain cover.
    if (isAppStart)
        asyncLoad<GameSceneLoader>(loadData, isImmediately);
    else
        asyncLoad<EmptySceneLoader>(loadData, isImmediately);
}

void GameSceneHelper::loadRestartScene(bool isLoadTable, bool isImmediately)
{
    const auto loadData = makePtr<RestartSceneLoadData>();
    loadData->isLoadTable = isLoadTable;
    load<EmptySceneLoader>(loadData, isImmediately);
}

void GameSceneHelper::LoadFirstColonyScene(bool isFirstAppStart, bool isDailyLogin, bool isAppStart)
{
    // Refreshes before the load is requested, so the golds are brought up to date while the old
    // scene is still current.
    LocalGameServer::instance()->refreshSimulationGolds();
    const auto loadData = makePtr<ColonySceneLoadData>();
    loadData->isFirstAppStart = isFirstAppStart;
    loadData->isDailyLogin = isDailyLogin;
    loadData->isAppStart = isAppStart;
    asyncLoad<StartSceneLoader>(loadData, false);
}

void GameSceneHelper::loadColonyScene(const LoadColonySceneData& data)
{
    LocalGameServer::instance()->refreshSimulationGolds();
    const auto loadData = makePtr<ColonySceneLoadData>();
    loadData->battleResult = data.battleResult;
    loadData->snapTransportHubId = data.snapTransportHubId;
    loadData->isClickOpenLab = data.isClickOpenLab;
    loadData->toastMsg = data.toastMsg;

    // The order of the tests matters: a journey to another colony wins over a battle result. With
    // a next colony of 2 and a result, the warp tunnel is shown, and the result still reaches the
    // new scene in the record. An id of 0 or 1 falls through to the other two cases.
    if (data.nextMoveColonyId > 1) {
        asyncLoad<ColonySceneLoader>(loadData, false);
    } else if (data.battleResult) {
        // The loader is kept because its screen is dressed after the load has been requested; the
        // tip is shown only for a lost defense.
        const auto loader = asyncLoad<BattleSceneLoader>(loadData, false);
        loader->setBattleBg();
        loader->setActiveDefeatDefenseTip(data.battleResult->isDefeatDefense());
    } else {
        asyncLoad<MiningSceneLoader>(loadData, false)->setMiningBg();
    }
}

void GameSceneHelper::loadNormalPlanetScene(int transportHubId, eNormalPlanetMode normalPlanetMode, int wormHoleId)
{
    LocalGameServer::instance()->refreshPlayingColonySimulationGolds();
    const auto loadData = makePtr<NormalPlanetSceneLoadData>();
    loadData->transportHubId = transportHubId;
    // The worm hole's id travels as the stage id, and stays 0 when the caller gives none.
    loadData->stageId = wormHoleId;
    loadData->normalPlanetMode = normalPlanetMode;

    // Any mode other than mining gets the battle screen.
    if (normalPlanetMode == eNormalPlanetMode::Mining)
        asyncLoad<MiningSceneLoader>(loadData, false)->setMiningBg();
    else
        asyncLoad<BattleSceneLoader>(loadData, false)->setBattleBg();
}

} // namespace orefall
