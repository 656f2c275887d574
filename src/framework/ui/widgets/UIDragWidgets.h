#pragma once

#include "engine/ui/Pointers.h"
#include "framework/resources/Pool.h"

namespace engine {
class RenderTexture;
}

namespace CorvaneHelper {

class ObjectTextureRenderer;

/// A pooled element that follows the finger on the top canvas, and goes back to its pool when that lifts.
class UIDragItem : public PoolObject {
public:
    virtual void initialize();

protected:
    void onUpdate() override;

private:
    void followPointer();

    Ref<RectNode> m_rtCanvas;
};

/// The handle of a floating element: a drag moves that about the screen, and a tap folds it in or out.
class UIDragWidget : public Widget, public PressHandler, public DragHandler {
public:
    void describe(Fields& fields) override;

    void setDraggingPlane(Ref<Node> draggingPlane);
    void setFoldCallback(std::function<void(bool isFoldOut)> callback, bool defaultValue);
    void setParentHalfSize() { m_parentHalfSize = m_parent->screenRect().size() / 2.0f; }

private:
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override { m_isDraging = false; }
    void onPointerUp(const PointerEvent&) override;

    /// The rectangle that moves.
    Ref<RectNode> m_parent;
    Ref<RectNode> m_draggingPlane;
    // In pixels.
    Vec2 m_diffDragPoint{0};
    Vec2 m_parentHalfSize{0};
    bool m_isDraging = false;
    bool m_isFoldOut = true;
    std::function<void(bool)> m_foldCallback;
};

/// A turntable for a model that is drawn into a texture. It spins by itself, and is turned by the drag events of a
/// `PointerTrigger` that are bound to `onBeginDrag`, `onDrag` and `onEndDrag`.
class UIRenderTextureDrag : public Disposable {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    virtual void initialize(int textureRendererResourceId);
    void setRenderTextureObject(Ref<Node> object);
    void destroyTextureRenderer();
    const Ptr<RenderTexture>& renderTexture() const { return m_renderTexture; }
    float orthographicSize() const;

    /// In degrees a second, until the target is gone.
    void startRotation(Ref<Node> target, float speed);
    void stopRotation() { m_coRotation.stop(); }

    void onBeginDrag() { m_isDragging = true; }
    void onDrag(const PointerEvent& event) { drag(event.delta.x * m_dragSpeed.x, event.delta.y * m_dragSpeed.y); }
    void onEndDrag() { m_isDragging = false; }

protected:
    virtual Ref<ObjectTextureRenderer> loadObjectTextureRenderer(int /*resourceId*/) { return nullptr; }
    virtual void drag(float deltaX, float /*deltaY*/) { m_rotationY -= deltaX; }
    void onDispose() override;

    Ptr<RenderTexture> m_renderTexture;

private:
    Routine coRotation(Ref<Node> target, float speed);

    Vec2 m_dragSpeed{2};
    bool m_isDragging = false;
    Ref<ObjectTextureRenderer> m_textureRenderer;
    RoutineHandle m_coRotation;
    float m_rotationY = 0;
};

/// A stick on the screen. Its knob follows the finger within its rectangle's radius.
class UIStickController : public Widget, public PressHandler, public DragHandler {
public:
    void describe(Fields& fields) override;

    virtual void initialize() {}
    float radius() const { return rect().width() / 2; }

protected:
    /// The way from where the finger came down; zero in every frame without a finger.
    virtual void moveStick(Vec2 /*direction*/, float /*stickRadius*/) {}
    void onUpdate() override;

private:
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    Vec2 fromCenter(const PointerEvent& event) const;

    Ref<Node> m_stick;
    bool m_isDown = false;
    Vec2 m_downOffset{0};
};

} // namespace CorvaneHelper
