#pragma once

#include "ui/battle/planet/PlanetLayout.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

/// One deployment slot on the planet. A tap deploys or withdraws on a mining visit, and marks its fighter in a battle.
class UINormalPlanetMercenary : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(int deploySlotIndex, const Ptr<LocalMercenary>& mercenary);
    void onClick();
    void endAminator();

    Uuid mercenaryLocalUuid() const { return m_mercenaryLocalUuid; }
    bool isEmpty() const { return m_empty->isActiveSelf(); }
    Ref<UIGauge> skillCooltimeGauge() const { return m_filled.skillCooltimeGauge; }

protected:
    void onCreate() override;

private:
    struct Filled {
        Ref<Node> gameObject;
        Ref<UIGauge> skillCooltimeGauge;
        Ref<Image> mercenaryIcon, gradeBg, deadMask;

        void describe(Fields& fields);
    };

    bool holds(Uuid localUuid) const { return !isEmpty() && localUuid == m_mercenaryLocalUuid; }
    void show(const Ptr<LocalMercenary>& mercenary);
    void setDead(bool isDead);
    void onSelected(const Ptr<LocalMercenary>& mercenary);
    void undeploy();

    Filled m_filled;
    Ref<Node> m_empty;
    Ref<Animator> m_animator;
    Ref<Image> m_skillIcon;
    Uuid m_mercenaryLocalUuid;
    int m_deploySlotIndex = 0;
};

/// The row of the five slots.
class UINormalPlanetMercenaries : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_mercenariesParent", m_mercenariesParent); }

    void initialize(const LocalMercenaries& mercenaries);
    /// Slots beyond the list become empty.
    void updateMercenaries(const LocalMercenaries& mercenaries);
    Ref<UIGauge> getMercenarySkillCooltimeGauge(Uuid mercenaryLocalUuid) const;
    const std::vector<Ref<UINormalPlanetMercenary>>& mercenaries() const { return m_mercenaries; }

private:
    Ref<Node> m_mercenariesParent;
    std::vector<Ref<UINormalPlanetMercenary>> m_mercenaries;
};

/// The button that flies the camera to the overview of the base.
class UINormalPlanetEntityManagement : public Component {
public:
    void expose(Methods& methods) override
    {
        methods("startUnitManagement", &UINormalPlanetEntityManagement::startUnitManagement);
    }
    void startUnitManagement();
};

/// Shows what all repairs would cost, over the overview of the base.
class UINormalPlanetEntityManagementWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const Ptr<UIWidgetData>& data) override;
    void onClose() override;

private:
    /// Flies the camera back to the battle view.
    static void endUnitManagement();

    struct Curency {
        Ref<UIInteractableButton> button;
        Ref<Image> icon;
        TextSelector value;

        void describe(Fields& fields);
    };

    Curency m_allRepairCurrency;
    int m_transportHubId = 0;
};

} // namespace orefall
