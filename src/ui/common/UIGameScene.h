#pragma once

#include "framework/ui/UIScene.h"

namespace orefall {

/// The root of every scene's interface.
class UIGameScene : public UIScene {
public:
    void back() override;

protected:
    /// Also hands a running tutorial this scene's camera.
    void onCreate() override;
};

} // namespace orefall
