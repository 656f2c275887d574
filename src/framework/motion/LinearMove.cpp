/*
 * Moves nodes towards a destination in two ways. The steered moves turn the node a little each
 * frame and push it along its own facing until it is near enough, out of speed or out of time. The
 * others hand the work to static routines that interpolate, spring or rotate, started as separate
 * legs. Since a wait may outlast the node, the routines test it again before they go on.
 */
#include "framework/motion/LinearMove.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/numbers/MathHelper.h"
#include "framework/routines/CoroutineHelper.h"

namespace CorvaneHelper {

namespace {

void face(Node& node, Vec3 direction)
{
    // A zero direction has no rotation to look along, so the node keeps the one it has.
    if (!MathHelper::isZero(direction))
        node.setRotation(lookRotation(direction));
}

/// Turns the unit vector `facing` through the share `t` of the angle to `direction`.
Vec3 turnTowards(Vec3 facing, Vec3 direction, float t)
{
    if (MathHelper::isZero(direction))
        return facing;
    const Vec3 across = glm::cross(facing, direction);
    // Parallel vectors have no cross product to turn about. For opposite ones the up axis of the
    // facing serves instead, so that the node can still turn round.
    const Vec3 pivot = MathHelper::isZero(across) ? lookRotation(facing) * axis::up : across / glm::length(across);
    // The share is clamped, so the turn cannot overshoot: at 90 degrees apart, t = 0.1 turns by 9
    // degrees.
    return rotationAbout(pivot, angleBetween(facing, direction) * clamp01(t)) * facing;
}

} // namespace

MoveHelper::Way LinearMove::getMoveDir(Vec3 movePosition) const
{
    return MoveHelper::getMoveDir(m_moveObject->position(), movePosition, m_fixAxis);
}

bool LinearMove::setDeceleration(float moveLen, float& speed) const
{
    if (moveLen > m_decelerationBound)
        return true;
    // Worked out from `m_speed`, not from the current speed, so that the slowing does not
    // compound. With a bound of 2 and a speed of 3, 1 unit left gives 1.5. Testing for a positive
    // length also avoids dividing by a zero bound.
    speed = moveLen > 0 ? moveLen / m_decelerationBound * m_speed : 0;
    return speed > 0;
}

Routine LinearMove::coLerpMove(Vec3 start, Vec3 dest, float speed, Ref<Node> object,
                               std::function<void(float t, bool isEnd)> callback)
{
    // Equal ends give a time of zero: the loop is skipped and only the final callback comes, at
    // once.
    const float moveTime = glm::distance(start, dest) / speed;
    for (float elapsed = 0; object && elapsed < moveTime;) {
        elapsed += Time::delta();
        // The cap puts the last step exactly on the destination. The final callback follows a
        // frame later.
        const float t = std::min(elapsed / moveTime, 1.0f);
        object->setPosition(lerpClamped(start, dest, t));
        callback(t, false);
        co_await nextFrame();
    }
    if (object)
        callback(1, true);
}

Routine LinearMove::coSmoothDampMove(Vec3 start, Vec3 dest, float smoothTime, Ref<Node> object,
                                     std::function<void()> callback)
{
    constexpr float arrivedSquaredDistance = 0.001f;
    // The velocity has to last across the frames, because the spring reads and updates it at each
    // step.
    for (Vec3 position = start, velocity{0}; object;) {
        position = MathHelper::smoothDamp(position, dest, velocity, smoothTime, Time::delta());
        object->setPosition(position);
        if (glm::dot(dest - position, dest - position) <= arrivedSquaredDistance)
            break;
        co_await nextFrame();
    }
    if (object && callback)
        callback();
}

Routine LinearMove::coSlerpRotation(Quat startRotation, Quat destRotation, float rotationSmooth, Ref<Node> object,
                                    std::function<void()> callback)
{
    constexpr float arrivedCosine = 0.999999f;
    for (Quat rotation = startRotation; object;) {
        // Each frame covers a share of the angle that is left, so the turn slows towards its end:
        // a frame of 0.02 seconds at a rate of 5 covers a tenth.
        rotation = normalized(slerpClamped(rotation, destRotation, Time::delta() * rotationSmooth));
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // is the cosine of half the angle, so this accepts about 0.16 degrees, and the node is
        // then set to the exact target.
        const bool hasArrived = std::abs(glm::dot(rotation, normalized(destRotation))) > arrivedCosine;
        object->setRotation(hasArrived ? destRotation : rotation);
        if (hasArrived)
            break;
        co_await nextFrame();
    }
    if (object && callback)
        callback();
}

RoutineHandle LinearMove::startLeg(Routine routine)
{
    return startOn(*CoroutineHelper::instance(), std::move(routine));
}

void LinearMove::startLerpLeg(Vec3 start, std::function<void()> eachStep)
{
    // `previous` lives in the callback and moves on with each report. The plain `this` stays valid
    // because the leg is started through `startOn`.
    const auto report = [this, eachStep, previous = m_moveObject->position()](float t, bool isEnd) mutable {
        if (isEnd)
            return notifyArrival();
        if (eachStep)
            eachStep();
        notifyMove(t, std::exchange(previous, m_moveObject->position()));
    };
    startLeg(coLerpMove(start, m_destPosition, m_speed, m_moveObject, report));
}

void LinearMove::steer(Vec3 moveDir, float speed, float rotationWeight)
{
    // The node's own rotation carries the heading from frame to frame, so turning the node
    // elsewhere also changes its course.
    const Vec3 facing = turnTowards(m_moveObject->forward(), moveDir, Time::delta() * rotationWeight);
    Vec3 position = m_moveObject->position() + facing * speed * Time::delta();
    checkBoundary(position);
    m_moveObject->setPosition(position);
    face(*m_moveObject, facing);
}

void BoundingMove::setReflectionDir(MoveBoundary::eCollision collision, Vec3& dir)
{
    using enum MoveBoundary::eCollision;
    // Sets the sign instead of flipping it, so a direction that already points inward stays so. At
    // LX, (-0.6, 0, 0.8) becomes (0.6, 0, 0.8).
    if (collision == LX || collision == RX)
        dir.x = std::copysign(dir.x, collision == LX ? 1.0f : -1.0f);
    else if (collision != None)
        dir.z = std::copysign(dir.z, collision == BY ? 1.0f : -1.0f);
}

Routine BoundingMove::coMove()
{
    MoveHelper::Way way = getMoveDir(m_destPosition);
    const float totalMoveLen = way.moveLen;
    // Also the time limit: 12 units at speed 3 end after about 4 seconds, wherever the node is by
    // then.
    const float totalMoveTime = totalMoveLen / m_speed;
    float speed = m_speed;
    float elapsed = 0;
    bool hasBounced = false;
    do {
        elapsed += Time::delta();
        steer(way.moveDir, speed, m_rotationWeight);

        const Vec3 position = m_moveObject->position();
        if (const auto edge = isCollision(position); !hasBounced && edge != MoveBoundary::eCollision::None) {
            hasBounced = true;
            // After 4 of 10 units, the new destination lies 6 units from the edge. The total was
            // measured from the node's place, so this holds only if the node began at
            // `m_startPosition`.
            const float remaining = totalMoveLen - glm::distance(position, m_startPosition);
            if (remaining <= 0)
                break;
            setReflectionDir(edge, way.moveDir);
            // Overwrites the public field, so it must be set again before the move is reused.
            m_destPosition = position + way.moveDir * remaining;
        }

        co_await nextFrame();
        if (!m_moveObject)
            co_return;
        // Measured again each frame, as the node flies along its facing and the destination may
        // just have been reflected.
        way = getMoveDir(m_destPosition);
    } while (setDeceleration(way.moveLen, speed) && !isArrive(way.moveLen) && elapsed < totalMoveTime);
    notifyArrival();
}

Routine ForwardMove::coMove()
{
    MoveHelper::Way way = getMoveDir(m_destPosition);
    float speed = m_speed;
    for (float elapsed = 0; m_moveObject;) {
        const Vec3 previousPosition = m_moveObject->position();
        elapsed += Time::delta();
        steer(way.moveDir, speed, m_rotationWeight);

        co_await nextFrame();
        if (!m_moveObject)
            co_return;
        // Reading the field again each frame is what lets the destination change on the way.
        way = getMoveDir(m_destPosition);
        const bool isOutOfTime = m_maxMoveTime > 0 && elapsed >= m_maxMoveTime;
        // `setDeceleration` also updates the speed for the next step, so it has to stay first in
        // this condition.
        if (!setDeceleration(way.moveLen, speed) || isArrive(way.moveLen) || isOutOfTime) {
            notifyArrival();
            co_return;
        }
        // The share is always 0 here; only the previous position tells the callback anything.
        notifyMove(0, previousPosition);
    }
}

Routine LerpMove::coMove()
{
    const Vec3 moveDir = MathHelper::getDir(m_startPosition, m_destPosition);
    startLerpLeg(m_startPosition, [this, moveDir] {
        if (m_isRotation)
            face(*m_moveObject, lerpClamped(m_moveObject->forward(), moveDir, Time::delta() * m_rotationWeight));
    });
    co_return;
}

Routine RadialAndLinearMove::coMove()
{
    m_moveObject->setPosition(m_startPosition);
    const Vec3 radialPosition = getRaidalDestPosition();
    // Waits for the burst to settle. The leg also ends if the node is destroyed, hence the test
    // before the flight.
    co_await startLeg(coSmoothDampMove(m_startPosition, radialPosition, m_radialSmoothTime, m_moveObject));
    if (m_radialMoveEndWait > 0)
        co_await seconds(m_radialMoveEndWait);
    if (m_moveObject)
        startLerpLeg(radialPosition);
}

Vec3 RadialAndLinearMove::getRaidalDestPosition() const
{
    const Quat turn = rotationAbout(m_radialAxis, Random::game().range(0.0f, 360.0f));
    // The cross product is perpendicular to the axis, and the turn swings it around, so the
    // targets form a circle about the start. The axis must be a unit vector for the radius to
    // equal the length, and one parallel to `axis::right` gives no burst.
    return m_startPosition + turn * glm::cross(m_radialAxis, axis::right) * m_radialLength;
}

void SmoothRotationMove::stop()
{
    // Ends only the routine that waits for the legs. They run on their own, so each needs its own
    // stop.
    LinearMove::stop();
    m_smoothDampMoveData.stop();
    m_slerpRotationData.stop();
}

Routine SmoothRotationMove::coMove()
{
    m_smoothDampMoveData = startLeg(coSmoothDampMove(m_startPosition, m_destPosition, m_smoothMoveTime, m_moveObject));
    if (isRotation) {
        m_slerpRotationData =
            startLeg(coSlerpRotation(startRotation, destRotation, m_smoothRotationTime, m_moveObject));
        // Both legs are already running, so waiting for them in turn takes only as long as the
        // slower one.
        co_await RoutineHandle(m_slerpRotationData);
    }
    co_await RoutineHandle(m_smoothDampMoveData);
    if (m_moveObject)
        notifyArrival();
}

} // namespace CorvaneHelper
