/*
 * Each show is one coroutine that fades in, waits, fades out and ends with Dispose. showUnder goes
 * through setMsg, so a fresh toast and a changed text start the same chain.
 */
#include "framework/ui/widgets/UIToastMsg.h"

#include "engine/ui/Canvas.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/ui/UIHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIToastMsg);

void UIToastMsg::describe(Fields& fields)
{
    fields("m_msg", m_msg)("m_animationSpeed", m_animationSpeed)("m_middleDelay", m_middleDelay);
}

void UIToastMsg::onCreate()
{
    m_canvasGroup = node().find<CanvasGroup>();
    Logx::check(static_cast<bool>(m_canvasGroup), "m_canvasGroup is null");
}

void UIToastMsg::showUnder(Ref<Node> parent, std::string_view msg)
{
    setMsg(msg);
    UIHelper::setParent(parent, &node(), SetParentOption::notFullAndReset());
}

void UIToastMsg::setMsg(std::string_view msg)
{
    m_msg.setText(msg);
    // A show still under way has to stop first, or its Dispose would end the toast in the middle
    // of the new one.
    stopAllRoutines();
    startRoutine(coShow());
}

Routine UIToastMsg::coShow()
{
    m_canvasGroup->setAlpha(0);
    co_await coFadeTo(1);
    co_await seconds(m_middleDelay);
    co_await coFadeTo(0);
    Dispose();
}

Routine UIToastMsg::coFadeTo(float alpha)
{
    // At a speed of 2, the fade from 0 to 1 takes half a second.
    return CoroutineHelper::coChangeValue(m_canvasGroup->alpha(), alpha, ChangeType::speedType(m_animationSpeed),
                                          [this](float value, bool) { m_canvasGroup->setAlpha(value); });
}

} // namespace CorvaneHelper
