#pragma once

#include "data/enums/Ability.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectNode.h"
#include "framework/ui/widgets/UIGauge.h"
#include "ui/common/UIGameWindow.h"

namespace CorvaneHelper {
class UIInteractableButton;
}

namespace orefall {

class ActiveSkillBombTarget;
class UIDragHand;

/// What the aiming of a bomb is opened with.
struct UINormalPlanetActiveSkillDragData : UIGameWindowData {
    eActiveSkill skillType = eActiveSkill::None;
};

/// An unseen window that keeps a bomb's mark on the ground under the finger.
class UINormalPlanetActiveSkillDrag : public UIGameWindow {
public:
    void initialize(const Ptr<UIWidgetData>& data) override;

    void OnDragBegin(const PointerEvent& pointer);
    void OnDrag(const PointerEvent& pointer);
    /// Drops the bomb at the mark, and closes.
    void DropEffect();

protected:
    void onDispose() override;

private:
    Ref<ActiveSkillBombTarget> m_dragObject;
    eActiveSkill m_skillType = eActiveSkill::None;
};

/// The button of a battle skill, with its cool time.
class UINormalPlanetActiveSkill : public Component {
public:
    void describe(Fields& fields) override;

    virtual void initBtnInfo();
    void setActiveButton(bool isActive);
    void activateSkillCoolTime();
    void showDragHand();
    void hideDragHand();

    eActiveSkill skillType() const { return m_skillType; }
    Ref<Image> icon() const { return m_icon; }
    Ref<UIInteractableButton> button() const { return m_button; }

protected:
    /// At the player's level of it.
    float abilityValue(eActiveSkillAbility ability) const;
    virtual void onEndActiveSkillCoolTime() { setActiveButton(true); }

private:
    struct SkillCoolTime {
        Ref<Node> gameObject;
        TextSelector coolTimeValue;

        void describe(Fields& fields) { fields("gameObject", gameObject)("coolTimeValue", coolTimeValue); }
    };

    Routine startCoolTime(float coolTime);

    Ref<Image> m_icon;
    Ref<UIInteractableButton> m_button;
    SkillCoolTime m_skillCoolTime;
    eActiveSkill m_skillType = eActiveSkill::None;
    Ref<Node> m_activationEffect;
    Ref<UIDragHand> m_dragHand;
};

class UINormalPlanetEnergyShield : public UINormalPlanetActiveSkill {};
class UINormalPlanetRestoreSkill : public UINormalPlanetActiveSkill {};

/// A bomb, which is dragged from its button onto the field, or back to call it off.
class UINormalPlanetAttackSkill : public UINormalPlanetActiveSkill {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initBtnInfo() override;
    void OnDragBegin(PointerEvent pointer);
    void OnDrag(PointerEvent pointer);
    void OnDragEnd(PointerEvent pointer);

private:
    bool isInCancelArea(const PointerEvent& pointer) const;
    void setAiming(bool isAiming);
    /// Dropped back on the button: no bomb falls.
    void cancelUseSkill(UINormalPlanetActiveSkillDrag& window);
    static void releaseCamera();

    Ref<Node> m_horverSign, m_cancelIcon;
    Ref<UINormalPlanetActiveSkillDrag> m_skillDropWindow;
    Vec2 m_oldPosition{0};
};

class UINormalPlanetQuantumBomb : public UINormalPlanetAttackSkill {};

/// The nuclear bomb: it needs a bomb in stock, and shows the missile on its way.
class UINormalPlanetNuclearBomb : public UINormalPlanetAttackSkill {
public:
    void describe(Fields& fields) override;

    void initBtnInfo() override;
    void updateBtnInfo(std::int64_t bombCnt);
    /// With the saved count.
    void refreshBombCount();

    float holdingTime() const { return abilityValue(eActiveSkillAbility::SkillHoldingTime); }
    void showLoadingBar();
    void updateLoadingBar(float share);
    void setInvisibleLoadingBar() { m_loadingBar.gameObject->setActive(false); }

protected:
    void onEndActiveSkillCoolTime() override { refreshBombCount(); }

private:
    struct LoadingBar {
        Ref<Node> gameObject;
        Ref<UIGauge> loadingGauge;
        Ref<RectNode> gaugeBar;
        Ref<Node> nuclearIcon;

        void describe(Fields& fields);
    };

    TextSelector m_count;
    LoadingBar m_loadingBar;
};

} // namespace orefall
