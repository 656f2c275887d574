#pragma once

#include "world/planet/entities/Entity.h"

#include <set>

namespace engine {
class NavMeshAgent;
}

namespace orefall {

class AI;
class Buff;
class BuffSystem;
class CharacterModel;
class CollaborativeDiffusionAgent;
class Goal;
struct Damage;

struct CharacterData : AbilityEntityData {
    int attackId = 0; ///< 0 for none, like `skillId`.
    int skillId = 0;
    int health = 0; ///< 0 creates it dead.
    float scale = 1;
    int level = 0;
};

/// An entity with health, which fights, is hit and dies. Only in the planet scene does it get an AI, walk, and enter
/// the ground's quadtree. It is pooled: whoever keeps one beyond a frame keeps its uuid too.
class Character : public AbilityEntity {
public:
    NESTED_ENUM(eStatus, None, Attacking, Moving);

    struct Attacker {
        Uuid uuid;
        float sqrDistance = std::numeric_limits<float>::max();
    };

    Character();
    ~Character() override;

    static bool isAlive(Ref<Character> character) { return character && !character->isDead(); }

    void initialize(const EntityData& entityData) override;
    void setAbilities(const LocalAbilities& abilities,
                      Ptr<const LocalAbilityStatusEffect> abilityStatusEffect) override;
    void update(float dt) override;
    void startBattle() override;
    void endBattle() override;
    void setModelLayer() override;

    /// Empty once it is dead.
    Ref<CharacterModel> characterModel() const;
    bool isInNormalPlanet() const { return m_isInNormalPlanet; }
    int level() const { return m_level; }
    eStatus status() const { return m_status; }
    void setStatus(eStatus status) { m_status = status; }
    /// Empty outside the planet scene.
    const Ptr<AI>& ai() const { return m_ai; }
    void addGoal(Ptr<Goal> goal, bool isImmediately);

    // Where it is.
    Vec2 position2() const;
    void setPosition2(Vec2 position) { setPosition3({position.x, 0, position.y}); }
    Ref<Node> center() const;
    Ref<Node> battleVsWindowPosition() const;
    /// Zero once it is dead.
    Vec3 getHitPosition(Vec3 attackPosition) const;
    /// -1 while it is in no leaf.
    int terrainCellIndex() const { return m_terrainCellIndex; }
    void setTerrainCellIndex(int index) { m_terrainCellIndex = index; }
    float distanceWeightForSearch() const { return 1; }
    CollaborativeDiffusionAgent& collaborativeDiffusionAgent() const { return *m_collaborativeDiffusionAgent; }
    /// Takes it out of the quadtree, the occupancy grid and its target's attackers. A second call does nothing.
    void leaveGround();

    // Health.
    float hp() const { return m_hp; }
    float maxHp() const { return m_maxHp; }
    bool isMaxHp() const { return m_hp >= m_maxHp; }
    bool isDead() const { return m_isDead; }
    /// A lethal hit leaves it at 0 health; it is dead from its next update.
    virtual void setDamage(const Damage& damage);
    virtual void setDead();
    void setRecovery(float percent);
    /// Takes the abilities and the health that a level bought in a window gives it.
    void renew(const LocalAbilities& abilities, float health);
    void setEnergyShield(eActiveSkill skill);
    void setRepair();

    // Attacking.
    virtual void startAttack() { setMotion(eMotion::Attack); }
    virtual void endAttack();
    virtual bool isEnableAttack() const;
    virtual bool isEnableKnockBack() const { return false; }
    bool isEnableChangeAttackingTarget() const;
    bool isAttacking() const { return m_status == eStatus::Attacking; }
    /// One hit or shot, at an event of the attack clip.
    void activeAttack(bool isLoadFireEffect);
    void loadFireEffects();
    int attackPower() const { return m_attackPower; }
    float maxAttackRange() const { return m_maxAttackRange; }
    /// Seconds from one attack to the next.
    float attackTime() const { return m_attackTime; }
    void restoreAttackTime();
    /// A rate below 1 attacks faster; it never lengthens the present time.
    void applyAttackTimeRate(float rate);
    /// While false it attacks from where it stands; each attack event sets it.
    bool isInAttackRangeCheck() const { return m_isInAttackRangeCheck; }
    void setInAttackRangeCheck(bool isChecked) { m_isInAttackRangeCheck = isChecked; }
    /// The attack power shared among so many hits, with its own draw for a critical hit.
    Damage getDamage(int attackCount) const;
    bool calcIsCritical() const;
    Damage getAttackDamage() const;
    Damage getSkillDamage() const;
    Damage getBuffDamage() const;

