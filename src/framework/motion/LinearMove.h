#pragma once

#include "framework/motion/BaseMove.h"

namespace CorvaneHelper {

/// The base of the moves along straight lines, all on scaled time.
class LinearMove : public BaseMove {
public:
    /// From where the node is now.
    MoveHelper::Way getMoveDir(Vec3 movePosition) const;
    /// Lowers `speed` in proportion within the deceleration bound; false when none is left.
    bool setDeceleration(float moveLen, float& speed) const;
    bool isArrive(float moveLen) const { return moveLen <= m_arriveEpsilon; }

    // Each of these ends without its callback when the node is destroyed.
    static Routine coLerpMove(Vec3 start, Vec3 dest, float speed, Ref<Node> object,
                              std::function<void(float t, bool isEnd)> callback);
    /// A critically damped spring, until it is about 0.03 away.
    static Routine coSmoothDampMove(Vec3 start, Vec3 dest, float smoothTime, Ref<Node> object,
                                    std::function<void()> callback = {});
    static Routine coSlerpRotation(Quat startRotation, Quat destRotation, float rotationSmooth, Ref<Node> object,
                                   std::function<void()> callback = {});

    float m_arriveEpsilon = 0.5f;
    eFixAxis m_fixAxis = eFixAxis::None;
    float m_decelerationBound = 2;

protected:
    /// Starts a leg on `CoroutineHelper`, where `stop` does not reach it unless its handle is kept.
    RoutineHandle startLeg(Routine routine);
    /// Starts the straight flight to the destination as a leg that reports its steps and the arrival.
    void startLerpLeg(Vec3 start, std::function<void()> eachStep = {});
    /// Turns the node a little towards `moveDir` and moves it along its facing, inside the boundary.
    void steer(Vec3 moveDir, float speed, float rotationWeight);
};

/// Steers towards the destination, and bounces off the first edge of the boundary that it meets.
class BoundingMove : public LinearMove {
public:
    static void setReflectionDir(MoveBoundary::eCollision collision, Vec3& dir);

    float m_rotationWeight = 1;

protected:
    Routine coMove() override;
};

/// Steers towards the destination, which may change on the way.
class ForwardMove : public LinearMove {
public:
    float m_rotationWeight = 1;
    /// Seconds after which it counts as arrived; 0 for no limit.
    float m_maxMoveTime = 0;

protected:
    Routine coMove() override;
};

/// A straight flight at an even speed. Once begun it cannot be stopped.
class LerpMove : public LinearMove {
public:
    /// Whether it turns to face the way.
    bool m_isRotation = false;
    float m_rotationWeight = 1;

protected:
    Routine coMove() override;
};

/// A burst in a random direction, a rest, then a straight flight. A leg that has begun runs to its end.
class RadialAndLinearMove : public LinearMove {
public:
    float m_radialLength = 1;
    Vec3 m_radialAxis = axis::up;
    float m_radialSmoothTime = 1;
    float m_radialMoveEndWait = 0.5f;

protected:
    Routine coMove() override;

private:
    Vec3 getRaidalDestPosition() const;
};

/// Eases to the destination and, if asked, into a rotation. It arrives when both are done.
class SmoothRotationMove : public LinearMove {
public:
    void stop() override;

    float m_smoothMoveTime = 1;
    /// A rate: higher turns faster.
    float m_smoothRotationTime = 1;
    bool isRotation = false;
    Quat startRotation = noRotation;
    Quat destRotation = noRotation;

protected:
    Routine coMove() override;

private:
    RoutineHandle m_smoothDampMoveData;
    RoutineHandle m_slerpRotationData;
};

} // namespace CorvaneHelper
