#pragma once

#include "framework/numbers/BigInteger.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

/// What the offer of an absence's gold is opened with. Its `destroyCallback` is the hub's: leave it in place.
struct UIOfflineGoldWindowData : UIGameWindowData {
    double offlineTime = 0; ///< Seconds.
    int colonyId = 0;
    BigInteger offlineGold;
    std::function<void(bool)> disposeCallback; ///< May be empty.
};

/// What the purification window is opened with.
struct UIPlanetPurificationWindowData : UIGameWindowData {
    int colonyId = 0;
};

/// What the claim of a purification step's reward is opened with.
struct UIPlanetPurificationClaimRewardWindowData : UIGameWindowData {
    int rewardItemId = 0;
    int rewardItemCount = 0;
    int purificationStep = 0;
};

} // namespace orefall
