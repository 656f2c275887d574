#pragma once

#include "data/settings/SettingsAsset.h"
#include "framework/numbers/Ranges.h"

namespace orefall {

/// The timings of the fighters' goals.
struct AISettings : SettingsAsset<AISettings> {
    struct Options {
        float updateTime = 0.1f; ///< Seconds between two updates of the goal.

        void describe(Fields& fields);
    };

    struct KnockBack : Options {
        float len = 0.3f; ///< Distance.
        float v = 1;      ///< Speed.

        void describe(Fields& fields);
    };

    struct MoveGoal {
        float cantMoveWaitTimer = 1;       ///< Seconds without progress after which a mover is stuck.
        float outOfTargetSqrtDistance = 3; ///< The squared distance at which a moving target is gone.
        float outOfTargetUpdateTime = 1;
        fMinMax lookAtTargetSpeedForMove{1, 18}; ///< The turn speed, from facing the way to facing away.

        void describe(Fields& fields);
    };

    struct AttackGoal {
        float lookAtTargetSpeedForAttack = 10;
        float expandAttackMaxSqrtRangePercentForResume = 1.5f; ///< A factor on the range when an attack resumes.

        void describe(Fields& fields);
    };

    Options idleGoal;
    Options defaultGoal;
    Options searchTargetGoal;
    KnockBack knockBack;
    MoveGoal moveGoal;
    AttackGoal attackGoal;

    void describe(Fields& fields);
};

} // namespace orefall
