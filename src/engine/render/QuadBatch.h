#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

#include <array>

namespace engine {

class Sprite;
class Texture;

/// A corner of a quad, in world space.
struct QuadVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

/// In order round the edge, either way; both sides show. A triangle repeats its last corner.
using Quad = std::array<QuadVertex, 4>;

/// How a quad's texture becomes colour.
struct QuadStyle {
    /// 0 keeps the colours, 1 is fully grey.
    float grey = 0;
    /// 0 covers what is behind, 1 adds light to it.
    float additive = 0;

    /// The texture has one channel: a distance field with the edge at 0.5, rising inwards.
    bool isDistanceField = false;
    /// How far the fill grows beyond the edge, and the outline beyond the fill, in field values (0 to 0.5).
    float dilation = 0;
    float outlineWidth = 0;
    /// Its alpha is multiplied by the vertex's.
    Color outlineColor{0, 0, 0, 1};
};

/// Draws quads as if in the order given, in few draw calls: a quad joins an earlier run with its texture whenever
/// nothing that came between overlaps it.
class QuadBatch {
public:
    explicit QuadBatch(const Mat4& viewProjection, Vec2 pixelSize);
    ~QuadBatch();

    void add(const Ptr<Texture>& texture, const Quad& quad, const QuadStyle& style = {});
    /// A whole sprite, reaching `right` and `up` from its centre.
    void add(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, const QuadStyle& style = {});

    /// Later quads show only inside this rectangle, in pixels of the target (see `CameraPass::toPixels`).
    void setClip(std::optional<Rect> pixels) { m_clip = pixels; }
    const std::optional<Rect>& clip() const { return m_clip; }
    /// Whether later quads are hidden by nearer meshes. The pass sets it for each drawable.
    void setDepthTested(bool isDepthTested) { m_isDepthTested = isDepthTested; }

    /// The pass calls this when it must.
    void flush();
    /// Of all that were added and not left out for showing nothing, flushed or not.
    int quadCount() const { return m_quadCount; }

private:
    struct Run;

    Run& runFor(const Ptr<Texture>& texture, bool isDistanceField, const Rect& bounds);

    Mat4 m_viewProjection;
    Vec2 m_pixelSize;
    std::optional<Rect> m_clip;
    bool m_isDepthTested = false;
    std::vector<Run> m_runs;
    int m_quadCount = 0;
};

} // namespace engine
