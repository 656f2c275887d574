/*
 * Moves things by pointer: a pooled item under the finger, a floating element by its handle, a
 * model on a turntable and the knob of a stick. Pointer positions arrive in screen pixels and are
 * converted to canvas, plane or local space before a node is placed. The item, the turntable and
 * the stick also do work from frame to frame, while the floating element reacts to its events
 * alone.
 */
#include "framework/ui/widgets/UIDragWidgets.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "framework/graphics/GraphicObjects.h"
#include "framework/ui/UIHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIDragItem);
REGISTER_COMPONENT(UIDragWidget);
REGISTER_COMPONENT(UIRenderTextureDrag);
REGISTER_COMPONENT(UIStickController);

// The canvas has to be stored before `followPointer`, which reads it. Following at once puts the
// item under the finger without waiting for an update.
void UIDragItem::initialize()
{
    const UICanvas& canvas = UIHelper::instance()->canvasGroup().getLastCanvas();
    m_rtCanvas = canvas.rtCanvas();
    UIHelper::setParent(canvas.safeArea(), &node(), SetParentOption::notFullAndReset());
    followPointer();
}

void UIDragItem::onUpdate()
{
    if (Input::wasPointerReleased())
        Dispose();
    else if (Input::isPointerHeld() && m_rtCanvas)
        followPointer();
}

void UIDragItem::followPointer()
{
    node().setPosition(
        m_rtCanvas->node().localToWorld(UIHelper::screenToCanvasPosition(m_rtCanvas, Input::pointerPosition())));
}

void UIDragWidget::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("m_parent", m_parent)("m_isFoldOut", m_isFoldOut).optional("m_draggingPlane", m_draggingPlane);
}

void UIDragWidget::setDraggingPlane(Ref<Node> draggingPlane)
{
    // A null plane is logged and the earlier one stays in use.
    if (Logx::check(static_cast<bool>(draggingPlane), "draggingPlane is null"))
        m_draggingPlane = &RectNode::of(*draggingPlane);
}

void UIDragWidget::setFoldCallback(std::function<void(bool)> callback, bool defaultValue)
{
    m_foldCallback = std::move(callback);
    m_isFoldOut = defaultValue;
}

void UIDragWidget::onBeginDrag(const PointerEvent& event)
{
    m_isDraging = true;
    setParentHalfSize();
    // Keeps the finger's distance from the centre, so the element does not jump under it. With a
    // rectangle from 100 to 180 and the finger at 130, the centre is 140 and the distance -10; at
    // 150 the centre becomes 160.
    m_diffDragPoint = event.position - (m_parent->screenRect().min + m_parentHalfSize);
}

void UIDragWidget::onDrag(const PointerEvent& event)
{
    // Clamping the centre by half the size keeps the whole rectangle on the screen: 200 pixels
    // wide on a screen of 1000, its centre stays between 100 and 900.
    const Vec2 center =
        glm::clamp(event.position - m_diffDragPoint, m_parentHalfSize, Screen::size() - m_parentHalfSize);
    // The node is placed by its pivot, not its centre. Pivot 0 becomes -1, so a centre of 500 with
    // a half size of 100 gives 400; pivot 0.5 adds nothing.
    const Vec2 pivot = center + (m_parent->pivot() * 2.0f - 1.0f) * m_parentHalfSize;
    if (const std::optional<Vec3> position = m_draggingPlane->screenToWorld(pivot))
        m_parent->node().setPosition(*position);
}

void UIDragWidget::onPointerUp(const PointerEvent&)
{
    // The release of a drag must not fold. This needs the release to arrive before `onEndDrag`
    // clears the flag.
    if (m_isDraging)
        return;
    m_isFoldOut = !m_isFoldOut;
    // Called through a copy, since the callback may set another one.
    if (const auto callback = m_foldCallback)
        callback(m_isFoldOut);
}

void UIRenderTextureDrag::describe(Fields& fields)
{
    fields("m_dragSpeed", m_dragSpeed);
}

void UIRenderTextureDrag::expose(Methods& methods)
{
    methods("onBeginDrag", &UIRenderTextureDrag::onBeginDrag)("onDrag", &UIRenderTextureDrag::onDrag);
    methods("onEndDrag", &UIRenderTextureDrag::onEndDrag);
}

void UIRenderTextureDrag::initialize(int textureRendererResourceId)
{
    // The loader of this class gives null, so a subclass has to supply the renderer before an
    // object is set or the size is asked for.
    m_textureRenderer = loadObjectTextureRenderer(textureRendererResourceId);
}

void UIRenderTextureDrag::setRenderTextureObject(Ref<Node> object)
{
    constexpr int ownLayers = -1;
    m_textureRenderer->setObject(object, ownLayers);
}

void UIRenderTextureDrag::destroyTextureRenderer()
{
    // The field is emptied first, so a second call, such as the one from `onDispose`, does
    // nothing.
    if (const auto renderer = std::exchange(m_textureRenderer, nullptr))
        renderer->node().destroy();
}

float UIRenderTextureDrag::orthographicSize() const
{
    return m_textureRenderer->orthographicSize();
}

void UIRenderTextureDrag::startRotation(Ref<Node> target, float speed)
{
    stopRotation();
    m_coRotation = startRoutine(coRotation(target, speed));
}

Routine UIRenderTextureDrag::coRotation(Ref<Node> target, float speed)
{
    for (; target; co_await nextFrame()) {
        // A drag changes the same angle through `drag`, so the spin pauses meanwhile. The angle
        // reaches the target here alone, and a drag shows nothing unless this routine runs.
        if (!m_isDragging)
            m_rotationY -= Time::delta() * speed;
        // An angle of -2 becomes 358. Values above 360 are left, as they turn the model just the
        // same.
        if (m_rotationY <= 0)
            m_rotationY += 360;
        target->setLocalEulerAngles({0, m_rotationY, 0});
    }
}

void UIRenderTextureDrag::onDispose()
{
    stopRotation();
    destroyTextureRenderer();
}

void UIStickController::describe(Fields& fields)
{
    Widget::describe(fields);
    fields("m_stick", m_stick);
}

void UIStickController::onUpdate()
{
    if (!m_isDown)
        moveStick(Vec2(0), 0);
}

Vec2 UIStickController::fromCenter(const PointerEvent& event) const
{
    return rect().screenToLocal(event.position).value_or(Vec2(0));
}

void UIStickController::onPointerDown(const PointerEvent& event)
{
    m_downOffset = fromCenter(event);
    m_isDown = true;
}

void UIStickController::onPointerUp(const PointerEvent&)
{
    m_isDown = false;
    m_stick->setLocalPosition(Vec3(0));
}

void UIStickController::onDrag(const PointerEvent& event)
{
    constexpr float deadZone = 0.00001f;
    if (!m_isDown)
        return;
    const Vec2 finger = fromCenter(event);
    // The knob is measured from the centre: with a radius of 50, a finger at (60, 80) puts it at
    // (30, 40).
    m_stick->setLocalPosition(Vec3(glm::length(finger) <= radius() ? finger : glm::normalize(finger) * radius(), 0));
    const Vec2 way = finger - m_downOffset;
    const float length = glm::length(way);
    // The direction is measured from where the finger came down: from (10, 0) to (40, 40) it is
    // (0.6, 0.8) with a length of 50. That length is not capped at the radius, and the dead zone
    // avoids dividing by zero.
    moveStick(length > deadZone ? way / length : Vec2(0), length);
}

} // namespace CorvaneHelper
