#pragma once

#include "data/enums/Unit.h"
#include "framework/numbers/Ranges.h"
#include "framework/resources/Pool.h"
#include "world/combat/Damage.h"
#include "world/combat/weapons/ShotTarget.h"

namespace orefall {

/// A pooled projectile. Each subclass flies in its own way, lands its hit and gives itself back.
class Bullet : public PoolObject {
public:
    /// Along the muzzle, or at the target.
    NESTED_ENUM(eMoveDirection, Forward, Target);

    /// One shot, as it leaves the muzzle.
    struct FireData {
        Vec3 firePosition{0};
        Vec3 fireForward{0, 0, 1};
        ShotTarget target;
        float moveSpeed = 0;
        Damage damage;
        int hitEffectId = 0;
        float raycastMaxDistance = 0;
        eTeam team = eTeam::None; ///< The shooter's.
        eMoveDirection moveDirectionType = eMoveDirection::Target;
    };

    void describe(Fields& fields) override;

    /// Shows the trails if the player wants battle effects.
    void initialize();
    /// Gives itself back at once when the target is not alive.
    void fire(const FireData& fireData);
    /// Turns its model.
    void setForward(Vec3 direction);

protected:
    /// Starts at the muzzle. `hitPosition` is where the target's body is at the launch.
    virtual Routine coFly(FireData fireData, Vec3 hitPosition) = 0;

    Routine coFlyStraight(Vec3 direction, float distance, float speed);
    /// Shows the impact, and hurts the target if it is still there.
    void land(const FireData& fireData, Vec3 position) const;

    Curve m_animationCurve;

    void loadHitEffect(const FireData& fireData, Vec3 position) const;

private:
    /// Trails only while the player wants battle effects.
    void setActiveTrainEffect();
    void clearTrailRenderers();

    Ref<Node> m_model;
    std::vector<Ref<Node>> m_trailEffects;
};

/// Flies straight, never downward, and hits when it has covered the distance, wherever the target is by then.
class Ammo : public Bullet {
    Routine coFly(FireData fireData, Vec3 hitPosition) override;
};

/// Leaves along the muzzle, then homes on the point where the target was.
class Missile : public Bullet {
public:
    void describe(Fields& fields) override;

private:
    Routine coFly(FireData fireData, Vec3 hitPosition) override;

    float m_lerpSpeed = 20;
    float m_moveUpTime = 0.1f;
};

/// Flies in an arc, on unscaled time.
class Shell : public Bullet {
public:
    /// How high the arc bows, by the length of the shot.
    struct CenterCurveScaleData {
        struct Data {
            float distance = 1;
            float curveScale = 0.1f;

            void describe(Fields& fields) { fields("distance", distance)("curveScale", curveScale); }
        };
        Data minData;
        Data maxData;

        fRange calcCurveScale(Vec3 firePosition, Vec3 hitPosition) const;
        void describe(Fields& fields) { fields("minData", minData)("maxData", maxData); }
    };

    void describe(Fields& fields) override;

private:
    Routine coFly(FireData fireData, Vec3 hitPosition) override;

    fRange m_centerPositionRate{0.5f, 0.5f};
    CenterCurveScaleData m_centerCurveScaleData;
};

/// Flies along the muzzle and hurts the first enemy on that line, whoever it was meant for.
class RaycastAmmo : public Bullet {
    Routine coFly(FireData fireData, Vec3 hitPosition) override;
};

} // namespace orefall
