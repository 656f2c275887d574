#pragma once

#include "engine/ui/Pointers.h"

namespace engine {

class Label;
class ToggleGroup;

/// Something to tap. It is drawn sunk while it is held; one that is not interactable swallows the tap.
class Control : public Widget, public PressHandler {
public:
    /// Raised before any control acts on a tap: the place for the click's sound.
    static Event<Ref<Control>>& anyTapped();

    void describe(Fields& fields) override;

    bool isInteractable() const { return m_isInteractable; }
    void setInteractable(bool isInteractable) { m_isInteractable = isInteractable; }
    /// Whether it is drawn sunk just now.
    bool isSunk() const { return m_isHeld && m_sinks; }

protected:
    void onDisable() override { m_isHeld = false; }
    virtual void onTap() = 0;

private:
    void onPointerDown(const PointerEvent&) override { m_isHeld = m_isInteractable; }
    void onPointerUp(const PointerEvent&) override { m_isHeld = false; }
    void onPointerExit(const PointerEvent&) override { m_isHeld = false; }
    void onPointerClick(const PointerEvent&) override;

    bool m_isInteractable = true;
    bool m_sinks = true;
    bool m_isHeld = false;
};

/// Raises an event when it is tapped.
class Button : public Control {
public:
    void describe(Fields& fields) override;

    Event<> onClick;

protected:
    void onTap() override { onClick.invoke(); }
};

/// A switch that shows its mark while it is on.
class Toggle : public Control {
public:
    void describe(Fields& fields) override;

    bool isOn() const { return m_isOn; }
    /// Raises `onChange` if that is a change, and turns the rest of its group off.
    void setOn(bool isOn);

    Event<bool> onChange;

protected:
    void onCreate() override;
    void onTap() override;

private:
    Ref<ToggleGroup> group() const;

    Ref<Node> m_mark;
    bool m_isOn = false;
};

/// Lets only one of the toggles below it be on.
class ToggleGroup final : public Component {
public:
    void describe(Fields& fields) override { fields("allowsNone", m_allowsNone); }

    /// Whether a tap may turn off the toggle that is on.
    bool allowsNone() const { return m_allowsNone; }

private:
    bool m_allowsNone = false;
};

/// Shows one of several texts and, when tapped, a list to choose from. The list closes at a tap anywhere else.
class Dropdown : public Control {
public:
    void describe(Fields& fields) override;

    const std::vector<std::string>& options() const { return m_options; }
    /// Chooses the first, without raising `onChange`.
    void setOptions(std::vector<std::string> options);
    int index() const { return m_index; }
    /// Raises `onChange` if that is a change.
    void setIndex(int index);

    Event<int> onChange;

protected:
    void onCreate() override;
    void onDisable() override;
    void onTap() override;

private:
    void showCaption();
    void addItem(int index);
    void closeList();

    std::vector<std::string> m_options;
    int m_index = 0;
    Ref<Label> m_caption;
    /// A hidden child with a layout; it gets one copy of `m_item`, a button with a label, for each option.
    Ref<Node> m_list;
    Ptr<const class Template> m_item;

    // While the list is open.
    Ref<Node> m_sheet;
    std::vector<Ref<Node>> m_items;
    Rect m_listOffsets;
};

} // namespace engine
