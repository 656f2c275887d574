#pragma once

#include "engine/core/Math.h"
#include "world/combat/ai/Goal.h"

namespace orefall {

/// The base of all moves: it reserves the destination, keeps the quadtree up to date and gives up when stuck.
class GoalMove : public Goal {
public:
    GoalMove(eGoal type, Vec2 movePosition) : Goal(type), m_movePosition(movePosition) {}

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void resume(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void finalize(Uuid entityUuid) override;
    void update(eTeam team, float dt, bool& isEnd) override;

    Vec2 movePosition() const { return m_movePosition; }

protected:
    virtual void updateMove(Character& character, float dt, bool& isEnd) = 0;

    /// Plans the way to a free spot near the target.
    void searchForAttack(Character& attacker, const Character& target);
    /// The character's target, or else a new one with the way to it planned. Empty when nobody is left.
    Ref<Character> keepTarget(Character& character);
    void lerpModelDir(Character& character, float dt) const;

    Vec2 m_movePosition;

private:
    void initCantMove(Character& character);
    /// Faster the further it has to turn.
    void setLookAtTargetSpeed(const Character& character);
    bool checkCantMove(const Character& character, float dt);

    float m_lookAtTargetSpeed = 1;
    UpdateTimer m_cantMoveWaitTimer;
    Vec2 m_oldPosition{0};
};

/// Turns the model towards a point, without a path.
class GoalDirectMove : public GoalMove {
public:
    static Ptr<Goal> create(Vec2 movePosition) { return makePtr<GoalDirectMove>(eGoal::DirectMove, movePosition); }
    using GoalMove::GoalMove;

protected:
    void updateMove(Character& character, float dt, bool& isEnd) override;
};

/// Turns the model towards the target until that is in range.
class GoalDirectMoveTarget : public GoalDirectMove {
public:
    static Ptr<Goal> create(Vec2 movePosition) { return makePtr<GoalDirectMoveTarget>(movePosition); }
    explicit GoalDirectMoveTarget(Vec2 movePosition) : GoalDirectMove(eGoal::DirectMoveTarget, movePosition) {}

private:
    void updateMove(Character& character, float dt, bool& isEnd) override;
};

/// Walks to a point over the navigation mesh.
class GoalPathMove : public GoalMove {
public:
    static Ptr<Goal> create(Vec2 movePosition) { return makePtr<GoalPathMove>(eGoal::PathMove, movePosition); }
    using GoalMove::GoalMove;

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void resume(AI& ai, Uuid entityUuid, bool& isEnd) override;

protected:
    void updateMove(Character& character, float dt, bool& isEnd) override;
    /// Within a short step of the end of the path.
    bool checkIsArrive(const Character& character) const;

private:
    void search() const;
};

/// Follows the target until it is in range.
class GoalPathMoveTarget : public GoalPathMove {
public:
    static Ptr<Goal> create(Vec2 movePosition) { return makePtr<GoalPathMoveTarget>(movePosition); }
    explicit GoalPathMoveTarget(Vec2 movePosition) : GoalPathMove(eGoal::PathMoveTarget, movePosition) {}

private:
    void updateMove(Character& character, float dt, bool& isEnd) override;
};

/// A miner's empty walk to its mine. Each of the four mining goals queues the next.
class GoalMoveToMine : public GoalPathMove {
public:
    static Ptr<Goal> create() { return makePtr<GoalMoveToMine>(); }
    GoalMoveToMine() : GoalPathMove(eGoal::MoveToMine, Vec2(0)) {}

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;

private:
    void updateMove(Character& character, float dt, bool& isEnd) override;
};

/// A miner's digging.
class GoalMining : public Goal {
public:
    static Ptr<Goal> create() { return makePtr<GoalMining>(); }
    GoalMining() : Goal(eGoal::Mining) {}

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;
    void finalize(Uuid entityUuid) override;
    void update(eTeam team, float dt, bool& isEnd) override;

private:
    void setActiveMiningEffect(bool isActive) const;
};

/// A miner's walk back with a piece of mineral.
class GoalMoveToUnload : public GoalPathMove {
public:
    static Ptr<Goal> create() { return makePtr<GoalMoveToUnload>(); }
    GoalMoveToUnload() : GoalPathMove(eGoal::MoveToUnload, Vec2(0)) {}

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;

private:
    void updateMove(Character& character, float dt, bool& isEnd) override;
};

/// A miner puts its piece down. That is for show: nothing saved changes.
class GoalUnload : public Goal {
public:
    static Ptr<Goal> create() { return makePtr<GoalUnload>(); }
    GoalUnload() : Goal(eGoal::Unload) {}

    void initialize(AI& ai, Uuid entityUuid, bool& isEnd) override;

private:
    /// Empty-handed, back to the mine.
    void requestStoreNormalPlanetMinedMineral(Uuid minerUuid) const;
};

} // namespace orefall
