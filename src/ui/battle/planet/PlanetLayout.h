#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Resource.h"
#include "framework/core/Uuid.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace CorvaneHelper {
class UIGauge;
class UIInteractableButton;
} // namespace CorvaneHelper

namespace orefall {

class LocalMercenary;
class UICurrencyBigValue;
class UINormalPlanetBattleInfo;
class UINormalPlanetBattleSkill;
class UINormalPlanetMercenaries;
using LocalMercenaries = std::vector<Ptr<LocalMercenary>>;

/// A bar that slides in and out with the planet's base interface.
class UINormalPlanetSceneBar : public UIComponent {
public:
    NESTED_ENUM(eMotion, Default, Show, Hide);

    void describe(Fields& fields) override;

protected:
    void onCreate() override;
    virtual void onShow(eNormalPlanetMode mode);

private:
    void setMotion(eMotion motion);

    Ref<Animator> m_animator;
};

/// The bar with the two sides' strength.
class UINormalPlanetSceneTop : public UINormalPlanetSceneBar {
public:
    void describe(Fields& fields) override;
    void initialize(int transportHubId);

protected:
    void onShow(eNormalPlanetMode mode) override;

private:
    Ref<UINormalPlanetBattleInfo> m_battleInfo;
    Ref<Node> m_wormHoleBattlePanetParant;
    int m_transportHubId = 0;
};

/// The bar with the mercenaries, the skills and the camera's switch.
class UINormalPlanetSceneBottom : public UINormalPlanetSceneBar {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(const LocalMercenaries& mercenaries);
    Ref<UINormalPlanetMercenaries> mercenaries() const { return m_mercenaries; }
    void loadSkillClickHand();
    void hideSkillHints();

    bool isAutoFollowCamMode() const { return m_isAutoFollowCamMode; }
    void setCamModeButtonLock(bool isLock);
    /// Flips the mode and its picture, and leaves the camera alone.
    void onClickAutoCamButtom();
    /// Flips the mode and the camera with it. A battle's beginning makes the first call.
    void onClickAutoFollowCamMode();

private:
    Ref<UINormalPlanetMercenaries> m_mercenaries;
    Ref<Image> m_autoCamIcon;
    Ref<UINormalPlanetBattleSkill> m_activeSkillSlots;
    Ref<UIInteractableButton> m_camModeButton;
    bool m_isAutoFollowCamMode = false;
};

/// Shows the planet's level and turrets on a mining visit, and tells of a quest completed there.
class UINormalPlanetMiningUpgrade : public UIComponent {
public:
    void describe(Fields& fields) override;

    void initMiningUpgrade(int transportHubId);
    void updatePlanetUpgrade();

protected:
    void onCreate() override;

private:
    static void requestGetQuest();

    TextSelector m_normalPlanetLevel, m_turretOwnCount;
    int m_transportHubId = 0;
};

/// The root of the mining layout and of the battle layout.
class UINormalPlanetSceneManager : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    Ref<Node> hudParent() const { return m_hudParent; }
    Ref<UINormalPlanetSceneTop> top() const { return m_top; }
    Ref<UINormalPlanetSceneBottom> bottom() const { return m_bottom; }

    void initMiningInfo(int transportHubId);
    void onOpenStorageWindow();
    void onOpenTurretFacilityWindow();
    void onLoadSkillClickHandAnimationEvent() { m_bottom->loadSkillClickHand(); }

private:
    template <class Data>
    void openForHub(eResource window) const;

    Ref<Node> m_hudParent;
    Ref<UINormalPlanetSceneTop> m_top;
    Ref<UINormalPlanetSceneBottom> m_bottom;
    Ref<UINormalPlanetMiningUpgrade> m_miningUpgrade;
    int m_transportHubId = 0;
};

/// The counters of a mining visit.
class UINormalPlanetTop : public Component {
public:
    void describe(Fields& fields) override;

protected:
    void onFirstFrame() override;

private:
    Ref<UICurrencyBigValue> m_gold, m_gem, m_energyCore;
};

/// Covers the controls below it in every mode but mining.
class UINormalPlanetController : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_block", m_block); }

protected:
    void onCreate() override;

private:
    Ref<Node> m_block;
};

/// The button that leaves a mining visit, or offers to give a battle up.
class UINormalPlanetClose : public UIComponent {
public:
    void expose(Methods& methods) override { methods("onClick", &UINormalPlanetClose::onClick); }
    void onClick();
};

/// The button of the planet's options.
class UINormalPlanetOption : public UIComponent {
public:
    void expose(Methods& methods) override { methods("onClick", &UINormalPlanetOption::onClick); }
    void onClick();
};

} // namespace orefall
