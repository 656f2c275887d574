/*
 * Projects quads to clip space as they are added, gathers them in runs that share a texture and
 * state, and draws each run with one call in `flush`. A quad takes the clip and depth setting in
 * force when it is added, so these must be set before `add`. It may join an earlier run only past
 * runs that it does not overlap, which keeps the visible order. All batches stream through the
 * same buffers.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/Sprite.h"
#include "engine/render/gl/Gl.h"

namespace engine {
namespace {

/// How many runs back a quad looks for one to join.
constexpr std::size_t longestLookBack = 8;

// The fields must match the attributes that `bindStream` declares; the last three are each read as
// four bytes.
struct PackedVertex {
    Vec4 clipPosition;
    Vec2 uv;
    std::uint32_t color, outlineColor, style;
};

Rect united(const Rect& a, const Rect& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Binds the buffers that all batches stream through, with indices for that many quads.
void bindStream(std::size_t quadCount)
{
    static GlObject layout(GlObject::eKind::VertexArray), vertices(GlObject::eKind::Buffer),
        indices(GlObject::eKind::Buffer);
    static std::size_t indexedQuads = 0;

    // Must be asked before the layout's name is, so that the attributes are declared the first
    // time only.
    const bool isNew = !layout.exists();
    glBindVertexArray(layout.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.name());
    if (isNew) {
        constexpr std::size_t stride = sizeof(PackedVertex);
        Gl::attribute(0, 4, GL_FLOAT, stride, offsetof(PackedVertex, clipPosition));
        Gl::attribute(1, 2, GL_FLOAT, stride, offsetof(PackedVertex, uv));
        Gl::attribute(2, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, color));
        Gl::attribute(3, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, outlineColor));
        Gl::attribute(4, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, style));
        // The vertex array remembers its index buffer, so binding it once is enough. The array
        // buffer's binding is not part of it and is renewed on each call.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.name());
    }
    if (isNew || quadCount > indexedQuads) {
        // Twice the need, so that slowly growing runs do not refill the buffer each time: 10 quads
        // make room for 20, and the next fill comes with 21. The pattern is the same for every
        // run; its second quad has 4, 5, 6, 4, 6, 7.
        indexedQuads = 2 * quadCount;
        std::vector<std::uint32_t> corners;
        for (std::uint32_t first = 0; first < 4 * indexedQuads; first += 4)
            corners.insert(corners.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(corners).size_bytes(), corners.data(), GL_STATIC_DRAW);
    }
}

} // namespace

/// The quads of one draw call.
struct QuadBatch::Run {
    Ptr<Texture> texture;
    bool isDistanceField = false;
    bool isDepthTested = false;
    std::optional<Rect> clip;
    Rect bounds;
    std::vector<Rect> quadBounds;
    std::vector<PackedVertex> vertices;

    bool overlaps(const Rect& rect) const
    {
        // The box round the whole run is a quick first test; it also covers gaps between quads, so
        // a hit is checked against each of them.
        return bounds.overlaps(rect)
            && std::ranges::any_of(quadBounds, [&](const Rect& quad) { return quad.overlaps(rect); });
    }
};

QuadBatch::QuadBatch(const Mat4& viewProjection, Vec2 pixelSize)
    : m_viewProjection(viewProjection)
    , m_pixelSize(pixelSize)
{
}

QuadBatch::~QuadBatch() = default;

void QuadBatch::add(const Ptr<Texture>& texture, const Quad& quad, const QuadStyle& style)
{
    const Rect visible = m_clip.value_or(Rect{Vec2(0), m_pixelSize});
    const std::uint32_t outlineColor = glm::packUnorm4x8(style.outlineColor.vec4());
    // Each value is clamped to 0 to 1 and kept in a byte. The last two reach 0.5 at most, so
    // doubling them uses the byte's whole range.
    const std::uint32_t packedStyle =
        glm::packUnorm4x8({style.grey, style.additive, style.dilation * 2, style.outlineWidth * 2});

    std::array<PackedVertex, 4> vertices;
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool showsAnything = false;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec4 position = m_viewProjection * Vec4(quad[i].position, 1);
        vertices[i] = {position, quad[i].uv, glm::packUnorm4x8(quad[i].color.vec4()), outlineColor, packedStyle};
        const Vec2 pixel = (Vec2(position) / position.w * 0.5f + 0.5f) * m_pixelSize;
        // A corner with a w of 0 or less has no place on the screen, so the quad is taken to reach
        // over the whole visible area rather than be left out wrongly.
        bounds = united(bounds, position.w > 0 ? Rect{pixel, pixel} : visible);
        showsAnything |= quad[i].color.a > 0;
    }
    if (!showsAnything || !bounds.overlaps(visible))
        return;

    // What lies outside the clip does not show, so it must not count as an overlap and keep later
    // quads from joining a run.
    bounds = {glm::max(bounds.min, visible.min), glm::min(bounds.max, visible.max)};
    Run& run = runFor(texture, style.isDistanceField, bounds);
    run.bounds = united(run.bounds, bounds);
    run.quadBounds.push_back(bounds);
    run.vertices.insert(run.vertices.end(), vertices.begin(), vertices.end());
    ++m_quadCount;
}

void QuadBatch::add(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, const QuadStyle& style)
{
    const auto& [texture, uv] = sprite.region();
    add(texture,
        {QuadVertex{center - right - up, uv.min, color}, QuadVertex{center - right + up, {uv.min.x, uv.max.y}, color},
         QuadVertex{center + right + up, uv.max, color}, QuadVertex{center + right - up, {uv.max.x, uv.min.y}, color}},
        style);
}

QuadBatch::Run& QuadBatch::runFor(const Ptr<Texture>& texture, bool isDistanceField, const Rect& bounds)
{
    for (std::size_t back = 1; back <= std::min(m_runs.size(), longestLookBack); ++back) {
        Run& run = m_runs[m_runs.size() - back];
        // The match is tested before the overlap: a quad may lie over others of the run it joins,
        // because it is drawn after them. With runs A and B, a quad that matches A joins it only
        // if it overlaps nothing in B.
        if (run.texture == texture && run.isDistanceField == isDistanceField && run.isDepthTested == m_isDepthTested
            && run.clip == m_clip)
            return run;
        if (run.overlaps(bounds))
            break;
    }
    // The reference holds only until another run is added, which may move them all; `add` uses it
    // at once.
    return m_runs.emplace_back(Run{texture, isDistanceField, m_isDepthTested, m_clip, bounds});
}

void QuadBatch::flush()
{
    if (m_runs.empty())
        return;
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Taking the runs out leaves the batch empty, so it can be filled again and nothing is drawn
    // twice.
    for (const Run& run : std::exchange(m_runs, {})) {
        run.texture->bind();
        Program::use("Quad", run.isDistanceField ? "DISTANCE_FIELD " : "");
        (run.isDepthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
        // Depth may be tested but is never written here, so a see-through quad hides nothing drawn
        // after it.
        glDepthMask(GL_FALSE);
        Gl::clip(run.clip);
        const int quadCount = static_cast<int>(run.quadBounds.size());
        bindStream(quadCount);
        // Fills the array buffer that `bindStream` has just bound. Each run replaces the whole
        // content, so its indices start at 0.
        glBufferData(GL_ARRAY_BUFFER, std::span(run.vertices).size_bytes(), run.vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, quadCount * 6, GL_UNSIGNED_INT, nullptr);
        Gl::drew(quadCount * 2);
    }
}

} // namespace engine
