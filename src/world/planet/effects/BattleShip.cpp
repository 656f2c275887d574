/*
 * Plays and stops the landing circle apart from the smoke and dust, so the mark can go out while
 * dust still rises. `StopAllEffect` ends both groups but destroys nothing. That is left to
 * `onDestroyEffect`, which does nothing while one of the three systems still plays and then has to
 * be called again.
 */
#include "world/planet/effects/BattleShip.h"

#include "engine/particles/ParticleSystem.h"

namespace orefall {

REGISTER_COMPONENT(BattleShip);
REGISTER_COMPONENT(BattleShipEffect);

void BattleShip::describe(Fields& fields)
{
    fields("m_animationCurve", m_animationCurve)("m_innerCircle", m_innerCircle);
}

void BattleShipEffect::describe(Fields& fields)
{
    fields("m_innerCircle", m_innerCircle)("m_smoke", m_smoke)("m_dust", m_dust);
}

void BattleShipEffect::StopAllEffect()
{
    stopLandingPoint();
    stopDust();
}

void BattleShipEffect::playLandingPoint()
{
    m_innerCircle->play();
}

void BattleShipEffect::stopLandingPoint()
{
    m_innerCircle->stop();
}

void BattleShipEffect::playDust()
{
    m_smoke->play();
    m_dust->play();
}

void BattleShipEffect::stopDust()
{
    m_smoke->stop();
    m_dust->stop();
}

void BattleShipEffect::onDestroyEffect()
{
    if (!m_smoke->isPlaying() && !m_dust->isPlaying() && !m_innerCircle->isPlaying())
        destroy(this);
}

} // namespace orefall
