#pragma once

#include "world/planet/entities/CharacterModel.h"

namespace engine {
class Label;
}

namespace orefall {

/// An alien's model, outlined and under an arrow while the player has it in focus.
class AlienModel : public CharacterModel {
public:
    void describe(Fields& fields) override;

    void setFocused(bool isFocused) override;
    bool isFocussed() const { return m_isFocussed; }

protected:
    void onDispose() override;

private:
    struct OutLineRenderer {
        Ref<Renderer> renderer;
        std::vector<Ptr<Material>> oriMaterials;
    };

    void showFocus();
    void hideFocus();

    bool m_isFocussed = false;
    Ref<Node> m_focusedArrow;
    std::vector<OutLineRenderer> m_outlineRenderers; ///< Filled only while it is outlined.
    Ref<PoolObject> m_focusedArrowObject;
};

/// A mercenary's model, whose trim shows its grade.
class MercenaryModel : public CharacterModel {
public:
    /// The pose that the information window gives its model holder.
    struct MercenaryInfoWindowPosition {
        Ref<Node> transform;
        bool isSyncScale = true;
        bool isSyncPosition = false;

        void describe(Fields& fields);
    };

    void describe(Fields& fields) override;

    void setGrade(eGrade grade);
    /// The burnt look of a dead one in a window.
    void setDestroyed(bool isDead);
    /// Showing a mark that is shown hides it.
    void setActiveGroundMark(bool isActive);
    const MercenaryInfoWindowPosition& mercenaryInfoWindowPosition() const { return m_mercenaryInfoWindowPosition; }
    /// Its local scale is the mercenary's on the battlefield.
    Ref<Node> mercenaryBattlePosition() const { return m_mercenaryBattlePosition; }

protected:
    void onCreate() override;
    void onDispose() override;
    Gauges getSkillCoolTimeGauges(Uuid localUuid) const override;
    void setAnimatorParameters(eMotion motion) override;

private:
    MercenaryInfoWindowPosition m_mercenaryInfoWindowPosition;
    std::string m_maskName; ///< The meshes on nodes of this name take the grade's colour.
    std::vector<Ref<Renderer>> m_maskRenderers;
    Ptr<Material> m_destroyedMaterial;
    Ref<Node> m_groundMark;
    Ref<Node> m_mercenaryBattlePosition;
    std::vector<Ptr<Material>> m_originalMaterials; ///< Filled only while it looks destroyed.
};

/// A drone's model.
class DroneModel : public CharacterModel {};

/// A turret's model, with the part that turns.
class TurretModel : public CharacterModel {
public:
    void describe(Fields& fields) override;

    void initialize(int id, Ref<Entity> entity) override;

    Vec3 targetRotatorForward() const { return rotator().forward(); }
    void setTargetRotatorForward(Vec3 forward) { faceAlong(rotator(), forward); }

private:
    Node& rotator() const { return m_targetRotator ? *m_targetRotator : node(); }

    Ref<Node> m_targetRotator;
};

/// The numbered pad on an empty turret slot.
class TurretBaseSpot : public PoolObject {
public:
    NESTED_ENUM(eMotion, Idle, Working);

    void describe(Fields& fields) override;

    void initialize(int slotIndex);
    void working() { setMotion(eMotion::Working); }
    int propId() const { return m_propId; }
    Ref<Label> number() const { return m_slotNum; }

private:
    void setMotion(eMotion motion);

    Ref<Animator> m_animator;
    Ref<Label> m_slotNum;
    int m_propId = 0;
};

} // namespace orefall
