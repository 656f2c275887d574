/*
 * Keeps the items of a scrolling list, scrolls to places in it and selects the tab of the section
 * on screen. The order of `m_items` gives the indices; items are made from templates, taken from
 * the pool or found below the content. Scrolling goes through `moveTo`, which sets the position at
 * once or starts a glide, and the snap calls first wait for the end of the frame. Each axis has
 * its own glide, sections and tab routine in `m_axes`; a change of position wakes that routine,
 * which then polls.
 */
#include "framework/ui/widgets/UIScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Logx.h"
#include "framework/numbers/MathHelper.h"
#include "framework/ui/widgets/UITab.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIScrollItem);
REGISTER_COMPONENT(UIScrollItemGroup);
REGISTER_COMPONENT(UIScrollView);

namespace {

constexpr int horizontal = 0;
constexpr int vertical = 1;

/// Turns a normalized position into the share of the way from the list's start, and back.
float fromStart(int axis, float position)
{
    // A vertical position is 1 at the start of the list and 0 at its end, so 0.75 is a quarter of
    // the way. The formula is its own inverse, which is why one function serves both directions.
    return axis == horizontal ? position : 1 - position;
}

} // namespace

void UIScrollElement::expose(Methods& methods)
{
    methods("onClick", &UIScrollElement::onClick);
}

void UIScrollElement::initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index)
{
    m_scrollView = scrollView;
    m_data = data;
    m_itemIndex = index;
    // Null data leaves the template index as it was.
    if (data)
        m_templateIndex = data->itemTemplateIndex;
}

void UIScrollElement::onDispose()
{
    // Detached first, so that the node no longer counts among the content's children even if it
    // outlives this call.
    node().setParent(nullptr);
    node().destroy();
}

void UIScrollItemPool::push(const UIScrollView& view, Ref<UIScrollItem> item)
{
    // The hidden parent is made with the first item pushed, beside the list and not inside its
    // content.
    if (!m_poolParent) {
        m_poolParent = Node::create("ScrollItemPool", view.node().parent());
        // Or it would take a place in a layout around the list.
        m_poolParent->setActive(false);
    }
    item->node().setActive(false);
    item->node().setParent(m_poolParent, Node::eKeep::LocalPose);
    m_scrollItems.push_back(item);
}

Ref<UIScrollItem> UIScrollItemPool::pop()
{
    // Null tells the caller to make a new item.
    if (m_scrollItems.empty())
        return nullptr;
    const Ref<UIScrollItem> item = m_scrollItems.back();
    m_scrollItems.pop_back();
    item->node().setActive(true);
    return item;
}

void UIScrollItemPool::Dispose()
{
    // The list is emptied before the items are destroyed, so a call that comes back here meanwhile
    // finds nothing to destroy twice.
    for (const Ref<UIScrollItem>& item : std::exchange(m_scrollItems, {}))
        Disposable::destroy(item);
}

void UIScrollView::describe(Fields& fields)
{
    fields("m_snapBounary", m_snapBounary)("m_itemTemplates", m_itemTemplates).optional("m_content", m_content);
    fields.optional("m_horizontalTab", m_axes[horizontal].tab).optional("m_VerticalTab", m_axes[vertical].tab);
}

void UIScrollView::expose(Methods& methods)
{
    methods("onHorizontalValueChanged", &UIScrollView::onHorizontalValueChanged);
    methods("onVerticalValueChanged", &UIScrollView::onVerticalValueChanged);
}

void UIScrollView::onCreate()
{
    for (const int axis : {horizontal, vertical}) {
        // An axis without a tab needs no listener, since scrolling has nothing to select there.
        if (m_axes[axis].tab)
            scrollRect()->onChange.addListener(bound([this, axis](Vec2) { wakeTabSync(axis); }));
    }
}

void UIScrollView::onUpdate()
{
    // A press ends the glide, which would otherwise pull against the user's drag.
    if (Input::wasPointerPressed() && isSnapping())
        stopSnap();
}

