#pragma once

#include "data/enums/Colony.h"
#include "framework/numbers/ValueTypes.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

/// What the claim of a battle that a ticket wins is opened with.
struct UIClearingClaimRewardWindowBattleModeData : UIGameWindowData {
    eNormalPlanetMode battleMode = eNormalPlanetMode::Mining;
    int id = 0; ///< A hub or a wormhole stage.
};

/// What the claim of a plain list of items is opened with.
struct UIClearingClaimRewardWindowRewardItemsData : UIGameWindowData {
    std::vector<IdCount> rewardItems;
    std::function<void()> rewardItemsCallback; ///< Runs when the player has seen what was claimed.
};

} // namespace orefall
