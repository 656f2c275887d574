#pragma once

#include "engine/core/Event.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace CorvaneHelper {

class LocalItem;
class UIInteractableBaseButton;
class UITab;

/// What a tab bar hands to its items and their contents. Subclasses add their own fields.
struct UITabData {
    virtual ~UITabData() = default;
};

/// The page that one tab shows.
class UITabContent : public UIComponent {
public:
    /// Shows the page. An override calls its base first.
    virtual void initialize(int tabId, const Ptr<UITabData>& data);
    virtual void select() {}
    virtual void unselect() {}
    virtual void resume(int /*selectTabId*/, const Ptr<UITabData>& /*data*/) {}
    virtual void refresh(const Ptr<UITabData>& /*data*/) {}
    virtual void refreshItem(const Ptr<LocalItem>& /*item*/) {}
    virtual void change(const Ptr<LocalItem>& /*oldItem*/, const Ptr<LocalItem>& /*newItem*/) {}

    int tabId() const { return m_tabId; }

private:
    int m_tabId = 0;
};

/// One button of a tab bar, with its page if it has one. Templates may call `onClick`.
class UITabItem : public UIComponent {
public:
    /// The look in one state. A sprite that is left out stays as it is.
    struct ItemInfo {
        Ptr<Sprite> bg;
        Color bgColor;
        Ptr<Sprite> icon;
        Color iconColor;
        Color textColor;

        void describe(Fields& fields);
    };

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    virtual void initialize(Ref<UITab> tab, const Ptr<UITabData>& data);
    virtual void select();
    virtual void unselect();
    virtual void setInfo(const ItemInfo& info);
    virtual void onClick();
    virtual void resume(int selectTabId, const Ptr<UITabData>& data);
    virtual void refresh(const Ptr<UITabData>& data);
    virtual void refreshItem(const Ptr<LocalItem>& item);
    virtual void change(const Ptr<LocalItem>& oldItem, const Ptr<LocalItem>& newItem);

    int id() const { return m_id; }
    Ref<UITab> tab() const { return m_tab; }
    void setText(std::string_view text) { m_text.setText(text); }
    void setTextColor(Color color) { m_text.setColor(color); }
    void setInteractable(bool isInteractable);
    template <class T>
    Ref<T> getContent() const
    {
        return m_content ? m_content->node().find<T>() : nullptr;
    }

protected:
    void onDispose() override;

    int m_id = 0;
    Ref<Image> m_bg, m_icon;
    TextSelector m_text;
    Ref<UITabContent> m_content;
    Ref<UIInteractableBaseButton> m_button;
    ItemInfo m_selectInfo, m_unselectInfo;

private:
    Ref<UITab> m_tab;
};

/// A bar of tabs, of which one is selected. An id is an int or an enumerator.
class UITab : public UIComponent {
public:
    using BaseData = UITabData;

    /// The argument of `m_clickEvent`: `void onTab(UITab::Click click)`.
    struct Click {
        int id = 0;
        /// Whether it is the first change since `initialize`.
        bool isFirst = false;
    };
    using ClickEvent = Event<Click>;

    static constexpr int noTab = -1;

    void describe(Fields& fields) override;

    /// Finds and initializes the items, hidden ones too. The selection stays.
    virtual void initialize(const Ptr<BaseData>& data = nullptr);
    virtual void resume(const Ptr<BaseData>& data = nullptr);
    virtual void refresh(const Ptr<BaseData>& data = nullptr);
    virtual void refreshItem(const Ptr<LocalItem>& item);
    virtual void change(const Ptr<LocalItem>& oldItem, const Ptr<LocalItem>& newItem);
    /// `selectTab`, and the click event if that was a change.
    virtual void setTab(EnumKey id);
    /// Whether the selection changed. It raises no event.
    bool selectTab(EnumKey id);

    int selectTabItemId() const { return m_selectTabItemId; }
    bool existTabItem(EnumKey id) const { return static_cast<bool>(findItem(id)); }
    template <class T = UITabItem>
    Ref<T> getTabItem(EnumKey id) const
    {
        return findItem(id).as<T>();
    }
    std::vector<Ref<UITabItem>> getItemEnumerator() const { return m_items; }

    ClickEvent m_clickEvent;

protected:
    void onDispose() override;

private:
    Ref<UITabItem> findItem(EnumKey id) const;

    Ref<Node> m_itemParent;
    std::vector<Ref<UITabItem>> m_items;
    int m_selectTabItemId = noTab;
    bool m_isFirstSetTab = true;
};

} // namespace CorvaneHelper
