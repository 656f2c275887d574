/*
 * Sizes rectangles to their content and lines up children in rows, columns and grids. A change
 * moves nothing at once: it queues the rectangle, and those further out whose layout depends on
 * it, until the frame's layout phase flushes the queue. Flushing works from the outside in and
 * solves width before height, because wrapped text must know its width to know its height. A
 * layout measures its items through `contentSize`, which asks nested layouts in turn, and then
 * places them with `put`.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"

namespace engine {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_SHORTHAND(row, "RowLayout", "children");
REGISTER_SHORTHAND(column, "ColumnLayout", "children");
REGISTER_SHORTHAND(grid, "GridLayout", "children");

namespace {

std::vector<Ref<RectNode>> waiting;

const bool isSystemAdded = Frame::addSystem(ePhase::Layout, Layout::flush);
const bool isResetAdded = Frame::addResetHook([] { waiting.clear(); });

int depthOf(const Node& node)
{
    int depth = 0;
    for (Ref<Node> above = node.parent(); above; above = above->parent())
        ++depth;
    return depth;
}

bool hasFixedSize(const RectNode& rect, int axis)
{
    return !rect.stretches(axis) && !rect.fitsContent(axis);
}

// Three items with a spacing of 10 have gaps of 20. The test keeps an empty list from wrapping
// round, as `count` is unsigned.
float gaps(std::size_t count, float spacing)
{
    return count > 1 ? (count - 1) * spacing : 0;
}

} // namespace

void Layout::flush()
{
    // Outer rectangles first: placing them makes the layouts further in wait for another round.
    while (!waiting.empty()) {
        std::multimap<int, RectNode*> byDepth;
        for (const Ref<RectNode>& rect : std::exchange(waiting, {})) {
            if (rect && rect->m_awaitsLayout)
                byDepth.emplace(depthOf(rect->node()), rect.get());
        }
        for (RectNode* rect : std::views::values(byDepth)) {
            if (rect->m_awaitsLayout && rect->node().isActive()) {
                solve(*rect, 0);
                solve(*rect, 1);
            }
            // An inactive rectangle loses its mark without being solved; if the mark stayed,
            // `schedule` would refuse to queue it again.
            rect->m_awaitsLayout = false;
        }
    }
}

void Layout::noteContentChange(RectNode& rect)
{
    schedule(rect);
    // Climbs as long as the size may depend on content and a parent layout places the rectangle: a
    // label in a fitting row in a column reaches both. A rectangle fixed on both axes ends the
    // climb, since its parent sees no difference.
    if (!(hasFixedSize(rect, 0) && hasFixedSize(rect, 1)) && placing(rect))
        noteContentChange(*rect.parentRect());
}

Layout* Layout::on(const RectNode& rect)
{
    Layout* layout = rect.node().find<Layout>().get();
    return layout && layout->isEnabled() ? layout : nullptr;
}

Layout* Layout::placing(const RectNode& rect)
{
    const RectNode* parent = rect.parentRect();
    return parent && !rect.ignoresLayout() ? on(*parent) : nullptr;
}

void Layout::schedule(RectNode& rect)
{
    if (!rect.m_awaitsLayout && (rect.fitsContent(0) || rect.fitsContent(1) || on(rect))) {
        rect.m_awaitsLayout = true;
        waiting.push_back(&rect);
    }
}

void Layout::solve(RectNode& rect, int axis)
{
    // Where a parent layout places the rectangle, that layout sets its size too, so it is left
    // alone here.
    if (rect.fitsContent(axis) && !placing(rect)) {
        Vec2 size = rect.size();
        size[axis] = *contentSize(rect, axis);
        rect.setSize(size);
    }
    if (Layout* layout = on(rect)) {
        layout->arrange(axis);
        for (RectNode* item : layout->items()) {
            if (item->m_awaitsLayout)
                solve(*item, axis);
        }
    }
    // The mark must last through both axes: if the first cleared it, the loop above would pass
    // over the item when the outer layout solves its height.
    if (axis == 1)
        rect.m_awaitsLayout = false;
}

std::optional<float> Layout::contentSize(const RectNode& item, int axis)
{
    if (hasFixedSize(item, axis))
        return std::nullopt;
    if (const Layout* layout = on(item))
        return item.limited(axis, *layout->preferredSize(axis));

    // Starts at 0 where content decides, so an item without a widget that names a size comes out
    // as small as its limits allow. A stretching item starts with none, and if no widget names a
    // size, the caller lets it stretch.
    std::optional<float> largest = item.fitsContent(axis) ? std::optional(0.0f) : std::nullopt;
    for (const auto& component : item.node().components()) {
        if (const auto* widget = dynamic_cast<const Widget*>(component.get()))
            largest = std::max(largest, widget->preferredSize(axis));
    }
    return largest ? std::optional(item.limited(axis, *largest)) : std::nullopt;
}

void Layout::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("padding", m_padding)("spacing", m_spacing)("align", m_align);
    // A child that is a bare node is a spacer.
    for (const Ref<Node>& child : node().children())
        RectNode::of(*child);
}

void Layout::setPadding(const Insets& padding)
{
    m_padding = padding;
    noteContentChange(rect());
}

void Layout::setSpacing(Vec2 spacing)
{
    m_spacing = spacing;
    noteContentChange(rect());
}

void Layout::onEnable()
{
    noteContentChange(rect());
}

std::vector<RectNode*> Layout::items() const
{
    std::vector<RectNode*> items;
    for (int i = 0; i < node().childCount(); ++i) {
        const Node& child = node().child(i);
        RectNode* item = child.isActiveSelf() && !child.isDoomed() ? RectNode::on(child) : nullptr;
        if (item && !item->ignoresLayout())
            items.push_back(item);
    }
    return items;
}

float Layout::room(int axis) const
{
    return std::max(0.0f, rect().size()[axis] - m_padding.total()[axis]);
}

float Layout::alignedStart(int axis, float spare) const
{
    // Starts on the vertical axis count down from the top while the alignment's fraction counts
    // up, hence the flip. Spare room below zero, when centred, spreads the overflow to both sides:
    // -20 starts at -10.
    return spare * (axis == 0 ? m_align.fraction.x : 1 - m_align.fraction.y);
}

void Layout::put(RectNode& item, int axis, float start, float size) const
{
    const Rect box = rect().localRect();
    // With the top at 100, a padding of 10, a start of 20 and a size of 30, the lower edge is at
    // 40.
    item.setSpan(axis, axis == 0 ? box.min.x + m_padding.low.x + start : box.max.y - m_padding.high.y - start - size,
                 size);
}

std::optional<float> LineLayout::preferredSize(int axis) const
{
    const std::vector<RectNode*> line = items();
    float total = 0;
    for (const RectNode* item : line) {
        const bool isGivenSize = item->stretches(axis) || (axis == m_axis && item->flex() > 0);
        // An item that gets its size from this layout counts with its least size, not its present
        // one; otherwise a layout that fits its content could grow but not shrink back.
        const float size = contentSize(*item, axis).value_or(isGivenSize ? item->limited(axis, 0) : item->size()[axis]);
        total = axis == m_axis ? total + size : std::max(total, size);
    }
    return total + padding().total()[axis] + (axis == m_axis ? gaps(line.size(), spacing()[axis]) : 0);
}

void LineLayout::arrange(int axis)
{
    if (axis == m_axis)
        arrangeAlong();
    else
        arrangeAcross();
}

void LineLayout::arrangeAlong()
{
    struct Claim {
        RectNode* item;
        float fixed = 0, content = 0, flex = 0;
    };

    std::vector<Claim> claims;
    Claim all{nullptr};
    for (RectNode* item : items()) {
        Claim& claim = claims.emplace_back(Claim{item});
        if (item->flex() > 0)
            claim.flex = item->flex();
        else if (const std::optional<float> content = contentSize(*item, m_axis))
            claim.content = *content;
        else if (item->stretches(m_axis))
            claim.flex = 1;
        else
            claim.fixed = item->size()[m_axis];
        // The least size of a flexible item is set aside first, and its share of the free room
        // comes on top.
        if (claim.flex > 0)
            claim.fixed = item->limited(m_axis, 0);
        all = {nullptr, all.fixed + claim.fixed, all.content + claim.content, all.flex + claim.flex};
    }

    // Where room is short, what is sized by its content gives way: its labels wrap or shrink.
    const float gap = spacing()[m_axis];
    // With room for 300, two gaps of 10, a fixed 80, a content of 100 and one flex of 1, 200 is
    // free: the content keeps its 100 and the flex gets 100. With a content of 400, the squeeze is
    // 0.5 and the flex gets nothing.
    const float free = std::max(0.0f, room(m_axis) - gaps(claims.size(), gap) - all.fixed);
    const float squeeze = all.content > free ? free / all.content : 1;
    const float perFlex = all.flex > 0 ? std::max(0.0f, free - all.content) / all.flex : 0;
    const auto sizeOf = [&](const Claim& claim) {
        return claim.item->limited(m_axis, claim.fixed + claim.content * squeeze + claim.flex * perFlex);
    };

    // Added up anew because `limited` may change a share; what that frees is not dealt out again
    // but goes to the alignment.
    float used = gaps(claims.size(), gap);
    for (const Claim& claim : claims)
        used += sizeOf(claim);
    float start = alignedStart(m_axis, room(m_axis) - used);
    for (const Claim& claim : claims) {
        put(*claim.item, m_axis, start, sizeOf(claim));
        start += sizeOf(claim) + gap;
    }
}

void LineLayout::arrangeAcross()
{
    const int axis = 1 - m_axis;
    for (RectNode* item : items()) {
        float size = item->size()[axis];
        if (item->fitsContent(axis))
            size = std::min(*contentSize(*item, axis), room(axis));
        else if (item->stretches(axis))
            size = item->limited(axis, room(axis));
        put(*item, axis, alignedStart(axis, room(axis) - size), size);
    }
}

void GridLayout::describe(Fields& fields)
{
    Layout::describe(fields);
    fields("cell", m_cell)("columns", m_columns);
}

Vec2 GridLayout::cellSize() const
{
    if (m_cell.x > 0)
        return m_cell;
    // Without a cell width the columns share the room: 320 with 3 columns and a spacing of 10
    // gives cells of 100.
    return {(room(0) - gaps(columnCount(), spacing().x)) / columnCount(), m_cell.y};
}

int GridLayout::columnCount() const
{
    if (m_columns > 0 || m_cell.x <= 0)
        return std::max(1, m_columns);
    // The last cell needs no gap after it, so one spacing is added to the room: 320 with cells of
    // 100 and a spacing of 10 is 330 / 110, or 3 columns. The 0.01 keeps rounding from losing the
    // third.
    return std::max(1, static_cast<int>((room(0) + spacing().x + 0.01f) / (m_cell.x + spacing().x)));
}

float GridLayout::blockSize(int axis, int itemCount) const
{
    // Rows are rounded up: 7 items in 3 columns take 3 rows, and no items take none. The width
    // counts all columns, even unfilled ones.
    const int cells = axis == 0 ? columnCount() : (itemCount + columnCount() - 1) / columnCount();
    return cells * cellSize()[axis] + gaps(cells, spacing()[axis]);
}

std::optional<float> GridLayout::preferredSize(int axis) const
{
    return blockSize(axis, static_cast<int>(items().size())) + padding().total()[axis];
}

void GridLayout::arrange(int axis)
{
    const std::vector<RectNode*> cells = items();
    const int count = static_cast<int>(cells.size()), columns = columnCount();
    const float size = cellSize()[axis];
    const float start = alignedStart(axis, room(axis) - blockSize(axis, count));
    for (int i = 0; i < count; ++i)
        put(*cells[i], axis, start + (axis == 0 ? i % columns : i / columns) * (size + spacing()[axis]), size);
}

} // namespace engine
