#pragma once

#include "data/enums/Colony.h"
#include "data/enums/SceneState.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

class LocalInvasion;
struct BattleResult;

/// What the win by ticket is opened with.
struct UIBattleClearingWindowData : UIGameWindowData {
    int battlePlanetId = 0; ///< A hub or a wormhole stage.
    int useTicketCount = 0;
    eNormalPlanetMode battleMode = eNormalPlanetMode::Mining;
};

/// What the victory and defeat windows are opened with.
struct UINormalPlanetBattleResultWindowData : UIGameWindowData {
    eNormalPlanetMode normalPlanetMode = eNormalPlanetMode::Mining;
    int transportHubId = 0;
    int stageId = 0; ///< 0 outside a wormhole.
    bool isVictory = false;
    bool isReoccupation = false;
};

/// What the versus window is opened with.
struct UIBattleVsWindowData : UIGameWindowData {
    int colonyId = 0;
    int stageId = 0;
    int normalPlanetId = 0;
    eNormalPlanetMode normalPlanetMode = eNormalPlanetMode::Mining;
    eNormalPlanetState nextNormalPlanetState{}; ///< Posted from the window's animation.
};

/// What the window over the planet's overview is opened with.
struct UINormalPlanetEntityManagementWindowData : UIGameWindowData {
    int transportHubId = 0;
};

/// What the occupation window is opened with.
struct UIOccupationWindowData : UIGameWindowData {
    int transportHubId = 0;
};

/// What the defense window is opened with.
struct UIDefenseWindowData : UIGameWindowData {
    int transportHubId = 0;
    std::int64_t coolTime = 0; ///< The tick at which the alarm ends.
};

/// What the list of past defenses is opened with.
struct UIDefenseBattleResultWindowData : UIGameWindowData {
    bool isVictory = false; ///< Opens on the victories.
};

/// What the invasion alarm is opened with.
struct UIInvasionAlarmWindowData : UIGameWindowData {
    Ptr<LocalInvasion> invasion;
    bool isPlayingColony = false;
};

/// What the wormhole map is opened with.
struct UIWormHoleMapWindowData : UIGameWindowData {
    Ptr<BattleResult> battleResult; ///< Of the stage that was just fought, if any.
};

} // namespace orefall
