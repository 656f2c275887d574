#pragma once

#include "framework/routines/CoroutineHelper.h"

namespace engine {
class CanvasGroup;
}

namespace orefall {

/// A veil over the whole screen for one fade, after which it destroys itself. Fading in lifts the veil.
class UIScreenFadeInOut : public Component {
public:
    using Callback = std::function<void()>;

    void describe(Fields& fields) override;

    // In scaled seconds. Every callback may be empty.
    void fadeInOut(float fadeInOutTime, float waitTime, Callback waitCallback, Callback doneCallback);
    void fadeIn(float fadeInTime, Callback doneCallback);
    void fadeAnimationCurve(float fadeTime, Callback doneCallback);
    /// With the curve upside down.
    void fadeOutAnimationCurve(float fadeTime, Callback doneCallback);

protected:
    void onCreate() override;

private:
    using AlphaAt = std::function<float(float t)>;

    Routine coAlpha(float time, AlphaAt alphaAt);
    Routine coInOut(float time, float waitTime, Callback waitCallback);
    Routine coThenEnd(Routine fade, Callback doneCallback);

    Ref<CanvasGroup> m_canvasGroup;
    Curve m_animationCurve;
};

} // namespace orefall