void UIScrollView::onDispose()
{
    // `m_items` is empty before the first item is disposed of, so a `disposeItem` called from
    // there finds nothing and returns false.
    for (const Ref<UIScrollItem>& item : std::exchange(m_items, {})) {
        if (item)
            item->Dispose();
    }
    m_itemPool.Dispose();
}

void UIScrollView::refresh()
{
    for (const Ref<UIScrollItem>& item : getItemEnumerator())
        item->refresh();
}

void UIScrollView::refreshWith(const Ptr<BaseData>& data)
{
    for (const Ref<UIScrollItem>& item : getItemEnumerator())
        item->refreshWith(data);
}

Ref<ScrollRect> UIScrollView::scrollRect() const
{
    return node().find<ScrollRect>();
}

Ref<Node> UIScrollView::content() const
{
    return m_content ? m_content : &scrollRect()->content().node();
}

Ref<UIScrollItem> UIScrollView::createItem(const ItemData& data) const
{
    // Null data stands for the first template.
    return createItem(data ? data->itemTemplateIndex : 0);
}

Ref<UIScrollItem> UIScrollView::createItem(int templateIndex) const
{
    Logx::check(templateIndex < itemTemplateCount(), "Invalid item template index {0}", templateIndex);
    return m_itemTemplates.at(templateIndex)->instantiate<UIScrollItem>(content());
}

void UIScrollView::setParentAndInit(Ref<UIScrollItem> item, const ItemData& data, int index)
{
    // The data may name a parent of its own; otherwise the item goes below the content.
    item->setParent(data && data->parent ? data->parent : content(), SetParentOption::notFullAndReset());
    item->initialize(this, data, index);
}

void UIScrollView::addItem(Ref<UIScrollItem> item, const ItemData& data)
{
    // The count before the item is added is the index it is about to get.
    setParentAndInit(item, data, itemCount());
    m_items.push_back(item);
}

Ref<UIScrollItem> UIScrollView::insertNewItem(const ItemData& data, int index)
{
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > itemCount())
        throw std::out_of_range(formatText("Invalid item index {0}", index));
    const Ref<UIScrollItem> item = createItem(data);
    setParentAndInit(item, data, index);
    item->node().setSiblingIndex(index);
    m_items.insert(m_items.begin() + index, item);
    return item;
}

Ref<UIScrollItem> UIScrollView::replaceWithNewItem(const ItemData& data, int index)
{
    // Read before the old item goes. The place among the siblings can differ from the index in the
    // list, for instance when the content has other children, so it is restored after
    // `insertNewItem` has used the index for it.
    const int siblingIndex = getItem(index)->node().siblingIndex();
    disposeItem(getItem(index));
    const Ref<UIScrollItem> item = insertNewItem(data, index);
    item->node().setSiblingIndex(siblingIndex);
    return item;
}

void UIScrollView::addFirstItem(Ref<UIScrollItem> item, const ItemData& data)
{
    addLastItem(item, data);
    // Moves the new last entry to the front and keeps the order of the rest: a, b, c becomes c, a,
    // b.
    std::rotate(m_items.begin(), m_items.end() - 1, m_items.end());
}

void UIScrollView::addLastItem(Ref<UIScrollItem> item, const ItemData& data)
{
    // Unlike `addItem`, this takes no parent from the data.
    item->setParent(content(), SetParentOption::notFullAndNotReset());
    item->initialize(this, data, itemCount());
    m_items.push_back(item);
}

void UIScrollView::resizeItem(int size, int templateIndex)
{
    // Items are taken from the end and kept for reuse. Going from 5 to 3 pushes the items at 4 and
    // then 3; growing back pops 3 and then 4, so they return to their old order. A negative size
    // empties the list.
    while (itemCount() > std::max(size, 0))
        m_itemPool.push(*this, popItem(itemCount() - 1));
    while (itemCount() < size) {
        Ref<UIScrollItem> item = m_itemPool.pop();
        // The template matters only for items that are made new.
        if (!item)
            item = createItem(templateIndex);
        // `initialize` is not called here, so a pooled item still has its earlier data until it is
        // given other data.
        item->setParent(content(), SetParentOption::notFullAndReset());
        m_items.push_back(item);
    }
}

