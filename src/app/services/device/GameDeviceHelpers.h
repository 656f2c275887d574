#pragma once

#include "data/device/VibrationHelper.h"
#include "framework/device/AndroidBackButton.h"

namespace orefall {

/// The back key, which is dead while the tutorial is shown.
class GameAndroidBackButton : public DerivedSingleton<GameAndroidBackButton, AndroidBackButton> {
public:
    bool isActiveTutorial() const override;
};

/// The vibration service as the first scene places it.
class GameVibrationHelper : public DerivedSingleton<GameVibrationHelper, VibrationHelper> {};

/// The start-up's offer of a newer version.
namespace GameAndroidAppUpdateHelper {

/// Calls back when there is nothing to offer or the player declines. Accepting opens the store's page, and no more.
void check(Component& host, std::function<void()> notUpdateCallback);
void openUpdateMsgBox(std::function<void()> notUpdateCallback);

} // namespace GameAndroidAppUpdateHelper
} // namespace orefall
