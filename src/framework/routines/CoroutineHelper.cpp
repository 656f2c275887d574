/*
 * Runs values, vectors, positions and curves over time as routines that report to callbacks.
 * Tweens with a ChangeType go through coProgress, which ends with one call marked done; the plain
 * ratio routines go through coRatio, which has no such mark. The co functions return a routine for
 * the caller to await or start, while changeValue, pingPongValue, wait and their like start it
 * themselves and return its Data.
 */
#include "framework/routines/CoroutineHelper.h"

#include "framework/numbers/MathHelper.h"
#include "framework/time/TimeHelper.h"

namespace CorvaneHelper {

namespace {

/// The schedule of every tween, as a share from 0 to 1.
Routine coProgress(ChangeType changeType, float distance, CoroutineHelper::ValueCallback step)
{
    // Fixed before the first frame. A duration of 0 skips the loop, leaving just the done call,
    // with no frame waited.
    const float duration = changeType.durationFor(distance);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += changeType.isUnscaled ? Time::unscaledDelta() : Time::delta();
        // Time is added before the step, so the first call is already past the start when the
        // frame time is above 0. With a duration of 1 and frames of 0.4, the shares are 0.4, 0.8
        // and 1, all not done, and the done call follows a frame later.
        step(clamp01(elapsed / duration), false);
        co_await nextFrame();
    }
    step(1, true);
}

// The min makes the last ratio exactly 1: a duration of 0.5 with frames of 0.2 gives 0.4, 0.8 and
// 1. A duration of 0 or less never calls step.
Routine coRatio(float duration, float (*frameTime)(), CoroutineHelper::StepCallback step)
{
    for (float elapsed = 0; elapsed < duration;) {
        elapsed = std::min(elapsed + frameTime(), duration);
        step(elapsed / duration);
        co_await nextFrame();
    }
}

} // namespace

REGISTER_COMPONENT(CoroutineHelper);

float ChangeType::durationFor(float distance) const
{
    // NaN needs its own test, as it compares false with 0. The result 0 makes the tween jump to
    // its end, and a speed of 0 never reaches the division below.
    if (std::isnan(value) || value <= 0)
        return 0;
    // Any type but Time treats value as a speed: a distance of 10 at 4 takes 2.5.
    return type == eType::Time ? value : distance / value;
}

Routine CoroutineHelper::coChangeValue(float start, float dest, ChangeType changeType, ValueCallback callback)
{
    // The done call passes dest itself, so the end value carries no rounding from the
    // interpolation.
    return coProgress(changeType, std::abs(start - dest),
                      [=](float t, bool done) { callback(done ? dest : lerpClamped(start, dest, t), done); });
}

Routine CoroutineHelper::coChangeVector(Vec3 start, Vec3 dest, ChangeType changeType, VectorCallback callback)
{
    return coProgress(changeType, glm::distance(start, dest),
                      [=](float t, bool done) { callback(done ? dest : lerpClamped(start, dest, t), done); });
}

Routine CoroutineHelper::coChangeBigValue(BigInteger start, BigInteger dest, float changeTime, bool isUnscaled,
                                          BigCallback callback)
{
    // The duration comes from changeTime alone, so the distance of 1 has no effect.
    return coProgress(createTimeType(changeTime, isUnscaled), 1,
                      [=](float t, bool done) { callback(MathHelper::lerp(start, dest, t), done); });
}

Routine CoroutineHelper::coChangePosition(Ref<Node> start, Ref<Node> dest, ChangeType changeType,
                                          PositionCallback callback)
{
    // The distance is measured once, but both positions are read again at each step, so the path
    // follows moving nodes while the duration stays. Capturing by reference works because this
    // routine awaits the tween, and its own frame keeps the parameters alive meanwhile.
    co_await coProgress(changeType, glm::distance(start->position(), dest->position()), [&](float t, bool done) {
        callback(done ? dest->position() : lerpClamped(start->position(), dest->position(), t), t, done);
    });
}

Routine CoroutineHelper::coAnimationCurve(Curve curve, ChangeType changeType, ValueCallback callback)
{
    // The distance counts as 1, so a speed of 4 plays the curve in 0.25.
    return coProgress(changeType, 1, [=](float t, bool done) { callback(curve.evaluate(t), done); });
}

Routine CoroutineHelper::coPingPongValue(float curValue, float maxValue, ChangeType changeType, bool isLoop,
                                         ValueCallback updateCallback, Callback endCallback)
{
    do {
        const std::int64_t startFrame = Time::frame();
        // Each leg ends with its own done call, so updateCallback sees done twice a round, at
        // maxValue and at curValue. It is passed by copy because the next leg needs it again.
        co_await coChangeValue(curValue, maxValue, changeType, updateCallback);
        co_await coChangeValue(maxValue, curValue, changeType, updateCallback);
        if (endCallback)
            endCallback();
        // A round that takes no time would loop for ever inside one frame.
        if (isLoop && Time::frame() == startFrame)
            co_await nextFrame();
    } while (isLoop);
}

