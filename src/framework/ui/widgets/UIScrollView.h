#pragma once

#include "framework/ui/UIComponent.h"

namespace engine {
class RectNode;
class ScrollRect;
class Template;
} // namespace engine

namespace CorvaneHelper {

class UIScrollView;
class UITab;

/// What a list is initialized or refreshed with. Subclasses add their own fields.
struct UIScrollViewData {
    virtual ~UIScrollViewData() = default;
};

/// What an item is made from. Subclasses add their own fields.
struct UIScrollItemData {
    int itemTemplateIndex = 0;
    /// Empty for the list's content.
    Ref<Node> parent;

    virtual ~UIScrollItemData() = default;
};

/// What the rows of a list and groups of them have in common. Templates may call `onClick`.
class UIScrollElement : public UIComponent {
public:
    using BaseData = UIScrollItemData;

    void expose(Methods& methods) override;

    /// An override calls its base first. An item that `resizeItem` reuses is initialized again.
    virtual void initialize(Ref<UIScrollView> scrollView, const Ptr<BaseData>& data, int index);
    virtual void onClick() {}
    virtual void refresh() {}
    virtual void refreshWith(const Ptr<UIScrollViewData>& /*data*/) {}

    /// The record of the last `initialize`; throws when that is no `T`.
    template <class T>
    Ptr<T> dataAs() const
    {
        return m_data.cast<T>();
    }
    Ref<UIScrollView> scrollView() const { return m_scrollView; }
    int templateIndex() const { return m_templateIndex; }
    /// As given at `initialize`: it does not follow later changes of the list.
    int itemIndex() const { return m_itemIndex; }

protected:
    /// Leaves the list's content at once, and is destroyed.
    void onDispose() override;

private:
    Ref<UIScrollView> m_scrollView;
    Ptr<BaseData> m_data;
    int m_templateIndex = 0;
    int m_itemIndex = 0;
};

/// One item of a list.
class UIScrollItem : public UIScrollElement {};

/// Several items that share a place in a list.
class UIScrollItemGroup : public UIScrollElement {
public:
    int itemGroupIndex() const { return m_itemGroupIndex; }

protected:
    std::vector<Ref<UIScrollItem>> m_items;
    int m_itemGroupIndex = 0;
};

/// The items that a list has no use for at present. The last one parked is the first to return.
class UIScrollItemPool {
public:
    void push(const UIScrollView& view, Ref<UIScrollItem> item);
    /// None when it is empty. The caller gives the item a parent.
    Ref<UIScrollItem> pop();
    void Dispose();

private:
    Ref<Node> m_poolParent;
    std::vector<Ref<UIScrollItem>> m_scrollItems;
};

/// A list of items made from templates, on the node of a `ScrollRect`. It glides to a place when asked, and can keep a
/// tab bar in step with the section on the screen. Typed getters give none for an item of another class.
class UIScrollView : public UIComponent {
public:
    using BaseData = UIScrollViewData;
    using ItemData = Ptr<UIScrollItemData>;
    using Callback = std::function<void()>;

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    virtual void initialize(const Ptr<BaseData>& /*data*/) {}
    virtual void refresh();
    virtual void refreshWith(const Ptr<BaseData>& data);

    int itemCount() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    int itemTemplateCount() const { return static_cast<int>(m_itemTemplates.size()); }
    Ref<ScrollRect> scrollRect() const;
    /// The items' parent: the node that the template names, or else the scroll rectangle's content.
    Ref<Node> content() const;
    Vec3 contentLocalPosition() const { return content()->localPosition(); }
    void setContentLocalPosition(Vec3 position) { content()->setLocalPosition(position); }

