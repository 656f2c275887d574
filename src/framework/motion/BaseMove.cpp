/*
 * Holds what the moves share: starting, stopping, boundaries and callbacks. Starting a move stops
 * the previous run, then runs the overridable routine on a host component, wrapped so that the
 * move object outlives it. Boundaries pull a position back inside or name the edge it has reached,
 * and a move without one is unlimited.
 */
#include "framework/motion/BaseMove.h"

#include "framework/numbers/MathHelper.h"
#include "framework/routines/CoroutineHelper.h"

namespace CorvaneHelper {

namespace {

// `coMove` holds only a plain `this`, so the pointer stored in this outer routine is what keeps
// the object alive between frames.
Routine coHolding([[maybe_unused]] std::shared_ptr<BaseMove> owner, Routine routine)
{
    co_await routine;
}

} // namespace

void MoveBoundaryCircle::check(Vec3& position) const
{
    // With the center at zero and a radius of 2, (6, 0, 0) becomes (2, 0, 0). Height counts as
    // well.
    if (!isIn(position))
        position = m_center + MathHelper::getDir(m_center, position) * m_radius;
}

void MoveBoundaryRect::check(Vec3& position) const
{
    position.x = glm::clamp(position.x, m_rect.min.x, m_rect.max.x);
    position.z = glm::clamp(position.z, m_rect.min.y, m_rect.max.y);
}

bool MoveBoundaryRect::isIn(Vec3 position) const
{
    // A position that clamping leaves unchanged is inside. The edges therefore count as inside,
    // although `isCollision` reports them as hits.
    Vec3 inside = position;
    check(inside);
    return inside == position;
}

MoveBoundary::eCollision MoveBoundaryRect::isCollision(Vec3 position) const
{
    // x is tested before z, so a corner reports its x edge.
    if (position.x <= m_rect.min.x)
        return eCollision::LX;
    if (position.x >= m_rect.max.x)
        return eCollision::RX;
    if (position.z <= m_rect.min.y)
        return eCollision::BY;
    return position.z >= m_rect.max.y ? eCollision::TY : eCollision::None;
}

MoveHelper::Way MoveHelper::getMoveDir(Vec3 start, Vec3 dest, eFixAxis fixAxis)
{
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis has one bit. From zero to (3, 5, 4) with Y fixed, the target becomes (3, 0, 4)
        // and the length 5.
        if (toInt(fixAxis) & (1 << axis))
            dest[axis] = start[axis];
    }
    return {MathHelper::getDir(start, dest), glm::distance(start, dest)};
}

void BaseMove::move()
{
    move(CoroutineHelper::instance());
}

void BaseMove::move(Ref<Component> host)
{
    Logx::check(m_moveObject != nullptr, "m_moveObject is null");
    stop();
    // Keeps the object alive until the handle is stored, even if a callback drops the last outside
    // pointer. The object must already be owned by a shared pointer, or this throws.
    const auto self = shared_from_this();
    const RoutineHandle started = startOn(*host, coMove());
    // A move that arrives at once may have been started again by its callback.
    if (started.isRunning())
        m_coMove = started;
}

void BaseMove::checkBoundary(Vec3& position) const
{
    if (m_moveBoundary)
        m_moveBoundary->check(position);
}

MoveBoundary::eCollision BaseMove::isCollision(Vec3 position) const
{
    return m_moveBoundary ? m_moveBoundary->isCollision(position) : MoveBoundary::eCollision::None;
}

Routine BaseMove::coMove()
{
    co_await nextFrame();
}

RoutineHandle BaseMove::startOn(Component& host, Routine routine)
{
    return host.startRoutine(coHolding(shared_from_this(), std::move(routine)));
}

// Both call a copy: a callback may set the next move's callbacks.

void BaseMove::notifyMove(float t, Vec3 previousPosition) const
{
    if (const auto callback = m_moveCallback)
        callback(t, previousPosition);
}

void BaseMove::notifyArrival() const
{
    if (const auto callback = m_arriveCallback)
        callback();
}

} // namespace CorvaneHelper