bool UIScrollView::disposeItem(Ref<UIScrollItem> item)
{
    // An item that is not in this list is left alone. One that is leaves the list before it is
    // disposed of, so the list does not hold it during its disposal.
    if (!item || std::erase(m_items, item) == 0)
        return false;
    item->Dispose();
    return true;
}

Ref<UIScrollItem> UIScrollView::popItem(int index)
{
    const Ref<UIScrollItem> item = getItem(index);
    // Only the entry goes; the node lives on, and the caller takes charge of it.
    m_items.erase(m_items.begin() + index);
    return item;
}

void UIScrollView::reset()
{
    // Disposes of the present items and the pool, then takes up the items that stand below the
    // content. The old ones have to be detached by then, which `UIScrollElement::onDispose` does,
    // or they would be found again.
    Dispose();
    m_items = content()->findAllInChildren<UIScrollItem>();
}

Ref<UIScrollItem> UIScrollView::getItem(int index) const
{
    if (index < 0 || index >= itemCount())
        throw std::out_of_range(formatText("Invalid item index {0}", index));
    return m_items[index];
}

int UIScrollView::getItemIndex(Ref<UIScrollItem> item) const
{
    Logx::check(static_cast<bool>(item), "item is null");
    // Searched for in the list, because the index an item got in `initialize` is not renewed here
    // when others are inserted or removed.
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found != m_items.end() ? static_cast<int>(found - m_items.begin()) : -1;
}

Vec2 UIScrollView::getItemSizeDelta(int templateIndex) const
{
    // A negative index is reported, while one beyond the templates quietly gives a zero size.
    if (!Logx::check(templateIndex >= 0, "Invalid item template index {0}", templateIndex)
        || templateIndex >= itemTemplateCount())
        return Vec2(0);
    // The size is read from a hidden copy made for this alone, so each call costs an
    // instantiation.
    const Ref<Node> sample = m_itemTemplates[templateIndex]->instantiateHidden();
    sample->destroy();
    return RectNode::of(*sample).extraSize();
}

Ref<RectNode> UIScrollView::getViewPortRect() const
{
    return &scrollRect()->viewport();
}

Vec2 UIScrollView::getScrolledContentSizeDelta() const
{
    // Items added or removed in this frame count only after the layout has been brought up to
    // date.
    Layout::flush();
    return scrollRect()->scrollRange();
}

int UIScrollView::getGridLayoutItemWidthCount() const
{
    Layout::flush();
    const Ref<GridLayout> grid = content()->find<GridLayout>();
    // 0 means that the content has no grid.
    return grid ? grid->columnCount() : 0;
}

float UIScrollView::coordinateOf(int axis, int index) const
{
    Layout::flush();
    return getItem(index)->node().localPosition()[axis];
}

float UIScrollView::normalize(int axis, float coordinate) const
{
    const float extent = getScrolledContentSizeDelta()[axis];
    // Without a range there is nothing to divide by, and without items no first item to measure
    // from. Both give the start of the list.
    if (extent <= 0 || isEmpty())
        return fromStart(axis, 0);
    // The distance from the first item is taken as a share of the scroll range. With a first item
    // at y -50 and a range of 600, a y of -200 is 150 away, a share of 0.25, and so a vertical
    // position of 0.75. Items near the end can lie further away than the range, hence the clamp.
    return fromStart(axis, clamp01(std::abs(coordinate - coordinateOf(axis, 0)) / extent));
}

void UIScrollView::snapToHorizontal(float x, bool isImmediately, Callback done)
{
    snapToCoordinate(horizontal, x, isImmediately, std::move(done));
}

void UIScrollView::snapToVertical(float y, bool isImmediately, Callback done)
{
    snapToCoordinate(vertical, y, isImmediately, std::move(done));
}

