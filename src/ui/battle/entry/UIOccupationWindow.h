#pragma once

#include "framework/ui/TextSelector.h"
#include "ui/battle/entry/UIBattleWindow.h"

namespace CorvaneHelper {
class UIInteractableButton;
}

namespace orefall {

class UIBattlePlanetInfo;
class UIBattleWindowReward;
class UIMercenaryDeployPanel;
class UINormalPlanetAlienInfo;

/// Prepares the battle for a planet that the aliens hold. One that was ours before can also be won by a ticket.
class UIOccupationWindow : public UIBattleWindow {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void initialize(const Ptr<UIWidgetData>& data) override;
    /// Only this empties the slots: on the way into battle the window is disposed, and the planet reads them.
    void onClose() override;

    bool isDeployed() const;
    void onBattle();
    void onOpenClearingBattleWindow();

protected:
    void initMessage() override;

private:
    void refreshDeployState();
    void refreshTickets();
    bool isReoccupation() const;

    TextSelector m_title;
    Ref<UINormalPlanetAlienInfo> m_alien;
    Ref<UIBattlePlanetInfo> m_space;
    Ref<UIBattleWindowReward> m_reward;
    Ref<UIMercenaryDeployPanel> m_mercenaryDeployPanel;
    Ref<UIInteractableButton> m_battle;
    Ref<Node> m_enermyStrongIcon, m_allyStrongIcon, m_clearingBtn;
    TextSelector m_clearingBtnText;
    int m_transportHubId = 0;
    std::int64_t m_clearingTicketCount = 0;
};

} // namespace orefall
