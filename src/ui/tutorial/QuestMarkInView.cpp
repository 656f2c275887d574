#include "ui/tutorial/QuestMarkInView.h"
#include "engine/core/Math.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace orefall {

void showQuestMark(UIScrollView& list, const Node& control)
{
    constexpr float room = 16;
    Layout::flush();
    const Ref<RectNode> view = list.getViewPortRect();
    const float extent = list.getScrolledContentSizeDelta().y;
    if (!view || extent <= 0)
        return;
    const Rect shown = view->screenRect();
    const Rect marked = RectNode::of(const_cast<Node&>(control)).screenRect();
    // How far the content must rise, in the list's own units, which differ from the screen's where the canvas is
    // scaled or the window is still opening; a list's vertical position is 1 at its start and 0 at its end.
    const float pixelsPerUnit = view->height() > 0 ? shown.height() / view->height() : 1;
    float rise = 0;
    if (marked.min.y < shown.min.y)
        rise = shown.min.y + room - marked.min.y;
    else if (marked.max.y > shown.max.y)
        rise = shown.max.y - room - marked.max.y;
    else
        return;
    list.setVerticalNomalize_n(clamp01(list.scrollRect()->verticalPosition() - rise / pixelsPerUnit / extent), false);
}

} // namespace orefall