    // Its target and its attackers.
    Uuid attackingTargetUuid() const { return m_attackingTargetUuid; }
    /// The empty uuid also ends an ordered attack.
    void setAttackingTargetUuid(Uuid uuid);
    /// Drops whatever it was doing.
    void attackToFocusTarget(Uuid targetUuid);
    void addAttakingMeUuid(Uuid uuid) { m_attackingMeUuids.insert(uuid); }
    void removeAttakingMeUuid(Uuid uuid) { m_attackingMeUuids.erase(uuid); }
    bool isContainAttackingMeUuid(Uuid uuid) const { return m_attackingMeUuids.contains(uuid); }
    int attackingMeCount() const { return static_cast<int>(m_attackingMeUuids.size()); }
    bool isUnderAttack() const { return !m_attackingMeUuids.empty(); }
    /// Among those that are alive and attacking; the empty uuid when there is none.
    Attacker findClosestAttackingMe() const;
    /// Whether this is a mercenary with more than its share of the aliens on it.
    bool isFullBeTargeted() const;

    // Skill and buffs.
    void runSkill(Callback callback);
    void activeSkill();
    void setSkillSpeed(float speed);
    void addBuff(Ptr<Buff> buff, bool isStack);
    void removeBuff(Uuid buffUuid);

    // Walking.
    float moveSpeed() const { return m_moveSpeed; }
    /// With the planet's status effect.
    float getMoveSpeed() const { return applyAbilityStatusEffect(m_moveSpeed, eAbility::MoveSpeed, false); }
    bool isEnableMove() const { return m_moveSpeed > 0; }
    /// False, and nothing changes, unless the whole way is open.
    bool setNavMeshPath(Vec2 target);
    void stopNavMeshPath(bool isStop);
    void setEnableNavMesh(bool isEnabled);
    void returnToCreatePosition();
    void setMoveSpeedForRush() override;
    void setBackMoveSpeedToOrigial() override;

    // Its HUD.
    void setLevelHud(int level);
    void setNameHud(const std::string& name);
    void setModelHUDVisible(bool isVisible);

protected:
    void onCreate() override;
    void setModel(int modelId, Ref<EntityModel> model) override;

    virtual Ptr<AI> initAI();
    /// The goal at the bottom of its AI. Unless a kind has its own, it never acts by itself.
    virtual Ptr<Goal> createDefaultGoal() const;
    /// An override calls `changeModel`, and then this one.
    virtual void loadDeadModel();
    virtual void revive();

    void setMoveSpeed(float speed) { m_moveSpeed = speed; }
    void setAttackPower(float power) { m_attackPower = static_cast<int>(power); }
    void setMaxAttackRange(float range);

private:
    void initNavMeshAgent(Vec3 position);
    void setPace(float animationSpeed);
    void setOriginalAttackTime();
    void setAttackSpeed(float speed);
    void loadAttackHitEffect(const Character& target);
    void setHpGauge(float hp);
    void doRecover(float amount);
    void startEnergyShield();
    void endEnergyShield();
    Routine coEnergyShield(float holdingTime);
    Routine coDead();
    void loadDeadEffect();

    bool m_isDead = false;
    bool m_isInvincibility = false;
    bool m_isTutorialInvincibility = false;
    bool m_isInNormalPlanet = false;
    float m_hp = 0;
    float m_maxHp = 0;
    int m_level = 1;
    eStatus m_status = eStatus::None;
    Ptr<AI> m_ai;
    Ptr<BuffSystem> m_buffSystem;

    int m_attackId = 0;
    int m_skillId = 0;
    int m_attackHitEffectId = 0;
    int m_attackCount = 0;
    int m_attackPower = 0;
    float m_criticalProbability = 0;
    float m_criticalDamagePercent = 0; ///< A fraction: 0.5 adds half.
    float m_maxAttackRange = 0;
    float m_originalAttackTime = 0;
    float m_attackTime = 0;
    bool m_isInAttackRangeCheck = false;
    bool m_isFocusingAttack = false;
    Uuid m_attackingTargetUuid;
    std::set<Uuid> m_attackingMeUuids;

    float m_moveSpeed = 0;
    Vec2 m_createPosition2{0};
    int m_terrainCellIndex = -1;
    Ptr<CollaborativeDiffusionAgent> m_collaborativeDiffusionAgent;
    Ref<NavMeshAgent> m_navMeshAgent;
    float m_oldNavMeshAgentRadius = 0; ///< While it walks.
};

} // namespace orefall
