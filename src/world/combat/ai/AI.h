#pragma once

#include "data/enums/Unit.h"
#include "framework/core/Uuid.h"

namespace orefall {

class Goal;

ENUM(eGoal, None, Idle, DirectMoveTarget, PathMoveTarget, PathMove, AStarPathFinding, DirectMove, SearchTarget,
     FollowTarget, Attack, LaserAttack, Dead, KnockBack, Mercenary, Miner, MoveToMine, MoveToUnload, Mining, Unload,
     Alien, Turret, Skill, StorageFacility, TransportShip, Drone);

/// A character's stack of goals. The top one runs, and the one below goes on when it ends.
class AI {
public:
    /// The default goal is pushed whenever the stack has run empty.
    void initialize(Uuid entityUuid, Ptr<Goal> defaultGoal);
    /// Finalizes every goal on the stack, from the top down.
    void Dispose();
    void update(eTeam team, float dt);

    /// Now, or at the end of the next update. It takes the place of a goal of its own kind, which is not finalized.
    void addGoal(Ptr<Goal> goal, bool isImmediately);
    /// Drops the stack and the queue without finalizing.
    void clearGoal();

    eGoal getCurGoalType() const;
    std::string getCurGoalName() const { return std::string(enumName(getCurGoalType())); }
    Uuid entityUuid() const { return m_entityUuid; }

private:
    void pushGoal(Ptr<Goal> goal);
    void popGoal();
    void updateAdditionalGoals();

    std::vector<Ptr<Goal>> m_goals;
    Ptr<Goal> m_defaultGoal;
    std::vector<Ptr<Goal>> m_additionalGoals;
    Uuid m_entityUuid;
};

} // namespace orefall
