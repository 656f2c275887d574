/*
 * Fades the screen by driving a canvas group's alpha over time. Each of the fade methods wraps its
 * routine in `coThenEnd`, which waits for it, destroys the node and then runs the done callback,
 * so one veil serves one fade.
 */
#include "ui/common/UIScreenFadeInOut.h"

#include "engine/ui/Canvas.h"

namespace orefall {

REGISTER_COMPONENT(UIScreenFadeInOut);

void UIScreenFadeInOut::describe(Fields& fields)
{
    fields("m_canvasGroup", m_canvasGroup)("m_animationCurve", m_animationCurve);
}

void UIScreenFadeInOut::onCreate()
{
    m_canvasGroup->setAlpha(0);
}

void UIScreenFadeInOut::fadeInOut(float fadeInOutTime, float waitTime, Callback waitCallback, Callback doneCallback)
{
    startRoutine(coThenEnd(coInOut(fadeInOutTime, waitTime, std::move(waitCallback)), std::move(doneCallback)));
}

void UIScreenFadeInOut::fadeIn(float fadeInTime, Callback doneCallback)
{
    startRoutine(coThenEnd(coAlpha(fadeInTime, [](float t) { return 1 - t; }), std::move(doneCallback)));
}

void UIScreenFadeInOut::fadeAnimationCurve(float fadeTime, Callback doneCallback)
{
    const auto alphaAt = [this](float t) { return m_animationCurve.evaluate(t); };
    startRoutine(coThenEnd(coAlpha(fadeTime, alphaAt), std::move(doneCallback)));
}

void UIScreenFadeInOut::fadeOutAnimationCurve(float fadeTime, Callback doneCallback)
{
    const auto alphaAt = [this](float t) { return 1 - m_animationCurve.evaluate(t); };
    startRoutine(coThenEnd(coAlpha(fadeTime, alphaAt), std::move(doneCallback)));
}

Routine UIScreenFadeInOut::coAlpha(float time, AlphaAt alphaAt)
{
    // Runs t from 0 to 1 over `time`. The function is captured by copy because this call returns
    // before the fade is over.
    return CoroutineHelper::coChangeValue(0, 1, ChangeType::timeType(time),
                                          [this, alphaAt](float t, bool) { m_canvasGroup->setAlpha(alphaAt(t)); });
}

Routine UIScreenFadeInOut::coInOut(float time, float waitTime, Callback waitCallback)
{
    // The veil goes from opaque to clear, waits, and turns opaque again: 0.5 for each fade and 1
    // for the wait take about 2 seconds in all.
    co_await coAlpha(time, [](float t) { return 1 - t; });
    if (waitCallback)
        waitCallback();
    if (waitTime > 0)
        co_await seconds(waitTime);
    co_await coAlpha(time, [](float t) { return t; });
}

Routine UIScreenFadeInOut::coThenEnd(Routine fade, Callback doneCallback)
{
    co_await std::move(fade);
    // Destroyed before the callback, which therefore must not use this veil.
    node().destroy();
    if (doneCallback)
        doneCallback();
}

} // namespace orefall
