#include "framework/ui/UIWindow.h"

#include "framework/ui/UIHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIWindow);

void UIWindow::expose(Methods& methods)
{
    UIWidget::expose(methods);
    methods("onCloseImmediately", &UIWindow::onCloseImmediately);
}

void UIWindow::initialize(const Ptr<UIWidgetData>& data)
{
    initMessage();
    UIWidget::initialize(data);
    m_inactiveCurrent = dataAs<UIWindowData>()->inactiveCurrent;
    m_lazyInactiveWindow = dataAs<UIWindowData>()->lazyInactiveWindow;
}

void UIWindow::open()
{
    UIWidget::open();
    m_isPlayingMotion = isAnimator();
    setActiveBlock(isAnimator(), isAnimator());
    setMotion(openMotion());
}

void UIWindow::onAnimationOpenEndEvent()
{
    m_isPlayingMotion = false;
    setActiveBlock(false);
    setLazyInactiveWindowActive(false);
}

void UIWindow::onClose()
{
    beginClosing();
    m_isPlayingMotion = isAnimator();
    if (!isAnimator())
        return leaveStack();
    setActiveBlock(true);
    setMotion(closeMotion());
}

void UIWindow::onCloseImmediately()
{
    beginClosing();
    leaveStack();
}

void UIWindow::onAnimationCloseEndEvent()
{
    m_isPlayingMotion = false;
    setActiveBlock(false);
    leaveStack();
}

void UIWindow::beginClosing()
{
    setLazyInactiveWindowActive(true);
    m_isClosing = true;
    stopAllRoutines();
}

void UIWindow::leaveStack()
{
    // The name of a window that was disposed in this frame may belong to a new one already.
    if (!node().isDoomed())
        UIHelper::instance()->disposeWindow(node().name());
}

void UIWindow::resume(const Ptr<UIWindowData>&)
{
    show();
}

void UIWindow::show()
{
    if (node().isActiveSelf())
        return;
    const bool wasClosing = std::exchange(m_isClosing, false);
    // Hiding ended whatever motion was playing, short of its end event.
    const bool wasCutShort = std::exchange(m_isPlayingMotion, false);
    forgetDelayedClose();
    if (wasCutShort)
        setActiveBlock(false);
    node().setActive(true);
    if (wasCutShort && !wasClosing)
        onAnimationOpenEndEvent();
}

void UIWindow::setLazyInactiveWindowActive(bool isActive)
{
    const Ref<UIWindow> below = m_lazyInactiveWindow;
    // One that is closing must reach the end of its motion, or it would never leave the stack.
    if (m_inactiveCurrent != UIWindowData::eInactiveCurrent::Lazy || !below || below->isClosing())
        return;
    if (!isActive)
        return below->node().setActive(false);
    below->show();
    below->playMotion("Open", eMotion::Open, 1, false);
}

} // namespace CorvaneHelper
