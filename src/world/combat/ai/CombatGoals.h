#pragma once

#include "engine/core/Math.h"
#include "world/combat/ai/Goal.h"

namespace orefall {

/// Walks into range of the character's target, faces it and attacks at the character's rate, until the target is gone.
class GoalAttack : public Goal {
public:
    static Ptr<Goal> create() { return makePtr<GoalAttack>(); }
    explicit GoalAttack(eGoal type = eGoal::Attack) : Goal(type) {}

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void resume(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void finalize(Uuid entityUuid) override;
    void update(eTeam team, float dt, bool& isEnd) override;

protected:
    virtual void initDatas(bool& isEnd);
    virtual Vec3 getLookDirection(const Character& character, const Character& target) const;
    void step(float dt, bool isTimerRestarted, bool& isEnd);

private:
    /// Turns a little; true when the character faced the target before that.
    bool tryLookAtTarget(Character& character, const Character& target, float dt) const;
    void attack(Character& source, Character& target);

    int m_knockBackCount = 0;
    float m_lookAtTargetSpeed = 1;
    bool m_isStand = false;
};

/// The attack of a laser turret, which aims at the middle of the body and takes two steps in each frame.
class GoalLaserAttack : public GoalAttack {
public:
    static Ptr<Goal> create() { return makePtr<GoalLaserAttack>(); }
    GoalLaserAttack() : GoalAttack(eGoal::LaserAttack) {}

    void update(eTeam team, float dt, bool& isEnd) override;

private:
    void initDatas(bool& isEnd) override;
    Vec3 getLookDirection(const Character& character, const Character& target) const override;
};

/// Looks for an enemy at intervals, and ends once the character has a living target.
class GoalSearchTarget : public Goal {
public:
    static Ptr<Goal> create() { return makePtr<GoalSearchTarget>(); }
    GoalSearchTarget() : Goal(eGoal::SearchTarget) {}

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void update(eTeam team, float dt, bool& isEnd) override;
};

/// Lets the character die, tells the interface and empties the AI.
class GoalDead : public Goal {
public:
    static Ptr<Goal> create() { return makePtr<GoalDead>(); }
    GoalDead() : Goal(eGoal::Dead) {}

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void update(eTeam, float, bool& isEnd) override { isEnd = true; }
};

/// Walks into range of the nearest enemy and plays the character's skill.
class GoalSkill : public Goal {
public:
    NESTED_ENUM(eStatus, Ready, Run, End);

    static Ptr<Goal> create() { return makePtr<GoalSkill>(); }
    GoalSkill() : Goal(eGoal::Skill) {}

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void resume(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void finalize(Uuid entityUuid) override;
    void abandon(Uuid entityUuid) override;
    void update(eTeam team, float dt, bool& isEnd) override;

private:
    eStatus m_status = eStatus::Ready;
};

/// Pushes the character a short way along the ground.
class GoalKnockBack : public Goal {
public:
    static Ptr<Goal> create(Vec2 knockBackDir) { return makePtr<GoalKnockBack>(knockBackDir); }
    explicit GoalKnockBack(Vec2 knockBackDir) : Goal(eGoal::KnockBack), m_knockBackDir(knockBackDir) {}

    void resume(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void update(eTeam team, float dt, bool& isEnd) override;

private:
    Vec2 m_knockBackDir;
    float m_elapsedLen = 0;
};

} // namespace orefall
