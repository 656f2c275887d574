/*
 * Chains the scenes of the start. LogoScene leads to InitializeAppScene, which waits for the
 * advert service and then for InitializeApp before it loads StartScene; StartScene logs in and
 * loads the colony. RestartScene joins the chain again at StartScene, without the app-wide steps.
 * Each initialize calls the GameScene version first.
 */
#include "app/startup/StartupScenes.h"

#include "app/services/GameSoundHelper.h"
#include "app/services/device/GameAdHelper.h"
#include "app/services/device/GameInAppHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "app/startup/InitializeApp.h"
#include "data/settings/AppSettings.h"
#include "framework/device/LocalePlugin.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/Requests.h"
#include "server/protocols/LoginProtocols.h"
#include "server/protocols/PlayerProtocols.h"
#include "ui/tutorial/UITutorialHelper.h"

namespace orefall {

REGISTER_COMPONENT(LogoScene);
REGISTER_COMPONENT(InitializeAppScene);
REGISTER_COMPONENT(StartScene);
REGISTER_COMPONENT(RestartScene);

void LogoScene::initialize()
{
    GameScene::initialize();
    GameSceneHelper::instance()->loadInitializeAppScene();
}

void InitializeAppScene::describe(Fields& fields)
{
    GameScene::describe(fields);
    fields("m_localePlugin", m_localePlugin);
}

void InitializeAppScene::initialize()
{
    GameScene::initialize();
    // initApp is the advert service's callback, so the remaining steps begin only once that
    // service has answered.
    GameAdHelper::instance()->initialize(AdSettings::instance(), bound([this] { initApp(); }));
}

void InitializeAppScene::initApp()
{
    InitializeApp::create(&node(), m_localePlugin, [] { GameSceneHelper::instance()->loadStartScene(true, true); });
}

void StartScene::initialize()
{
    GameScene::initialize();
    requestLogin();
    startPlayTimeCheck();
}

void StartScene::requestLogin()
{
    // Without an answer to the login no colony is loaded, and this scene stays. The play time
    // request in initialize is sent in either case.
    if (const auto res = tryRequest(Req_Login{})) {
        if (res->isFirstAppStart)
            UITutorialHelper::create();
        GameSceneHelper::instance()->LoadFirstColonyScene(res->isFirstAppStart, res->isDailyLogin,
                                                          loadData<StartSceneLoadData>()->isAppStart);
    }
}

void StartScene::startPlayTimeCheck()
{
    request(Req_GetPlayTimeGift{.isStartPlayTime = true});
}

void RestartScene::initialize()
{
    GameScene::initialize();
    // Tables are read again only when the load data asks for it. On failure loadTables has shown
    // its screen, and the restart ends here.
    if (loadData<RestartSceneLoadData>()->isLoadTable && !InitializeApp::loadTables())
        return;
    followSave();
    GameSceneHelper::instance()->loadStartScene(false, false);
}

// A cloud load has replaced what these took from the save at the app's start.
void RestartScene::followSave()
{
    GameSoundHelper::instance()->initialize();
    GameInAppHelper::instance()->getNoAds();
    DeployedMercenaryHelper::undeployAll();
}

} // namespace orefall
