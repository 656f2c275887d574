/*
 * Turns pointer clicks into what toggles and dropdowns do and tells a shared event of every tap on
 * an interactable control. A toggle that goes on switches off the others of its group before it
 * reports its own change. A dropdown lends its list to a sheet on the canvas while it is open, and
 * `closeList` takes everything back; it also runs on disabling, on new options and on a choice.
 */
#include "engine/ui/Controls.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace engine {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Dropdown);
REGISTER_SHORTHAND(click, "Button", "onClick");

namespace {

// The event is static, so its listeners would outlast a reset without this hook.
const bool isResetAdded = Frame::addResetHook([] { Control::anyTapped().removeAllListeners(); });

} // namespace

Event<Ref<Control>>& Control::anyTapped()
{
    static Event<Ref<Control>> event;
    return event;
}

void Control::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("interactable", m_isInteractable)("sinks", m_sinks);
}

void Control::onPointerClick(const PointerEvent&)
{
    if (!m_isInteractable)
        return;
    // Listeners hear of the tap before the control acts on it, so they still find the old state.
    anyTapped().invoke(this);
    onTap();
}

void Button::describe(Fields& fields)
{
    Control::describe(fields);
    fields("onClick", onClick);
}

void Toggle::describe(Fields& fields)
{
    Control::describe(fields);
    fields("on", m_isOn)("onChange", onChange).optional("mark", m_mark);
}

void Toggle::setOn(bool isOn)
{
    // The new state is stored before anything is called. Setting the same value again tells
    // nobody.
    if (std::exchange(m_isOn, isOn) == isOn)
        return;
    if (m_mark)
        m_mark->setActive(isOn);
    if (const Ref<ToggleGroup> own = group(); own && isOn) {
        for (const Ref<Toggle>& other : own->node().findAllInChildren<Toggle>(Node::eSearch::HiddenToo)) {
            // The group is compared because a nested group's toggles are found as well.
            // `setOn(false)` skips this loop, so the calls do not go round in circles.
            if (other.get() != this && other->group() == own)
                other->setOn(false);
        }
    }
    onChange.invoke(isOn);
}

void Toggle::onCreate()
{
    Control::onCreate();
    if (m_mark)
        m_mark->setActive(m_isOn);
}

void Toggle::onTap()
{
    // A toggle that is on stays on when its group insists on one.
    if (!m_isOn || !group() || group()->allowsNone())
        setOn(!m_isOn);
}

Ref<ToggleGroup> Toggle::group() const
{
    return node().findInParents<ToggleGroup>();
}

void Dropdown::describe(Fields& fields)
{
    Control::describe(fields);
    fields("options", m_options)("caption", m_caption)("list", m_list)("item", m_item)("onChange", onChange);
}

void Dropdown::setOptions(std::vector<std::string> options)
{
    // The open items carry the old texts and indices, so they go first. The index returns to 0
    // without `onChange`.
    closeList();
    m_options = std::move(options);
    m_index = 0;
    showCaption();
}

void Dropdown::setIndex(int index)
{
    if (index == m_index || index < 0 || index >= std::ssize(m_options))
        return;
    m_index = index;
    showCaption();
    onChange.invoke(index);
}

void Dropdown::onCreate()
{
    Control::onCreate();
    m_list->setActive(false);
    showCaption();
}

void Dropdown::onDisable()
{
    Control::onDisable();
    closeList();
}

void Dropdown::onTap()
{
    if (m_sheet)
        return;

    // The list moves onto a sheet over the whole canvas, so that nothing covers or masks it.
    m_sheet = Node::create("DropdownSheet", &Canvas::above(node())->node());
    const Ref<PointerTrigger> trigger = m_sheet->add<PointerTrigger>();
    trigger->click.addListener(bound([this](const PointerEvent&) { closeList(); }));
    // Read before the move to the sheet, for `closeList` to restore.
    m_listOffsets = {RectNode::of(*m_list).offsetMin(), RectNode::of(*m_list).offsetMax()};
    m_list->setParent(m_sheet);
    for (int i = 0; i < std::ssize(m_options); ++i)
        addItem(i);
    m_list->setActive(true);
}

void Dropdown::showCaption()
{
    m_caption->setText(m_options.empty() ? "" : m_options[m_index]);
}

void Dropdown::addItem(int index)
{
    const Ref<Node> item = m_items.emplace_back(m_item->instantiate(m_list));
    item->findInChildren<Label>()->setText(m_options[index]);
    item->findInChildren<Button>()->onClick.addListener(bound([this, index] {
        closeList();
        setIndex(index);
    }));
}

void Dropdown::closeList()
{
    // The member is emptied before anything is destroyed, so a repeated call finds nothing to do.
    for (const Ref<Node>& item : std::exchange(m_items, {})) {
        if (item)
            item->destroy();
    }
    if (const Ref<Node> sheet = std::exchange(m_sheet, nullptr)) {
        m_list->setActive(false);
        // The list must leave the sheet before the sheet is destroyed.
        m_list->setParent(&node());
        RectNode::of(*m_list).setOffsets(m_listOffsets.min, m_listOffsets.max);
        m_list->setLocalScale(Vec3(1));
        sheet->destroy();
    }
}

} // namespace engine
