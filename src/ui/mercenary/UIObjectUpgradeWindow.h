#pragma once

#include "data/enums/Ability.h"
#include "data/enums/Colony.h"
#include "data/values/LocalAbilities.h"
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
    /// Whether the chosen step of 10 or 100 levels costs more gold than there is, so that a press buys nothing.
    bool isStepOutOfReach() const;

    void onNext();
    void onPrev();
    void onSelectLevel(int index);
    void upgrade(UIAutoHoldButton::Completion callback);
    /// Shows another carrier, and points the camera at it.
    void moveContent(eObjectUpgradeType type, int transportHubId);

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
    void setMainTitle(const std::string& text) { m_mainTitle.setText(text); }
    void setSubTitle(int objectNameId, int level);
    void setObjectIcon(int spriteId);
    void initAbilities(const LocalAbilities& abilities, bool isMaxLevel);
    void refreshAbilities(const LocalAbilities& abilities, bool isMaxLevel);
    void initLaboratoryAbilities(eLabAppliedEntityType appliedEntityType);
    void refreshLaboratoryAbilities();
    void initUpgradeSelector(int upgradeOwnerId, int level, int selectLevelIndex);
    /// At the last level the button says MAX, and a press does nothing.
    void setUpgradeButtonInteractable();
    void refreshContent();
    bool requestUpgrade();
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
