#pragma once

#include "data/enums/Ability.h"
#include "framework/ui/UIComponent.h"

namespace engine {
class Animator;
}

namespace orefall {

class UINormalPlanetActiveSkill;
class UINormalPlanetNuclearBomb;

/// The fold-out row of the four battle skills. Folding must not hide its nodes: their cool times run on.
class UINormalPlanetBattleSkill : public UIComponent {
public:
    NESTED_ENUM(eMotion, Default, Show, Hide);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize();
    /// Points at the fold-out button, once in the life of a save.
    void loadClickHand();
    /// Takes every hint away for good, as the battle's result covers the bar.
    void hideHints();

    void onClickSkillSlot();
    void onOperateEneryShield();
    void onOperateRestore();
    void onQuantumSkillPointerDownEvent();
    void onNuclearBombSkillPointerDownEvent();

protected:
    void onCreate() override;

private:
    void initSkillSlots();
    /// A drop that is not meant as a use only ends the drag's hint.
    void onDrop(Vec3 target, eActiveSkill skill, bool isUse);
    void operateEnergyShield(Vec3 target) const;
    void operateRestore(Vec3 target) const;
    void operateQuantumBomb(Vec3 target) const;
    /// For the three that spend no bomb.
    static void operate(UINormalPlanetActiveSkill& button, Vec3 target);
    Routine launchNuclearMissile(Vec3 target);
    void operateNuclearEffect(Vec3 target);
    void showDragAndDrop(UINormalPlanetActiveSkill& button);

    Ref<Animator> m_animator;
    Ref<UINormalPlanetNuclearBomb> m_nuclearBtn;
    Ref<UINormalPlanetActiveSkill> m_quantumBtn, m_restoreBtn, m_energyShieldBtn;
    Ref<Node> m_emptyAvtiveSkill, m_dragAndDropInfo, m_skillPopUpButton;
    bool m_isGoNuclearExplosion = false;
    bool m_isOpen = false;
    bool m_isHintless = false;
    Ref<Node> m_clickHand;
    RoutineHandle m_coHideDragAndDrop;
};

} // namespace orefall
