/*
 * Runs fades as tweens of an alpha value made by `coChangeValue`. The value forms hand the alpha
 * to the caller, while the target forms go through `coFade`, which writes it into the tint of the
 * members. The up-and-down forms await one fade after the other inside a single routine. The forms
 * without `co` make the same routine and start it on the helper. Particle fades have a path of
 * their own, which changes the colour that new particles start with.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"

namespace CorvaneHelper {

namespace {

using Helper = CoroutineHelper;

// `member` must be alive, as it is dereferenced here; `coFade` tests it first. A component that is
// not `Tintable` makes the reference cast throw `std::bad_cast`.
Tintable& tintOf(const Ref<Component>& member)
{
    return dynamic_cast<Tintable&>(*member);
}

// Swaps an empty callback for one that does nothing, since calling an empty `std::function`
// throws.
Helper::ValueCallback orNothing(Helper::ValueCallback callback)
{
    return callback ? std::move(callback) : [](float, bool) {};
}

Routine coParticleFade(Helper::ParticleSystems particleSystems, float from, float to, float time,
                       Helper::Callback callback)
{
    return Helper::coChangeValue(from, to, ChangeType::timeType(time), [=](float alpha, bool done) {
        if (!done)
            Helper::setParticleStartColor(particleSystems, alpha);
        else if (callback)
            callback();
    });
}

} // namespace

// Holds exactly one member, even if that is an empty ref, so `coFade` can read `m_members[0]`
// without a size check.
FadeTarget::FadeTarget(Ref<Image> image) : m_members{image}, m_isSingle(true) {}

FadeTarget::FadeTarget(Ref<SpriteRenderer> spriteRenderer) : m_members{spriteRenderer}, m_isSingle(true) {}

FadeTarget::FadeTarget(const std::vector<Ref<Image>>& images) : m_members(images.begin(), images.end()) {}

// An empty sprite list makes `coFade` skip the tween and call back without waiting; an empty image
// list still takes the tween's full time.
FadeTarget::FadeTarget(const std::vector<Ref<SpriteRenderer>>& spriteRenderers)
    : m_members(spriteRenderers.begin(), spriteRenderers.end())
    , m_endsAtOnce(spriteRenderers.empty())
{
}

Routine Helper::coFade(FadeTarget target, float from, float to, ChangeType changeType, Callback callback)
{
    // Read once for a single target, so a colour set from elsewhere during the fade is overwritten
    // at the next step. For a list it stays empty, and `value_or` falls back on the member's
    // present colour.
    std::optional<Color> startColor;
    if (target.m_isSingle && target.m_members[0])
        startColor = tintOf(target.m_members[0]).color();

    if (!target.m_endsAtOnce) {
        // Capturing by reference works because this routine's frame keeps `target` and
        // `startColor` until the awaited tween ends. The `done` flag is not needed: setting the
        // end value twice changes nothing, and the callback follows the await.
        co_await coChangeValue(from, to, changeType, [&](float alpha, bool) {
            for (const Ref<Component>& member : target.m_members) {
                if (member)
                    tintOf(member).setColor(startColor.value_or(tintOf(member).color()).withAlpha(alpha));
            }
        });
    }
    if (callback)
        callback();
}

Routine Helper::coFadeIn(ChangeType changeType, ValueCallback callback)
{
    return coChangeValue(1, 0, changeType, orNothing(std::move(callback)));
}

Routine Helper::coFadeOut(ChangeType changeType, ValueCallback callback)
{
    return coChangeValue(0, 1, changeType, orNothing(std::move(callback)));
}

Routine Helper::coFadeInToOut(ChangeType changeType, float waitTime, ValueCallback callback)
{
    // `step` refers to `report`, and both live in this routine's frame across the awaits. It hides
    // the `done` of each half, so the caller sees 0 to 1, the wait, 1 to 0, and then one closing
    // call with 0 and true.
    const ValueCallback report = orNothing(std::move(callback));
    const auto step = [&report](float value, bool) { report(value, false); };
    co_await coFadeOut(changeType, step);
    if (waitTime > 0)
        co_await seconds(waitTime);
    co_await coFadeIn(changeType, step);
    report(0, true);
}

Routine Helper::coFadeIn(FadeTarget target, ChangeType changeType, Callback callback)
{
    return coFade(std::move(target), 1, 0, changeType, std::move(callback));
}

Routine Helper::coFadeOut(FadeTarget target, ChangeType changeType, Callback callback)
{
    return coFade(std::move(target), 0, 1, changeType, std::move(callback));
}

// Each half builds its own target and so reads the colour anew: a tint set during the wait is kept
// by the second half. If the image is destroyed, the remaining time still passes.
Routine Helper::coFadeInToOut(Ref<Image> image, ChangeType changeType, float waitTime, Callback callback)
{
    co_await coFadeOut(image, changeType);
    if (waitTime > 0)
        co_await seconds(waitTime);
    co_await coFadeIn(image, changeType);
    if (image && callback)
        callback();
}

Routine Helper::coFadeInToOut(Ref<SpriteRenderer> spriteRenderer, ChangeType changeType, Callback callback)
{
    co_await coFadeOut(spriteRenderer, changeType);
    // The callback goes with the second half, so unlike in the image form it runs even if the
    // renderer has been destroyed.
    co_await coFadeIn(spriteRenderer, changeType, callback);
}

Helper::Data Helper::fadeIn(ChangeType changeType, ValueCallback callback)
{
    return start(coFadeIn(changeType, std::move(callback)));
}

Helper::Data Helper::fadeOut(ChangeType changeType, ValueCallback callback)
{
    return start(coFadeOut(changeType, std::move(callback)));
}

Helper::Data Helper::fadeInToOut(ChangeType changeType, float waitTime, ValueCallback callback)
{
    return start(coFadeInToOut(changeType, waitTime, std::move(callback)));
}

Helper::Data Helper::fadeIn(FadeTarget target, ChangeType changeType, Callback callback)
{
    return start(coFadeIn(std::move(target), changeType, std::move(callback)));
}

Helper::Data Helper::fadeOut(FadeTarget target, ChangeType changeType, Callback callback)
{
    return start(coFadeOut(std::move(target), changeType, std::move(callback)));
}

Helper::Data Helper::fadeInToOut(Ref<Image> image, ChangeType changeType, float waitTime, Callback callback)
{
    return start(coFadeInToOut(image, changeType, waitTime, std::move(callback)));
}

Helper::Data Helper::fadeInToOut(Ref<SpriteRenderer> spriteRenderer, ChangeType changeType, Callback callback)
{
    return start(coFadeInToOut(spriteRenderer, changeType, std::move(callback)));
}

Routine Helper::coParticleFadeOut(ParticleSystems particleSystems, float fadeOutTime, Callback callback)
{
    return coParticleFade(std::move(particleSystems), 1, 0, fadeOutTime, std::move(callback));
}

Routine Helper::coParticleFadeIn(ParticleSystems particleSystems, float fadeInTime, Callback callback)
{
    return coParticleFade(std::move(particleSystems), 0, 1, fadeInTime, std::move(callback));
}

void Helper::setParticleStartColor(const ParticleSystems& particleSystems, float alpha)
{
    // Both ends of the start colour range keep their own tint but get the same alpha, so any
    // difference in alpha between them is lost.
    for (const Ref<ParticleSystem>& system : particleSystems)
        system->setStartColor({system->startColor().min.withAlpha(alpha), system->startColor().max.withAlpha(alpha)});
}

} // namespace CorvaneHelper
