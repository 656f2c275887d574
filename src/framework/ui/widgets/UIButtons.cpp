/*
 * Turns presses and taps on widgets into events. Two of the buttons repeat under a held finger:
 * one by the clock alone, the other by asking its listener after a firing whether to go on. The
 * toggle and the group hold a choice instead: a tap repaints their graphics first and raises the
 * events afterwards, so a listener finds the new state already in place.
 */
#include "framework/ui/widgets/UIButtons.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIKeepClickButton);
REGISTER_COMPONENT(UIAutoHoldButton);
REGISTER_COMPONENT(UIToggleButton);
REGISTER_COMPONENT(UIToggleButtonGroup);

void UIKeepClickButton::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("m_click", m_click)("m_firstClickWaitTime", m_firstClickWaitTime)("m_keepClickWaitTime",
                                                                             m_keepClickWaitTime);
}

void UIKeepClickButton::onPointerDown(const PointerEvent&)
{
    if (!node().find<Button>()->isInteractable())
        return;
    stopAllRoutines();
    startRoutine(coKeepClick());
}

Routine UIKeepClickButton::coKeepClick()
{
    // With the default waits the clicks fall at 0, 0.5, 0.6 and 0.7 seconds. The loop has no end
    // of its own; the pointer lifting or leaving stops it.
    for (float wait = m_firstClickWaitTime;; wait = m_keepClickWaitTime) {
        click();
        co_await seconds(wait);
    }
}

void UIAutoHoldButton::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("m_clickedEvent", m_clickedEvent)("m_startDelay", m_startDelay)("m_updateInterval", m_updateInterval);
}

void UIAutoHoldButton::onPointerDown(const PointerEvent&)
{
    m_isHold = true;
    m_coStartHold.stop();
    // The answer may come after the finger has lifted. The routine then still starts, but finds
    // `m_isHold` false after its delay and fires nothing.
    m_clickedEvent.invoke(bound([this](bool isGoOn) {
        if (!isGoOn || !node().isActive())
            return;
        m_coStartHold.stop();
        m_coStartHold = startRoutine(coHold());
    }));
}

// Answers are only and-ed into `m_isRepeating`, so once it is cleared here a late one cannot set
// it again.
void UIAutoHoldButton::cancel()
{
    m_isHold = false;
    m_isRepeating = false;
    m_coStartHold.stop();
}

Routine UIAutoHoldButton::coHold()
{
    co_await seconds(m_startDelay);
    // A release clears just `m_isHold`, which is looked at when the listener answers. So the next
    // firing still happens, and its answer ends the loop.
    for (m_isRepeating = m_isHold; m_isRepeating; co_await seconds(m_updateInterval))
        m_clickedEvent.invoke(bound([this](bool isGoOn) { m_isRepeating &= isGoOn && m_isHold; }));
}

void UIToggleButton::StatusGraphic::describe(Fields& fields)
{
    fields("graphic", graphic)("color", color);
}

void UIToggleButton::Status::setActive(bool isActive) const
{
    for (const StatusGraphic& entry : graphics) {
        entry.graphic->node().setActive(isActive);
        if (isActive)
            entry.graphic->setColor(entry.color);
    }
}

void UIToggleButton::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("m_on", m_on)("m_off", m_off)("m_isOn", m_isOn)("m_onClick1", m_onClick1)("m_onClick2", m_onClick2);
}

void UIToggleButton::setToggle(bool on)
{
    m_isOn = on;
    // In this order, because a graphic may be in both.
    (on ? m_off : m_on).setActive(false);
    (on ? m_on : m_off).setActive(true);
}

void UIToggleButton::onPointerClick(const PointerEvent&)
{
    toggle();
    m_onClick1.invoke(isOn());
    m_onClick2.invoke();
}

void UIToggleButtonGroup::ToggleButton::describe(Fields& fields)
{
    fields.optional("bg", bg).optional("text", text);
}

void UIToggleButtonGroup::ToggleButton::setColor(const ToggleColor& color) const
{
    if (bg)
        bg->setColor(color.bg);
    text.setColor(color.text);
}

void UIToggleButtonGroup::describe(Fields& fields)
{
    fields("m_onColor", m_onColor)("m_offColor", m_offColor)("m_toggleButtons", m_toggleButtons);
    fields("m_onClick1", m_onClick1)("m_onClick2", m_onClick2);
}

void UIToggleButtonGroup::expose(Methods& methods)
{
    methods("onClick", &UIToggleButtonGroup::onClick);
}

// Paints all of them off first, so the button lit before need not be remembered. An index outside
// the list throws from `at`, after that repaint.
void UIToggleButtonGroup::setOn(int onIndex)
{
    for (const ToggleButton& button : m_toggleButtons)
        button.setColor(m_offColor);
    m_toggleButtons.at(onIndex).setColor(m_onColor);
}

void UIToggleButtonGroup::onClick(int index)
{
    setOn(index);
    m_onClick1.invoke(index);
    m_onClick2.invoke();
}

} // namespace CorvaneHelper
