/*
 * Prepares each canvas of a scene and notes the indexes that later lookups go by, so `initialize`
 * has to run before the first, last or message box canvas is asked for.
 */
#include "framework/ui/UICanvas.h"

#include "engine/ui/Canvas.h"

namespace CorvaneHelper {

void UICanvas::describe(Fields& fields)
{
    fields("m_layer", m_layer)("m_canvas", m_canvas)("m_type", m_type);
}

void UICanvas::initialize()
{
    m_rtCanvas = &m_canvas->rect();
    // The search takes in hidden nodes, so a safe area that is switched off at the start is still
    // found.
    const Ref<SafeArea> safeArea = m_canvas->node().findInChildren<SafeArea>(Node::eSearch::HiddenToo);
    m_safeArea = safeArea ? &safeArea->node() : nullptr;
    m_canvas->setSortingOrder(m_layer);
}

void UICanvasGroup::initialize()
{
    bool hasNormal = false;
    for (std::size_t i = 0; i < m_canvases.size(); ++i) {
        UICanvas& canvas = m_canvases[i];
        canvas.initialize();
        if (canvas.isMsgBox())
            m_msgBoxCanvasIndex = i;
        if (canvas.type() != UICanvas::eCanvas::Normal)
            continue;
        // Until a normal canvas is met the index is just 0, which may be a block canvas, so the
        // first normal one is taken without comparing.
        if (!hasNormal || canvas.layer() < getFirstCanvas().layer())
            m_firstCanvasIndex = i;
        if (!hasNormal || canvas.layer() > getLastCanvas().layer())
            m_lastCanvasIndex = i;
        hasNormal = true;
    }
}

const UICanvas& UICanvasGroup::getCanvas(int layer) const
{
    const auto found = std::ranges::find(m_canvases, layer, &UICanvas::layer);
    return found != m_canvases.end() ? *found : at(0);
}

const UICanvas& UICanvasGroup::at(std::size_t index) const
{
    static const UICanvas none;
    return index < m_canvases.size() ? m_canvases[index] : none;
}

} // namespace CorvaneHelper
