#pragma once

#include "ui/common/UIGameWindow.h"

namespace orefall {

/// What the offer to move on is opened with.
struct UINextPlanetMoveWindowData : UIGameWindowData {
    int colonyId = 0; ///< The one that is left.
};

/// What a colony's page of the world map is opened with.
struct UIWorldMapCorePlanetWindowData : UIGameWindowData {
    int colonyId = 0;
};

/// What the list of expeditions is opened with.
struct UIExploreWindowData : UIGameWindowData {};

} // namespace orefall
