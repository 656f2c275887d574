#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RectNode.h"

#include <functional>

namespace engine {

class Graphic;
namespace detail {
struct Roles;
}

/// The root of a piece of interface, which it draws in tree order. A screen canvas places itself before its camera
/// and fills the view; a world canvas stays where its node is.
class Canvas : public Drawable {
public:
    /// `Auto` matches the width on screens narrower than 3:4, and otherwise the height.
    NESTED_ENUM(eMatch, Auto, Width, Height);

    /// The nearest canvas at or above a node; null when there is none.
    static Canvas* above(const Node& node);
    /// The enabled canvases, from the back to the front.
    static std::vector<Canvas*> inOrder();

    void describe(Fields& fields) override;

    RectNode& rect() const { return RectNode::of(node()); }
    bool isWorld() const { return m_isWorld; }
    /// The camera it was given, or else the one tagged "UICamera" (not for a world canvas), or else the main one.
    Ref<Camera> camera() const;
    void setCamera(Ref<Camera> camera);
    void setMatch(eMatch match);
    /// Of a screen canvas from its camera.
    float distance() const { return m_distance; }
    void setDistance(float distance) { m_distance = distance; }
    /// Of a screen canvas.
    float pixelsPerUnit() const;
    /// Projects the world as this canvas is seen; divide by w.
    Mat4 worldToScreen() const;

    /// The topmost node of this canvas that takes input at a screen point.
    Ref<Node> hitTest(Vec2 screenPoint) const;
    /// Takes up a change of the screen or the camera; the layout phase does so in every frame.
    void fitToView();

    bool isDrawnBy(const Camera& camera) const override;
    bool isOverlay() const override { return !m_isWorld; }
    void draw(CameraPass& pass) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;
    /// So that the frame's updates already see the new size.
    void onScreenResize() override { fitToView(); }

private:
    Ref<Camera> m_camera;
    Vec2 m_reference{720, 1280};
    eMatch m_match = eMatch::Auto;
    /// From the camera, in world units.
    float m_distance = 10;
    bool m_isWorld = false;
    bool m_facesCamera = false;
};

/// Fades everything below its node, also whole canvases, and can let input pass through it.
class CanvasGroup final : public Component {
public:
    void describe(Fields& fields) override { fields("alpha", m_alpha)("blocksInput", m_blocksInput); }

    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = clamp01(alpha); }
    bool blocksInput() const { return m_blocksInput; }
    void setBlocksInput(bool blocksInput) { m_blocksInput = blocksInput; }

private:
    float m_alpha = 1;
    bool m_blocksInput = true;
};

/// What is below its node is seen and hit only inside its rectangle.
class RectMask final : public Widget {};

/// Draws its node after the rest of what the nearest canvas group above it holds, such as a window or a whole screen,
/// so that a pointer stays over the controls beside the one it marks. It is for what lets input through: the hit test
/// keeps the order of the tree.
class DrawnOnTop final : public Component {};

/// Keeps its rectangle on the part of the screen that no notch covers. Its parent must fill the canvas.
class SafeArea final : public Widget {
protected:
    void onEnable() override { onUpdate(); }
    void onScreenResize() override { onUpdate(); }
    void onUpdate() override;
};

class Label;

/// The letters of the labels on the screen that are not faded out, in pixels and in the order of drawing, each cut to
/// what no image drawn after it hides. An image hides what is below it only where it would also stop a finger and is
/// mostly opaque; one at or below a node that `isSeeThrough` picks hides nothing.
std::vector<std::pair<Ref<Label>, Rect>> readableInk(const std::function<bool(const Node&)>& isSeeThrough);

/// What is left of the letters beside a cover that spans them one way; a cover over a corner leaves them whole.
Rect uncoveredInk(Rect ink, const Rect& cover);

/// The part of a rectangle that the screen and the masks above it leave, in pixels. None when nothing is left, or when
/// it is hidden, doomed, faded out or on no enabled canvas. What is drawn over it does not count.
std::optional<Rect> visibleScreenRect(const RectNode& rect);

/// What `visibleScreenRect` reads of the nodes above one, worked out once for a node and handed down to its children,
/// so that a walk of the tree finds what each node shows without going up from each.
class Sight {
public:
    /// Of a node, from the nodes above it.
    static Sight of(const Node& node);
    /// Of a child of the node that this is of.
    Sight below(const Node& child) const;
    /// The same, with what the child's components mean to the canvas already read.
    Sight below(const Node& child, const detail::Roles& roles) const;

    const Node& node() const { return *m_node; }
    /// Active and not doomed.
    bool isShown() const { return m_isShown; }
    /// Of the node's own groups and of those above it.
    float alpha() const { return m_alpha; }
    /// The nearest canvas at or above the node; null where there is none.
    const Canvas* canvas() const { return m_canvas; }
    /// Where the node's rectangle is on the screen, as `RectNode::screenRect` gives it.
    Rect screenRect(const RectNode& rect) const;
    /// What `visibleScreenRect` gives for the node's rectangle.
    std::optional<Rect> visible(const RectNode& rect) const;
    /// What `visibleScreenRect` gives for the rectangle of a graphic on the node, where it `isVisible`.
    std::optional<Rect> visible(const Graphic& graphic) const;

private:
    Sight() = default;
    /// Takes up the node's own components.
    void take(const Node& node, const detail::Roles& roles);

    const Node* m_node = nullptr;
    const Canvas* m_canvas = nullptr;
    bool m_isOnEnabledCanvas = false;
    bool m_isShown = true;
    float m_alpha = 1;
    Mat4 m_toScreen{0};
    /// What the screen and the masks above the node leave, and what they and the node's own mask leave to its children.
    Rect m_clip, m_clipBelow;
};

} // namespace engine
