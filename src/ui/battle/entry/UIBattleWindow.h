#pragma once

#include "data/enums/Colony.h"
#include "ui/common/UIGameWindow.h"

namespace CorvaneHelper {
class UIInteractableButton;
}

namespace orefall {

class LocalQuest;
class UIMercenaryDeployPanel;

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
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void initialize(const Ptr<UIWidgetData>& data) override;
    virtual void onBattle() = 0;
    /// Whether a slot of the squad is filled.
    bool isDeployed() const;
    /// The wormhole stage that it enters, 0 for a hub's battle.
    virtual int stageId() const { return 0; }
    /// Whether a battle of that wormhole stage, 0 for a hub's, can move the quest: a quest to clear a stage is moved by
    /// that stage's battle only.
    static bool isForQuest(int stageId, const LocalQuest& quest);

    /// Leaves for the planet with the deployed squad. `id` is the hub's, or the stage's for a wormhole.
    static void enterBattle(eNormalPlanetMode mode, int id);

protected:
    void initMessage() override;
    /// After every change of the squad, its first showing included.
    virtual void refreshDeployState() = 0;

    /// Also while either power is unknown.
    static bool isLackAllyBattlePower(std::int64_t allyPower, std::int64_t enemyPower);
    bool hasLivingSquad() const;
    /// Marks the stronger side, and lets a living squad go.
    void showReadiness(bool isWeakAlly);
    /// `showReadiness` where the squad fights alone.
    void compareSquadWith(std::int64_t enemyPower);
    /// `enterBattle`, after a warning if the squad is the weaker side.
    void warnOrEnterBattle(eNormalPlanetMode mode, int id, std::int64_t enemyPower) const;
    void openLowPowerWarning(eNormalPlanetMode mode, int id, std::int64_t enemyPower) const;

    Ref<UIMercenaryDeployPanel> m_mercenaryDeployPanel;
    Ref<UIInteractableButton> m_battle;

private:
    Ref<Node> m_enermyStrongIcon, m_allyStrongIcon;
};

} // namespace orefall
