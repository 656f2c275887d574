/*
 * Shows one page at a time and keeps the two buttons, the name and the listeners in step with it.
 * `initialize` has to number the pages before the first `setPage`, because the event passes on the
 * page's own index.
 */
#include "framework/ui/widgets/UIPages.h"

#include "framework/ui/widgets/UIInteractableButton.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIPage);
REGISTER_COMPONENT(UIPages);

void UIPages::describe(Fields& fields)
{
    fields("m_pages", m_pages)("m_pageName", m_pageName)("m_prev", m_prev)("m_next", m_next);
    fields("m_selectEvent", m_selectEvent);
}

void UIPages::expose(Methods& methods)
{
    methods("onPrev", &UIPages::onPrev)("onNext", &UIPages::onNext);
}

void UIPages::initialize()
{
    for (int index = 0; index < pageCount(); ++index)
        m_pages[index]->initialize(index);
}

void UIPages::setPage(int pageIndex)
{
    // Selecting the current page again hides it and shows it anew.
    if (m_pageIndex >= 0)
        m_pages.at(m_pageIndex)->unselect();
    // With 3 pages, 5 becomes 2 and -1 becomes 0.
    m_pageIndex = std::max(std::min(pageIndex, pageCount() - 1), 0);
    m_prev->setInteractable(m_pageIndex > 0);
    m_next->setInteractable(m_pageIndex < pageCount() - 1);

    UIPage& page = *m_pages.at(m_pageIndex);
    page.select();
    m_pageName.setText(page.getPageName());
    m_selectEvent.invoke(page.index());
}

} // namespace CorvaneHelper
