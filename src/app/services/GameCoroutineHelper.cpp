/*
 * Moves and turns nodes over several frames and fills a loading gauge. The two moves are loops
 * that set a position and wait for the next frame, while the turn and the gauge hand their timing
 * to the base class and only apply the values it passes back. Start and end are read once at the
 * outset, so a target that moves later is not followed.
 */
#include "app/services/GameCoroutineHelper.h"

#include "engine/core/Time.h"
#include "framework/ui/widgets/UIGauge.h"

namespace orefall {

REGISTER_COMPONENT(GameCoroutineHelper);

Vec3 GameCoroutineHelper::getMovePosition(Vec3 start, Vec3 dest, const Curve& curve, float t)
{
    // A curve value of 0.25 between x 0 and x 8 gives 2, and one of 1.2 is cut to 1 and gives 8.
    return start + (dest - start) * clamp01(curve.evaluate(t));
}

Routine GameCoroutineHelper::coMoveToTarget(Ref<Node> source, Ref<Node> target, Curve moveCurve, float moveTime,
                                            bool isLocal, bool isSetModelForward, float forwardingSpeed,
                                            StepCallback updateCallback, Callback endCallback)
{
    const Vec3 start = isLocal ? source->localPosition() : source->position();
    const Vec3 dest = isLocal ? target->localPosition() : target->position();
    const Vec3 facing = normalized(dest - start);
    // The time of the last key, which moveTime is stretched over: with a last key at 2 and a
    // moveTime of 4, one second in reads the curve at 0.5.
    const float curveLength = moveCurve.keys.empty() ? 0 : moveCurve.keys.back().time;

    for (float elapsed = 0; elapsed < moveTime;) {
        elapsed += Time::delta();
        // The cap makes the last pass read the very end of the curve, however far the frame
        // overshoots moveTime.
        const float curveTime = curveLength * std::min(elapsed / moveTime, 1.0f);
        const Vec3 position = getMovePosition(start, dest, moveCurve, curveTime);
        if (isLocal)
            source->setLocalPosition(position);
        else
            source->setPosition(position);
        if (isSetModelForward) {
            const Vec3 forward = glm::mix(source->forward(), facing, clamp01(Time::delta() * forwardingSpeed));
            source->lookAt(source->position() + forward);
        }
        if (updateCallback)
            updateCallback(curveTime);
        co_await nextFrame();
    }
    endCallback();
}

Routine GameCoroutineHelper::coMoveToDest(Ref<Node> moveTransform, Vec3 destPosition, float moveSpeed,
                                          Callback callback)
{
    const Ref<Node> parent = moveTransform->parent();
    const Vec3 dest = parent ? parent->worldToLocal(destPosition) : destPosition;
    const Vec3 way = dest - moveTransform->localPosition();
    const Vec3 direction = normalized(way);
    // Measured in world units, as moveSpeed is, whereas way is in the parent's units. With 10 here
    // and a way of 5, scale is 0.5 and a step of 1 moves the node by 0.5.
    const float distance = glm::length(destPosition - moveTransform->position());
    // The parent's units to a world unit.
    const float scale = distance > 0 ? glm::length(way) / distance : 1;

    for (float travelled = 0;;) {
        const float step = moveSpeed * Time::delta();
        travelled += step;
        // Tested before the step is taken, so the node never passes its goal; the line after the
        // loop puts it there exactly.
        if (distance <= travelled)
            break;
        moveTransform->setLocalPosition(moveTransform->localPosition() + direction * (step * scale));
        co_await nextFrame();
    }
    moveTransform->setLocalPosition(dest);
    if (callback)
        callback();
}

Routine GameCoroutineHelper::coTurnInOppositeDirection(Ref<Node> trans, float turnTime)
{
    const Vec3 start = trans->eulerAngles();
    co_await coChangeVector(start, start - Vec3(0, 180, 0), ChangeType::timeType(turnTime),
                            [trans](Vec3 angles, bool) { trans->setEulerAngles(angles); });
}

CoroutineHelper::Data GameCoroutineHelper::playLoadGauge(Ref<UIGauge> gauge, float loadTime, Callback callback)
{
    gauge->node().setActive(true);
    gauge->setValue(0.0f, 1.0f);
    return changeValue(0, 1, ChangeType::timeType(loadTime), [gauge, callback](float value, bool done) {
        if (gauge)
            gauge->setValue(value, 1.0f);
        // Hidden before the callback runs, so a callback that shows the gauge again is not undone.
        if (gauge && done)
            gauge->node().setActive(false);
        if (done && callback)
            callback();
    });
}

} // namespace orefall
