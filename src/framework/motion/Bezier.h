#pragma once

#include "framework/motion/BaseMove.h"
#include "framework/numbers/Ranges.h"

namespace CorvaneHelper {

/// The base of the moves along a curve.
class CurveMove : public BaseMove {};

/// A flight along a curve with a random bow, on unscaled time. It reports its arrival a frame after getting there.
class BezierMove : public CurveMove {
public:
    /// Whether the node's rectangle changes size on the way.
    bool m_isApplySizeDelta = false;
    Vec2 m_startSizeDelta{0};
    Vec2 m_destSizeDelta{0};
    /// Where along the straight line the control point sits, and how far it is pushed aside.
    fRange m_centerPositionRate{0.2f, 0.8f};
    fRange m_centerCurveScale{0, 3};
    /// Eases the progress.
    std::optional<Curve> m_animationCurve;

protected:
    Routine coMove() override;

    /// The turn from the direction of flight to that of the bow. By default it bows either way in the screen's plane.
    virtual float getCenterPositionAngle();
    virtual Vec3 getCenterPositionAngleAxis(Vec3 /*moveDir*/) { return -axis::forward; }
    virtual Vec3 calcCenterPosition();
};

/// A curve in a scene, through the present places of three nodes. Every direction is a unit vector or zero.
class BezierPath : public Component {
public:
    void describe(Fields& fields) override;

    Vec3 startPosition() const { return m_start->position(); }
    Vec3 centerPosition() const { return m_center->position(); }
    Vec3 endPosition() const { return m_end->position(); }
    void setStart(Ref<Node> start) { m_start = start; }
    void setEnd(Ref<Node> end) { m_end = end; }
    /// As the template gives it; it is not measured.
    float length() const { return m_length; }

    Vec3 getPosition(float t) const { return getPosition(t, startPosition(), centerPosition(), endPosition()); }
    static Vec3 getPosition(float t, Vec3 startPosition, Vec3 centerPosition, Vec3 endPosition);

    /// Moves `position` to the point `pathLength` along the path, and gives the direction of that step or its reverse.
    void getForward(float pathLength, Vec3& position, Vec3& forward) const;
    void getBackward(float pathLength, Vec3& position, Vec3& backward) const;

    /// The direction of travel at `t`, measured over `offset_t`.
    Vec3 getForward(float t, float offset_t) const
    {
        return getForwardAtCustomStartPosition(t, startPosition(), offset_t);
    }
    Vec3 getBackward(float t, float offset_t) const;
    Vec3 getForwardAtCustomStartPosition(float t, Vec3 startPosition, float offset_t) const;

protected:
    Ref<Node> m_start;
    Ref<Node> m_end;
    Ref<Node> m_center;
    float m_length = 1;
};

} // namespace CorvaneHelper