void UIScrollView::snapToHorizontalItem(int index, bool isImmediately, Callback done)
{
    snapToItem(horizontal, index, isImmediately, std::move(done));
}

void UIScrollView::snapToVerticalItem(int index, bool isImmediately, Callback done)
{
    snapToItem(vertical, index, isImmediately, std::move(done));
}

void UIScrollView::setHorizontalNomalize(float x, bool isImmediately, Callback done)
{
    // Unlike the snap calls, this works out its position now and does not wait for the end of the
    // frame.
    moveTo(horizontal, calcItemHorizontalNormalize(x), isImmediately, std::move(done));
}

void UIScrollView::setVerticalNomalize(float y, bool isImmediately, Callback done)
{
    moveTo(vertical, calcItemVerticalNormalize(y), isImmediately, std::move(done));
}

void UIScrollView::setHorizontalNomalizeItem(int index, bool isImmediately, Callback done)
{
    moveTo(horizontal, calcItemHorizontalNormalizeAt(index), isImmediately, std::move(done));
}

void UIScrollView::setVerticalNomalizeItem(int index, bool isImmediately, Callback done)
{
    moveTo(vertical, calcItemVerticalNormalizeAt(index), isImmediately, std::move(done));
}

void UIScrollView::setHorizontalNomalize_n(float position, bool isImmediately, Callback done)
{
    // The position is taken as it is: 0 is the left end.
    moveTo(horizontal, position, isImmediately, std::move(done));
}

void UIScrollView::setVerticalNomalize_n(float position, bool isImmediately, Callback done)
{
    // The position is taken as it is: 1 is the top and 0 the bottom.
    moveTo(vertical, position, isImmediately, std::move(done));
}

void UIScrollView::snapToBottom(bool isImmediately, Callback done)
{
    // With an empty list nothing moves, and `done` is not called.
    if (!isEmpty())
        snapToVerticalItem(itemCount() - 1, isImmediately, std::move(done));
}

void UIScrollView::snapToCoordinate(int axis, float coordinate, bool isImmediately, Callback done)
{
    startRoutine(coSnap(axis, [coordinate] { return coordinate; }, isImmediately, std::move(done)));
    // The tab that was tapped stays lit while the other sections go by.
    m_axes[axis].tabSyncDelay = 1;
    // A running routine may already be past the point where it reads the delay. Stopping it lets
    // the next scroll start a new one, which waits.
    m_axes[axis].tabSync.stop();
}

void UIScrollView::snapToItem(int axis, int index, bool isImmediately, Callback done)
{
    // The coordinate is passed as a function, so that it is read at the end of the frame, when
    // items added after this call have their places. An invalid index is reported, and `done` is
    // not called.
    if (Logx::check(index >= 0 && index < itemCount(), "Invalid item index {0}", index))
        startRoutine(coSnap(axis, [=, this] { return coordinateOf(axis, index); }, isImmediately, std::move(done)));
}

Routine UIScrollView::coSnap(int axis, std::function<float()> coordinate, bool isImmediately, Callback done)
{
    co_await endOfFrame();
    moveTo(axis, normalize(axis, coordinate()), isImmediately, done);
}

void UIScrollView::moveTo(int axis, float position, bool isImmediately, Callback done)
{
    // Each axis has one glide at most; the other axis goes on undisturbed. A glide that is stopped
    // here does not call its `done`.
    m_axes[axis].glide.stop();
    if (isImmediately) {
        setPosition(axis, position);
        if (done)
            done();
        return;
    }
    // One that ends at once may have started the next from its callback.
    if (const RoutineHandle glide = startRoutine(coGlide(axis, clamp01(position), std::move(done))); glide.isRunning())
        m_axes[axis].glide = glide;
}

