#pragma once

#include "framework/numbers/BigMoney.h"
#include "framework/ui/TextSelector.h"
#include "ui/common/UIGameHud.h"

namespace engine {
class Image;
}

namespace CorvaneHelper {
class UIGauge;
}

namespace orefall {

/// The label over a ship: what it carries, and how far it is with loading. A new one shows nothing.
class UIMineralHud : public UIGameHud {
public:
    static Ref<UIMineralHud> create(Ref<Node> parent, Ref<Node> positionObject);

    void describe(Fields& fields) override;

    void initialize(Ref<Node> positionObject) override;
    void setActiveMineral(bool isActive) { m_mineral.gameObject->setActive(isActive); }
    void setValue(const BigMoney& value) { m_mineral.value.setText(value.toString()); }
    void playLoadGauge(float loadTime);
    /// The gauge stays as it is.
    void stopCoPlayLoadGauge() { m_coPlayLoadGauge.stop(); }

protected:
    void onDispose() override;
    void updateSyncPosition(Ref<Node> positionObject) override;

private:
    struct Mineral {
        Ref<Node> gameObject;
        TextSelector value;
        Ref<Image> icon;

        void describe(Fields& fields);
    };

    bool isShowingMineral() const { return m_mineral.gameObject->isActive(); }
    /// Where the amount is, in the space of the labels' parent, which `toParent` takes the world to.
    Rect mineralBounds(const Mat4& toParent) const;
    void standClearOfOlderLabels();

    Mineral m_mineral;
    Ref<UIGauge> m_loadGauge;
    RoutineHandle m_coPlayLoadGauge;
};

/// The large percentage that counts up after a shot of the cannon, and then removes itself.
class UICorePlanetPurificationPercent : public Component {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(int purificationPercent);
    void setPercent(int purificationPercent);
    void onCloseAnimationEvent() { node().destroy(); }

private:
    Ref<Canvas> m_canvas;
    TextSelector m_percent;
};

/// Scales a panel with the colony, which always fills the screen's width, so that its parts stay beside their objects.
class UIScaleWithColony : public Component {
protected:
    void onUpdate() override;
};

} // namespace orefall
