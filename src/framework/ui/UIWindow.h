#pragma once

#include "framework/ui/UIWidget.h"

namespace CorvaneHelper {

class UIWindow;

/// What a window is opened with. The stack keeps it for as long as the window is on it.
struct UIWindowData : UIWidgetData {
    /// `Last` only queues the record at the bottom of the stack.
    NESTED_ENUM(eAddPosition, First, Last);
    /// When the window below is hidden: never, after the opening motion, or at once.
    NESTED_ENUM(eInactiveCurrent, None, Lazy, Immediately);

    eAddPosition addPosition = eAddPosition::First;
    eInactiveCurrent inactiveCurrent = eInactiveCurrent::Immediately;
    /// Filled in by the stack for `Lazy`.
    Ref<UIWindow> lazyInactiveWindow;
    bool isMsgBox = false;
    /// The window is only hidden when it leaves the stack, and resumed by the next open.
    bool isDontDestroy = false;
};

/// An element on the window stack. Overrides call their base.
class UIWindow : public UIWidget {
public:
    void expose(Methods& methods) override;

    void initialize(const Ptr<UIWidgetData>& data) override;
    void open() override;
    /// Ends the window's routines. It leaves the stack at the end of its closing motion, or at once without one.
    void onClose() override;
    void onCloseImmediately();
    void onAnimationOpenEndEvent() override;
    void onAnimationCloseEndEvent() override;

    /// It is the top window again, some other window was disposed, or it is opened anew while it is still alive.
    virtual void resume(const Ptr<UIWindowData>& data);
    /// Another window is about to open over it.
    virtual void suspend() {}
    /// It leaves the stack but stays alive.
    virtual void keep() { node().setActive(false); }
    virtual void back() { onClose(); }

    bool isClosing() const { return m_isClosing; }
    bool isPlayingMotion() const { return m_isPlayingMotion; }

protected:
    /// The place for `registMessage`: it runs first in `initialize`.
    virtual void initMessage() {}

    void setLazyInactiveWindowActive(bool isActive);

private:
    void show();
    void beginClosing();
    void leaveStack();

    bool m_isClosing = false;
    bool m_isPlayingMotion = false;
    UIWindowData::eInactiveCurrent m_inactiveCurrent = UIWindowData::eInactiveCurrent::Immediately;
    Ref<UIWindow> m_lazyInactiveWindow;
};

} // namespace CorvaneHelper
