#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace CorvaneHelper {

/// Limits where a move may go. This base limits nothing.
class MoveBoundary {
public:
    /// The low and high edge in x, and in z.
    NESTED_ENUM(eCollision, None, LX, RX, BY, TY);

    virtual ~MoveBoundary() = default;

    /// Brings the position inside.
    virtual void check(Vec3& /*position*/) const {}
    virtual bool isIn(Vec3 /*position*/) const { return false; }
    virtual eCollision isCollision(Vec3 /*position*/) const { return eCollision::None; }
};

/// A ball.
class MoveBoundaryCircle : public MoveBoundary {
public:
    MoveBoundaryCircle(Vec3 center, float radius) : m_center(center), m_radius(radius) {}

    void check(Vec3& position) const override;
    bool isIn(Vec3 position) const override { return glm::distance(position, m_center) <= m_radius; }

private:
    Vec3 m_center;
    float m_radius;
};

/// A rectangle on the ground: its y limits the world's z.
class MoveBoundaryRect : public MoveBoundary {
public:
    explicit MoveBoundaryRect(Rect rect) : m_rect(rect) {}

    Rect rect() const { return m_rect; }
    void setRect(Rect rect) { m_rect = rect; }

    void check(Vec3& position) const override;
    bool isIn(Vec3 position) const override;
    eCollision isCollision(Vec3 position) const override;

private:
    Rect m_rect;
};

/// A set of world axes.
ENUM(eFixAxis, None = 0, X = 1, Y = 2, Z = 4, All = 2147483647);

namespace MoveHelper {

/// A unit direction, or zero, and a distance.
struct Way {
    Vec3 moveDir{0};
    float moveLen = 0;
};

/// Leaves the fixed axes out.
Way getMoveDir(Vec3 start, Vec3 dest, eFixAxis fixAxis);

} // namespace MoveHelper

/// Takes one node from a start to a destination over some frames. Make one with `makePtr`, fill in its fields and call
/// `move`; it keeps itself alive while it runs. It ends without a callback when its node is destroyed.
class BaseMove : public std::enable_shared_from_this<BaseMove> {
public:
    virtual ~BaseMove() = default;

    /// Starts anew on `CoroutineHelper`, and so ends with the world scene.
    virtual void move();
    virtual void move(Ref<Component> host);
    /// No callback follows.
    virtual void stop() { m_coMove.stop(); }

    void checkBoundary(Vec3& position) const;
    bool isInBoundary(Vec3 position) const { return !m_moveBoundary || m_moveBoundary->isIn(position); }
    MoveBoundary::eCollision isCollision(Vec3 position) const;

    /// Units a second.
    float m_speed = 3;
    Ref<Node> m_moveObject;
    Vec3 m_startPosition{0};
    Vec3 m_destPosition{0};
    std::function<void()> m_arriveCallback;
    std::function<void(float t, Vec3 previousPosition)> m_moveCallback;
    Ptr<MoveBoundary> m_moveBoundary;

protected:
    virtual Routine coMove();

    /// Starts a part of the move that keeps this object alive.
    RoutineHandle startOn(Component& host, Routine routine);
    void notifyMove(float t, Vec3 previousPosition) const;
    void notifyArrival() const;

private:
    RoutineHandle m_coMove;
};

} // namespace CorvaneHelper
