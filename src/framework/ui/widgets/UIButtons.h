#pragma once

#include "engine/ui/Pointers.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class Graphic;
class Image;
} // namespace engine

namespace CorvaneHelper {

/// Repeats its click for as long as a finger rests on its node's `Button`.
class UIKeepClickButton : public Widget, public PressHandler {
public:
    void describe(Fields& fields) override;

    void click() { m_click.invoke(); }

    Event<> m_click;

private:
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { stopAllRoutines(); }
    void onPointerExit(const PointerEvent&) override { stopAllRoutines(); }
    Routine coKeepClick();

    float m_firstClickWaitTime = 0.5f;
    float m_keepClickWaitTime = 0.1f;
};

/// Fires at a press, and repeats while it is held and its listener answers true. One more repeat follows the release.
class UIAutoHoldButton : public Widget, public PressHandler {
public:
    /// The argument of `m_clickedEvent`: `void onUpgrade(UIAutoHoldButton::Completion done)`.
    using Completion = std::function<void(bool isGoOn)>;

    void describe(Fields& fields) override;
    /// Ends a hold with no repeat after it, for a listener whose target changes under the finger.
    void cancel();

    Event<Completion> m_clickedEvent;

private:
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { m_isHold = false; }
    Routine coHold();

    float m_startDelay = 0.5f;
    float m_updateInterval = 0.1f;
    bool m_isHold = false;
    bool m_isRepeating = false;
    RoutineHandle m_coStartHold;
};

/// A switch that shows one set of graphics while it is on, and another while it is off.
class UIToggleButton : public Widget, public PressHandler {
public:
    /// A graphic and its colour in one state.
    struct StatusGraphic {
        Ref<Graphic> graphic;
        Color color;

        void describe(Fields& fields);
    };

    /// What one state shows.
    struct Status {
        std::vector<StatusGraphic> graphics;

        void describe(Fields& fields) { fields("graphics", graphics); }
        void setActive(bool isActive) const;
    };

    void describe(Fields& fields) override;

    // Only a tap raises the events.
    virtual void initialize(bool defaultOn) { setToggle(defaultOn); }
    virtual void toggle() { setToggle(!m_isOn); }
    virtual void setToggle(bool on);
    bool isOn() const { return m_isOn; }

    Event<bool> m_onClick1;
    Event<> m_onClick2;

protected:
    void onPointerClick(const PointerEvent&) override;

private:
    Status m_on, m_off;
    bool m_isOn = false;
};

/// Buttons of which one is lit. Each is bound to `"onClick(index)"` in the template.
class UIToggleButtonGroup : public Component {
public:
    /// The colours of a button in one state.
    struct ToggleColor {
        Color bg, text;

        void describe(Fields& fields) { fields("bg", bg)("text", text); }
    };

    /// The parts of one button that take the colours.
    struct ToggleButton {
        Ref<Image> bg;
        TextSelector text;

        void describe(Fields& fields);
        void setColor(const ToggleColor& color) const;
    };

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    virtual void initialize(int onIndex) { setOn(onIndex); }
    void setOn(int onIndex);
    void onClick(int index);

    Event<int> m_onClick1;
    Event<> m_onClick2;

private:
    ToggleColor m_onColor, m_offColor;
    std::vector<ToggleButton> m_toggleButtons;
};

} // namespace CorvaneHelper
