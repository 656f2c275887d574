/*
 * Names the fields of the goal timings, each group handing its members to `Fields`. The top-level
 * strings carry an `m_` prefix that the members lack, so renaming a member must leave its string
 * alone.
 */
#include "data/settings/AISettings.h"

namespace orefall {

void AISettings::Options::describe(Fields& fields)
{
    fields("updateTime", updateTime);
}

void AISettings::KnockBack::describe(Fields& fields)
{
    // Puts `updateTime` beside `len` and `v`; this `describe` hides the inherited one, which would
    // otherwise not run.
    Options::describe(fields);
    fields("len", len)("v", v);
}

void AISettings::MoveGoal::describe(Fields& fields)
{
    fields("cantMoveWaitTimer", cantMoveWaitTimer)("outOfTargetSqrtDistance", outOfTargetSqrtDistance);
    fields("outOfTargetUpdateTime", outOfTargetUpdateTime)("lookAtTargetSpeedForMove", lookAtTargetSpeedForMove);
}

void AISettings::AttackGoal::describe(Fields& fields)
{
    fields("lookAtTargetSpeedForAttack", lookAtTargetSpeedForAttack);
    fields("expandAttackMaxSqrtRangePercentForResume", expandAttackMaxSqrtRangePercentForResume);
}

void AISettings::describe(Fields& fields)
{
    fields("m_idleGoal", idleGoal)("m_defaultGoal", defaultGoal)("m_searchTargetGoal", searchTargetGoal);
    fields("m_knockBack", knockBack)("m_moveGoal", moveGoal)("m_attackGoal", attackGoal);
}

} // namespace orefall
