/*
 * Polls the back key on every update and, after an accepted press, shuts a gate that a timed
 * routine opens again.
 */
#include "framework/device/AndroidBackButton.h"

#include "engine/input/Input.h"
#include "framework/ui/UIScene.h"

namespace CorvaneHelper {

void AndroidBackButton::onUpdate()
{
    if (!m_ready || !Input::wasKeyPressed(eKey::Back) || isActiveTutorial())
        return;
    resetReady();
    back();
}

void AndroidBackButton::resetReady()
{
    m_ready = false;
    // Without this stop, the timer of an earlier call could open the gate before the new half
    // second is over.
    m_coReady.stop();
    m_coReady = startRoutine(coReady());
}

Routine AndroidBackButton::coReady()
{
    co_await realSeconds(0.5f);
    m_ready = true;
}

void AndroidBackButton::back() const
{
    if (const Ref<UIScene> scene = UIScene::instance(); scene && !m_isPurchasing)
        scene->back();
}

} // namespace CorvaneHelper