Routine CoroutineHelper::coRattling(fMinMax startAngleRange, fMinMax destAngleRange, float t, int count, float delay,
                                    StepCallback callback)
{
    float from = startAngleRange.value();
    float to = destAngleRange.value();
    for (int i = 0; i < count; ++i) {
        co_await coRattling(from, to, t, callback);
        std::swap(startAngleRange, destAngleRange);
        // The old target becomes the next start, so the angle does not jump between swings. If the
        // values drawn are -7, 6, -9 and 8, the swings run from -7 to 6, 6 to -9 and -9 to 8, each
        // lasting t.
        from = std::exchange(to, destAngleRange.value());
    }
    if (delay > 0)
        co_await seconds(delay);
}

Routine CoroutineHelper::coRattling(float startAngle, float destAngle, float t, StepCallback callback)
{
    return coRatio(t, Time::delta, [=](float ratio) {
        if (callback)
            callback(std::lerp(startAngle, destAngle, ratio));
    });
}

Routine CoroutineHelper::coUpdateTime(float updateTime, StepCallback callback)
{
    // This and the next two differ only in the clock that drives them. The callback is passed on
    // untested, so it must not be empty.
    return coRatio(updateTime, TimeHelper::smoothDeltaTime, std::move(callback));
}

Routine CoroutineHelper::coUpdateFrameTime(float updateTime, StepCallback callback)
{
    return coRatio(updateTime, Time::delta, std::move(callback));
}

Routine CoroutineHelper::coUpdateUnscaledTime(float updateTime, StepCallback callback)
{
    return coRatio(updateTime, Time::unscaledDelta, std::move(callback));
}

Routine CoroutineHelper::coWait(float delay, Callback callback)
{
    co_await seconds(delay);
    callback();
}

Routine CoroutineHelper::coUpdateCoolTime(DateTime coolTimeDate, bool isOnSecondWait, CoolTimeCallback callback)
{
    // The rest is worked out from the current date each time, so uneven waits do not add up. A
    // date already past goes straight to the final call.
    for (double left = 0; (left = coolTimeDate.secondsSince(DateTime::now())) > 0;) {
        if (callback)
            callback(false, left);
        // With one-second waits, 2.5 seconds left are reported as about 2.5, 1.5 and 0.5, and the
        // final call comes at the first wake after the date.
        co_await (isOnSecondWait ? seconds(1) : nextFrame());
    }
    if (callback)
        callback(true, 0);
}

CoroutineHelper::Data CoroutineHelper::changeValue(float start, float dest, ChangeType changeType,
                                                   ValueCallback callback)
{
    Logx::check(callback != nullptr, "Invalid changeValue parameter, callback is null");
    return startRoutine(coChangeValue(start, dest, changeType, std::move(callback)));
}

CoroutineHelper::Data CoroutineHelper::changeBigValue(BigInteger start, BigInteger dest, float changeTime,
                                                      bool isUnscaled, BigCallback callback)
{
    Logx::check(callback != nullptr, "Invalid changeValue parameter, callback is null");
    return startRoutine(
        coChangeBigValue(std::move(start), std::move(dest), changeTime, isUnscaled, std::move(callback)));
}

CoroutineHelper::Data CoroutineHelper::pingPongValue(float curValue, float maxValue, ChangeType changeType, bool isLoop,
                                                     ValueCallback updateCallback, Callback endCallback)
{
    // Only updateCallback is required; the routine tests endCallback before calling it.
    Logx::check(updateCallback != nullptr, "Invalid pingPongValue parameter, updateCallback is null");
    return start(
        coPingPongValue(curValue, maxValue, changeType, isLoop, std::move(updateCallback), std::move(endCallback)));
}

CoroutineHelper::Data CoroutineHelper::wait(float delay, Callback callback)
{
    return start(coWait(delay, std::move(callback)));
}

CoroutineHelper::Data CoroutineHelper::updateCoolTime(DateTime coolTimeDate, bool isOnSecondWait,
                                                      CoolTimeCallback callback)
{
    return start(coUpdateCoolTime(coolTimeDate, isOnSecondWait, std::move(callback)));
}

CoroutineHelper::Data CoroutineHelper::updateCoolTime(std::int64_t coolTime, bool isOnSecondWait,
                                                      CoolTimeCallback callback)
{
    Logx::check(coolTime >= 0, "Invalid coolTime {0}", coolTime);
    // coolTime is turned into a DateTime, so it is the moment at which the wait ends and not its
    // length.
    return updateCoolTime(DateTime(coolTime), isOnSecondWait, std::move(callback));
}

} // namespace CorvaneHelper
