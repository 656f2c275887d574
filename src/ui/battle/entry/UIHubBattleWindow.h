#pragma once

#include "framework/ui/TextSelector.h"
#include "ui/battle/entry/UIBattleWindow.h"

namespace orefall {

class UIBattlePlanetInfo;
class UIBattleWindowReward;
class UINormalPlanetAlienInfo;

/// The base of the windows that prepare a battle for a hub's planet, and offer to win it by a ticket.
class UIHubBattleWindow : public UIBattleWindow {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    /// Only this empties the slots: on the way into battle the window is disposed, and the planet reads them.
    void onClose() override;

    void onOpenClearingBattleWindow();

protected:
    explicit UIHubBattleWindow(eNormalPlanetMode mode) : m_mode(mode) {}

    void initMessage() override;
    /// Fills everything but the planet's panel.
    void showHub(int transportHubId, std::string_view titleCode);

    Ref<UINormalPlanetAlienInfo> m_alien;
    Ref<UIBattlePlanetInfo> m_space;
    int m_transportHubId = 0;

private:
    void refreshTickets();

    eNormalPlanetMode m_mode;
    TextSelector m_title;
    Ref<UIBattleWindowReward> m_reward;
    TextSelector m_clearingBtnText;
};

} // namespace orefall