    /// With no data, from the first template.
    template <class T = UIScrollItem>
    Ref<T> addItem(const ItemData& data = nullptr)
    {
        const Ref<UIScrollItem> item = createItem(data);
        addItem(item, data);
        return item.cast<T>();
    }
    void addItem(Ref<UIScrollItem> item, const ItemData& data);
    template <class T = UIScrollItem>
    Ref<T> insertItem(const ItemData& data, int index)
    {
        return insertNewItem(data, index).cast<T>();
    }
    template <class T = UIScrollItem>
    Ref<T> replaceItem(const ItemData& data, int index)
    {
        return replaceWithNewItem(data, index).cast<T>();
    }
    /// These two leave the item where it is on the screen.
    void addFirstItem(Ref<UIScrollItem> item, const ItemData& data);
    void addLastItem(Ref<UIScrollItem> item, const ItemData& data);
    void setParentAndInit(Ref<UIScrollItem> item, const ItemData& data, int index);
    /// Parks surplus items and reuses parked ones. The caller then initializes every item.
    void resizeItem(int size, int templateIndex = 0);

    bool disposeItem(Ref<UIScrollItem> item);
    /// These two only take the item off the list.
    Ref<UIScrollItem> popItem(int index);
    void removeItem(Ref<UIScrollItem> item) { std::erase(m_items, item); }
    /// Disposes all items, then adopts those that the template put into the content, without initializing them.
    void reset();

    /// Throws for an index outside the list.
    Ref<UIScrollItem> getItem(int index) const;
    /// None beyond the end.
    template <class T>
    Ref<T> getItem(int index) const
    {
        return index < itemCount() ? getItem(index).as<T>() : nullptr;
    }
    template <class T = UIScrollItem>
    Ref<T> getLastItem() const
    {
        return isEmpty() ? nullptr : m_items.back().as<T>();
    }
    /// -1 when it is not in the list.
    int getItemIndex(Ref<UIScrollItem> item) const;
    void clickItem(int index) { getItem(index)->onClick(); }

    /// The items of that class in order; the list may change during the walk.
    template <class T = UIScrollItem>
    std::vector<Ref<T>> getItemEnumerator() const
    {
        return findItems<T>([](const Ref<T>&) { return true; });
    }
    /// `condition` takes a `Ref<T>`; it is not asked about items of another class.
    template <class T, class Condition>
    std::vector<Ref<T>> findItems(Condition condition) const
    {
        std::vector<Ref<T>> matches;
        for (const Ref<UIScrollItem>& item : m_items) {
            if (const Ref<T> typed = item.as<T>(); typed && condition(typed))
                matches.push_back(typed);
        }
        return matches;
    }
    template <class T, class Condition>
    Ref<T> findItem(Condition condition) const
    {
        const std::vector<Ref<T>> matches = findItems<T>(std::move(condition));
        return matches.empty() ? nullptr : matches.front();
    }
    template <class T, class Condition>
    Ref<T> find(Condition condition) const
    {
        return findItem<T>(std::move(condition));
    }

    Vec2 getItemSizeDelta(int templateIndex) const;
    Ref<RectNode> getViewPortRect() const;
    /// How far the content can scroll.
    Vec2 getScrolledContentSizeDelta() const;
    /// 0 without a grid.
    int getGridLayoutItemWidthCount() const;

    // A place is an item's index or a local coordinate in the content. A snap waits for the end of the frame, and then
    // jumps or glides; a touch ends a glide without its callback. A snap to a coordinate rests the tab sync for 1 s.
    void snapToHorizontal(float x, bool isImmediately, Callback done = {});
    void snapToVertical(float y, bool isImmediately, Callback done = {});
    void snapToHorizontalItem(int index, bool isImmediately, Callback done = {});
    void snapToVerticalItem(int index, bool isImmediately, Callback done = {});
    void snapToBottom(bool isImmediately, Callback done = {});
    // The same without the wait.
    void setHorizontalNomalize(float x, bool isImmediately, Callback done = {});
    void setVerticalNomalize(float y, bool isImmediately, Callback done = {});
    void setHorizontalNomalizeItem(int index, bool isImmediately, Callback done = {});
    void setVerticalNomalizeItem(int index, bool isImmediately, Callback done = {});
    void setHorizontalNomalize_n(float position, bool isImmediately, Callback done = {});
    void setVerticalNomalize_n(float position, bool isImmediately, Callback done = {});
    /// Ends every routine of the list.
    virtual void stopSnap() { stopAllRoutines(); }
    bool isSnapping() const { return m_axes[0].glide.isRunning() || m_axes[1].glide.isRunning(); }

