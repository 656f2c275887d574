#pragma once

#include "data/enums/Ability.h"
#include "data/enums/Unit.h"
#include "engine/core/Math.h"

namespace orefall {

/// What the saved state asks of the planet on screen. This base is the answer while there is none.
class Battlefield {
public:
    virtual ~Battlefield() = default;

    static Battlefield& current();
    /// The caller keeps `battlefield` alive until it sets another; null goes back to no planet.
    static void setCurrent(Battlefield* battlefield);

    virtual int getEntityCount(eEntity /*kinds*/) const { return 0; }
    virtual int getAliveEntityCount(eEntity /*kinds*/) const { return 0; }
    /// Of those kinds, all that have fallen on this planet: those that still lie there and those that have left it.
    virtual int getDeadEntityCount(eEntity kinds) const { return getEntityCount(kinds) - getAliveEntityCount(kinds); }
    /// Shows `level` over every live entity of that kind.
    virtual void setLevelHud(eEntity /*kind*/, int /*level*/) {}
    virtual void setLevelHudTurret(eEntity /*kind*/, int /*level*/, int /*slotIndex*/) {}
    /// Seconds that the wormhole battle has lasted.
    virtual float getBattleTime() const { return 0; }
    virtual void ResetBattleTime() {}
    /// Shows and sounds a skill that has been paid for, and applies it at `target`, at once or frames later.
    virtual void stageActiveSkill(eActiveSkill /*skill*/, Vec3 /*target*/) {}
    /// The wormhole stage being fought, or 0.
    virtual int wormHoleStageId() const { return 0; }
};

} // namespace orefall
