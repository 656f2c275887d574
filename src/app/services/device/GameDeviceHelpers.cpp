/*
 * Links the back key and the update offer to the app's screens, which show the tutorial and the
 * question box.
 */
#include "app/services/device/GameDeviceHelpers.h"

#include "app/services/device/ServiceScreens.h"
#include "data/device/VersionChecks.h"
#include "framework/core/SystemHelper.h"
#include "framework/text/StringHelper.h"
#include "platform/Device.h"

namespace orefall {

REGISTER_COMPONENT(GameAndroidBackButton);
REGISTER_COMPONENT(GameVibrationHelper);

bool GameAndroidBackButton::isActiveTutorial() const
{
    // Presence is tested first, so a back key pressed before the screens exist counts as no
    // tutorial.
    return ServiceScreens::isPresent() && ServiceScreens::current().isTutorialShown();
}

void GameAndroidAppUpdateHelper::check(Component& host, std::function<void()> notUpdateCallback)
{
    // notUpdateCallback is called without a test, so it must not be empty. It is kept by value for
    // an answer that comes later.
    AndroidAppUpdateHelper::check(host, [notUpdateCallback = std::move(notUpdateCallback)](bool isOffered) {
        if (isOffered)
            openUpdateMsgBox(notUpdateCallback);
        else
            notUpdateCallback();
    });
}

void GameAndroidAppUpdateHelper::openUpdateMsgBox(std::function<void()> notUpdateCallback)
{
    const auto openStorePage = [] { SystemHelper::openMarket(platform::Device::app().packageId); };
    ServiceScreens::current().openQuestionBox(StringHelper::get("app_update"), openStorePage,
                                              std::move(notUpdateCallback));
}

} // namespace orefall
