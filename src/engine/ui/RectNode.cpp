/*
 * Works out rectangles from the parent's rectangle, a span of anchors, an extra size and an
 * anchored position. Template keys are first gathered into a placement and then turned into those
 * fields. Whatever moves or sizes a rectangle ends in `place`, which writes the node's position,
 * asks for a layout if the size has changed and goes on to the children. A parent needs its
 * rectangle before its child is placed, so absent ones are added from the top down.
 */
#include "engine/ui/RectNode.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Projection.h"

namespace engine {

REGISTER_COMPONENT(RectNode);
REGISTER_SHORTHAND(rect, "RectNode", "place");

namespace {

/// A rectangle as a template describes it: an axis without a size stretches.
struct Placement {
    Alignment at;
    std::array<std::optional<float>, 2> size;
    std::array<bool, 2> fits{};
    Insets margin;

    // Null stretches the axis. `fit` counts as a fixed size of 0 until the layout phase gives it
    // the size of its content.
    void setSize(int axis, const Value& value)
    {
        fits[axis] = value.isText() && value.asText() == "fit";
        size[axis] = value.isNull() ? std::nullopt : std::optional(fits[axis] ? 0 : static_cast<float>(value.asReal()));
    }

    void setSize(const Value& value)
    {
        if (value.isList() && value.asList().size() != 2)
            value.fail("expected [width, height]");
        for (int axis : {0, 1})
            setSize(axis, value.isList() ? value.asList()[axis] : value);
    }

    // `left: 10` gives a low x margin of 10 and moves the alignment to x = 0. Null only clears the
    // margin. If both edges of an axis are given along with a size, the one applied last decides
    // the side.
    void pin(int axis, bool isHigh, const Value& value)
    {
        (isHigh ? margin.high : margin.low)[axis] = value.isNull() ? 0 : static_cast<float>(value.asReal());
        if (!value.isNull())
            at.fraction[axis] = isHigh ? 1 : 0;
    }

    void apply(std::string_view key, const Value& value, ReadContext& context)
    {
        const bool isWord =
            value.isText() && value.asText() != "fit" && std::isalpha(static_cast<unsigned char>(value.asText()[0]));
        // `place` takes a word as an alignment and anything else as a size, so `place: [0.5, 1]`
        // is half a unit by one; such fractions belong to `at`.
        if (key == "size" || (key == "place" && !isWord))
            setSize(value);
        else if ((key == "at" || key == "place") && isWord && value.asText() == "fill")
            *this = {.margin = margin};
        else if (key == "at" || key == "place")
            at = readAs<Alignment>(value, context);
        else if (key == "width" || key == "height")
            setSize(key == "height", value);
        else if (key == "margin")
            margin = readAs<Insets>(value, context);
        else
            pin(key == "top" || key == "bottom", key == "top" || key == "right", value);
    }

