#pragma once

#include "framework/core/Singleton.h"
#include "framework/numbers/BigInteger.h"
#include "framework/numbers/Ranges.h"
#include "framework/time/DateTime.h"

namespace engine {
class Image;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace CorvaneHelper {

/// What a fade writes its alpha to. A single target keeps the colour that it had at the start; the members of a list
/// keep whatever colour they have at each step. One that is destroyed on the way is skipped.
class FadeTarget {
public:
    FadeTarget(Ref<Image> image);
    FadeTarget(Ref<SpriteRenderer> spriteRenderer);
    FadeTarget(const std::vector<Ref<Image>>& images);
    FadeTarget(const std::vector<Ref<SpriteRenderer>>& spriteRenderers);

private:
    friend class CoroutineHelper;

    std::vector<Ref<Component>> m_members;
    bool m_isSingle = false;
    bool m_endsAtOnce = false;
};

/// Tweens, fades, timers and countdowns, and the host for those that should end with the world scene.
///
/// The `co` forms only make the routine, for any host to start or await. The others start it on the helper, where it
/// outlives its caller: pass a component's callback through `bound`.
///
/// A tween takes its first step inside the starting call. It gives the end value with `done` false and, one frame
/// later, exactly once with `done` true; with no time to take, it gives only that last call, at once.
class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
public:
    /// How long a tween takes.
    struct ChangeType {
        /// `value` is seconds, or units a second.
        NESTED_ENUM(eType, Time, Speed);

        eType type = eType::Time;
        float value = 0;
        bool isUnscaled = false;

        static ChangeType timeType(float value, bool isUnscaled = false) { return {eType::Time, value, isUnscaled}; }
        static ChangeType speedType(float value, bool isUnscaled = false) { return {eType::Speed, value, isUnscaled}; }
        float durationFor(float distance) const;
        void describe(Fields& fields) { fields("type", type)("value", value)("isUnscaled", isUnscaled); }
    };

    /// A started routine; it can be stopped whatever became of its host.
    using Data = RoutineHandle;
    using Callback = std::function<void()>;
    using ValueCallback = std::function<void(float value, bool done)>;
    using VectorCallback = std::function<void(Vec3 value, bool done)>;
    using BigCallback = std::function<void(const BigInteger& value, bool done)>;
    using PositionCallback = std::function<void(Vec3 position, float t, bool done)>;
    using StepCallback = std::function<void(float value)>;
    using CoolTimeCallback = std::function<void(bool isEnd, double secondsLeft)>;
    using ParticleSystems = std::vector<Ref<ParticleSystem>>;

    static ChangeType createTimeType(float value, bool isUnscaled = false)
    {
        return ChangeType::timeType(value, isUnscaled);
    }
    static ChangeType createSpeedType(float value, bool isUnscaled = false)
    {
        return ChangeType::speedType(value, isUnscaled);
    }

    Data start(Routine routine) { return startRoutine(std::move(routine)); }
    static void stop(Data& data) { std::exchange(data, {}).stop(); }
    /// Stops the routines on the helper, and none on other hosts.
    virtual void Dispose() { stopAllRoutines(); }

    static Routine coChangeValue(float start, float dest, ChangeType changeType, ValueCallback callback);
    static Routine coChangeVector(Vec3 start, Vec3 dest, ChangeType changeType, VectorCallback callback);
    static Routine coChangeBigValue(BigInteger start, BigInteger dest, float changeTime, bool isUnscaled,
                                    BigCallback callback);
    /// Follows both nodes as they move.
    static Routine coChangePosition(Ref<Node> start, Ref<Node> dest, ChangeType changeType, PositionCallback callback);
    static Routine coAnimationCurve(Curve curve, ChangeType changeType, ValueCallback callback);
    /// Two tweens, there and back, then `endCallback` if there is one.
    static Routine coPingPongValue(float curValue, float maxValue, ChangeType changeType, bool isLoop,
                                   ValueCallback updateCallback, Callback endCallback = {});

