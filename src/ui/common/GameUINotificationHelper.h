#pragma once

#include "framework/ui/UINotification.h"

namespace orefall {

/// What a red dot is about.
ENUM(eNotification, DestroyedMercenary, SynthesisMercenary, AdShop, Quest, Laboratory, ActiveSkill, Explore, WromHole,
     Barracks, NuclearSkill, DefenseBattleResult, Purification, LevelUpDock, LevelUpCannon, LevelUpStation,
     StorageFacility, Turret, DefenseBattleResultFail, DefenseBattleResultReward);

/// Knows the game's live badges: `GameUINotificationHelper::instance()->refresh(eNotification::Quest)`.
class GameUINotificationHelper
    : public DerivedSingleton<GameUINotificationHelper, UINotificationHelper<eNotification>> {};

} // namespace orefall
