#pragma once

#include "framework/messages/MessageBus.h"
#include "framework/motion/Bezier.h"
#include "framework/state/StateMachine.h"

namespace orefall {

/// The ordinary colony and its three staged events, keyed by `eColonyState`.
class ColonyStateMachine : public StateMachine {
public:
    void initialize() override;
};

/// Flies the camera round the core planet once that is wholly purified, and puts it back afterwards.
class PurificationCompleteEventCameraPath : public BezierPath {
public:
    void describe(Fields& fields) override;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    /// `reward` is the colony's id, the item's id and count, and the step.
    Routine coMove(Args reward);
    void restore();

    Curve m_animationMoveCurve;
    float m_rotationSpeed = 3;
    float m_moveTime = 3;
    // In the camera's parent, and only between a flight and its restore.
    std::optional<Vec3> m_oriCameraPosition;
    Vec3 m_oriCameraForward = axis::forward;
    MessageSubscriptions m_subscriptions;
};

/// The base of the window that the flight ends in, which celebrates the purified planet.
class PurificationCompleteEventTarget : public Component {
public:
    virtual void run(int colonyId, int rewardItemId, int rewardItemCount, int purificationStep) = 0;
};

/// Runs an operation that takes a callback, and waits until that has been called.
Routine coAwaitCallback(std::function<void(std::function<void()> done)> operation);

} // namespace orefall
