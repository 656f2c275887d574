/*
 * Gathers what one camera sees and draws it in order. Drawables submit themselves through
 * `addMesh` and `addTurn`: opaque meshes go straight to the mesh queue, while see-through meshes
 * and other drawables become turns, which `drawSubmitted` sorts and plays out. For a model inside
 * a window, `drawSubtree` runs a second pass with its own queues, either straight into the current
 * framebuffer or by way of a shared multisampled picture.
 */
#include "engine/render/CameraPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MeshQueue.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

bool isBelowAny(const Node& node, const std::vector<const Node*>& ancestors)
{
    // Starts at the node itself, so an ancestor counts as below itself.
    for (const Node* above = &node; above; above = above->parent().get()) {
        if (std::ranges::count(ancestors, above))
            return true;
    }
    return false;
}

} // namespace

/// A drawable's turn, or a see-through mesh's.
struct CameraPass::Turn {
    int sortingOrder = 0;
    float depth = 0;
    Drawable* drawable = nullptr;
    std::unique_ptr<MeshDraw> mesh;
};

// Fields are initialized in the order of their declaration, and this relies on it: the quads need
// the view projection and pixel size, and the mesh queue reads `eye()` and `forward()` from the
// camera pose.
CameraPass::CameraPass(const Camera& camera, const Lighting& lighting)
    : m_camera(camera)
    , m_pixelSize(camera.pixelSize())
    , m_cameraPose(glm::inverse(camera.viewMatrix()))
    , m_viewProjection(camera.projectionMatrix() * camera.viewMatrix())
    , m_quads(m_viewProjection, m_pixelSize)
    , m_meshes(std::make_unique<MeshQueue>(
          MeshQueue::View{m_viewProjection, eye(), forward(), camera.isOrthographic(), camera.aspect(), lighting}))
{
    const Mat4 rows = glm::transpose(m_viewProjection);
    for (int side = 0; side < 6; ++side) {
        // Inside the view, clip coordinates keep -w <= x <= w, and likewise y and z, so w + x >= 0
        // and w - x >= 0 give two planes for each axis. Dividing by the normal's length makes the
        // dot product in `isVisible` a distance in world units.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        m_frustum[side] = plane / glm::length(Vec3(plane));
    }
}

CameraPass::~CameraPass() = default;

Vec2 CameraPass::toPixels(Vec3 point) const
{
    return m_camera.worldToScreen(point);
}

Vec3 CameraPass::towardsEye(Vec3 point) const
{
    return m_camera.isOrthographic() ? -forward() : normalized(eye() - point);
}

