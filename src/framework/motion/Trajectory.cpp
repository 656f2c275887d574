/*
 * Computes throws in two ways. The free functions solve the closed formulas of a parabola, with
 * heights along y and distances in the x-z plane, and keep no state. `BallisticEquation` keeps one
 * flight in its members: `fire` records origin and speed, then each `update` works out the place
 * from the total time flown, turns and moves the node, and reports the position.
 */
#include "framework/motion/Trajectory.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace CorvaneHelper {
namespace {

float gravity()
{
    return glm::length(Physics::gravity);
}

float groundDistance(Vec3 from, Vec3 to)
{
    return std::hypot(to.x - from.x, to.z - from.z);
}

float upwardSpeed(Vec3 velocity, float angle)
{
    return std::sin(glm::radians(angle)) * glm::length(velocity);
}

} // namespace

// `drop` is how far the target lies below the straight line of aim. With gravity 10, distance 10,
// 45 degrees and equal heights it is 10, and the speed is sqrt(100 * 10 / 2 * 2 / 10) = 10. A
// target above that line makes the root NaN.
Vec3 HelperTrajectory::GetVelocityWithAngleAndTarget(const Node& transform, Vec3 destination, float angle)
{
    const float distance = groundDistance(transform.position(), destination);
    const float slope = std::tan(glm::radians(angle));
    const float drop = distance * slope - (destination.y - transform.position().y);
    return transform.forward() * std::sqrt(distance * distance * gravity() / 2 * (slope * slope + 1) / drop);
}

float HelperTrajectory::GetAngle(float speed, Vec3 start, Vec3 target, bool useHighAngle)
{
    const float g = gravity();
    const float distance = groundDistance(start, target);
    const float square = speed * speed;
    // Two angles reach a target within range. With speed 10, gravity 10 and level ground, a
    // distance of 5 gives about 15 and 75 degrees; at 10 the root is 0 and both are 45.
    const float root = std::sqrt(square * square - g * (g * distance * distance + 2 * (target.y - start.y) * square));
    return glm::degrees(std::atan2(useHighAngle ? square + root : square - root, g * distance));
}

float HelperTrajectory::TimeToReachApex(Vec3 velocity, float angle)
{
    return upwardSpeed(velocity, angle) / gravity();
}

float HelperTrajectory::TimeToReachTarget(Vec3 velocity, float angle, float startY, float targetY)
{
    const float upward = upwardSpeed(velocity, angle);
    // The larger root is the crossing on the way down. Upward speed 10 and gravity 10 take 2
    // seconds to return to the starting height.
    return (upward + std::sqrt(upward * upward + 2 * gravity() * (startY - targetY))) / gravity();
}

float HelperTrajectory::GetMaxRange(Vec3 velocity, float angle, float startY, float targetY)
{
    return std::cos(glm::radians(angle)) * glm::length(velocity) * TimeToReachTarget(velocity, angle, startY, targetY);
}

std::vector<Vec3> HelperTrajectory::GetTrajectoryPath(Vec3 velocity, Vec3 start, int numOfPoints, float totalTime)
{
    std::vector<Vec3> points;
    for (int i = 0; i < numOfPoints; ++i) {
        // The divisor stays at 1 or more, so a single point does not divide by zero. Five points
        // over 2 seconds are half a second apart.
        const float time = totalTime * i / std::max(numOfPoints - 1, 1);
        points.push_back(start + velocity * time + axis::up * (Physics::gravity.y * time * time / 2));
    }
    return points;
}

void BallisticEquation::fire(Vec3 position, float speed, float accel, float radian, Callback updateCallback)
{
    m_updateCallback = std::move(updateCallback);
    m_oriPosition = position;
    m_elapsedTime = 0;
    m_isFire = true;
    m_accel = accel;
    m_v0 = Vec2(std::cos(radian), std::sin(radian)) * speed;
    // The signs are fixed at launch, so that `update` can enlarge each part of the speed in its
    // own direction.
    m_v0Sign = {m_v0.x < 0 ? -1 : 1, m_v0.y < 0 ? -1 : 1};
}

void BallisticEquation::update(Node& transform)
{
    if (!m_isFire)
        return;
    m_v0 += m_v0Sign * (m_accel * m_elapsedTime);
    m_elapsedTime += Time::delta();
    const float fall = 4.9f * m_elapsedTime * m_elapsedTime;
    const Vec3 position = m_oriPosition + Vec3(m_v0 * m_elapsedTime, 0) - axis::up * fall;
    // The rotation comes first because it needs the node's old position.
    transform.setRotation(getRotation(position, transform.position()));
    transform.setPosition(position);
    // Copied: it may fire again.
    if (const Callback callback = m_updateCallback)
        callback(position.x, position.y, position.z);
}

Quat BallisticEquation::getRotation(Vec3 newPosition, Vec3 oldPosition)
{
    const Vec3 direction = normalized(newPosition - oldPosition);
    const float angle = angleBetween(direction, axis::right);
    return rotationAbout(-axis::forward, direction.y > 0 ? -angle : angle);
}

} // namespace CorvaneHelper
