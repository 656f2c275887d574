#pragma once

#include "engine/physics/RigidBody.h"
#include "prototype/Prototype.h"

// Soldiers against one monster. They find each other through the nodes named "SpawnManager" and "BattleCanvas".

namespace engine {
class Animator;
class Image;
class Label;
} // namespace engine

namespace prototype {

class SoldierHpBar;
class SoldierNscript;

/// Puts both sides on the field, keeps their total health and decides the battle.
class SpawnManager final : public Component {
public:
    enum class BattleState { GameStart, Battle, Fail, Vitory };

    static Ref<SpawnManager> find() { return Node::findByName("SpawnManager")->find<SpawnManager>(); }

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void MonsterCame();
    void BattleStart();

    BattleState battleState = BattleState::GameStart;
    Ref<Node> mainbasePos;
    Ref<Node> monsterPos;
    std::vector<Ref<Node>> attackPos;
    /// By their numbers; the fallen are dead handles.
    std::vector<Ref<SoldierNscript>> soldiers;
    float totalSoldierMaxHP = 0;
    float totalSoldierCurrentHP = 0;
    float totalMonsterMaxHP = 0;
    float totalMonsterCurrentHP = 0;

private:
    void onCreate() override;
    void onUpdate() override;
    void finish(BattleState outcome, std::string_view text);

    Ref<Node> m_battleSign;
    Ptr<const Template> m_soldier;
    Ptr<const Template> m_monster;
    int m_soldierCount = 0;
    std::vector<Ref<Node>> m_spawnPoss;
};

/// Runs to its place when the battle starts, and fires at the monster from there.
class SoldierNscript final : public Component {
public:
    enum class SoldierState { Idle, Moving, Attack, Victory };

    void describe(Fields& fields) override;

    int solid = 0; ///< Its number among the soldiers.
    float hpMax = 100;
    float currentHp = 0;

private:
    void onFirstFrame() override;
    void onUpdate() override;
    void enter(SoldierState state);
    void act();
    Vec3 attackPosition() const { return m_spawnManager->attackPos.at(solid)->position(); }

    Ref<Node> m_fireEffect;
    Ptr<const Template> m_deathEffect;
    Ptr<const Template> m_myGauge;
    Ptr<const Template> m_bullet;
    Ref<Node> m_bulletPos;
    Ref<Animator> m_animator;
    float m_speed = 0.5f;
    float m_attackPoint = 5;
    float m_fireTime = 1;

    SoldierState m_currentState = SoldierState::Idle;
    float m_currentTime = 0;
    Ref<SpawnManager> m_spawnManager;
    Ref<SoldierHpBar> m_soldierHpBar;
};

/// Flies straight on for a second, or until it meets the monster.
class BattleBullet final : public Component, public ContactHandler {
public:
    void describe(Fields& fields) override { fields("bulletAttack", bulletAttack)("bulletSpeed", m_bulletSpeed); }

    float bulletAttack = 0;

private:
    void onFirstFrame() override { node().destroy(1); }
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

    float m_bulletSpeed = 4;
};

/// Sleeps until something enters its sphere, then hits one soldier after another.
class MonsterNsript final : public Component, public ContactHandler {
public:
    enum class MonsterState { Idle, Attack, Victory, Die };

    void describe(Fields& fields) override;

    float monsterHP = 1000;

private:
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void attack();
    void die();

    float m_attackPoint = 50;
    float m_intervalTime = 1;
    Ptr<const Template> m_deathEffect;
    Ref<Node> m_attackEffect;

    MonsterState m_currenState = MonsterState::Idle;
    float m_currentTime = 0;
};

/// Both sides' total health, and the result.
class BattleCanvas final : public Component {
public:
    static Ref<BattleCanvas> find() { return Node::findByName("BattleCanvas")->find<BattleCanvas>(); }

    void describe(Fields& fields) override;
    void showResult(std::string_view text);

private:
    void onFirstFrame() override;
    Routine coFollowBattle(Ref<SpawnManager> manager);

    Ref<Node> m_battleSign;
    Ref<Node> m_totalGauge;
    Ref<Image> m_totalSoldierGauge;
    Ref<Image> m_totalMonsterGauge;
    Ref<Node> m_resultPanel;
    Ref<Label> m_resultTxt;
};

/// A health bar that floats over one soldier and goes with it.
class SoldierHpBar final : public Component {
public:
    void describe(Fields& fields) override;

    int Gaugeid = 0;
    float fillAmount = 1;

private:
    void onUpdate() override;

    Ref<Image> m_barObj;
};

} // namespace prototype
