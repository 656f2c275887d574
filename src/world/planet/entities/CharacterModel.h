#pragma once

#include "data/enums/Unit.h"
#include "world/planet/entities/EntityModel.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace CorvaneHelper {
class UIGauge;
}

namespace orefall {

class BulletMachine;
class Character;
class HitRegion;
class Skill;
class UICharacterGaugeHud;
struct Damage;

/// Passes the events of a model's clips on to the character that wears it.
class CharacterAnimator : public Component {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(Ref<Character> character) { m_character = character; }
    bool isEmptyCharacter() const { return !m_character; }

    void onAttackAnimationEvent();
    void onLoadFireEffectsAnimationEvent();
    void onActiveSkillAnimationEvent();

private:
    bool m_isManualLoadFireEffect = false; ///< The muzzle flash has an event of its own.
    Ref<Character> m_character;
};

/// Sits beside a model's collider, and leads a ray or a tap to the character.
class CharacterCollider : public Component {
public:
    /// Also returns the node to the layer that its template gave it.
    void initialize(Ref<Character> character);
    void restoreLayer() { node().setLayer(m_templateLayer); }

    /// Empty on a model that a window shows.
    Ref<Character> character() const { return m_character; }
    Uuid uuid() const;
    Ref<Node> center() const;
    void setDamage(const Damage& damage);

protected:
    void onCreate() override { m_templateLayer = node().layer(); }

private:
    Ref<Character> m_character;
    int m_templateLayer = 0;
};

/// Flashes a model's meshes when it is hit.
class MaterialDamageEffecter {
public:
    /// `m_root`: every mesh at or below it flashes.
    void describe(Fields& fields);

    void awake();
    const std::vector<Ref<Renderer>>& renderers() const { return m_renderers; }
    /// Hits during a flash do not restart it.
    void runDamageEffect(Component& owner, bool isCritical);
    /// Ends a flash.
    void restoreMaterialColor();

private:
    struct MaterialInfo {
        Ptr<Material> material;
        Color originalColor;

        void setColor(Color color) const;
        void restoreColor() const { setColor(originalColor); }
    };

    Routine coRunDamageEffect(Color hitColor);
    void setMaterialsColor(Color hitColor, float share);

    Ref<Node> m_root;
    std::vector<Ref<Renderer>> m_renderers;
    std::vector<MaterialInfo> m_materialInfos; ///< Filled only during a flash.
    RoutineHandle m_coRunDamageEffect;
};

/// A character's model, with the weapon, skill, markers and HUD that sit on it. Any of those may be missing.
class CharacterModel : public EntityModel {
public:
    using Gauges = std::vector<Ref<UIGauge>>;

    void describe(Fields& fields) override;

    void initialize(int id, Ref<Entity> entity) override;
    void setMotion(eMotion motion) override;
    void crossFadeMotion(eMotion motion) override;
    void playMotion(eMotion motion, float normalizedTime) override;
    /// Brings it back from a window's layer.
    void setModelLayer();

    Ref<Node> gaugeHudPosition() const { return m_gaugeHudPosition; }
    Ref<Node> battleVsWindowPosition() const { return m_battleVsWindowPosition; }
    Ref<Node> center() const { return m_center ? m_center : &node(); }
    Vec3 attackPoint() const { return (m_attackPoint ? m_attackPoint : center())->position(); }
    Vec3 getHitPosition(Vec3 attackPosition) const;
    const MaterialDamageEffecter& materialDamageEffecter() const { return m_materialDamageEffecter; }

    /// The flash and the number.
    virtual void setDamage(const Damage& damage);
    void expandShieldObject() { showShield(true); }
    void releaseShieldObject() { showShield(false); }

    bool isRange() const;
    bool isEnableAttack() const { return !isRunSkill(); }
    int attackEventCount() const { return m_attackEventCount; }
    /// A factor of the attack's period: below 1 is faster.
    float attackSpeed() const { return m_attackSpeed; }
    void setAtttackSpeed(float speed) { m_attackSpeed = speed; }
    void initFireMachine(Ref<Character> character, int bulletId);
    void fire(Ref<Character> target, const Damage& damage, bool isLoadFireEffect);
    void loadFireEffects();
    void endAttack();

    Ref<Skill> skill() const { return m_skill; }
    bool isEnableSkill() const;
    bool isRunSkill() const;
    void setSkillSpeed(float speed) { m_skillSpeed = speed; }
    void initSkill(Ref<Character> character, int skillId, Uuid localUuid);
    void runSkill(Ref<Character> character, std::function<void()> callback);
    void activeSkill(Ref<Character> character, const Damage& damage);
    void startBattle(Ref<Character> character);
    void endBattle();

    void initHpGaugeHud(float hp, float maxHp, Uuid uuid, Uuid localUuid, eEntity type);
    void setHpGauge(float hp, float maxHp);
    void setLevelHud(int level);
    void setNameHud(const std::string& name);
    void setModelHUDVisible(bool isVisible);
    void fadeOutHud() override;
    void disposeGaugeHud();

protected:
    void onCreate() override;
    void onDispose() override;

    virtual Gauges getHpGauges(Uuid localUuid) const;
    virtual Gauges getSkillCoolTimeGauges(Uuid localUuid) const;
    virtual void setAnimatorParameters(eMotion motion);

private:
    void bindRelays(Ref<Character> character);
    void showShield(bool isShown);

    MaterialDamageEffecter m_materialDamageEffecter;
    Ref<Node> m_gaugeHudPosition;
    Ref<BulletMachine> m_bulletMachine;
    Ref<HitRegion> m_hitRegion;
    Ref<Node> m_center;
    Ref<Node> m_damage;
    Ref<Node> m_attackPoint;
    Ref<Node> m_battleVsWindowPosition;
    Ref<Skill> m_skill;
    Ref<CharacterCollider> m_characterCollider;
    Ref<CharacterAnimator> m_characterAnimator;
    Ref<Node> m_effectObject; ///< The energy shield.
    float m_attackSpeed = 1;
    float m_skillSpeed = 1;
    Ref<UICharacterGaugeHud> m_gaugeHud;
    Gauges m_hpGauges;
    int m_attackEventCount = 0;
};

} // namespace orefall