bool CameraPass::isVisible(Vec3 center, float radius) const
{
    // Rejects a sphere only when it lies wholly behind one plane. One near a corner may pass
    // though it is out of view, which costs a draw but loses nothing.
    return std::ranges::all_of(m_frustum,
                               [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

float CameraPass::pixelsPerUnitAt(Vec3 center, float radius) const
{
    // Measures at the sphere's nearest point, held to the near plane so that a camera inside the
    // sphere does not yield a zero or negative distance.
    const float distance = std::max(depthOf(center) - radius, m_camera.nearPlane());
    const float halfHeight = m_camera.isOrthographic() ? m_camera.orthographicSize()
                                                       : distance * std::tan(glm::radians(m_camera.fieldOfView() / 2));
    // An orthographic size of 5 on 1080 pixels gives 1080 / 10 = 108 pixels per unit.
    return m_pixelSize.y / (2 * halfHeight);
}

void CameraPass::addMesh(const Mesh& mesh, const Material& material, const Mat4& world, Color tint, int sortingOrder,
                         const Node& source)
{
    const float scale = largestScale(world);
    const Vec3 center = world * Vec4(mesh.center(), 1);
    const float radius = mesh.radius() * scale;
    if (radius <= 0 || tint.a <= 0 || !isVisible(center, radius))
        return;
    m_meshBounds.include(center, radius);
    const float pixelsPerUnit = pixelsPerUnitAt(center, radius);
    const int detail = m_isClose ? Mesh::closeDetailFor(pixelsPerUnit * scale)
                                 : Mesh::detailFor(pixelsPerUnit * scale, pixelsPerUnit * radius / m_pixelSize.y);
    const MeshDraw draw(mesh, detail, material, world, tint, &source);
    if (draw.isOpaque()) {
        m_meshes->add(draw);
        m_hasOpaqueMeshes = true;
    } else {
        m_turns.push_back({sortingOrder, depthOf(center), nullptr, std::make_unique<MeshDraw>(draw)});
    }
}

void CameraPass::addTurn(Drawable& drawable, Vec3 position)
{
    // The lowest depth sorts an overlay after everything else of its sorting order.
    const float depth = drawable.isOverlay() ? std::numeric_limits<float>::lowest() : depthOf(position);
    m_turns.push_back({drawable.sortingOrder(), depth, &drawable});
}

void CameraPass::drawScene()
{
    // A camera with a texture of its own may stand inside a window, beside what it shows.
    std::vector<const Node*> overlays;
    for (const Drawable* drawable : Drawable::all()) {
        if (drawable->isOverlay() && !m_camera.targetTexture())
            overlays.push_back(&drawable->node());
    }
    for (Drawable* drawable : Drawable::all()) {
        if (!drawable->isDrawnBy(m_camera) || drawable->node().isDoomed())
            continue;
        // Renderers at or below an overlay's node are kept out of the world's picture.
        if (overlays.empty() || !dynamic_cast<Renderer*>(drawable) || !isBelowAny(drawable->node(), overlays))
            drawable->submit(*this);
    }
    drawSubmitted();
}

void CameraPass::submitSubtree(const Node& node)
{
    for (const auto& component : node.components()) {
        // Asks only whether the renderer is enabled, not whether its node is active, so that a
        // hidden root can be drawn.
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->isEnabled())
            renderer->submit(*this);
    }
    for (int i = 0; i < node.childCount(); ++i) {
        // A portrait's model is doomed as a whole while it is drawn.
        if (const Node& child = node.child(i); child.isActiveSelf() && child.isDoomed() == node.isDoomed())
            submitSubtree(child);
    }
}

void CameraPass::drawOnly(const Node& root)
{
    submitSubtree(root);
    drawSubmitted();
}

void CameraPass::drawSubtree(const Node& root)
{
    CameraPass inner(m_camera, Lighting::studio(m_camera.node().rotation()));
    inner.m_isClose = true;
    inner.submitSubtree(root);
    if (!inner.m_hasOpaqueMeshes && inner.m_turns.empty())
        return;
    // Quads still waiting belong beneath the model, so they must reach the framebuffer first.
    m_quads.flush();
    inner.m_quads.setClip(m_quads.clip());
    Framebuffer* const target = Framebuffer::inScope();
    if (!target || target->isAntialiased() || Screen::quality() == eQuality::Low) {
        Framebuffer::clearDepth();
        inner.drawSubmitted();
        return;
    }
    // The picture is not multisampled, because the world's edges were filtered instead, which would leave the model's
    // stepped: the model is multisampled by itself, in a picture as large whose pixels outside it are left alone.
    if (const std::optional<Rect> pixels = inner.coveredPixels())
        drawIntoModelPicture(*pixels, [&] { inner.drawSubmitted(); });
}

void CameraPass::prepareWindowModels()
{
    // Drawing nothing is enough to have the picture made and laid over once.
    if (Display::antialiasingFor(Screen::quality(), Gl::isSoftwareDriver()) == eAntialiasing::EdgeFilter)
        drawIntoModelPicture(Rect{Vec2(0), Vec2(1)}, [] {});
}

void CameraPass::drawIntoModelPicture(const Rect& pixels, const std::function<void()>& draw)
{
    // Kept between calls and shared by all passes; made anew only when it no longer matches the
    // screen.
    static std::unique_ptr<Framebuffer> models;
    if (!models || !models->matches(Screen::width(), Screen::height(), true))
        models = std::make_unique<Framebuffer>(Screen::width(), Screen::height(), true);
    models->setRegion(pixels);
    {
        // The scope must end before `drawRegionOver`, which lays the picture over the framebuffer
        // that was in scope before. Clearing to transparent leaves pixels that the model misses as
        // they were.
        const Framebuffer::Scope scope(*models);
        Framebuffer::clear({0, 0, 0, 0});
        draw();
    }
    models->drawRegionOver();
}

std::optional<Rect> CameraPass::coveredPixels() const
{
    Bounds bounds = m_meshBounds;
    for (const Turn& turn : m_turns) {
        // See-through meshes have no drawable here; `addMesh` has already counted their bounds.
        if (const auto* renderer = dynamic_cast<const Renderer*>(turn.drawable))
            bounds.include(renderer->bounds());
    }
    if (bounds.isEmpty())
        return std::nullopt;
    // Starts inside out, so that the first corner sets both ends.
    Rect pixels{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the sides: 5 is binary 101 and takes max x, min y, max
        // z.
        const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z);
        const Vec2 at = toPixels(point);
        pixels = {glm::min(pixels.min, at), glm::max(pixels.max, at)};
    }
    // A pixel more on each side, for the smoothed edge.
    const Rect limit = m_quads.clip().value_or(Rect{Vec2(0), m_pixelSize});
    pixels = {glm::max(glm::floor(pixels.min) - 1.0f, glm::max(limit.min, 0.0f)),
              glm::min(glm::ceil(pixels.max) + 1.0f, glm::min(limit.max, m_pixelSize))};
    if (pixels.min.x >= pixels.max.x || pixels.min.y >= pixels.max.y)
        return std::nullopt;
    return pixels;
}

void CameraPass::drawSubmitted()
{
    // Remembered because a drawable may change the clip during its turn; it is put back after each
    // one.
    const std::optional<Rect> clip = m_quads.clip();
    m_meshes->groupEqualMeshes();
    // By sorting order, then from far to near: depths 3 and 8 become -3 and -8, so 8 draws first.
    // Equal turns stay in the order of submission.
    std::ranges::stable_sort(m_turns, {}, [](const Turn& turn) { return std::pair(turn.sortingOrder, -turn.depth); });
    for (const Turn& turn : m_turns) {
        if (turn.mesh) {
            // Each kind flushes the other's batch before adding its own, so that the sorted order
            // holds on screen while neighbors of one kind still share a batch.
            m_quads.flush();
            m_meshes->add(*turn.mesh);
        } else {
            m_meshes->flush(clip);
            m_quads.setDepthTested(!turn.drawable->isOverlay());
            const int quadsBefore = m_quads.quadCount();
            turn.drawable->draw(*this);
            // Two triangles for each quad that the drawable added.
            Gl::drewFor(&turn.drawable->node(), 2 * (m_quads.quadCount() - quadsBefore));
            m_quads.setClip(clip);
        }
    }
    m_meshes->flush(clip);
    m_quads.flush();
    m_turns.clear();
}

} // namespace engine
