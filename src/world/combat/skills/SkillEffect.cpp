/*
 * Plays a group of particle systems as one pooled effect and settles when it goes back to its
 * pool. `play` starts the systems and, for an auto-destroy effect, a timer of the full play time
 * that ends in `Dispose`; other effects run until a caller disposes of them, which fades them if
 * they are active. The timer and the fade share `m_coEnding`, so starting one cancels the other,
 * and `pushRestore` stops whichever is left.
 */
#include "world/combat/skills/SkillEffect.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/routines/CoroutineHelper.h"

namespace orefall {

REGISTER_COMPONENT(SkillEffect);

void SkillEffect::describe(Fields& fields)
{
    PoolObject::describe(fields);
    fields("m_isAutoDestroy", m_isAutoDestroy)("m_isChild", m_isChild)("m_fadeOutTime", m_fadeOutTime);
    fields("m_particleSystems", m_particleSystems);
}

void SkillEffect::play()
{
    for (const Ref<ParticleSystem>& system : m_particleSystems)
        system->play();
    if (m_isAutoDestroy)
        startEnding(CoroutineHelper::coWait(getPlayTime(), [this] { Dispose(); }));
}

void SkillEffect::stop()
{
    for (const Ref<ParticleSystem>& system : m_particleSystems)
        system->stop();
}

void SkillEffect::waitNextAction(std::function<void()> callback)
{
    if (callback)
        startRoutine(CoroutineHelper::coWait(getMinPlayTime(), std::move(callback)));
}

float SkillEffect::getPlayTime() const
{
    return GraphicHelper::getParticlePlayTime(m_particleSystems);
}

float SkillEffect::getMinPlayTime() const
{
    // With no systems the result is 0; durations of 0.4 and 1.2 give 0.4.
    const auto shortest =
        std::ranges::min_element(m_particleSystems, {}, [](auto& system) { return system->duration(); });
    return shortest == m_particleSystems.end() ? 0 : (*shortest)->duration();
}

void SkillEffect::setStartColor(float alpha)
{
    CoroutineHelper::setParticleStartColor(m_particleSystems, alpha);
}

void SkillEffect::Dispose()
{
    if (m_isAutoDestroy || !node().isActive())
        disposeAtOnce();
    else
        startEnding(coFadeOut());
}

void SkillEffect::startEnding(Routine ending)
{
    // Hosted outside: a routine of its own would stop if the model that it hangs on were hidden first.
    m_coEnding.stop();
    m_coEnding = CoroutineHelper::instance()->start(std::move(ending));
}

Routine SkillEffect::coFadeOut()
{
    m_isFaded = true;
    // With a fade time of 0 the loop is skipped, so the division never meets a zero. At 0.5
    // seconds, an elapsed 0.25 gives alpha 0.5, and the clamp holds a last frame that overshoots
    // at 0.
    for (float elapsed = 0; elapsed < m_fadeOutTime;) {
        elapsed += Time::delta();
        setStartColor(1 - clamp01(elapsed / m_fadeOutTime));
        co_await nextFrame();
    }
    disposeAtOnce();
}

void SkillEffect::pushRestore()
{
    PoolObject::pushRestore();
    m_coEnding.stop();
    // Here, because the scene's end may take it back in the middle of its fade.
    if (std::exchange(m_isFaded, false))
        setStartColor(1);
    stop();
}

} // namespace orefall
