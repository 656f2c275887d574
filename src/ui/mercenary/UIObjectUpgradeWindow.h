#pragma once

#include "data/enums/Colony.h"
#include "framework/ui/widgets/UIButtons.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

class UIObjectUpgradeAbilities;
class UIObjectUpgradeContent;
class UIObjectUpgradeLaboratoryAbilities;
class UIObjectUpgradeSelector;

/// Raises one of the three carriers for gold; its arrows walk through all of the colony's.
class UIObjectUpgradeWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(const Ptr<UIWidgetData>& data) override;

    eObjectUpgradeType contentType() const;
    /// 0 for the shaft and the cargo ships.
    int getTransportHubId() const;

    void onNext() { walk(true); }
    void onPrev() { walk(false); }
    void onSelectLevel(int index);
    void upgrade(UIAutoHoldButton::Completion callback);

protected:
    void initMessage() override;

private:
    /// The short swell that tells of a new content.
    struct MoveContentEffect {
        Ref<Node> content;
        float time = 0.1f;
        float scale = 1.01f;

        void describe(Fields& fields) { fields("content", content)("time", time)("scale", scale); }
    };

    void setContent(eObjectUpgradeType type, int transportHubId);
    void setData();
    void refreshContent();
    bool requestUpgrade();
    void walk(bool isNext);
    void moveContent(eObjectUpgradeType type, int transportHubId);
    void playMoveContentEffect();

    TextSelector m_mainTitle, m_subTitle;
    Ref<Image> m_objectIcon;
    Ref<UIObjectUpgradeAbilities> m_abilities;
    Ref<UIObjectUpgradeLaboratoryAbilities> m_laboratoryAbilities;
    Ref<UIObjectUpgradeSelector> m_upgradeSelector;
    MoveContentEffect m_moveContentEffect;
    Ptr<UIObjectUpgradeContent> m_content;
    int m_colonyId = 0;
    bool m_isMaxLevel = false;
};

} // namespace orefall
