/*
 * Scrolls a content rectangle under its parent, the viewport. Both axes share one measure, the
 * offset: it is 0 at the content's left and top edges and grows as the content moves left or up,
 * and drag, wheel, momentum and normalised positions all move the content through setOffset. A
 * drag places the content relative to where it was grabbed, while onLateUpdate measures the speed.
 * After the release the same update lets the content coast or return into range, then compares
 * positions with the frame before to decide whether to raise onChange.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace engine {

REGISTER_COMPONENT(ScrollRect);

namespace {

/// The share of its speed that a flung list keeps after one second.
constexpr float momentumPerSecond = 0.135f;
/// The share of the way back that is left after one second, when it was pulled beyond an end.
constexpr float overshootPerSecond = 0.00002f;
/// In units a second: slower than this, it stops.
constexpr float restingSpeed = 8;
constexpr float unitsPerNotch = 90;

/// Scrolling on moves the content left and up.
const Vec2 scrollDirection{-1, 1};

/// How far the content follows a finger that has pulled it beyond an end.
float resisted(float pull, float viewSize)
{
    // The content follows at half the finger's speed at first, and the divisor grows with the
    // pull, so the result approaches half the view's size but never reaches it. In a view of 400,
    // a pull of 400 gives 400 / 4 = 100.
    return pull / (2 + 2 * std::abs(pull) / std::max(viewSize, 1.0f));
}

} // namespace

void ScrollRect::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("horizontal", m_scrolls[0]);
    m_scrolls[1] = !m_scrolls[0];
    fields("vertical", m_scrolls[1])("onChange", onChange).optional("content", m_content);
}

RectNode& ScrollRect::content() const
{
    return m_content ? *m_content : RectNode::of(node().child(0));
}

RectNode& ScrollRect::viewport() const
{
    return RectNode::of(*content().node().parent());
}

Vec2 ScrollRect::scrollRange() const
{
    return glm::max(content().size() * Vec2(content().node().localScale()) - viewport().size(), Vec2(0));
}

Vec2 ScrollRect::offset() const
{
    const Node& moved = content().node();
    const Rect box = content().localRect(), view = viewport().localRect();
    // The content's top left corner in the viewport's space, with scale but without rotation. If
    // it lies 120 above the view's top edge, the vertical offset is 120.
    const Vec2 topLeft = Vec2(moved.localPosition()) + Vec2(box.min.x, box.max.y) * Vec2(moved.localScale());
    return (topLeft - Vec2(view.min.x, view.max.y)) * scrollDirection;
}

void ScrollRect::setOffset(int axis, float value)
{
    Vec2 position = content().anchoredPosition();
    // Only the difference is applied, so the current anchors and pivot need not be known here. The
    // direction is 1 or -1, so multiplying by it also undoes it.
    position[axis] += (value - offset()[axis]) * scrollDirection[axis];
    content().setAnchoredPosition(position);
}

Vec2 ScrollRect::normalizedPosition() const
{
    Layout::flush();
    const Vec2 range = scrollRange(), scrolled = offset();
    // Offsets count from the top but normalised y from the bottom, hence the flip: with a range of
    // 600, an offset of 150 gives 0.75.
    return {inverseLerp(0, range.x, scrolled.x), 1 - inverseLerp(0, range.y, scrolled.y)};
}

void ScrollRect::setNormalizedPosition(int axis, float position)
{
    Layout::flush();
    m_velocity[axis] = 0;
    setOffset(axis, clamp01(axis == 0 ? position : 1 - position) * scrollRange()[axis]);
}

void ScrollRect::turnWheel(float notches)
{
    const int axis = m_scrolls[1] ? 1 : 0;
    m_velocity = Vec2(0);
    // The clamp keeps the wheel from pulling beyond an end: one notch up from an offset of 60
    // gives -30, which becomes 0.
    if (m_scrolls[axis])
        setOffset(axis, glm::clamp(offset()[axis] - notches * unitsPerNotch, 0.0f, scrollRange()[axis]));
}

void ScrollRect::onCreate()
{
    Widget::onCreate();
    // Content that would stretch with the viewport could never scroll: it starts at the near edge and fits instead.
    RectNode& moved = content();
    for (int axis : {0, 1}) {
        if (!m_scrolls[axis] || !moved.stretches(axis))
            continue;
        Vec2 min = moved.anchorMin(), max = moved.anchorMax(), pivot = moved.pivot();
        // With y pointing up, 0 is the left edge and 1 the top. Content pinned there grows to the
        // right and down.
        min[axis] = max[axis] = pivot[axis] = axis == 0 ? 0 : 1;
        moved.setPivot(pivot);
        moved.setAnchors(min, max);
        moved.setFitsContent(axis, true);
    }
}

void ScrollRect::onLateUpdate()
{
    const float seconds = Time::unscaledDelta();
    if (seconds <= 0)
        return;
    Layout::flush();
    // Blends in the newest speed by a share that depends on the frame's length: a quarter at 60
    // frames a second, all of it from 1/15 second on. A finger that rests before it lifts thus
    // lets the speed fade, and nothing is flung.
    if (m_finger)
        m_velocity = glm::mix(m_velocity, (offset() - m_lastOffset) / seconds, clamp01(seconds * 15));
    for (int axis : {0, 1}) {
        if (m_scrolls[axis] && !m_finger)
            coast(axis, seconds);
    }
    m_lastOffset = offset();

    const Vec2 position = normalizedPosition();
    // The first update has nothing to compare with, so it only stores the position and raises no
    // event.
    const std::optional<Vec2> reported = std::exchange(m_reportedPosition, position);
    if (reported && *reported != position)
        onChange.invoke(position);
}

void ScrollRect::coast(int axis, float seconds)
{
    const float current = offset()[axis], range = scrollRange()[axis];
    const float held = glm::clamp(current, 0.0f, range);
    if (const float overshoot = current - held; std::abs(overshoot) > 0.01f) {
        // A power of the elapsed time makes the return independent of the frame rate. In 1/60
        // second about 83% of the overshoot remains, and the last half unit is closed at once.
        const float left = overshoot * std::pow(overshootPerSecond, seconds);
        m_velocity[axis] = 0;
        setOffset(axis, held + (std::abs(left) > 0.5f ? left : 0));
    } else if (std::abs(m_velocity[axis]) > restingSpeed) {
        m_velocity[axis] *= std::pow(momentumPerSecond, seconds);
        setOffset(axis, glm::clamp(current + m_velocity[axis] * seconds, 0.0f, range));
    }
}

void ScrollRect::onDisable()
{
    m_finger.reset();
    stopMovement();
}

bool ScrollRect::takesDrag(const PointerEvent& event) const
{
    // A drag across a list belongs to the list around it, if there is one.
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    const bool isNested = node().parent() && node().parent()->findInParents<ScrollRect>();
    // The direction with more travel picks the axis: 3 across and 10 down asks for vertical
    // scrolling. A second finger is refused while one is dragging.
    return !m_finger && (m_scrolls[travel.y > travel.x] || !isNested);
}

void ScrollRect::onBeginDrag(const PointerEvent& event)
{
    m_finger = event.fingerId;
    // Grabs at the point before this event's movement, so that this travel counts towards the drag
    // too.
    m_grabPoint = viewport().screenToLocal(event.position - event.delta).value_or(Vec2(0));
    m_lastOffset = m_grabOffset = offset();
    stopMovement();
}

void ScrollRect::onDrag(const PointerEvent& event)
{
    const std::optional<Vec2> point = viewport().screenToLocal(event.position);
    if (!point || m_finger != event.fingerId)
        return;
    // Measured from the grab and not from the last event, so the resistance applied below does not
    // build up from one event to the next.
    const Vec2 wanted = m_grabOffset + (*point - m_grabPoint) * scrollDirection;
    const Vec2 held = glm::clamp(wanted, Vec2(0), scrollRange());
    for (int axis : {0, 1}) {
        if (m_scrolls[axis])
            setOffset(axis, held[axis] + resisted(wanted[axis] - held[axis], viewport().size()[axis]));
    }
}

void ScrollRect::onEndDrag(const PointerEvent& event)
{
    if (m_finger == event.fingerId)
        m_finger.reset();
}

} // namespace engine
