#pragma once

#include "ui/common/UIGameScene.h"

namespace orefall {

/// The root of the planet scene's interface.
class UINormalPlanetScene : public UIGameScene {
public:
    void describe(Fields& fields) override;

    /// The cover behind the text that opens a battle.
    void showBattleTextInfo() { m_bg->setActive(true); }
    void hideBattleTextInfo() { m_bg->setActive(false); }
    /// While it is set, a wormhole battle and its clock stand still.
    bool stopBattle() const { return m_stopBattle; }

private:
    Ref<Node> m_bg;
    bool m_stopBattle = false;
};

} // namespace orefall