    // The normalized position that brings a place to the list's start, which is 0 horizontally and 1 vertically.
    float calcItemHorizontalNormalize(float x) const { return normalize(0, x); }
    float calcItemVerticalNormalize(float y) const { return normalize(1, y); }
    float calcItemHorizontalNormalizeAt(int index) const { return normalize(0, coordinateOf(0, index)); }
    float calcItemVerticalNormalizeAt(int index) const { return normalize(1, coordinateOf(1, index)); }

    /// Where the next tab's section begins. Without a `tabId`, the tabs' ids are 1, 2, ... in this order.
    void addTabHorizontalScrollNormalized(float position, int tabId = 0) { addSection(0, position, tabId); }
    void addTabVerticalScrollNormalized(float position, int tabId = 0) { addSection(1, position, tabId); }
    void clearTabVerticalScrollNormalized() { m_axes[1].sections.clear(); }
    /// A list with a tab bar calls these itself.
    void onHorizontalValueChanged() { wakeTabSync(0); }
    void onVerticalValueChanged() { wakeTabSync(1); }
    void startSyncHorizontalScrollValueAndTabItem() { startTabSync(0); }
    void startSyncVerticalScrollValueAndTabItem() { startTabSync(1); }
    void stopSyncHorizontalScrollValueAndTabItem() { m_axes[0].tabSync.stop(); }
    void stopSyncVerticalScrollValueAndTabItem() { m_axes[1].tabSync.stop(); }

protected:
    void onCreate() override;
    void onUpdate() override;
    /// Destroys the items, parked ones too. The list itself stays and can be filled again.
    void onDispose() override;

    std::vector<Ptr<const Template>> m_itemTemplates;
    std::vector<Ref<UIScrollItem>> m_items;

private:
    /// The part of the list that one tab stands for.
    struct Section {
        float start = 0;
        int tabId = 0;
    };

    /// What the list keeps for each of its two directions.
    struct Axis {
        RoutineHandle glide;
        Ref<UITab> tab;
        RoutineHandle tabSync;
        float tabSyncDelay = 0;
        std::vector<Section> sections;
    };

    Ref<UIScrollItem> createItem(const ItemData& data) const;
    Ref<UIScrollItem> createItem(int templateIndex) const;
    Ref<UIScrollItem> insertNewItem(const ItemData& data, int index);
    Ref<UIScrollItem> replaceWithNewItem(const ItemData& data, int index);

    float coordinateOf(int axis, int index) const;
    float normalize(int axis, float coordinate) const;
    void snapToCoordinate(int axis, float coordinate, bool isImmediately, Callback done);
    void snapToItem(int axis, int index, bool isImmediately, Callback done);
    Routine coSnap(int axis, std::function<float()> coordinate, bool isImmediately, Callback done);
    void moveTo(int axis, float position, bool isImmediately, Callback done);
    Routine coGlide(int axis, float target, Callback done);
    void setPosition(int axis, float position);

    void addSection(int axis, float start, int tabId);
    void wakeTabSync(int axis);
    void startTabSync(int axis);
    Routine coSyncTab(int axis);
    void selectTabOnScreen(int axis, float screenShare);

    /// How close a glide must come, as a normalized position.
    float m_snapBounary = 0.002f;
    Ref<Node> m_content;
    UIScrollItemPool m_itemPool;
    std::array<Axis, 2> m_axes;
};

} // namespace CorvaneHelper
