/*
 * Builds the colony from the answer to one request, then greets the player in a routine whose
 * steps wait for each other's windows, and steers the camera. The load data sets the course: the
 * first state, whether the tutorial takes the place of the greetings, and which greetings are due.
 * The invasion scheduler starts after the greetings that are waited for. Camera commands go
 * through the one panning camera, and leaving the scene stops its routines before the colony
 * manager is disposed of. A separate component saves the local data at intervals and once more
 * when it is destroyed.
 */
#include "world/colony/scene/ColonyScene.h"

#include "app/services/GameResourceHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "model/GrantResults.h"
#include "model/colony/Colony.h"
#include "server/Requests.h"
#include "server/protocols/BattleProtocols.h"
#include "server/protocols/ColonyProtocols.h"
#include "server/protocols/IncomeProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "server/protocols/ShopProtocols.h"
#include "ui/colony/UIColonyScene.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/tutorial/UITutorialHelper.h"
#include "world/colony/ColonyManager.h"
#include "world/colony/objects/Cannon.h"
#include "world/colony/objects/Station.h"
#include "world/colony/objects/WarpZones.h"
#include "world/colony/scene/ColonyStates.h"
#include "world/colony/scene/InvasionScheduler.h"

namespace orefall {

REGISTER_COMPONENT(ColonyScene);
REGISTER_COMPONENT(ColonyMineralUpdater);

void ColonyScene::describe(Fields& fields)
{
    GameScene::describe(fields);
    fields("m_ui", m_ui)("m_panningCamera", m_panningCamera)("m_spaceBg", m_spaceBg);
}

void ColonyScene::initialize()
{
    GameScene::initialize();
    // Without an answer only the base scene is set up: the colony's id stays 0, and no state
    // machine, start window or scheduler follows from here.
    if (const auto res = tryRequest(Req_GetColony{}))
        buildColony(*res);
}

void ColonyScene::buildColony(const Res_GetColony& res)
{
    const auto arrival = loadData<ColonySceneLoadData>();
    // A first start with an inactive tutorial counts as an ordinary one and gets the start
    // windows.
    const bool isTutorial = arrival->isFirstAppStart && !UITutorialHelper::isInactive();

    // Stored first, because setSpaceBg() picks the background by it.
    m_colonyId = res.colony->id();
    ColonyManager::instance()->initialize(m_colonyId, m_ui->hudParent());
    m_panningCamera.initialize(*this);
    m_ui->initializeLazy(res.colony, arrival->snapTransportHubId, res.transportShipId, isTutorial);
    m_ui->checkOpenLabWindow(arrival->isClickOpenLab);
    // The success event dereferences the battle result in the load data, so it is chosen only when
    // that data reports a won occupation.
    initStateMachine<ColonyStateMachine>(arrival->isSuccessOccupation() ? eColonyState::OccupationSuccessEvent
                                                                        : eColonyState::Default);
    setSpaceBg();

    if (isTutorial)
        UITutorialHelper::instance()->createFirstTrigger();
    else
        showStartWindows();
    if (!arrival->toastMsg.empty())
        UIGameToastMsg::create("", arrival->toastMsg, 3.0f);
}

void ColonyScene::setSpaceBg()
{
    m_spaceBg->material()->setMainTexture(GameResourceHelper::instance()->getColonySpaceBgTexture(m_colonyId));
}

Routine ColonyScene::coShowStartWindows()
{
    const auto arrival = loadData<ColonySceneLoadData>();
    // Each co_await holds the next step back until its window is gone. The offline battle's result
    // is opened without such a wait, so the scheduler may start while it is still open; an open
    // window keeps a new alarm back there.
    if (arrival->isAppStart) {
        co_await coOfferUnclaimedVictories();
        co_await coShowUnseenDraw();
        co_await coShowUnseenSynthesis();
        co_await coOpenLoginGiftWindow();
        co_await coRequestCalcOfflineGold();
        requestGetAndResetIsOfflineBattle();
    } else if (arrival->battleResult && arrival->battleResult->isDefeatDefense()) {
        // The argument is the victory flag, and this branch has already established a lost
        // defense.
        gameUI().openDefenseBattleResultWindow(false);
    }
    loadInvasionScheduler(arrival->isDailyLogin);
}

void ColonyScene::loadInvasionScheduler(bool isDailyLogin)
{
    // The scene's node is the parent so that onDispose() can find the scheduler among the children
    // and stop its routines.
    GameResourceHelper::instance()
        ->instantiate<InvasionScheduler>(eResource::InvasionScheduler, &node())
        ->start(this, isDailyLogin);
}

Routine ColonyScene::coOfferUnclaimedVictories()
{
    const auto res = tryRequest(Req_GetUnclaimedVictories{});
    if (!res)
        co_return;
    for (const UnclaimedVictory& victory : res->victories) {
        // A wormhole stage is its own hub, as on its planet.
        const bool isStage = victory.normalPlanetMode == eNormalPlanetMode::WormHole;
        // A window that does not open leaves nothing to wait for, so the loop goes on to the next
        // victory. The last argument is the hub: a victory with id 7 passes 7 in the WormHole mode
        // and 0 in another.
        if (!gameUI().openNormalPlanetBattleResultVictoryWindow(victory.id, victory.normalPlanetMode, false,
                                                                isStage ? victory.id : 0))
            continue;
        // Both windows must be absent at the same check; otherwise the next victory would open
        // over the items just claimed.
        co_await until([] {
            return !gameUI().existWindow(eResource::UINormalPlanetBattleResultVictoryWindow)
                && !gameUI().existWindow(eResource::UIClaimItemResultWindow);
        });
    }
}

Routine ColonyScene::coShowUnseenDraw()
{
    const auto res = tryRequest(Req_GetUnseenDraw{});
    if (!res || res->chestShopId == 0 || res->results.empty())
        co_return;
    const bool isMercenary = res->drawItemType == eDrawItemType::Mercenary;
    if (isMercenary)
        GameLocalDataHelper::openMercenaryDrawAnimationWindow(res->chestShopId, res->results);
    else
        GameLocalDataHelper::openBoosterDrawAnimationWindow(res->chestShopId, res->results);
    // Must name the window that the branch above opened. The other one would be absent at once,
    // and the wait would end before the animation had been seen.
    const eResource window =
        isMercenary ? eResource::UIMercenaryDrawAnimationWindow : eResource::UIBoosterDrawAnimationWindow;
    co_await until([window] { return !gameUI().existWindow(window); });
}

Routine ColonyScene::coShowUnseenSynthesis()
{
    const auto res = tryRequest(Req_GetUnseenSynthesis{});
    if (!res || !res->synthesisMercenary)
        co_return;
    gameUI().openMercenarySynthesisResultWindow(res->synthesisMercenary, res->energyCore, res->returnEnergyCore, true);
    co_await until([] { return !gameUI().existWindow(eResource::UIMercenarySynthesisResultWindow); });
}

Routine ColonyScene::coOpenLoginGiftWindow()
{
    // The window gets `done`, and the sequence goes on only once that is called. Until then the
    // later greetings and the scheduler are held back.
    return coAwaitCallback([](auto done) { gameUI().openLoginGiftWindow(done, true); });
}

Routine ColonyScene::coRequestCalcOfflineGold()
{
    // The block covers the half second alone and is lifted before the request goes out. The
    // request's bool is dropped, so the sequence continues whichever way it ends.
    gameUI().sendMessage(eUIMessage::SetActiveSceneBlock, true);
    co_await seconds(0.5f);
    gameUI().sendMessage(eUIMessage::SetActiveSceneBlock, false);
    co_await coAwaitCallback([](auto done) { GameLocalDataHelper::requestCalcOfflineGold([done](bool) { done(); }); });
}

void ColonyScene::requestGetAndResetIsOfflineBattle()
{
    const auto res = tryRequest(Req_GetAndResetIsOfflineBattle{});
    // One victory is enough for the victory window: 1 victory and 3 defeats pass true, 0 and 2
    // pass false. With both counts at zero nothing opens.
    if (res && (res->offlineBattleVictoryCount > 0 || res->offlineBattleDefeatCount > 0))
        gameUI().openDefenseBattleResultWindow(res->offlineBattleVictoryCount > 0);
}

void ColonyScene::updatePanningCamera()
{
    // The tutorial points at the first hub, which must stay in sight.
    if (m_panningCamera.isEnable() && UITutorialHelper::isInactive())
        m_panningCamera.updateTouch();
}

void ColonyScene::snapCameraPositionToTransportHub(int transportHubId, std::function<void()> callback)
{
    // The upgrade window covers the middle of the screen.
    const Vec3 aboveWindow(0, gameUI().existWindow(eResource::UIObjectUpgradeWindow) ? 4.5f : 0, 0);
    // With the window open the target lies lower, which lifts the zone above the middle of the
    // view: a zone at height 10 gives a target of 5.5. If the hub has no empty warp zone, nothing
    // moves and the callback is dropped.
    if (const auto warpZone = ColonyManager::instance()->findEmptyWarpZone(transportHubId))
        m_panningCamera.startSnap(*this, warpZone->uiSyncPosition()->position() - aboveWindow, std::move(callback));
}

void ColonyScene::snapCameraPositionToShaft()
{
    m_panningCamera.startSnap(*this, ColonyManager::instance()->cannon()->snapPosition());
}

void ColonyScene::snapCameraPositionToCargoShip()
{
    m_panningCamera.startSnap(*this, ColonyManager::instance()->station()->snapPosition());
}

void ColonyScene::snapCameraPositionToScreenHeight(float from, float to)
{
    // The column stands at one depth: how far a point of it moves on the screen as the camera rises by one.
    const Ref<Camera> camera = Camera::main();
    const Ref<Station> station = ColonyManager::instance()->station();
    if (!camera || !station)
        return;
    const Vec3 column = station->node().position();
    const float pixels = camera->worldToScreen(column + Vec3(0, 1, 0)).y - camera->worldToScreen(column).y;
    // A rising camera lowers the point on the screen, hence `from - to`. At 50 pixels a unit,
    // going from 300 to 500 gives -4: the camera sinks by 4 and the point climbs 200 pixels. A
    // value near zero would make the quotient huge, so the view then stays.
    if (std::abs(pixels) > 0.001f)
        m_panningCamera.glideBy(*this, (from - to) / pixels);
}

void ColonyScene::onScreenResize()
{
    const Ref<ColonyManager> colony = ColonyManager::instance();
    if (!colony)
        return;
    // Read before fitToScreen() changes the layout, since followColumn() needs the old range
    // together with the rise.
    const std::optional<ColonyPanningCamera::Bounds> before = m_panningCamera.bounds();
    const float rise = colony->fitToScreen();
    m_panningCamera.followColumn(before, rise);
}

void ColonyScene::onDispose()
{
    // The scene stays until the next one has loaded, and must open and move nothing meanwhile.
    stopAllRoutines();
    if (const auto scheduler = node().findInChildren<InvasionScheduler>())
        scheduler->stopAllRoutines();
    // An event may have left the camera below an object that is about to go back to its pool.
    Camera::main()->node().setParent(&node());

    // The stopped routines reach the cannon and the docks through this manager, so it goes only
    // after them.
    ColonyManager::instance()->Dispose();
    GameScene::onDispose();
}

Routine ColonyMineralUpdater::coSave()
{
    for (;;) {
        // The wait comes first, so the first save falls one interval after the first frame.
        co_await seconds(m_updateInterval);
        LocalDataHelper::instance()->saveUsedDatas();
    }
}

void ColonyMineralUpdater::onDestroy()
{
    // When the program ends, the helper may be gone before this component, and asking for its
    // instance would then be wrong.
    if (!LocalDataHelper::isNullInstance() && !LocalDataHelper::isDestroyed())
        LocalDataHelper::instance()->saveUsedDatas();
}

} // namespace orefall