    /// `count` swings of `t` seconds to and fro between random angles of the two ranges, then a wait of `delay`.
    static Routine coRattling(fMinMax startAngleRange, fMinMax destAngleRange, float t, int count, float delay,
                              StepCallback callback);
    static Routine coRattling(float startAngle, float destAngle, float t, StepCallback callback);

    /// Gives the share of the time that has passed, at last exactly 1; never called for a time of 0.
    static Routine coUpdateTime(float updateTime, StepCallback callback);
    /// The same on each frame's own scaled time, so that a long frame counts whole.
    static Routine coUpdateFrameTime(float updateTime, StepCallback callback);
    static Routine coUpdateUnscaledTime(float updateTime, StepCallback callback);
    static Routine coWait(float delay, Callback callback);
    /// Reads the wall clock each frame, or each scaled second.
    static Routine coUpdateCoolTime(DateTime coolTimeDate, bool isOnSecondWait, CoolTimeCallback callback);

    Data changeValue(float start, float dest, ChangeType changeType, ValueCallback callback);
    Data changeBigValue(BigInteger start, BigInteger dest, float changeTime, bool isUnscaled, BigCallback callback);
    Data pingPongValue(float curValue, float maxValue, ChangeType changeType, bool isLoop, ValueCallback updateCallback,
                       Callback endCallback = {});
    Data wait(float delay, Callback callback);
    Data updateCoolTime(DateTime coolTimeDate, bool isOnSecondWait, CoolTimeCallback callback);
    Data updateCoolTime(std::int64_t coolTime, bool isOnSecondWait, CoolTimeCallback callback);

    // Fades are named for the picture under an overlay: "in" runs the alpha from 1 to 0 and "out" from 0 to 1.
    // "In to out" runs it up, waits, and runs it down. Every callback may be empty.
    static Routine coFadeIn(ChangeType changeType, ValueCallback callback);
    static Routine coFadeOut(ChangeType changeType, ValueCallback callback);
    /// `done` is true once only, at the very end.
    static Routine coFadeInToOut(ChangeType changeType, float waitTime, ValueCallback callback);
    static Routine coFadeIn(FadeTarget target, ChangeType changeType, Callback callback = {});
    static Routine coFadeOut(FadeTarget target, ChangeType changeType, Callback callback = {});
    /// Calls back only if the image is still there.
    static Routine coFadeInToOut(Ref<Image> image, ChangeType changeType, float waitTime, Callback callback = {});
    static Routine coFadeInToOut(Ref<SpriteRenderer> spriteRenderer, ChangeType changeType, Callback callback = {});

    Data fadeIn(ChangeType changeType, ValueCallback callback);
    Data fadeOut(ChangeType changeType, ValueCallback callback);
    Data fadeInToOut(ChangeType changeType, float waitTime, ValueCallback callback);
    Data fadeIn(FadeTarget target, ChangeType changeType, Callback callback = {});
    Data fadeOut(FadeTarget target, ChangeType changeType, Callback callback = {});
    Data fadeInToOut(Ref<Image> image, ChangeType changeType, float waitTime, Callback callback = {});
    Data fadeInToOut(Ref<SpriteRenderer> spriteRenderer, ChangeType changeType, Callback callback = {});

    /// These two are named for the particles themselves: new ones are born ever fainter, or ever stronger.
    static Routine coParticleFadeOut(ParticleSystems particleSystems, float fadeOutTime, Callback callback = {});
    static Routine coParticleFadeIn(ParticleSystems particleSystems, float fadeInTime, Callback callback = {});
    static void setParticleStartColor(const ParticleSystems& particleSystems, float alpha);

private:
    static Routine coFade(FadeTarget target, float from, float to, ChangeType changeType, Callback callback);
};

using ChangeType = CoroutineHelper::ChangeType;

} // namespace CorvaneHelper
