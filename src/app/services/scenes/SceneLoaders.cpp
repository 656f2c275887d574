/*
 * Builds the loading screens and lets their loaders change them while they are up. A game loader
 * creates its screen through `createScreen`, which keeps a typed reference, and its setters pass
 * the choice of picture or tip on to that screen. The colony's screen has no ordinary fades: it
 * waits out the flight, then plays the tunnel's end motion and destroys itself when the animation
 * reports its end.
 */
#include "app/services/scenes/SceneLoaders.h"

#include "app/services/GameResourceHelper.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIEmptySceneLoader);
REGISTER_COMPONENT(UIStartSceneLoader);
REGISTER_COMPONENT(UIGameSceneLoader);
REGISTER_COMPONENT(UIMiningSceneLoader);
REGISTER_COMPONENT(UIBattleSceneLoader);
REGISTER_COMPONENT(UIColonySceneLoader);
REGISTER_COMPONENT(Eff_WarpMeshPos);

void UIMarkedSceneLoader::describe(Fields& fields)
{
    // The base class comes first in each override, so that the inherited fields are described too.
    UISceneLoader::describe(fields);
    fields("m_debug", m_debug);
}

void UIMarkedSceneLoader::onFirstFrame()
{
    m_debug->setActive(Debugx::isActive());
}

void UIGameSceneLoader::describe(Fields& fields)
{
    UIMarkedSceneLoader::describe(fields);
    fields("m_bg", m_bg);
}

void UIGameSceneLoader::setBattleBg()
{
    GameResourceHelper::instance()->setSprite(m_bg, eResource::LoadingBattleBg);
}

void UIGameSceneLoader::setMiningBg()
{
    GameResourceHelper::instance()->setSprite(m_bg, eResource::LoadingMinerBg);
}

void UIBattleSceneLoader::describe(Fields& fields)
{
    UIGameSceneLoader::describe(fields);
    fields("m_defeatDefenseTip", m_defeatDefenseTip);
}

void UIBattleSceneLoader::setActiveDefeatDefenseTip(bool isActive)
{
    if (m_defeatDefenseTip)
        m_defeatDefenseTip->setActive(isActive);
}

void Eff_WarpMeshPos::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

void Eff_WarpMeshPos::expose(Methods& methods)
{
    // Makes the method callable by name, which is how an animation event reaches it.
    methods("onEndAnimationEvent", &Eff_WarpMeshPos::onEndAnimationEvent);
}

void Eff_WarpMeshPos::setMotion(eMotion motion)
{
    m_animator->setInt("motion", toInt(motion));
}

void Eff_WarpMeshPos::setEndMotion(std::function<void()> callback)
{
    // Stored before the motion changes, so the end event cannot arrive while the callback is still
    // missing.
    m_endCallback = std::move(callback);
    setMotion(eMotion::End);
}

void Eff_WarpMeshPos::onEndAnimationEvent()
{
    // Moves the callback out before calling it: a second event finds nothing to run, and the
    // callback may destroy this component or set another callback while it runs.
    if (const auto callback = std::exchange(m_endCallback, nullptr))
        callback();
}

void UIColonySceneLoader::describe(Fields& fields)
{
    UIMarkedSceneLoader::describe(fields);
    fields("m_effWarpMesh", m_effWarpMesh);
}

void UIColonySceneLoader::fadeOut(std::function<void()> callback)
{
    // Nothing is faded here: the callback simply runs after `fadeOutSpeed()`, which is taken as a
    // duration, so a value of 2 means two seconds of flight.
    startRoutine(CoroutineHelper::coWait(fadeOutSpeed(), std::move(callback)));
}

void UIColonySceneLoader::fadeIn()
{
    // The screen stays up until the end event fires, as that event alone triggers this `destroy`.
    m_effWarpMesh->setEndMotion(bound([this] { destroy(); }));
}

Ref<UISceneLoader> GameSceneLoader::createScreen(std::string_view path)
{
    const Ref<UISceneLoader> screen = UISceneLoader::create(path);
    // Kept for the setters, which test it before use; they have an effect only after this has run.
    m_gameSceneLoader = screen.as<UIGameSceneLoader>();
    return screen;
}

void GameSceneLoader::setBattleBg()
{
    if (m_gameSceneLoader)
        m_gameSceneLoader->setBattleBg();
}

void GameSceneLoader::setMiningBg()
{
    if (m_gameSceneLoader)
        m_gameSceneLoader->setMiningBg();
}

void BattleSceneLoader::setActiveDefeatDefenseTip(bool isActive)
{
    // A virtual call: the base screen ignores it, and the battle screen overrides it.
    if (m_gameSceneLoader)
        m_gameSceneLoader->setActiveDefeatDefenseTip(isActive);
}

} // namespace orefall
