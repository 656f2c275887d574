/*
 * Draws trees of interface nodes, finds the node under a screen point, and works out which letters
 * of the labels can be read. The walks read a node through `Roles`, which folds its components
 * into flags with the help of the per-class `Kinds`. `Painter` and `InkCollector` go from parent
 * to child and hold back what is drawn on top until the nearest group or canvas ends; the hit test
 * goes through the children backwards and holds nothing back. `Sight` carries alpha, clip and
 * projection down the tree for the collector. Enabled canvases enter a shared roster, which the
 * layout phase fits to the view.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Screen.h"
#include "engine/scene/ClassFacts.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Projection.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(DrawnOnTop);
REGISTER_COMPONENT(SafeArea);

namespace {

/// The height in world units of a screen canvas that has no camera.
constexpr float heightWithoutCamera = 10;
constexpr float sunkScale = 0.95f;
constexpr Color sunkTint{0.88f, 0.88f, 0.88f, 1};

// Holds the enabled canvases only: `onEnable` adds and `onDisable` removes.
Roster<Canvas> canvases;

const bool isSystemAdded = Frame::addSystem(ePhase::Layout, [] {
    // The canvases are fitted before the flush, so that the layouts work from this frame's sizes.
    for (Canvas* canvas : canvases.members())
        canvas->fitToView();
    Layout::flush();
});

/// Which of the kinds that the canvas tells apart a component's class is, found once for each class: the roles of nodes
/// are read for every node of every drawing and of every gathering of the letters on the screen, and most of the casts
/// would fail.
struct Kinds {
    bool isRect = false, isGraphic = false, isGroup = false, isControl = false, isHandler = false, isMask = false,
         isLayout = false, isCanvas = false, isOnTop = false, isRenderer = false, isLabel = false, isImage = false;

    // The answer is kept for the class and not for the object, so `find` may depend only on the
    // type, never on state such as being enabled.
    static Kinds of(const Component& component) { return classFacts<&Kinds::find>(component); }

private:
    static Kinds find(const Component& component)
    {
        const Component* own = &component;
        return {.isRect = dynamic_cast<const RectNode*>(own) != nullptr,
                .isGraphic = dynamic_cast<const Graphic*>(own) != nullptr,
                .isGroup = dynamic_cast<const CanvasGroup*>(own) != nullptr,
                .isControl = dynamic_cast<const Control*>(own) != nullptr,
                .isHandler = dynamic_cast<const PressHandler*>(own) != nullptr
                          || dynamic_cast<const DragHandler*>(own) != nullptr,
                .isMask =
                    dynamic_cast<const RectMask*>(own) != nullptr || dynamic_cast<const ScrollRect*>(own) != nullptr,
                .isLayout = dynamic_cast<const Layout*>(own) != nullptr,
                .isCanvas = dynamic_cast<const Canvas*>(own) != nullptr,
                .isOnTop = dynamic_cast<const DrawnOnTop*>(own) != nullptr,
                .isRenderer = dynamic_cast<const Renderer*>(own) != nullptr,
                .isLabel = dynamic_cast<const Label*>(own) != nullptr,
                .isImage = dynamic_cast<const Image*>(own) != nullptr};
    }
};

} // namespace

/// What a node's enabled components mean to the canvas above it.
struct detail::Roles {
    RectNode* rect = nullptr;
    /// The first of each on the node, enabled or not, as `Node::find` gives it.
    Canvas* canvas = nullptr;
    Label* label = nullptr;
    Image* image = nullptr;
    float alpha = 1;
    bool letsInputThrough = false;
    bool takesInput = false;
    bool hasGraphic = false, hasRenderer = false;
    bool isCanvas = false, isMask = false, isLayout = false, isSunk = false;
    /// What is drawn on top waits for the end of the nearest group or canvas around it.
    bool isOnTop = false, isGroup = false;

    // The static casts below hold because each flag comes from a successful `dynamic_cast` to the
    // same type.
    explicit Roles(const Node& node)
    {
        for (const auto& component : node.components()) {
            const Kinds kinds = Kinds::of(*component);
            if (kinds.isCanvas && !canvas)
                canvas = static_cast<Canvas*>(component.get());
            if (kinds.isLabel && !label)
                label = static_cast<Label*>(component.get());
            if (kinds.isImage && !image)
                image = static_cast<Image*>(component.get());
            // A rectangle counts whether it is enabled or not. So does a canvas: a disabled one
            // still marks the border where the walks of an outer canvas stop.
            if (kinds.isRect)
                rect = static_cast<RectNode*>(component.get());
            else if (component->isEnabled())
                add(*component, kinds);
            else
                isCanvas |= kinds.isCanvas;
        }
    }

private:
    // The first matching kind decides. A graphic therefore takes input by its `blocksInput` alone,
    // even if its class is a press handler too.
    void add(const Component& component, const Kinds& kinds)
    {
        if (kinds.isGraphic) {
            hasGraphic = true;
            takesInput |= static_cast<const Graphic&>(component).blocksInput();
        } else if (kinds.isGroup) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            alpha *= group.alpha();
            letsInputThrough |= !group.blocksInput();
            isGroup = true;
        } else if (kinds.isControl) {
            takesInput = true;
            isSunk |= static_cast<const Control&>(component).isSunk();
        } else {
            takesInput |= kinds.isHandler;
            isMask |= kinds.isMask;
            isLayout |= kinds.isLayout;
            isCanvas |= kinds.isCanvas;
            isOnTop |= kinds.isOnTop;
            hasRenderer |= kinds.isRenderer;
        }
    }
};

namespace {

using detail::Roles;

bool isShown(const Node& node)
{
    return node.isActive() && !node.isDoomed();
}

/// Calls `visit` with the roles of each node above this one.
template <class Visit>
void forEachAbove(const Node& node, Visit visit)
{
    // Starts at the parent, so a caller that needs the node's own roles must read them itself, as
    // `visibleScreenRect` does.
    for (Ref<Node> above = node.parent(); above; above = above->parent())
        visit(Roles(*above));
}

Rect grown(const Rect& rect, Vec2 by)
{
    return {rect.min - by, rect.max + by};
}

/// One drawing of one canvas.
class Painter {
public:
    /// What a node hands down to its children.
    struct State {
        // In screen pixels; each mask on the way down narrows it.
        Rect clip;
        // The product of what lies above: a group of alpha 0.5 inside another of 0.5 leaves 0.25.
        Color tint;
        /// In world space: the sinking of a held control, which leaves the nodes and the hit test alone.
        std::optional<Mat4> sinking;
        bool isMasked = false;
        bool isInLayout = false;
        // Set once a subtree has gone to the camera pass, so that the renderers further down are
        // not drawn a second time.
        bool areModelsDrawn = false;
    };

    Painter(const Canvas& canvas, CameraPass& pass) : m_canvas(canvas), m_pass(pass), m_toScreen(canvas.worldToScreen())
    {
    }

    // The state comes by value, so what a node changes reaches its children but not its siblings.
    // `isDue` marks the second visit to a node that was held back, which must not be held back
    // again.
    void paint(const Node& node, State state, bool isDue = false)
    {
        const Roles roles(node);
        // The node is put aside with the state of its parent, before its own alpha is applied; the
        // second visit applies it. Were this check further down, the alpha would count twice.
        if (roles.isOnTop && !isDue && !m_later.empty()) {
            m_later.back().emplace_back(&node, state);
            return;
        }
        state.tint.a *= roles.alpha;
        // An alpha of zero stays zero however it is multiplied below, so the whole subtree can be
        // left out. A nested canvas is skipped here because it is a drawable of its own.
        if (state.tint.a <= 0 || (roles.isCanvas && &node != &m_canvas.node()))
            return;

        if (roles.isSunk) {
            const Vec3 center = node.localToWorld({roles.rect->localRect().center(), 0});
            // Scales about the centre c, as p becomes c * 0.05 + p * 0.95: with the centre at 10,
            // the point 10 stays and 12 moves to 11.9. A sunk control inside another replaces the
            // outer sinking, while the tints multiply.
            state.sinking = glm::scale(glm::translate(Mat4(1), center * (1 - sunkScale)), Vec3(sunkScale));
            state.tint = state.tint * sunkTint;
        }
        if (roles.rect && (roles.hasGraphic || roles.isMask || state.isInLayout)) {
            const Rect bounds = projectedBounds(m_toScreen * node.worldMatrix(), roles.rect->localRect());
            // Outlines and badges reach beyond a rectangle; those of a list's item are taken not to reach far.
            const bool isNear = grown(bounds, Vec2(m_pass.camera().pixelSize().y / 10)).overlaps(state.clip);
            // Only an item of a layout under a mask is dropped together with its children;
            // elsewhere children may lie far outside their parent, so the walk goes on. In a view
            // 1280 pixels high the margin is 128 pixels on each side.
            if (!isNear && state.isInLayout && state.isMasked)
                return;
            if (isNear && roles.hasGraphic)
                paintGraphics(node, state);
            if (roles.isMask) {
                // Narrowed after the node's own graphics are painted, so a mask cuts what is below
                // it but not itself.
                state.clip = intersection(state.clip, bounds);
                state.isMasked = true;
            }
        }
        // A node without a rectangle that has renderers and no graphics below it counts as a model
        // and is drawn in one go. The children are still visited afterwards, because graphics may
        // lie below a node that has a renderer.
        if (!state.areModelsDrawn && (roles.hasRenderer || (!roles.rect && isModel(node)))) {
            applyClip(state);
            m_pass.drawSubtree(node);
            state.areModelsDrawn = true;
        }

        // Set only now, because the tests above ask about the parent's layout and the children
        // need to know about this node's.
        state.isInLayout = roles.isLayout;
        const bool isScope = roles.isGroup || &node == &m_canvas.node();
        if (isScope)
            m_later.emplace_back();
        for (int i = 0; i < node.childCount(); ++i) {
            if (isShown(node.child(i)))
                paint(node.child(i), state);
        }
        if (isScope) {
            // The list is moved out and popped before it is painted: painting can push further
            // lists, and a reference into the outer vector would then dangle. What is drawn on top
            // below a due node waits for the next scope outwards, or is painted at once when none
            // is left.
            const std::vector<std::pair<const Node*, State>> due = std::move(m_later.back());
            m_later.pop_back();
            for (const auto& [later, itsState] : due)
                paint(*later, itsState, true);
        }
    }

private:
    static bool isModel(const Node& node) { return node.findInChildren<Renderer>() && !node.findInChildren<Graphic>(); }

    void applyClip(const State& state)
    {
        m_pass.quads().setClip(state.isMasked ? std::optional(state.clip) : std::nullopt);
    }

    void paintGraphics(const Node& node, const State& state)
    {
        applyClip(state);
        // The sinking stands on the left because it works in world space, after the node's own
        // matrix.
        const Mat4 toWorld = state.sinking ? *state.sinking * node.worldMatrix() : node.worldMatrix();
        for (const auto& component : node.components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->isEnabled() && graphic->color().a > 0)
                graphic->draw({m_pass.quads(), toWorld, state.tint});
        }
    }

    const Canvas& m_canvas;
    CameraPass& m_pass;
    Mat4 m_toScreen;
    /// For each group being painted, what is drawn on top at its end.
    std::vector<std::vector<std::pair<const Node*, State>>> m_later;
};

// Later children are drawn over earlier ones and over their parent, so the children are asked from
// last to first and the node itself only after them. A group that lets input through takes its
// whole subtree out of the test.
Node* topmostHit(Node& node, const Canvas& canvas, const Mat4& toScreen, Vec2 point)
{
    const Roles roles(node);
    if (roles.letsInputThrough || (roles.isCanvas && &node != &canvas.node()))
        return nullptr;

    bool isInside = false;
    if (roles.rect && (roles.takesInput || roles.isMask)) {
        // The point is brought into the node's own space instead of being compared with its bounds
        // on the screen, so a rotated rectangle is hit only within its true outline.
        const std::optional<Vec2> local = unproject(toScreen * node.worldMatrix(), point);
        isInside = local && roles.rect->localRect().contains(*local);
    }
    // A point outside a mask cannot hit anything below it, even a child that reaches beyond the
    // mask.
    if (roles.isMask && !isInside)
        return nullptr;
    for (int i = node.childCount() - 1; i >= 0; --i) {
        if (Node* hit = isShown(node.child(i)) ? topmostHit(node.child(i), canvas, toScreen, point) : nullptr)
            return hit;
    }
    return isInside && roles.takesInput ? &node : nullptr;
}

} // namespace

// A disabled canvas is found too; a caller that cares must ask `isEnabled` itself.
Canvas* Canvas::above(const Node& node)
{
    for (const Node* above = &node; above; above = above->parent().get()) {
        for (const auto& component : above->components()) {
            if (Kinds::of(*component).isCanvas)
                return static_cast<Canvas*>(component.get());
        }
    }
    return nullptr;
}

std::vector<Canvas*> Canvas::inOrder()
{
    std::vector<Canvas*> sorted = canvases.members();
    // `false` sorts before `true`, so world canvases come behind all screen canvases: a world
    // canvas of order 5 precedes a screen canvas of order 0. Equal keys keep the order of the
    // roster.
    std::ranges::stable_sort(sorted, {},
                             [](const Canvas* one) { return std::pair(!one->isWorld(), one->sortingOrder()); });
    return sorted;
}

void Canvas::describe(Fields& fields)
{
    Drawable::describe(fields);
    fields.optional("camera", m_camera)("reference", m_reference)("match", m_match)("distance", m_distance);
    fields("world", m_isWorld)("facesCamera", m_facesCamera);
    rect();
}

Ref<Camera> Canvas::camera() const
{
    if (m_camera)
        return m_camera;
    for (Camera* camera : Camera::all()) {
        if (!m_isWorld && camera->node().tag() == "UICamera")
            return camera;
    }
    return Camera::main();
}

void Canvas::setCamera(Ref<Camera> camera)
{
    m_camera = camera;
    fitToView();
}

void Canvas::setMatch(eMatch match)
{
    m_match = match;
    fitToView();
}

float Canvas::pixelsPerUnit() const
{
    const Vec2 screen = Screen::size();
    // With the reference of 720 by 1280, `Auto` on a 1080 by 1920 screen matches the width, as
    // 1080 < 1440, and gives 1080 / 720 = 1.5. On 1600 by 1200 it matches the height and gives
    // 1200 / 1280 = 0.9375.
    const bool matchesWidth = m_match == eMatch::Auto ? screen.x < 0.75f * screen.y : m_match == eMatch::Width;
    return matchesWidth ? screen.x / m_reference.x : screen.y / m_reference.y;
}

Mat4 Canvas::worldToScreen() const
{
    if (!m_isWorld) {
        // Read from right to left: the world goes into canvas units around the centre, then into
        // pixels, and then the origin moves to the middle of the screen. No camera is needed.
        const Mat4 centered = glm::translate(Mat4(1), Vec3(Screen::size() / 2.0f, 0));
        return glm::scale(centered, Vec3(pixelsPerUnit())) * glm::inverse(node().worldMatrix());
    }
    const Ref<Camera> viewer = camera();
    if (!viewer)
        return Mat4(0);
    // Maps the range from -1 to 1 onto the camera's pixels: at a width of 1080, half is 540, so -1
    // lands on 0 and 1 on 1080 once divided by w.
    const Vec3 half(viewer->pixelSize() / 2.0f, 1);
    return glm::scale(glm::translate(Mat4(1), half), half) * viewer->projectionMatrix() * viewer->viewMatrix();
}

Ref<Node> Canvas::hitTest(Vec2 screenPoint) const
{
    bool isReached = isShown(node());
    // `topmostHit` begins at the canvas's node, so groups further up have to be asked here; one
    // that lets input through shuts out the whole canvas.
    forEachAbove(node(), [&](const Roles& roles) { isReached &= !roles.letsInputThrough; });
    return isReached ? topmostHit(node(), *this, worldToScreen(), screenPoint) : nullptr;
}

void Canvas::fitToView()
{
    const Ref<Camera> viewer = camera();
    if (m_isWorld) {
        if (m_facesCamera && viewer)
            node().setRotation(viewer->node().rotation());
        return;
    }

    const Vec2 size = Screen::size() / pixelsPerUnit();
    // Written only on a difference, since this runs in every frame. The size is in canvas units:
    // 1080 by 1920 pixels at 1.5 pixels per unit make 720 by 1280.
    if (rect().size() != size || rect().stretches(0)) {
        rect().setAnchors(Vec2(0.5f), Vec2(0.5f));
        rect().setSize(size);
    }

    Vec3 center(0, 0, m_distance);
    Quat rotation = noRotation;
    float height = heightWithoutCamera;
    if (viewer) {
        center = viewer->viewportToWorld({0.5f, 0.5f, m_distance});
        rotation = viewer->node().rotation();
        // The height of the view at the canvas's distance. A perspective camera of 60 degrees at
        // distance 10 sees 2 * 10 * tan(30°), about 11.55 world units.
        height = viewer->isOrthographic() ? 2 * viewer->orthographicSize()
                                          : 2 * m_distance * std::tan(glm::radians(viewer->fieldOfView()) / 2);
    }
    // Any write makes the whole interface work out its matrices again.
    const float parentScale = node().parent() ? node().parent()->worldScale().y : 1;
    // Makes the canvas exactly as high as the view: 11.55 units over a size of 1280 give a scale
    // of about 0.009. The parent's scale is divided out because this one is local; a parent scale
    // of zero counts as 1 to avoid dividing by zero.
    if (const Vec3 scale(height / size.y / (parentScale != 0 ? parentScale : 1)); node().localScale() != scale)
        node().setLocalScale(scale);
    if (node().rotation() != rotation)
        node().setRotation(rotation);
    if (node().position() != center)
        node().setPosition(center);
}

bool Canvas::isDrawnBy(const Camera& viewer) const
{
    // A screen canvas belongs to one camera, and without any camera it is not drawn at all.
    return m_isWorld ? Drawable::isDrawnBy(viewer) : camera() == &viewer;
}

void Canvas::draw(CameraPass& pass)
{
    if (!isShown(node()))
        return;
    // On a world canvas the models count as drawn from the start, so the painter never hands them
    // to the pass.
    Painter::State state{.clip = {Vec2(0), pass.camera().pixelSize()}, .areModelsDrawn = m_isWorld};
    // The painter starts at the canvas's node, so the alpha of the groups above it has to be
    // multiplied in first.
    forEachAbove(node(), [&](const Roles& roles) { state.tint.a *= roles.alpha; });
    Painter(*this, pass).paint(node(), state);
    // Takes the last mask's clip off again, which would otherwise stay set for the quads that
    // follow in this pass.
    pass.quads().setClip(std::nullopt);
}

void Canvas::onEnable()
{
    Drawable::onEnable();
    canvases.add(*this);
    fitToView();
}

void Canvas::onDisable()
{
    canvases.remove(*this);
    Drawable::onDisable();
}

void Canvas::onParentChanged()
{
    // The local scale is worked out against the parent's world scale, so a new parent makes the
    // old one stale.
    fitToView();
}

void SafeArea::onUpdate()
{
    const Rect area = Screen::safeArea();
    // Turns pixels into fractions of the screen: on a height of 1920, a safe area that ends at
    // 1800 puts the upper anchor at 0.9375.
    rect().setAnchors(area.min / Screen::size(), area.max / Screen::size());
}

std::optional<Rect> visibleScreenRect(const RectNode& rect)
{
    const Canvas* canvas = Canvas::above(rect.node());
    if (!canvas || !canvas->isEnabled() || !isShown(rect.node()))
        return std::nullopt;

    Rect visible = intersection(rect.screenRect(), {Vec2(0), Screen::size()});
    const Roles own(rect.node());
    float alpha = own.alpha;
    // Masks count up to and including the nearest canvas, while alpha is gathered up to the root.
    // The node's own mask does not cut the node itself.
    bool isOnCanvas = !own.isCanvas;
    forEachAbove(rect.node(), [&](const Roles& roles) {
        alpha *= roles.alpha;
        if (roles.isMask && isOnCanvas)
            visible = intersection(visible, roles.rect->screenRect());
        isOnCanvas &= !roles.isCanvas;
    });
    return alpha > 0.01f && visible.width() > 0 && visible.height() > 0 ? std::optional(visible) : std::nullopt;
}

Sight Sight::of(const Node& node)
{
    std::vector<const Node*> above;
    for (const Node* at = &node; at; at = at->parent().get())
        above.push_back(at);
    Sight sight;
    sight.m_clipBelow = {Vec2(0), Screen::size()};
    // Goes from the root down to the node, because `take` builds on the alpha, canvas and clip
    // that the node above has left.
    for (auto at = above.rbegin(); at != above.rend(); ++at) {
        sight.m_clip = sight.m_clipBelow;
        sight.take(**at, Roles(**at));
    }
    sight.m_isShown = engine::isShown(node);
    return sight;
}

Sight Sight::below(const Node& child) const
{
    return below(child, Roles(child));
}

Sight Sight::below(const Node& child, const Roles& roles) const
{
    // Works on a copy, so one parent's sight serves all its children.
    Sight sight = *this;
    sight.m_clip = m_clipBelow;
    sight.take(child, roles);
    sight.m_isShown = engine::isShown(child);
    return sight;
}

// The canvas must be taken up before the mask, whose rectangle is projected with that canvas's
// matrix. A new canvas resets the clip to the whole screen but keeps the alpha gathered so far.
void Sight::take(const Node& node, const Roles& roles)
{
    m_node = &node;
    // The masks of another canvas do not reach into this one.
    if (roles.canvas) {
        m_canvas = roles.canvas;
        m_isOnEnabledCanvas = roles.canvas->isEnabled();
        m_toScreen = roles.canvas->worldToScreen();
        m_clip = {Vec2(0), Screen::size()};
    }
    m_alpha *= roles.alpha;
    m_clipBelow = roles.isMask && roles.rect && m_canvas ? intersection(m_clip, screenRect(*roles.rect)) : m_clip;
}

Rect Sight::screenRect(const RectNode& rect) const
{
    return m_canvas ? projectedBounds(m_toScreen * rect.node().worldMatrix(), rect.localRect()) : Rect();
}

std::optional<Rect> Sight::visible(const RectNode& rect) const
{
    if (!m_canvas || !m_isOnEnabledCanvas || !m_isShown)
        return std::nullopt;
    // `m_clip` leaves out the node's own mask, which only `m_clipBelow` contains.
    const Rect seen = intersection(screenRect(rect), m_clip);
    return m_alpha > 0.01f && seen.width() > 0 && seen.height() > 0 ? std::optional(seen) : std::nullopt;
}

std::optional<Rect> Sight::visible(const Graphic& graphic) const
{
    return graphic.isEnabled() && graphic.color().a > 0.01f ? visible(graphic.rect()) : std::nullopt;
}

namespace {

struct Ink {
    Ref<Label> label;
    Rect rect;
    int order = 0;
};

struct Cover {
    Rect rect;
    int order = 0;
};

/// Walks the nodes as the painter draws them, what is drawn on top included.
class InkCollector {
public:
    InkCollector(const std::function<bool(const Node&)>& isSeeThrough, std::vector<Ink>& inks,
                 std::vector<Cover>& covers)
        : m_isSeeThrough(isSeeThrough)
        , m_inks(inks)
        , m_covers(covers)
    {
    }

    void collect(const Canvas& canvas, bool letsInputThrough)
    {
        m_canvas = &canvas.node();
        collect(Sight::of(canvas.node()), Roles(canvas.node()), letsInputThrough, false);
    }

private:
    /// `letsInputThrough`: whether something above the node lets input through.
    void collect(const Sight& sight, const Roles& roles, bool letsInputThrough, bool isDue);

    // Held by reference, like the two vectors, so all three must outlive the collector.
    const std::function<bool(const Node&)>& m_isSeeThrough;
    std::vector<Ink>& m_inks;
    std::vector<Cover>& m_covers;
    const Node* m_canvas = nullptr;
    // One count for letters and covers. It runs on from canvas to canvas, so whatever is drawn
    // later has the greater number.
    int m_order = 0;
    struct Later {
        Sight sight;
        Roles roles;
        bool letsInputThrough;
    };
    std::vector<std::vector<Later>> m_later;
};

void InkCollector::collect(const Sight& sight, const Roles& roles, bool letsInputThrough, bool isDue)
{
    const Node& node = sight.node();
    if (!sight.isShown() || (roles.isCanvas && &node != m_canvas))
        return;
    if (roles.isOnTop && !isDue && !m_later.empty()) {
        // Kept with the input flag from above; the node's own part is added on the second visit.
        m_later.back().push_back({sight, roles, letsInputThrough});
        return;
    }
    // What lets input through above a node lets it through below, whatever the node is.
    if (!letsInputThrough)
        letsInputThrough = roles.letsInputThrough || m_isSeeThrough(node);
    // Counted after the holding back, so what is drawn on top gets a number that fits when it is
    // really drawn.
    ++m_order;
    const std::optional<Rect> seenLabel = roles.label ? sight.visible(*roles.label) : std::nullopt;
    if (seenLabel) {
        // Letters faded out of sight, as those of a panel that comes or goes, are not read.
        constexpr float faded = 0.1f;
        const Label& label = *roles.label;
        // The alphas multiply: a label of 0.15 in a group of 0.5 comes to 0.075 and is left out.
        // For the images below the limit is 0.5, so one of 0.8 in a group of 0.6 comes to 0.48 and
        // hides nothing.
        if (sight.alpha() * label.color().a >= faded && !label.text().empty()) {
            const Rect ink = intersection(inkScreenRect(label, sight.screenRect(label.rect())), *seenLabel);
            if (ink.width() > 0 && ink.height() > 0)
                m_inks.push_back({roles.label, ink, m_order});
        }
    } else if (roles.image && roles.image->blocksInput() && !letsInputThrough
               && sight.alpha() * roles.image->color().a >= 0.5f) {
        if (const std::optional<Rect> seen = sight.visible(*roles.image))
            m_covers.push_back({*seen, m_order});
    }
    const bool isScope = roles.isGroup || &node == m_canvas;
    if (isScope)
        m_later.emplace_back();
    for (int i = 0; i < node.childCount(); ++i) {
        if (const Node& child = node.child(i); isShown(child)) {
            const Roles itsRoles(child);
            collect(sight.below(child, itsRoles), itsRoles, letsInputThrough, false);
        }
    }
    if (isScope) {
        // Moved out and popped first, as in `Painter::paint`, because the calls below can grow
        // `m_later`.
        const std::vector<Later> due = std::move(m_later.back());
        m_later.pop_back();
        for (const Later& later : due)
            collect(later.sight, later.roles, later.letsInputThrough, true);
    }
}

} // namespace

Rect uncoveredInk(Rect ink, const Rect& cover)
{
    for (int axis : {0, 1}) {
        const int other = 1 - axis;
        // The cover must span the letters fully across the other axis, or this axis is left alone.
        if (cover.min[other] > ink.min[other] || cover.max[other] < ink.max[other])
            continue;
        // Letters from 0 to 100 under a cover from 60 to 200 keep 0 to 60. A cover from 40 to 60
        // reaches neither end and cuts nothing, since the rest would not be one rectangle.
        if (cover.min[axis] <= ink.min[axis])
            ink.min[axis] = std::max(ink.min[axis], cover.max[axis]);
        if (cover.max[axis] >= ink.max[axis])
            ink.max[axis] = std::min(ink.max[axis], cover.min[axis]);
        // When the cover hides everything, both ends have moved past each other; this makes the
        // extent zero instead of negative.
        ink.max[axis] = std::max(ink.max[axis], ink.min[axis]);
    }
    return ink;
}

std::vector<std::pair<Ref<Label>, Rect>> readableInk(const std::function<bool(const Node&)>& isSeeThrough)
{
    std::vector<Ink> inks;
    std::vector<Cover> covers;
    InkCollector collector(isSeeThrough, inks, covers);
    for (Canvas* canvas : Canvas::inOrder()) {
        bool letsInputThrough = false;
        forEachAbove(canvas->node(), [&](const Roles& roles) { letsInputThrough |= roles.letsInputThrough; });
        collector.collect(*canvas, letsInputThrough);
    }
    std::vector<std::pair<Ref<Label>, Rect>> readable;
    // Starts only when all canvases are walked, because a cover may come from a later canvas than
    // the letters. Each cut works on what the covers before it have left.
    for (Ink& ink : inks) {
        for (const Cover& cover : covers) {
            if (cover.order > ink.order && cover.rect.overlaps(ink.rect))
                ink.rect = uncoveredInk(ink.rect, cover.rect);
        }
        if (ink.rect.width() > 0 && ink.rect.height() > 0)
            readable.emplace_back(ink.label, ink.rect);
    }
    return readable;
}

} // namespace engine
