#pragma once

#include "ui/battle/planet/PlanetLayout.h"
#include "ui/common/UIGameScene.h"

namespace orefall {

/// The root of the planet scene's interface. In a wormhole the stage's id takes the place of the hub's.
class UINormalPlanetScene : public UIGameScene {
public:
    void describe(Fields& fields) override;
    void back() override;

    /// Makes the mode's layout: once, before any entity.
    void initializeLazy(int transportHubId, const LocalMercenaries& mercenaries, eNormalPlanetMode normalPlanetMode);

    int transportHubId() const { return m_transportHubId; }
    Ref<UINormalPlanetSceneManager> sceneManager() const { return m_sceneManager; }
    Ref<Node> hudParent() const { return m_sceneManager->hudParent(); }
    /// Empty for a mercenary that is in no slot of the bar.
    Ref<UIGauge> getMercenarySkillCooltimeGauge(Uuid mercenaryLocalUuid) const;

    /// The cover behind the text that opens a battle.
    void showBattleTextInfo();
    void hideBattleTextInfo();
    void setSceneUITransparency(float alpha);
    /// Plays the battle's title.
    void setPlanetBattleInfo(eNormalPlanetMode mode);

    /// While it is set, a wormhole battle and its clock stand still.
    bool stopBattle() const { return m_stopBattle; }
    void setStopBattle(bool isStopped) { m_stopBattle = isStopped; }

protected:
    void onCreate() override;

private:
    template <class T>
    Ref<T> createFullScreen(eResource resourceId) const;

    Ref<Image> m_bg;
    Ref<Node> m_sceneManagerParent;
    Ref<UINormalPlanetSceneManager> m_sceneManager;
    int m_transportHubId = 0;
    bool m_stopBattle = false;
};

} // namespace orefall
