#pragma once

#include "data/enums/Colony.h"
#include "engine/core/Enum.h"
#include "framework/numbers/ValueTypes.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

/// What the claim window is opened with; its type says which of the two below it is.
struct UIClearingClaimRewardWindowData : UIGameWindowData {
    NESTED_ENUM(eType, RewardItems, BattleMode);

    eType type() const { return _type; }

protected:
    explicit UIClearingClaimRewardWindowData(eType type) : _type(type) {}

private:
    eType _type;
};

/// What the claim of a battle that a ticket wins is opened with.
struct UIClearingClaimRewardWindowBattleModeData : UIClearingClaimRewardWindowData {
    UIClearingClaimRewardWindowBattleModeData() : UIClearingClaimRewardWindowData(eType::BattleMode) {}

    eNormalPlanetMode battleMode = eNormalPlanetMode::Mining;
    int id = 0; ///< A hub or a wormhole stage.
};

/// What the claim of a plain list of items is opened with.
struct UIClearingClaimRewardWindowRewardItemsData : UIClearingClaimRewardWindowData {
    UIClearingClaimRewardWindowRewardItemsData() : UIClearingClaimRewardWindowData(eType::RewardItems) {}

    std::vector<IdCount> rewardItems;
    std::function<void()> rewardItemsCallback; ///< Runs when the player has seen what was claimed.
};

} // namespace orefall
