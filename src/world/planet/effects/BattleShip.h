#pragma once

#include "framework/core/Disposable.h"

namespace engine {
class ParticleSystem;
}

namespace orefall {

/// The ship that brings the mercenaries in. Disposing it hides it.
class BattleShip : public Disposable {
public:
    void describe(Fields& fields) override;

    /// During the descent, each frame multiplies the ship's height by this curve's value.
    const Curve& animationCurve() const { return m_animationCurve; }
    Ref<ParticleSystem> innerCircleEffect() const { return m_innerCircle; }

protected:
    void onDispose() override { node().setActive(false); }

private:
    Curve m_animationCurve;
    Ref<ParticleSystem> m_innerCircle;
};

/// The circle that marks where the battle ship will land, and the smoke and dust of its descent.
class BattleShipEffect : public Disposable {
public:
    void describe(Fields& fields) override;

    void StopAllEffect();
    void playLandingPoint();
    void stopLandingPoint();
    void playDust();
    void stopDust();
    /// Destroys it, unless some of it still plays.
    void onDestroyEffect();

private:
    Ref<ParticleSystem> m_innerCircle;
    Ref<ParticleSystem> m_smoke;
    Ref<ParticleSystem> m_dust;
};

} // namespace orefall
