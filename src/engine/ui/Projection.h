#pragma once

#include "engine/core/Math.h"

// `toScreen` takes a point of a rectangle's plane (z = 0) to pixels, after division by w.

namespace engine {

/// Empty when a corner lies behind the camera.
inline Rect projectedBounds(const Mat4& toScreen, const Rect& rect)
{
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec4 point = toScreen[0] * corner.x + toScreen[1] * corner.y + toScreen[3];
        if (point.w <= 0)
            return {};
        bounds = {glm::min(bounds.min, Vec2(point) / point.w), glm::max(bounds.max, Vec2(point) / point.w)};
    }
    return bounds;
}

/// The point of the plane that is seen at a pixel; none when the plane is edge-on, scaled to nothing or behind.
inline std::optional<Vec2> unproject(const Mat4& toScreen, Vec2 pixel)
{
    const auto column = [&](int index) { return glm::dvec3(toScreen[index].x, toScreen[index].y, toScreen[index].w); };
    const glm::dmat3 plane(column(0), column(1), column(3));
    if (std::abs(glm::determinant(plane)) < 1e-12)
        return std::nullopt;
    const glm::dvec3 point = glm::inverse(plane) * glm::dvec3(pixel, 1);
    return point.z > 0 ? std::optional(Vec2(point / point.z)) : std::nullopt;
}

/// Of two that do not overlap, it has no area.
inline Rect intersection(const Rect& a, const Rect& b)
{
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

} // namespace engine
