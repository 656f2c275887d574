/*
 * Opens the game's windows, message boxes and screen fades on top of `UIHelper`, with `eResource`
 * values in place of names and paths. A record passes through `prepare`, which fills in both from
 * its resource id and decides whether opening may go ahead. The object also acts as the current
 * `ServiceScreens`, through which services show boxes, block the scene and ask about the tutorial.
 */
#include "ui/common/GameUIHelper.h"

#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "app/services/scenes/GameSceneHelper.h"
#include "app/services/scenes/SceneMsgs.h"
#include "data/tables/GameTableHelper.h"
#include "ui/common/Buttons.h"
#include "ui/common/UIScreenFadeInOut.h"
#include "ui/tutorial/UITutorialHelper.h"

namespace orefall {

namespace {

// The name must be the `enumName` of the resource, because the `eResource` overloads for finding
// and closing windows look them up by that same name.
template <class Data>
void nameAfterResource(Data& data)
{
    data.name = enumName(data.resourceId);
    data.resPath = tables().getResourcePath(data.resourceId);
}

// Makes a new fader for each fade, so two fades never share one.
Ref<UIScreenFadeInOut> createFader()
{
    return GameResourceHelper::instance()->instantiate<UIScreenFadeInOut>(eResource::UIScreenFadeInOut);
}

// Reports the defeat that belongs to the mode by posting a state message. Any mode other than
// these three gets the sound alone.
void giveUpBattle(eNormalPlanetMode mode)
{
    GameSoundHelper::instance()->playShare(eSfx::battle_fail);
    if (mode == eNormalPlanetMode::Occupation)
        postMsg<SetNormalPlanetStateMsg>(eNormalPlanetState::OccupationFail);
    else if (mode == eNormalPlanetMode::Defense)
        postMsg<SetNormalPlanetStateMsg>(eNormalPlanetState::DefenseFail);
    else if (mode == eNormalPlanetMode::WormHole)
        postMsg<SetNormalPlanetStateMsg>(eNormalPlanetState::WormHoleFail);
}

} // namespace

REGISTER_COMPONENT(GameUIHelper);

void GameUIHelper::onCreate()
{
    UIHelper::onCreate();
    // `instance()` is dereferenced, so it must already give this object when `onCreate` runs.
    ServiceScreens::setCurrent(*instance());
    UIPlaySfxButton::soundEveryTap();
}

void GameUIHelper::Dispose()
{
    // An offer still waiting behind an open one is dropped before the base is disposed of.
    m_heldOfflineGold = nullptr;
    UIHelper::Dispose();
}

// Serves as the default layer of `makeWindowData` and is evaluated at each call, so it follows the
// current scene. Scenes other than these two give 0.
int GameUIHelper::getSceneMediumLayerByAuto()
{
    const auto scenes = GameSceneHelper::instance();
    if (scenes->isCurrentScene(eScene::Colony))
        return toInt(eUIColonyLayer::Medium);
    return scenes->isCurrentScene(eScene::NormalPlanet) ? toInt(eUINormalPlanetLayer::Medium) : 0;
}

std::string GameUIHelper::messageIdToStr(int id) const
{
    return std::string(enumName(static_cast<eUIMessage>(id)));
}

bool GameUIHelper::prepare(const Ptr<UIGameWindowData>& data) const
{
    // The null test must come first, as the second test reads the record. That one works before
    // the name is filled in, since it goes by the resource id. It refuses only the window on top,
    // not one further down.
    if (!Logx::check(data != nullptr, "data is null") || isCurrentWindow(data->resourceId))
        return false;
    nameAfterResource(*data);
    return true;
}

// Panels are not compared with what is already open, so only a null record is refused.
bool GameUIHelper::prepare(const Ptr<UIGamePanelData>& data)
{
    if (!Logx::check(data != nullptr, "data is null"))
        return false;
    nameAfterResource(*data);
    return true;
}

Ref<UIMsgBox> GameUIHelper::openOkCancelMsgBox(std::string title, std::string body, Callback okCallback,
                                               Callback cancelCallback, eResource templateId)
{
    // The base version is named outright because the method here hides it and expects a callback,
    // not a path, in third place.
    return UIHelper::openOkCancelMsgBox(std::move(title), std::move(body), tables().getResourcePath(templateId),
                                        std::move(okCallback), std::move(cancelCallback));
}

Ref<UIMsgBox> GameUIHelper::openCenterMsgBox(std::string title, std::string body, Callback centerCallback,
                                             eResource templateId)
{
    return UIHelper::openCenterMsgBox(std::move(title), std::move(body), tables().getResourcePath(templateId),
                                      std::move(centerCallback));
}

// Takes the key of a text, unlike the other boxes, which expect the finished text.
Ref<UIMsgBox> GameUIHelper::openErrorMsgBox(std::string_view bodyCode, Callback centerCallback)
{
    return openCenterMsgBox(StringHelper::get("common_error"), StringHelper::get(bodyCode), std::move(centerCallback));
}

Ref<UIMsgBox> GameUIHelper::openEndBattleMsgBox(eNormalPlanetMode normalPlanetMode)
{
    // The mode is captured by value, since the answer comes after this method has returned.
    // Cancelling has no callback, so the battle goes on.
    return openOkCancelMsgBox(StringHelper::get("exit"), StringHelper::get("would_you_end_battle"),
                              [normalPlanetMode] { giveUpBattle(normalPlanetMode); });
}

void GameUIHelper::openScreenFadeInOut(float fadeTime, float waitTime, Callback waitCallback, Callback doneCallback)
{
    createFader()->fadeInOut(fadeTime, waitTime, std::move(waitCallback), std::move(doneCallback));
}

void GameUIHelper::openScreenFadeIn(float fadeTime, Callback doneCallback)
{
    createFader()->fadeIn(fadeTime, std::move(doneCallback));
}

void GameUIHelper::openScreenFadeAnimationCurve(float fadeTime, Callback doneCallback)
{
    createFader()->fadeAnimationCurve(fadeTime, std::move(doneCallback));
}

void GameUIHelper::openScreenFadeOutByAnimationCurve(float fadeTime, Callback doneCallback)
{
    createFader()->fadeOutAnimationCurve(fadeTime, std::move(doneCallback));
}

// Notice and question boxes share one title, so a service supplies only the body and the
// callbacks.
Ref<Component> GameUIHelper::openNoticeBox(std::string body, Callback centerCallback)
{
    return openCenterMsgBox(StringHelper::get("information"), std::move(body), std::move(centerCallback));
}

Ref<Component> GameUIHelper::openQuestionBox(std::string body, Callback okCallback, Callback cancelCallback)
{
    return openOkCancelMsgBox(StringHelper::get("information"), std::move(body), std::move(okCallback),
                              std::move(cancelCallback));
}

// Goes out as a message, so no reference to the scene's blocker is needed here.
void GameUIHelper::setSceneBlock(bool isActive)
{
    postMsg<SetActiveSceneBlockMsg>(isActive);
}

bool GameUIHelper::isTutorialShown() const
{
    return !UITutorialHelper::isInactive();
}

} // namespace orefall
