/*
 * Builds the planet scene's interface and passes calls on to its parts. The layout is chosen by
 * mode in initializeLazy, which also stores the hub's id that the battle title later needs. Until
 * then there is no scene manager, and only some of the methods can do without it. The cover behind
 * the opening text is one image whose node is switched on and off.
 */
#include "ui/battle/UINormalPlanetScene.h"

#include "app/services/GameResourceHelper.h"
#include "engine/ui/Image.h"
#include "ui/battle/planet/BattleInfo.h"
#include "ui/battle/planet/MercenaryBar.h"
#include "ui/common/GameUIHelper.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

REGISTER_COMPONENT(UINormalPlanetScene);

void UINormalPlanetScene::describe(Fields& fields)
{
    UIGameScene::describe(fields);
    fields("m_bg", m_bg)("m_sceneManagerParent", m_sceneManagerParent);
}

void UINormalPlanetScene::onCreate()
{
    UIGameScene::onCreate();
    // The cover starts hidden, whatever state the scene was saved in, until a battle's opening
    // text needs it.
    hideBattleTextInfo();
}

// An open window takes the press first. With none open, a battle asks whether to end it, and in
// mining nothing happens.
void UINormalPlanetScene::back()
{
    const eNormalPlanetMode mode = NormalPlanetScene::instance()->normalPlanetMode();
    if (gameUI().windowCount() != 0)
        UIGameScene::back();
    else if (mode != eNormalPlanetMode::Mining)
        gameUI().openEndBattleMsgBox(mode);
}

template <class T>
Ref<T> UINormalPlanetScene::createFullScreen(eResource resourceId) const
{
    const Ref<T> made = GameResourceHelper::instance()->instantiate<T>(resourceId, m_sceneManagerParent);
    // The parent is the same as above; this call is made for its option, which fits the new object
    // to the whole of the parent.
    made->setParent(m_sceneManagerParent, SetParentOption::fullAndReset());
    return made;
}

void UINormalPlanetScene::initializeLazy(int transportHubId, const LocalMercenaries& mercenaries,
                                         eNormalPlanetMode normalPlanetMode)
{
    const bool isMining = normalPlanetMode == eNormalPlanetMode::Mining;
    m_sceneManager = createFullScreen<UINormalPlanetSceneManager>(isMining ? eResource::UINormalPlanetMining
                                                                           : eResource::UINormalPlanetBattle);
    m_sceneManager->top()->initialize(transportHubId);
    m_sceneManager->bottom()->initialize(mercenaries);
    // setPlanetBattleInfo reads this id, so it must not run before this method.
    m_transportHubId = transportHubId;
    if (isMining)
        m_sceneManager->initMiningInfo(transportHubId);
}

Ref<UIGauge> UINormalPlanetScene::getMercenarySkillCooltimeGauge(Uuid mercenaryLocalUuid) const
{
    // Callers may ask before the layout is made and get an empty reference.
    if (!m_sceneManager)
        return nullptr;
    return m_sceneManager->bottom()->mercenaries()->getMercenarySkillCooltimeGauge(mercenaryLocalUuid);
}

void UINormalPlanetScene::showBattleTextInfo()
{
    m_bg->node().setActive(true);
}

void UINormalPlanetScene::hideBattleTextInfo()
{
    m_bg->node().setActive(false);
}

void UINormalPlanetScene::setSceneUITransparency(float alpha)
{
    m_bg->setAlpha(alpha);
    // An alpha of 0.4 keeps the cover active and see-through, while 0 switches its node off.
    // showBattleTextInfo leaves the alpha as it was set here.
    m_bg->node().setActive(alpha > 0);
}

void UINormalPlanetScene::setPlanetBattleInfo(eNormalPlanetMode mode)
{
    // No member keeps the title, so each call makes a new one.
    const auto title = createFullScreen<UINormalPlanetBattleTitle>(eResource::UIPlanetBattleTitle);
    title->initiailize(m_transportHubId, mode);
    title->showTitle();
}

} // namespace orefall
