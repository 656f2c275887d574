/*
 * Flies a node along a curve bent by one control point, and answers questions about such a curve
 * laid through three scene nodes. The flight picks its random control point once, then each frame
 * advances a share of the way, places the node and reports the step.
 */
#include "framework/motion/Bezier.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectNode.h"
#include "framework/numbers/MathHelper.h"

namespace CorvaneHelper {

using MathHelper::getDir;

Routine BezierMove::coMove()
{
    // The straight distance sets the duration, however far the curve bows: 6 units at speed 3 take
    // 2 seconds.
    const float totalLen = glm::distance(m_startPosition, m_destPosition);
    const Vec3 center = calcCenterPosition();
    Vec3 previousPosition = m_moveObject->position();

    // Equal start and destination skip the loop, which avoids a division by zero and reports the
    // arrival at once.
    for (float elapsedLen = 0; elapsedLen < totalLen;) {
        elapsedLen = std::min(elapsedLen + Time::unscaledDelta() * m_speed, totalLen);
        const float progress = elapsedLen / totalLen;
        const float t = m_animationCurve ? m_animationCurve->evaluate(progress) : progress;
        const Vec3 position = MathHelper::bezierCurve(t, m_startPosition, center, m_destPosition);

        m_moveObject->setPosition(position);
        if (RectNode* rect = m_isApplySizeDelta ? RectNode::on(*m_moveObject) : nullptr)
            rect->setExtraSize(lerpClamped(m_startSizeDelta, m_destSizeDelta, t));
        // Hands over the place before this step; the first time that is where the node stood
        // before the move.
        notifyMove(t, std::exchange(previousPosition, position));

        co_await nextFrame();
        // The node may have been destroyed during the wait, so this check must come before the
        // next use of it.
        if (!m_moveObject)
            co_return;
    }
    notifyArrival();
}

float BezierMove::getCenterPositionAngle()
{
    return Random::game().range(0, 2) == 0 ? 90.0f : -90.0f;
}

Vec3 BezierMove::calcCenterPosition()
{
    const Vec3 moveDir = getDir(m_startPosition, m_destPosition);
    const float angle = getCenterPositionAngle();
    const Vec3 side = rotationAbout(getCenterPositionAngleAxis(moveDir), angle) * moveDir;
    // With a way of 10 units, a rate of 0.3 and a scale of 2, the control point lies 3 units along
    // the line and 2 units to the side.
    const Vec3 onLine = lerpClamped(m_startPosition, m_destPosition, m_centerPositionRate.randValue());
    return onLine + side * m_centerCurveScale.randValue();
}

REGISTER_COMPONENT(BezierPath);

void BezierPath::describe(Fields& fields)
{
    fields("m_start", m_start)("m_end", m_end)("m_center", m_center)("m_length", m_length);
}

Vec3 BezierPath::getPosition(float t, Vec3 startPosition, Vec3 centerPosition, Vec3 endPosition)
{
    return MathHelper::bezierCurve(t, startPosition, centerPosition, endPosition);
}

void BezierPath::getForward(float pathLength, Vec3& position, Vec3& forward) const
{
    // The share is taken straight from the length: 5 of 10 gives t = 0.5, which need not be half
    // the distance along the curve. A length of zero or less gives the end point.
    const Vec3 point = getPosition(m_length > 0 ? pathLength / m_length : 1);
    // Must come before `position` is overwritten, since the direction runs from the old place to
    // the new one.
    forward = getDir(position, point);
    position = point;
}

void BezierPath::getBackward(float pathLength, Vec3& position, Vec3& backward) const
{
    getForward(pathLength, position, backward);
    backward = -backward;
}

Vec3 BezierPath::getBackward(float t, float offset_t) const
{
    // At the end there is nothing ahead to measure, so the direction runs from the end back to a
    // point `offset_t` before it.
    return t >= 1 ? getDir(getPosition(1), getPosition(1 - offset_t))
                  : getDir(getPosition(t + offset_t), getPosition(t));
}

Vec3 BezierPath::getForwardAtCustomStartPosition(float t, Vec3 startPosition, float offset_t) const
{
    const auto at = [&](float share) { return getPosition(share, startPosition, centerPosition(), endPosition()); };
    t = std::min(t, 1.0f);
    // Measured from behind: t = 0.5 with an offset of 0.1 compares 0.4 with 0.5. At the start
    // there is nothing behind, so it looks ahead.
    return t <= 0 ? getDir(at(t), at(offset_t)) : getDir(at(t - offset_t), at(t));
}

} // namespace CorvaneHelper
