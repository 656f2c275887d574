#pragma once

#include "data/enums/Unit.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace orefall {

class LocalMercenary;
class MercenaryModel;
class UIDragRotator;

/// Names an attack type for a moment, or until the next touch.
class UIMercenaryInfoAttackTypeToolTip : public Component {
public:
    void describe(Fields& fields) override;

    void initialize(eAttackType attackType);
    void open();

protected:
    void onUpdate() override;

private:
    Routine coShow();
    Routine coHide();
    Routine coFadeTo(float alpha);

    TextSelector m_text;
    Ref<CanvasGroup> m_canvasGroup;
    bool m_isHiding = true;
};

/// The upper half of a mercenary's information: its model, and what kind of fighter it is.
class UIMercenaryInfoMercenary : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void setMercenary(const LocalMercenary& mercenary);
    void setActiveModel(bool isActive);

protected:
    void onCreate() override;
    /// Gives the model back to its pool.
    void onDispose() override;

private:
    void loadModel(bool isDead);
    void placeModel();
    void onAttackType() { m_attackTypeToolTip->open(); }
    void onAttackRangeType();
    void onSkill();

    TextSelector m_battlePower, m_mercenaryName;
    Ref<Image> m_grade, m_attackType, m_attackRangeType, m_skill;
    Ref<UIMercenaryInfoAttackTypeToolTip> m_attackTypeToolTip;
    Ref<Node> m_mercenaryModelParent;
    Ref<UIDragRotator> m_dragRotator;

    std::string m_attackPower;
    int m_mercenaryId = 0;
    Ref<MercenaryModel> m_mercenaryModel;
};

} // namespace orefall
