/*
 * Poses a hidden copy of a template, points an orthographic camera at it and renders it alone into
 * a texture, which is read back as a bitmap. `paint` goes through `pose` and then `photograph`,
 * which also takes a subtree as it stands. The framing comes from the subject's bounds in the
 * camera's own axes. After the drawing, faint pixels are faded towards the edges, and then the
 * outline is laid beneath the picture.
 */
#include "engine/render/Portrait.h"

#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// From this alpha upwards a pixel counts as the solid model: it keeps its alpha at the edges and
// gets an outline. Fainter ones count as glow.
constexpr int solidAlpha = 240;
constexpr float framingMargin = 1.08f;
constexpr Color outlineColor{0.04f, 0.06f, 0.18f, 1};

/// The meshes decide the framing; glows and particles do only where there is no mesh.
struct Extent {
    Bounds meshes, others;

    void include(const Node& node, const Mat4& fromWorld)
    {
        for (const auto& component : node.components()) {
            if (const auto* renderer = dynamic_cast<const Renderer*>(component.get());
                renderer && renderer->isEnabled())
                (dynamic_cast<const MeshRenderer*>(renderer) ? meshes : others).include(renderer->boundsIn(fromWorld));
        }
        for (const Ref<Node>& child : node.children()) {
            if (child->isActiveSelf())
                include(*child, fromWorld);
        }
    }
};

void aim(Camera& camera, const Node& subject, const Portrait& portrait)
{
    // The camera looks along its own +z, so the half turn puts it in front of the model at yaw 0.
    const Quat rotation = fromEuler({portrait.pitch, 180 + portrait.yaw, 0});
    Extent extent;
    // The conjugate undoes the camera's rotation, so the box comes out in its axes: x and y span
    // the picture, z is depth.
    extent.include(subject, glm::mat4_cast(glm::conjugate(rotation)));
    Bounds bounds = extent.meshes.isEmpty() ? extent.others : extent.meshes;
    // With nothing to frame, a box from -1 to 1 round the origin stands in, since an empty box has
    // no usable size.
    if (bounds.isEmpty())
        bounds.include(Vec3(0), 1);

    const float reach = std::max(glm::length(bounds.size()), 0.01f);
    const Vec2 middle = Vec2(bounds.min) + Vec2(bounds.size()) * portrait.focus;
    // The width must fit too: a box 4 wide and 2 high at aspect 1 needs a half height of 2, not 1.
    const float halfHeight = std::max({bounds.size().y, bounds.size().x / camera.aspect(), 0.01f}) / 2;
    camera.node().setRotation(rotation);
    // With a diagonal of 2 the camera stands 6 before the box's centre and sees depths from 0 to
    // 12, so the whole box lies between the planes.
    camera.node().setPosition(rotation * Vec3(middle, bounds.center().z - 3 * reach));
    camera.setOrthographic(true);
    camera.setOrthographicSize(halfHeight * framingMargin / portrait.zoom);
    camera.setPlanes(0, 6 * reach);
}

/// A glow that reaches beyond the picture would otherwise show the picture's square.
void fadeGlowAtEdges(Bitmap& picture)
{
    const float band = static_cast<float>(std::min(picture.width, picture.height)) * 0.08f;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The outermost pixels have an inset of 0 and turn clear. At 192 by 192 the band is
            // 15.36 wide, so a pixel 16 in keeps its alpha.
            const auto inset = static_cast<float>(std::min({x, y, picture.width - 1 - x, picture.height - 1 - y}));
            if (std::uint8_t& alpha = picture.bytes[(y * picture.width + x) * 4 + 3]; alpha < solidAlpha)
                alpha = static_cast<std::uint8_t>(alpha * glm::smoothstep(0.0f, band, inset));
        }
    }
}

/// Only what is solid gets an outline, not the glow round it.
Bitmap outlined(const Bitmap& picture, float width)
{
    // The cover ends at `width` + 1.5, so no whole pixel step beyond this reach could add any.
    // With a width of 2 the reach is 3: a distance of 2 is fully covered, 3 by half, 4 not at all.
    const int reach = static_cast<int>(std::ceil(width)) + 1;
    Bitmap result(picture.width, picture.height, outlineColor.withAlpha(0));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.bytes[(y * picture.width + x) * 4 + 3] < solidAlpha)
                continue;
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach, picture.height - 1); ++row) {
                for (int column = std::max(x - reach, 0); column <= std::min(x + reach, picture.width - 1); ++column) {
                    const float cover = clamp01(width + 1.5f - glm::length(Vec2(column - x, row - y)));
                    std::uint8_t& alpha = result.bytes[(row * picture.width + column) * 4 + 3];
                    // Neighbouring solid pixels reach the same spot, so the strongest cover must
                    // win whatever the order.
                    alpha = std::max(alpha, static_cast<std::uint8_t>(cover * 255));
                }
            }
        }
    }
    result.overlay(picture, 0, 0);
    return result;
}

} // namespace

Portrait Portrait::read(const Value& source)
{
    Portrait portrait;
    fromValue(source, portrait, ReadContext::eUnknownFields::Refuse);
    if (!Assets::exists("templates/" + source.at("model").asText() + ".yaml"))
        source.at("model").fail("there is no template '" + portrait.model + "'");
    // `photograph` divides by the height to scale the outline, and `aim` divides by the zoom, so
    // neither may be 0.
    if (portrait.size.x < 1 || portrait.size.y < 1 || portrait.zoom <= 0)
        source.fail("expected a size and a zoom above 0");
    return portrait;
}

void Portrait::describe(Fields& fields)
{
    fields("model", model)("size", size)("yaw", yaw)("pitch", pitch)("zoom", zoom)("focus", focus);
    fields("outline", outline)("hide", hide);
}

Ref<Node> Portrait::pose() const
{
    const Ref<Node> subject = Template::find(model)->instantiateHidden();
    subject->resetLocalPose();
    // Destroyed at once, it still lasts until the frame ends, so callers need not clean up, and a
    // throw below leaves no copy behind.
    subject->destroy();
    for (const std::string& name : hide) {
        const Ref<Node> hidden = subject->findChild(name);
        if (!hidden)
            throw DataError(fmt::format("the portrait of {} hides '{}', which it does not have", model, name));
        hidden->setActive(false);
    }
    return subject;
}

Bitmap Portrait::paint(int width, int height) const
{
    return photograph(*pose(), width, height);
}

Bitmap Portrait::photograph(const Node& subject, int width, int height) const
{
    const Ref<Node> tripod = Node::create("Portrait camera");
    tripod->setActive(false);
    const Ref<Camera> camera = tripod->add<Camera>();
    const auto film = makePtr<RenderTexture>(width, height);
    camera->setTargetTexture(film);
    tripod->destroy();

    // Aiming comes before the pass, because the studio light takes the rotation that is set here.
    aim(*camera, subject, *this);
    {
        const Framebuffer::Scope scope(film->framebuffer());
        CameraPass(*camera, Lighting::studio(tripod->rotation())).drawOnly(subject);
    }
    Bitmap picture = film->read();
    fadeGlowAtEdges(picture);
    // The outline scales with the picture: 2 at a size of 192 becomes 4 pixels in a picture 384
    // high. It comes after the fade, which would otherwise thin its soft rim near the edges.
    return outline > 0 ? outlined(picture, outline * static_cast<float>(height) / size.y) : picture;
}

} // namespace engine