    /// In the order written, so that the keys of a template that uses another hold over that one's.
    static Placement read(Fields& fields)
    {
        // Sorted by address: the written order holds only while the values lie in memory in that
        // order.
        std::map<const Value*, std::string_view> given;
        for (const char* key : {"place", "at", "size", "width", "height", "margin", "left", "top", "right", "bottom"}) {
            if (const Value* value = fields.take(key))
                given.emplace(value, key);
        }
        Placement placement;
        for (const auto& [value, key] : given)
            placement.apply(key, *value, fields.context());
        return placement;
    }
};

/// Plain nodes between two rectangles would cut the lower one off from the size of the upper.
void ensureParentRect(const Node& node)
{
    if (node.parent() && !node.find<Canvas>())
        RectNode::of(*node.parent());
}

} // namespace

void Codec<Alignment>::read(const Value& value, Alignment& field, ReadContext& context)
{
    static const std::map<std::string, Vec2, std::less<>> names = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    if (value.isList())
        field.fraction = readAs<Vec2>(value, context);
    else if (const auto found = names.find(value.asText()); found != names.end())
        field.fraction = found->second;
    else
        value.fail("expected center, left, right, top, bottom, a corner such as top-left, or [x, y]");
}

Value Codec<Alignment>::write(const Alignment& field)
{
    return toValue(std::array{field.fraction.x, field.fraction.y});
}

void Codec<Insets>::read(const Value& value, Insets& field, ReadContext& context)
{
    if (value.isList() && value.asList().size() == 4) {
        const auto [left, top, right, bottom] = readAs<std::array<float, 4>>(value, context);
        // Since y points up, top goes to `high`: [1, 2, 3, 4] becomes low (1, 4) and high (3, 2).
        field = {{left, bottom}, {right, top}};
    } else {
        field.low = field.high = readAs<Vec2>(value, context);
    }
}

Value Codec<Insets>::write(const Insets& field)
{
    return toValue(std::array{field.low.x, field.high.y, field.high.x, field.low.y});
}

void Codec<Ref<RectNode>>::read(const Value& value, Ref<RectNode>& field, ReadContext& context)
{
    const Ref<Node> node = readAs<Ref<Node>>(value, context);
    field = node ? &RectNode::of(*node) : nullptr;
}

RectNode& RectNode::of(Node& node)
{
    if (RectNode* rect = on(node))
        return *rect;
    ensureParentRect(node);
    RectNode& rect = *node.add<RectNode>();
    // Placed here so that the caller can read the rectangle at once, whether or not `onCreate` has
    // run.
    rect.place(rect.anchoredPosition());
    return rect;
}

RectNode* RectNode::on(const Node& node)
{
    for (const auto& component : node.components()) {
        if (auto* rect = dynamic_cast<RectNode*>(component.get()))
            return rect;
    }
    return nullptr;
}

void RectNode::describe(Fields& fields)
{
    fields("flex", m_flex)("ignoreLayout", m_ignoresLayout);
    fields("minWidth", m_minSize.x)("minHeight", m_minSize.y)("maxWidth", m_maxSize.x)("maxHeight", m_maxSize.y);
    if (!fields.isReading())
        return;

    const Placement placement = Placement::read(fields);
    Vec4 area{0, 0, 1, 1};
    Vec2 offset{0};
    std::optional<Alignment> pivot;
    fields("area", area)("offset", offset)("pivot", pivot);

    ensureParentRect(node());
    Vec2 position = anchoredPosition() + offset;
    m_fitsContent = placement.fits;
    for (int axis : {0, 1}) {
        const float at = placement.at.fraction[axis];
        const float low = placement.margin.low[axis], high = placement.margin.high[axis];
        // What fits its content grows away from the edge that it sits at.
        m_pivot[axis] = pivot ? pivot->fraction[axis] : placement.fits[axis] ? at : 0.5f;
        // In a parent 200 wide, a size of 50 aligned right (1) with a margin of 10 gets its anchor
        // at 1 and the position -10 + 50 * (0.5 - 1) = -35, so it runs from 140 to 190.
        if (const std::optional<float> size = placement.size[axis]) {
            m_anchorMin[axis] = m_anchorMax[axis] = glm::mix(area[axis], area[axis + 2], at);
            m_extraSize[axis] = *size;
            position[axis] += glm::mix(low, -high, at) + *size * (m_pivot[axis] - at);
        } else {
            // Margins of 10 and 20 give an extra size of -30 and, with the pivot at 0.5, a
            // position of -5: in a parent 200 wide, from 10 to 180.
            m_anchorMin[axis] = area[axis];
            m_anchorMax[axis] = area[axis + 2];
            m_extraSize[axis] = -low - high;
            position[axis] += glm::mix(low, -high, m_pivot[axis]);
        }
    }
    place(position);
}

RectNode* RectNode::parentRect() const
{
    const Node* parent = node().parent().get();
    return parent ? on(*parent) : nullptr;
}

void RectNode::place(Vec2 anchoredPosition)
{
    RectNode* parent = parentRect();
    const Rect frame = parent ? parent->localRect() : Rect();
    const Vec2 oldSize = m_size;
    m_placedIn = parent;
    m_anchoredPosition = anchoredPosition;
    m_size = frame.size() * (m_anchorMax - m_anchorMin) + m_extraSize;
    m_placedAt = frame.min + frame.size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot) + anchoredPosition;
    if (Vec2(node().localPosition()) != m_placedAt)
        node().setLocalPosition({m_placedAt, node().localPosition().z});

    // Children depend on nothing here but the local rectangle, and they move along with the node,
    // so an unchanged one ends the descent. A new pivot alone changes it too: then the children
    // are placed again without a layout being scheduled.
    if (m_placedRect == localRect())
        return;
    m_placedRect = localRect();
    if (m_size != oldSize)
        Layout::schedule(*this);
    for (int i = 0; i < node().childCount(); ++i) {
        if (RectNode* child = on(node().child(i)))
            child->place(child->anchoredPosition());
    }
}

// For size changes that the parent's layout has to hear of. `setSpan` goes straight to `place`
// instead, so a size set through it is not reported back to that layout.
void RectNode::resize(Vec2 extraSize, Vec2 anchoredPosition)
{
    const Vec2 oldSize = m_size;
    m_extraSize = extraSize;
    place(anchoredPosition);
    if (m_size != oldSize && Layout::placing(*this))
        Layout::noteContentChange(*parentRect());
}

