#pragma once

#include "engine/core/Event.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/UIComponent.h"

namespace CorvaneHelper {

class UIInteractableButton;

/// One page of a `UIPages`.
class UIPage : public UIComponent {
public:
    virtual void initialize(int index) { m_index = index; }
    virtual std::string getPageName() const { return {}; }
    virtual void select() { node().setActive(true); }
    virtual void unselect() { node().setActive(false); }

    int index() const { return m_index; }

private:
    int m_index = 0;
};

/// Pages with a previous and a next button. Templates may call `onPrev` and `onNext`.
class UIPages : public Component {
public:
    using SelectEvent = Event<int>;

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    /// Numbers the pages, and selects none.
    virtual void initialize();
    /// An index outside the pages stands for the nearest one.
    void setPage(int pageIndex);
    void onPrev() { setPage(m_pageIndex - 1); }
    void onNext() { setPage(m_pageIndex + 1); }

    /// -1 before the first selection.
    int pageIndex() const { return m_pageIndex; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }

    SelectEvent m_selectEvent;

private:
    std::vector<Ref<UIPage>> m_pages;
    TextSelector m_pageName;
    Ref<UIInteractableButton> m_prev, m_next;
    int m_pageIndex = -1;
};

} // namespace CorvaneHelper
