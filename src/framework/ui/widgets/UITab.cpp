/*
 * Switches between the tabs of a bar and shows the page that belongs to the selected one. A click
 * on an item calls the bar's `setTab` with the item's id; `selectTab` then unselects the old item
 * and selects the new one, and each changes its look and its page. The bar's `initialize` has to
 * come first, because it collects the items and gives them the link back that a click needs. Calls
 * such as `refresh` pass from the bar through its items to their pages, and an item without a page
 * drops them.
 */
#include "framework/ui/widgets/UITab.h"

#include "engine/ui/Image.h"
#include "framework/core/Logx.h"
#include "framework/ui/widgets/UIInteractableButton.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UITabContent);
REGISTER_COMPONENT(UITabItem);
REGISTER_COMPONENT(UITab);

namespace {

void dress(Ref<Image> image, const Ptr<Sprite>& sprite, Color color)
{
    if (!image)
        return;
    if (sprite)
        image->setSprite(sprite);
    // The color is set even when no sprite is given, so a state can differ from the other by its
    // tint alone.
    image->setColor(color);
}

} // namespace

void UITabContent::initialize(int tabId, const Ptr<UITabData>&)
{
    m_tabId = tabId;
    node().setActive(true);
}

void UITabItem::ItemInfo::describe(Fields& fields)
{
    fields("bg", bg)("bgColor", bgColor)("icon", icon)("iconColor", iconColor)("textColor", textColor);
}

void UITabItem::describe(Fields& fields)
{
    fields("m_id", m_id)("m_selectInfo", m_selectInfo)("m_unselectInfo", m_unselectInfo);
    fields.optional("m_bg", m_bg).optional("m_icon", m_icon).optional("m_text", m_text);
    fields.optional("m_content", m_content).optional("m_button", m_button);
}

void UITabItem::expose(Methods& methods)
{
    methods("onClick", &UITabItem::onClick);
}

void UITabItem::initialize(Ref<UITab> tab, const Ptr<UITabData>& data)
{
    Logx::check(static_cast<bool>(tab), "tab is null");
    node().setActive(true);
    m_tab = tab;
    if (m_content)
        m_content->initialize(m_id, data);
}

void UITabItem::select()
{
    // The page's node is active before its `select` runs, so an override works on a page that is
    // already switched on.
    if (m_content)
        m_content->node().setActive(true);
    setInfo(m_selectInfo);
    if (m_content)
        m_content->select();
}

void UITabItem::unselect()
{
    // Here the node is switched off first, so the page's `unselect` runs on an inactive node.
    if (m_content)
        m_content->node().setActive(false);
    setInfo(m_unselectInfo);
    if (m_content)
        m_content->unselect();
}

void UITabItem::setInfo(const ItemInfo& info)
{
    dress(m_bg, info.bg, info.bgColor);
    dress(m_icon, info.icon, info.iconColor);
    setTextColor(info.textColor);
}

void UITabItem::onClick()
{
    if (Logx::check(static_cast<bool>(m_tab), "m_tab is null"))
        m_tab->setTab(m_id);
}

void UITabItem::resume(int selectTabId, const Ptr<UITabData>& data)
{
    if (m_content)
        m_content->resume(selectTabId, data);
}

void UITabItem::refresh(const Ptr<UITabData>& data)
{
    if (m_content)
        m_content->refresh(data);
}

void UITabItem::refreshItem(const Ptr<LocalItem>& item)
{
    if (m_content)
        m_content->refreshItem(item);
}

void UITabItem::change(const Ptr<LocalItem>& oldItem, const Ptr<LocalItem>& newItem)
{
    if (m_content)
        m_content->change(oldItem, newItem);
}

void UITabItem::setInteractable(bool isInteractable)
{
    if (m_button)
        m_button->setInteractable(isInteractable);
}

void UITabItem::onDispose()
{
    if (m_content)
        m_content->Dispose();
}

void UITab::describe(Fields& fields)
{
    fields("m_clickEvent", m_clickEvent).optional("m_itemParent", m_itemParent);
}

void UITab::initialize(const Ptr<BaseData>& data)
{
    m_isFirstSetTab = true;
    m_items = (m_itemParent ? *m_itemParent : node()).findAllInChildren<UITabItem>(Node::eSearch::HiddenToo);
    Logx::check(!m_items.empty(), "tab item count is zero");
    for (const Ref<UITabItem>& item : getItemEnumerator())
        item->initialize(this, data);
}

void UITab::resume(const Ptr<BaseData>& data)
{
    // Every item gets the selected id, not its own; it is -1 while no tab is selected.
    for (const Ref<UITabItem>& item : getItemEnumerator())
        item->resume(m_selectTabItemId, data);
}

void UITab::refresh(const Ptr<BaseData>& data)
{
    for (const Ref<UITabItem>& item : getItemEnumerator())
        item->refresh(data);
}

void UITab::refreshItem(const Ptr<LocalItem>& item)
{
    for (const Ref<UITabItem>& tabItem : getItemEnumerator())
        tabItem->refreshItem(item);
}

void UITab::change(const Ptr<LocalItem>& oldItem, const Ptr<LocalItem>& newItem)
{
    for (const Ref<UITabItem>& item : getItemEnumerator())
        item->change(oldItem, newItem);
}

void UITab::setTab(EnumKey id)
{
    // The first-change flag is used up only when the selection really changes. A repeated or
    // unknown id leaves it set, and so does a direct call of `selectTab`.
    if (selectTab(id))
        m_clickEvent.invoke({id.value, std::exchange(m_isFirstSetTab, false)});
}

bool UITab::selectTab(EnumKey id)
{
    if (id == m_selectTabItemId || !Logx::check(existTabItem(id), "{0} is not found", id.value))
        return false;
    for (const Ref<UITabItem>& item : getItemEnumerator()) {
        // With no tab selected yet, every item is unselected, which hides the pages that
        // `initialize` showed. With ids 1, 2 and 3, selecting 2 first unselects all three;
        // selecting 3 next unselects only 2.
        if (m_selectTabItemId == noTab || item->id() == m_selectTabItemId)
            item->unselect();
    }
    m_selectTabItemId = id.value;
    findItem(id)->select();
    return true;
}

Ref<UITabItem> UITab::findItem(EnumKey id) const
{
    // Empty references are skipped, and the first item wins when two share an id.
    const auto found = std::ranges::find_if(m_items, [id](const auto& item) { return item && id == item->id(); });
    return found != m_items.end() ? *found : nullptr;
}

void UITab::onDispose()
{
    for (const Ref<UITabItem>& item : getItemEnumerator()) {
        if (item)
            item->Dispose();
    }
}

} // namespace CorvaneHelper