Routine UIScrollView::coGlide(int axis, float target, Callback done)
{
    constexpr float smoothTime = 0.3f;
    // The velocity has to outlive the single frame for the damping to be smooth. The range is read
    // again each time, and a list that no longer scrolls ends the glide, still with a call to
    // `done`.
    for (Vec3 velocity{0}; getScrolledContentSizeDelta()[axis] > 0; co_await nextFrame()) {
        const float position = scrollRect()->normalizedPosition()[axis];
        // The glide ends within the boundary, not exactly on the target: with 0.01 and a target of
        // 0.5, a position of 0.495 is left as it is.
        if (std::abs(position - target) <= m_snapBounary)
            break;
        setPosition(axis, MathHelper::smoothDamp(Vec3(position), Vec3(target), velocity, smoothTime, Time::delta()).x);
    }
    // Cleared before `done`, since a callback that starts the next scroll goes through `moveTo`,
    // which would otherwise stop the very routine that is calling it.
    m_axes[axis].glide = {};
    if (done)
        done();
}

void UIScrollView::setPosition(int axis, float position)
{
    if (axis == horizontal)
        scrollRect()->setHorizontalPosition(position);
    else
        scrollRect()->setVerticalPosition(position);
}

void UIScrollView::addSection(int axis, float start, int tabId)
{
    std::vector<Section>& sections = m_axes[axis].sections;
    // An id of 0 numbers the section by its place, so the third one added gets 3.
    sections.push_back({start, tabId != 0 ? tabId : static_cast<int>(sections.size()) + 1});
}

void UIScrollView::wakeTabSync(int axis)
{
    // Position changes can come every frame, and a routine that is already running needs no
    // restart.
    if (!m_axes[axis].tabSync.isRunning())
        startTabSync(axis);
}

void UIScrollView::startTabSync(int axis)
{
    m_axes[axis].tabSync.stop();
    m_axes[axis].tabSync = startRoutine(coSyncTab(axis));
}

Routine UIScrollView::coSyncTab(int axis)
{
    constexpr float interval = 0.1f;
    co_await endOfFrame();
    // The delay holds for one wait and is then used up.
    if (m_axes[axis].tabSyncDelay > 0) {
        co_await seconds(m_axes[axis].tabSyncDelay);
        m_axes[axis].tabSyncDelay = 0;
    }
    // Once awake, this goes on looking even when the list stands still. It ends when the tab is
    // gone or the content no longer exceeds the view, and the next position change wakes it again.
    for (float extent = 0; m_axes[axis].tab && (extent = getScrolledContentSizeDelta()[axis]) > 0;) {
        // Positions are shares of the scroll range, not of the whole content, so the screen is
        // measured the same way: a view of 400 with a range of 800 covers 0.5.
        selectTabOnScreen(axis, getViewPortRect()->size()[axis] / extent);
        co_await seconds(interval);
    }
}

// The first section that fills the screen, or whose beginning is on it.
void UIScrollView::selectTabOnScreen(int axis, float screenShare)
{
    constexpr float tolerance = 0.01f;
    const std::vector<Section>& sections = m_axes[axis].sections;
    const float position = fromStart(axis, scrollRect()->normalizedPosition()[axis]);
    const float screenEnd = position + screenShare;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const float start = fromStart(axis, sections[i].start);
        // A section ends where the next one starts, so sections have to be added in order from the
        // start of the list. The last has no end to compare.
        const bool reachesScreenEnd = i + 1 == sections.size() || screenEnd <= fromStart(axis, sections[i + 1].start);
        // Take sections that start at 0 and 0.6 and a screen share of 0.3. At 0.2 the screen ends
        // at 0.5, so the first fills it; at 0.4 it ends at 0.7, and the second is chosen because
        // its beginning shows. The tolerance lets a section that starts right at the screen's edge
        // count as beginning on it, even if it is too short to fill it. With no match the tab
        // stays as it is.
        if (position - tolerance >= start ? reachesScreenEnd : screenEnd > start) {
            m_axes[axis].tab->selectTab(sections[i].tabId);
            return;
        }
    }
}

} // namespace CorvaneHelper
