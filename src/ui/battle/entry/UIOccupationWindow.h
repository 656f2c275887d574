#pragma once

#include "ui/battle/entry/UIHubBattleWindow.h"

namespace orefall {

/// Prepares the battle for a planet that the aliens hold. One that was ours before can also be won by a ticket.
class UIOccupationWindow : public UIHubBattleWindow {
public:
    UIOccupationWindow() : UIHubBattleWindow(eNormalPlanetMode::Occupation) {}

    void describe(Fields& fields) override;
    void initialize(const Ptr<UIWidgetData>& data) override;

    void onBattle() override;

protected:
    void refreshDeployState() override;

private:
    bool isReoccupation() const;

    Ref<Node> m_clearingBtn;
};

} // namespace orefall
