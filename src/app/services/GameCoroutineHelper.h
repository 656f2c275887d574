#pragma once

#include "framework/routines/CoroutineHelper.h"

namespace CorvaneHelper {
class UIGauge;
}

namespace orefall {

/// Adds the timed moves of the colony's carriers. Each takes its first step at once, and so may call back at once.
class GameCoroutineHelper : public DerivedSingleton<GameCoroutineHelper, CoroutineHelper> {
public:
    /// Never beyond either end, whatever the curve does.
    static Vec3 getMovePosition(Vec3 start, Vec3 dest, const Curve& curve, float t);

    /// To where `target` is at the start, playing the whole curve in `moveTime`. `updateCallback` may be empty and gets
    /// the time on the curve.
    static Routine coMoveToTarget(Ref<Node> source, Ref<Node> target, Curve moveCurve, float moveTime, bool isLocal,
                                  bool isSetModelForward, float forwardingSpeed, StepCallback updateCallback,
                                  Callback endCallback);
    /// In a straight line, at `moveSpeed` world units a second. The way is held in the parent's space, so that a
    /// parent that moves meanwhile takes it along, as the colony's column does when the screen changes its size.
    static Routine coMoveToDest(Ref<Node> moveTransform, Vec3 destPosition, float moveSpeed, Callback callback = {});
    static Routine coTurnInOppositeDirection(Ref<Node> trans, float turnTime);

    /// Shows the gauge, fills it and hides it. The callback runs even if the gauge is destroyed on the way.
    Data playLoadGauge(Ref<UIGauge> gauge, float loadTime, Callback callback = {});
};

} // namespace orefall
