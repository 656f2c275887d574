/*
 * Runs the battles and settles their results. A battle state starts the fight in the registry,
 * updates the camera, the player's picks and the entities in each update, and ends the fight when
 * it is left. The success and fail states then report the outcome to the server, and a result
 * window opens only if that request succeeds. When a success cannot be reported, the player is
 * allowed to give up instead.
 */
#include "world/planet/states/BattleCases.h"

#include "app/services/GameSoundHelper.h"
#include "data/enums/UIMessage.h"
#include "data/settings/GameSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/graphics/GraphicHelper.h"
#include "server/Requests.h"
#include "server/protocols/BattleProtocols.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "ui/common/GameUIHelper.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/CharacterModel.h"
#include "world/planet/scene/NormalPlanetScene.h"
#include "world/planet/states/NormalPlanetStateMachine.h"

namespace orefall {

namespace {

/// The body on that layer that a finger came down on in this frame, if any.
Ref<CharacterCollider> pickedOn(std::string_view layerName)
{
    // Only the press itself counts, so a finger held down does not pick again in each frame.
    if (!Input::wasPointerPressed())
        return nullptr;
    const Ray ray = Camera::main()->screenPointToRay(Input::pointerPosition());
    // The mask has a single bit set, so layer 8 gives 256. Bodies on other layers neither count as
    // hits nor block the ray.
    const auto hit = Physics::raycast(ray, Collider::unlimited, 1u << GraphicHelper::layerNamed(layerName));
    return hit ? hit->collider->node().find<CharacterCollider>() : nullptr;
}

} // namespace

// Derived states that override this call it first, so the battle is already started in the
// registry when they add their own steps.
void NormalPlanetStateBattleCase::begin(const Args&)
{
    registry().startBattle();
    registry().fadeOutHuds();
    scene().initPanningZoomingCamera();
    gameUI().sendMessage(eUIMessage::ShowNormalPlanetBaseUI, scene().normalPlanetMode());
}

void NormalPlanetStateBattleCase::update()
{
    scene().panningZoomingCamera().update();
    updateAlienPicking();
}

// Pairs with startBattle() in begin(). A derived state with its own end() has to call this one
// too.
void NormalPlanetStateBattleCase::end(int)
{
    registry().endBattle();
}

void NormalPlanetStateBattleCase::startAutoFollow(float delay)
{
    // The delay runs on the scene and can outlast the battle; whileCurrent() then drops the call.
    // The camera mode is changed through the button's own click handler.
    scene().doDelay(delay, whileCurrent([] { ui().sceneManager()->bottom()->onClickAutoFollowCamMode(); }));
}

// A press that meets no alien returns nothing, and the earlier focus target is left as it was.
void NormalPlanetStateBattleCase::updateAlienPicking()
{
    if (const auto alien = pickedOn("AlienCollider"))
        registry().attackToFocusTarget(alien->uuid());
}

void NormalPlanetStateBattleCase::updateMercenaryPicking()
{
    if (const auto mercenary = pickedOn("MercenaryCollider"))
        registry().selectToBuffTarget(mercenary->uuid());
}

void NormalPlanetStateLandingBattleCase::begin(const Args& args)
{
    NormalPlanetStateBattleCase::begin(args);
    // Units are set moving only after the base class has started the battle.
    registry().startBattleMove();
    // The effect may never have been set up, and its removal is only scheduled here, so the battle
    // does not wait for it.
    if (scene().isVaildLandingEffect())
        scene().destroyLandingEffect();
    startAutoFollow(GameSettings::instance()->battle.occupation.readyToAutoTrackingTime);
}

void NormalPlanetStateOccupationBattleCase::update()
{
    // The picks come before the entities, so a target chosen in this frame already counts in this
    // frame's update.
    NormalPlanetStateBattleCase::update();
    scene().updateEntities(eNormalPlanetState::OccupationBattle);
}

void NormalPlanetStateWormHoleBattleCase::update()
{
    NormalPlanetStateBattleCase::update();
    // A stopped battle freezes the clock and the entities together. The camera and the picking
    // have already run above, so the player can still look around.
    if (ui().stopBattle())
        return;

    // The clock goes first: a result that the update brings resets it for the next battle.
    registry().updateBattleTime();
    scene().updateEntities(eNormalPlanetState::WormHoleBattle);
}

// Unlike a landing battle, this one neither calls startBattleMove() nor clears a landing effect,
// and it has its own delay before the camera follows.
void NormalPlanetStateDefenseBattleCase::begin(const Args& args)
{
    NormalPlanetStateBattleCase::begin(args);
    startAutoFollow(GameSettings::instance()->battle.defense.readyToAutoTrackingTime);
}

void NormalPlanetStateDefenseBattleCase::update()
{
    NormalPlanetStateBattleCase::update();
    scene().updateEntities(eNormalPlanetState::DefenseBattle);
}

void NormalPlanetStateBattleSuccessCase::openVictoryWindow(bool isReoccupation, int stageId)
{
    gameUI().openNormalPlanetBattleResultVictoryWindow(scene().transportHubId(), scene().normalPlanetMode(),
                                                       isReoccupation, stageId);
    GameSoundHelper::instance()->fadeInBgm();
}

void NormalPlanetStateBattleSuccessCase::allowGiveUp()
{
    // The cast is to a reference, so it throws std::bad_cast if these states are ever run by
    // another kind of machine.
    dynamic_cast<NormalPlanetStateMachine&>(stateMachine()).allowGiveUp();
}

void NormalPlanetStateBattleFailCase::openNormalPlanetBattleDefeatWindow()
{
    gameUI().openNormalPlanetBattleResultDefeatWindow(scene().transportHubId(), scene().normalPlanetMode(), 0);
    GameSoundHelper::instance()->fadeInBgm();
}

void NormalPlanetStateOccupationSuccessCase::begin(const Args&)
{
    requestSuccessOccupy();
}

void NormalPlanetStateOccupationSuccessCase::requestSuccessOccupy()
{
    // A first occupation opens the wormhole stage that has the hub's id.
    const int hubId = scene().transportHubId();
    // Both ids are the same number: hub 7 is sent with stage 7. Whether this was a reoccupation is
    // known only from the answer, so the window has to wait for it.
    if (const auto res = tryRequest(Req_SuccessOccupy{.transportHubId = hubId, .stageId = hubId}))
        openNormalPlanetBattleVictoryWindow(res->isReoccupation);
    else
        allowGiveUp();
}

void NormalPlanetStateOccupationFailCase::begin(const Args&)
{
    requestFailedOccupy();
}

void NormalPlanetStateOccupationFailCase::requestFailedOccupy()
{
    if (tryRequest(Req_FailedOccupy{.transportHubId = scene().transportHubId()}))
        openNormalPlanetBattleDefeatWindow();
}

void NormalPlanetStateWormHoleSuccessCase::begin(const Args&)
{
    requestClearWormHole();
}

void NormalPlanetStateWormHoleSuccessCase::requestClearWormHole()
{
    // The window shows the stage id from the answer, not the one that was sent.
    if (const auto res = tryRequest(Req_ClearWormHole{.stageId = scene().stageId()}))
        openWormHoleBattleVictoryWindow(res->stageId);
    else
        allowGiveUp();
}

void NormalPlanetStateWormHoleFailCase::begin(const Args&)
{
    requestFaildWormHole();
}

void NormalPlanetStateWormHoleFailCase::requestFaildWormHole()
{
    // Without the server's agreement neither the message nor the defeat window goes out.
    if (!tryRequest(Req_FailedWormHole{.stageId = scene().stageId()}))
        return;
    gameUI().sendMessage(eUIMessage::FailWormHoleBattle);
    openNormalPlanetBattleDefeatWindow();
}

void NormalPlanetStateDefenseSuccessCase::begin(const Args&)
{
    requestSuccessDefense();
}

void NormalPlanetStateDefenseSuccessCase::requestSuccessDefense()
{
    // A defense is never a reoccupation, so the flag is fixed, where an occupation reads it from
    // the answer.
    if (tryRequest(Req_SuccessDefense{.transportHubId = scene().transportHubId()}))
        openNormalPlanetBattleVictoryWindow(false);
    else
        allowGiveUp();
}

void NormalPlanetStateDefenseFailCase::begin(const Args&)
{
    requestFailedDefense();
}

void NormalPlanetStateDefenseFailCase::requestFailedDefense()
{
    const int hubId = scene().transportHubId();
    // The UI is told of the defeat at this hub only after the server has recorded it.
    if (!tryRequest(Req_FailedDefense{.transportHubId = hubId}))
        return;
    openNormalPlanetBattleDefeatWindow();
    gameUI().sendMessage(eUIMessage::DefeatNormalPlanetBattle, hubId, eNormalPlanetMode::Defense);
}

} // namespace orefall
