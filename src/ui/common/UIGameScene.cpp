/*
 * Initializes the tutorial as a scene's interface is created, unless it is inactive, and sends the
 * back action to the window helper.
 */
#include "ui/common/UIGameScene.h"

#include "framework/ui/UIHelper.h"
#include "ui/tutorial/UITutorialHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIGameScene);

void UIGameScene::onCreate()
{
    UIScene::onCreate();
    if (!UITutorialHelper::isInactive())
        UITutorialHelper::instance()->initialize();
}

void UIGameScene::back()
{
    UIHelper::instance()->backWindow();
}

} // namespace orefall
