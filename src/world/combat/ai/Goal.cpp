/*
 * Ties a goal to its AI and character, and gives all goals shared ways to find that character and
 * to queue further goals.
 */
#include "world/combat/ai/Goal.h"

#include "world/combat/ai/MoveGoals.h"
#include "world/combat/ai/Targeting.h"
#include "world/combat/ground/CollaborativeDiffusion.h"
#include "world/combat/ground/TerrainManager.h"
#include "world/planet/entities/Character.h"

namespace orefall {

void Goal::initialize(AI& ai, Uuid entityUuid, bool& /*isEnd*/)
{
    attach(ai, entityUuid);
}

void Goal::resume(AI& ai, Uuid entityUuid, bool& /*isEnd*/)
{
    attach(ai, entityUuid);
}

void Goal::finalize(Uuid entityUuid)
{
    Logx::check(entityUuid != Uuid(), "entityUuid is 0");
}

// Both initialize and resume come through here. Overrides must call the base before they queue a
// goal, because addGoal needs m_ai.
void Goal::attach(AI& ai, Uuid entityUuid)
{
    Logx::check(entityUuid != Uuid(), "entityUuid is 0");
    m_ai = &ai;
    m_entityUuid = entityUuid;
    m_needStatus = eNeedStatus::None;
}

Ref<Character> Goal::livingCharacter() const
{
    return findLiving(m_entityUuid);
}

void Goal::addGoal(Ptr<Goal> goal) const
{
    m_ai->addGoal(std::move(goal), false);
}

bool Goal::addMoveGoalForAttack(Character& attacker, const Character& target) const
{
    const Vec2 movePosition = Targeting::getMovePositionForAttack(attacker, target);
    if (TerrainManager::instance()->isEqualCoord(attacker.position2(), movePosition))
        return true;
    // Claims the spot now, since the queued walk makes its own claim only when it starts, and
    // others could pick the same place until then.
    attacker.collaborativeDiffusionAgent().setDiffusion2(attacker.team(), movePosition, attacker.radius());
    addGoal(GoalPathMoveTarget::create(movePosition));
    return false;
}

} // namespace orefall