// `start` is the lower edge in the parent's local space, and there must be a parent rectangle.
// This turns the formulas of `place` round: in a parent from -100 to 100, with full anchors and a
// centred pivot, start -100 and size 50 give position -75 and extra size -150.
void RectNode::setSpan(int axis, float start, float size)
{
    const Rect frame = parentRect()->localRect();
    const float anchor = glm::mix(m_anchorMin[axis], m_anchorMax[axis], m_pivot[axis]);
    Vec2 position = anchoredPosition();
    position[axis] = start + size * m_pivot[axis] - (frame.min[axis] + frame.size()[axis] * anchor);
    m_extraSize[axis] = size - frame.size()[axis] * (m_anchorMax[axis] - m_anchorMin[axis]);
    place(position);
}

void RectNode::setSize(Vec2 size)
{
    const RectNode* parent = parentRect();
    setExtraSize(parent ? size - parent->size() * (m_anchorMax - m_anchorMin) : size);
}

void RectNode::setAnchors(Vec2 min, Vec2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
    resize(m_extraSize, anchoredPosition());
}

void RectNode::setPivot(Vec2 pivot)
{
    // Only the extra size counts, because `place` moves the anchor point with the pivot as well.
    // For a width of 150 in a full span of 200, going from pivot 0.5 to 0 adds 25 here and -100
    // there: -75, half the width.
    const Vec2 position = anchoredPosition() + (pivot - m_pivot) * m_extraSize;
    m_pivot = pivot;
    place(position);
}

// A move made through the node shows as a difference from `m_placedAt`: placed at 10 and now at 15
// adds 5. Callers hand the result to `place` so that such a move is kept.
Vec2 RectNode::anchoredPosition() const
{
    return m_anchoredPosition + (Vec2(node().localPosition()) - m_placedAt);
}

void RectNode::setAnchoredPosition(Vec2 position)
{
    place(position);
}

void RectNode::setExtraSize(Vec2 size)
{
    resize(size, anchoredPosition());
}

void RectNode::setOffsets(Vec2 min, Vec2 max)
{
    resize(max - min, glm::mix(min, max, m_pivot));
}

void RectNode::fillParent()
{
    m_anchorMin = Vec2(0);
    m_anchorMax = Vec2(1);
    // Otherwise its content would go on deciding the size.
    m_fitsContent = {};
    setOffsets(Vec2(0), Vec2(0));
}

void RectNode::setIgnoresLayout(bool ignoresLayout)
{
    if (std::exchange(m_ignoresLayout, ignoresLayout) != ignoresLayout && parentRect())
        Layout::noteContentChange(*parentRect());
}

void RectNode::setFitsContent(int axis, bool fits)
{
    m_fitsContent[axis] = fits;
    Layout::noteContentChange(*this);
}

Rect RectNode::screenRect() const
{
    const Canvas* canvas = Canvas::above(node());
    return canvas ? projectedBounds(canvas->worldToScreen() * node().worldMatrix(), localRect()) : Rect();
}

std::optional<Vec2> RectNode::screenToLocal(Vec2 screenPoint) const
{
    const Canvas* canvas = Canvas::above(node());
    return canvas ? unproject(canvas->worldToScreen() * node().worldMatrix(), screenPoint) : std::nullopt;
}

std::optional<Vec3> RectNode::screenToWorld(Vec2 screenPoint) const
{
    const std::optional<Vec2> local = screenToLocal(screenPoint);
    return local ? std::optional(node().localToWorld({*local, 0})) : std::nullopt;
}

void RectNode::onCreate()
{
    place(anchoredPosition());
}

void RectNode::onEnable()
{
    Layout::schedule(*this);
}

void RectNode::onParentChanged()
{
    const RectNode* parent = parentRect();
    if (m_placedIn == parent)
        return;
    // The local pose was kept, so the anchored position is still the one to use.
    if (node().keptByLastMove() == Node::eKeep::LocalPose) {
        place(anchoredPosition());
        return;
    }

    // Off a canvas, as in a pool or fresh from its template, what stretches has no size that would be worth keeping.
    const Rect frame = parent ? parent->localRect() : Rect();
    // Keeps the size as it was: 100 wide in a new full span of 300 becomes an extra size of -200.
    if (parent && m_placedIn && Canvas::above(m_placedIn->node()) && Canvas::above(parent->node()))
        m_extraSize = m_size - frame.size() * (m_anchorMax - m_anchorMin);
    // Undoes the sum in `place`, so the node stays at its local position. `anchoredPosition` would
    // still measure from the old parent.
    place(Vec2(node().localPosition()) - frame.min - frame.size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot));
}

void RectNode::onChildrenChanged()
{
    if (Layout::on(*this))
        Layout::noteContentChange(*this);
}

RectNode& Widget::rect() const
{
    if (!m_rect)
        m_rect = &RectNode::of(node());
    return *m_rect;
}

void Widget::describe(Fields& /*fields*/)
{
    // Called only for its effect, so that the node has a rectangle once its fields are described.
    rect();
}

void Widget::onCreate()
{
    rect();
}

} // namespace engine
