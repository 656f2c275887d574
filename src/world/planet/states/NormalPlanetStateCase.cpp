/*
 * Holds what the planet states share: access to the scene, its UI and the registry, a guard for
 * late callbacks, and the loading and fading steps that several modes need. It also has the states
 * between spawning and fade that every battle can use. Control moves on by setCase, directly or
 * from a guarded callback.
 */
#include "world/planet/states/NormalPlanetStateCase.h"

#include "app/services/GameSoundHelper.h"
#include "data/settings/GameSettings.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "ui/common/GameUIHelper.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

NormalPlanetScene& NormalPlanetStateCase::scene()
{
    return *NormalPlanetScene::instance();
}

UINormalPlanetScene& NormalPlanetStateCase::ui()
{
    return *UIScene::instance<UINormalPlanetScene>();
}

NormalPlanetEntityManager& NormalPlanetStateCase::registry()
{
    return *NormalPlanetEntityManager::instance();
}

NormalPlanetStateCase::Callback NormalPlanetStateCase::whileCurrent(Callback callback) const
{
    // The key is read now, while this state is still the current one, and compared when the
    // callback runs. So the guard must be made inside the state that it protects. The owner is
    // tested first, as the scene may be gone by then.
    return [owner = NormalPlanetScene::instance(), key = stateMachine().curCaseKey(), callback = std::move(callback)] {
        if (owner && owner->isCurStateMachineCase(key))
            callback();
    };
}

void NormalPlanetStateCase::loadMercenaries(int stageId, eNormalPlanetState next)
{
    const Callback goOn = whileCurrent([this, next] { setCase(next); });
    registry().loadMercenariesFromLocalData(scene().transportHubId(), stageId, [goOn](const auto&, bool isLast) {
        // The loader reports each mercenary; only the last report leads on, so the state changes
        // once.
        if (isLast)
            goOn();
    });
}

void NormalPlanetStateCase::fadeIntoBattle(Callback callback)
{
    const auto announce = [callback = std::move(callback)] {
        GameSoundHelper::instance()->playBgm(eBgm::Battle);
        ui().setPlanetBattleInfo(scene().normalPlanetMode());
        callback();
    };
    ui().hideBattleTextInfo();
    // The guard covers the music and the title too, so a give-up during the fade starts neither.
    gameUI().openScreenFadeAnimationCurve(GameSettings::instance()->battle.occupation.screenFadeInTime,
                                          whileCurrent(announce));
}

void NormalPlanetStateNavMeshBuildCase::begin(const Args& args)
{
    scene().buildNavMesh();
    setCase(args.get<eNormalPlanetState>(0));
}

void NormalPlanetStateBattleVsCase::begin(const Args&)
{
    GameSoundHelper::instance()->playShare(eSfx::BattleVsIntro);
    gameUI().openBattleVsWindow(scene().colonyId(), scene().stageId(), scene().normalPlanetId(),
                                scene().normalPlanetMode(), eNormalPlanetState::AlienFlockingRush);
    ui().hideBattleTextInfo();
}

void NormalPlanetStateAlienRushCase::begin(const Args&)
{
    registry().setCharacterModelLayer();
    switch (scene().normalPlanetMode()) {
    case eNormalPlanetMode::Occupation: setCase(eNormalPlanetState::OccupationScreenFadeIn); break;
    case eNormalPlanetMode::Defense: setCase(eNormalPlanetState::DefenseScreenFadeIn); break;
    case eNormalPlanetMode::WormHole: setCase(eNormalPlanetState::WormHoleScreenFadeIn); break;
    // Mining has no versus window and no fade state to go to, so nothing is set here.
    case eNormalPlanetMode::Mining: break;
    }
}

} // namespace orefall
