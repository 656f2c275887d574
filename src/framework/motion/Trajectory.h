#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace CorvaneHelper {

/// The formulas of a throw under the engine's gravity. Angles are in degrees; a target out of reach gives NaN.
namespace HelperTrajectory {

/// Along the node's forward axis, which the caller has raised by `angle`.
Vec3 GetVelocityWithAngleAndTarget(const Node& transform, Vec3 destination, float angle);
float GetAngle(float speed, Vec3 start, Vec3 target, bool useHighAngle);
float TimeToReachApex(Vec3 velocity, float angle);
float TimeToReachTarget(Vec3 velocity, float angle, float startY, float targetY);
float GetMaxRange(Vec3 velocity, float angle, float startY, float targetY);
/// Two or more points, evenly spaced in time from the start to `totalTime`.
std::vector<Vec3> GetTrajectoryPath(Vec3 velocity, Vec3 start, int numOfPoints, float totalTime);

} // namespace HelperTrajectory

/// A throw in the x-y plane that its owner steps every frame. The node's right axis follows the flight.
class BallisticEquation {
public:
    using Callback = std::function<void(float x, float y, float z)>;

    /// `accel` adds to both parts of the speed, away from zero.
    void fire(Vec3 position, float speed, float accel, float radian, Callback updateCallback);
    void stop() { m_isFire = false; }
    bool isFire() const { return m_isFire; }
    void update(Node& transform);

    static Quat getRotation(Vec3 newPosition, Vec3 oldPosition);

private:
    bool m_isFire = false;
    float m_elapsedTime = 0;
    Vec3 m_oriPosition{0};
    Vec2 m_v0{0};
    Vec2 m_v0Sign{0};
    float m_accel = 0;
    Callback m_updateCallback;
};

} // namespace CorvaneHelper
