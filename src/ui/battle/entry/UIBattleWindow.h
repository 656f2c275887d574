#pragma once

#include "data/enums/Colony.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

/// A battle that is about to be entered, and what the warning of a weak squad is opened with.
struct UINormalPlanetLowBattlePowerWindowData : UIGameWindowData {
    int transportHubId = 0; ///< 0 for a wormhole.
    int stageId = 0;        ///< 0 outside a wormhole.
    std::int64_t enemiesTotalBattlePower = 0;
    std::int64_t allyTotalBattlePower = 0;
    eNormalPlanetMode mode = eNormalPlanetMode::Mining;
};

/// The base of the windows from which a battle is entered. Each opens with nobody deployed.
class UIBattleWindow : public UIGameSubCurrencyWindow {
public:
    void initialize(const Ptr<UIWidgetData>& data) override;

    /// Leaves for the planet with the deployed squad. `id` is the hub's, or the stage's for a wormhole.
    static void enterBattle(eNormalPlanetMode mode, int id);

protected:
    /// Also while either power is unknown.
    static bool isLackAllyBattlePower(std::int64_t allyPower, std::int64_t enemyPower);
    /// `enterBattle`, after a warning if the squad is the weaker side.
    static void warnOrEnterBattle(eNormalPlanetMode mode, int id, std::int64_t allyPower, std::int64_t enemyPower);
};

} // namespace orefall
