/*
 * Draws bands of quads along a row of points, either given ones or the recent path of a node. The
 * subclasses supply the points through worldPoints(); the shared base measures their length, then
 * blends width, colour and texture by the share of it travelled. A trail records marks of its
 * position in its late update and drops them once they are too old.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

RibbonRenderer::RibbonRenderer() : m_sprite(Sprite::effect("Beam")) {}

void RibbonRenderer::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("width", m_width)("endWidth", m_endWidth)("startColor", m_startColor)("endColor", m_endColor);
    fields("sprite", m_sprite)("additive", m_additive)("facing", m_facing);
}

void RibbonRenderer::setWidths(float start, float end)
{
    m_width = start;
    m_endWidth = end;
}

void RibbonRenderer::setColors(Color start, Color end)
{
    m_startColor = start;
    m_endColor = end;
}

Bounds RibbonRenderer::boundsIn(const Mat4& fromWorld) const
{
    Bounds bounds;
    for (const Vec3& point : worldPoints())
        bounds.include(fromWorld * Vec4(point, 1), m_width * largestScale(node().worldMatrix()) / 2);
    return bounds;
}

void RibbonRenderer::draw(CameraPass& pass)
{
    const std::vector<Vec3> points = worldPoints();
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    // A single point, or points that coincide, would lead to a division by zero below.
    if (length <= 0)
        return;

    const Sprite::Region& region = (m_sprite ? *m_sprite : Sprite::white()).region();
    const auto [right, up] = facingAxes(m_facing, pass, node());
    const float scale = largestScale(node().worldMatrix());
    const Color tint = tintWithMaterial();
    Quad quad;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At either end the missing neighbour is the point itself; in between, the direction runs
        // from the previous point to the next, so that two segments share one slanted edge.
        const Vec3 before = points[i == 0 ? 0 : i - 1], after = points[std::min(i + 1, points.size() - 1)];
        travelled += glm::distance(before, points[i]);
        // Points at 0, 1 and 4 along a line give 0, 0.25 and 1, so a width from 0.2 to 0 passes
        // through 0.15.
        const float t = travelled / length;
        const Vec3 normal = m_facing == eFacing::Camera ? pass.towardsEye(points[i]) : glm::cross(up, right);
        const float width = std::lerp(m_width, m_endWidth.value_or(m_width), t) * scale;
        const Vec3 side = normalized(glm::cross(after - before, normal)) * width / 2.0f;
        const Color color = lerpClamped(m_startColor, m_endColor.value_or(m_startColor), t) * tint;
        const float u = std::lerp(region.uv.min.x, region.uv.max.x, t);
        // The last edge becomes the first of the new quad, so neighbours meet without a gap. Its
        // corners are swapped to keep them in order around the quad. The first point merely sets
        // up an edge.
        quad = {quad[3], quad[2], QuadVertex{points[i] + side, {u, region.uv.max.y}, color},
                QuadVertex{points[i] - side, {u, region.uv.min.y}, color}};
        if (i > 0)
            pass.quads().add(region.texture, quad, {.additive = m_additive});
    }
}

void LineRenderer::describe(Fields& fields)
{
    RibbonRenderer::describe(fields);
    fields("points", m_points)("worldSpace", m_isWorldSpace);
}

std::vector<Vec3> LineRenderer::worldPoints() const
{
    std::vector<Vec3> points = m_points;
    if (!m_isWorldSpace) {
        for (Vec3& point : points)
            point = node().localToWorld(point);
    }
    return points;
}

TrailRenderer::TrailRenderer()
{
    m_endWidth = 0;
    m_endColor = Color{1, 1, 1, 0};
}

void TrailRenderer::describe(Fields& fields)
{
    RibbonRenderer::describe(fields);
    fields("time", m_time)("minDistance", m_minDistance);
}

void TrailRenderer::onLateUpdate()
{
    std::erase_if(m_marks, [this](const Mark& mark) { return Time::now() - mark.time > m_time; });
    const Vec3 position = node().position();
    const float spacing = m_minDistance * largestScale(node().worldMatrix());
    if (m_marks.empty() || glm::distance(m_marks.back().position, position) >= spacing)
        m_marks.push_back({position, Time::now()});
}

void TrailRenderer::onDisable()
{
    RibbonRenderer::onDisable();
    // Otherwise a node enabled again elsewhere would drag a streak from where it was.
    clear();
}

std::vector<Vec3> TrailRenderer::worldPoints() const
{
    // Starting at the node itself keeps the streak attached between marks; the marks follow newest
    // first, so the end width and colour fall on the oldest.
    std::vector<Vec3> points{node().position()};
    for (auto mark = m_marks.rbegin(); mark != m_marks.rend(); ++mark) {
        if (mark->position != points.back())
            points.push_back(mark->position);
    }
    return points;
}

} // namespace engine
