#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string_view>
#include <vector>

// Y is up, +z forward, +x right. Angles are in degrees. No function here gives NaN for a zero vector or quaternion.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
} // namespace axis

inline const Quat noRotation{1, 0, 0, 0};

inline float clamp01(float value)
{
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Blends with `t` held to 0..1.
template <class T>
T lerpClamped(const T& from, const T& to, float t)
{
    return from + (to - from) * clamp01(t);
}

/// Where `value` lies between the two, held to 0..1; 0 when they are equal.
float inverseLerp(float from, float to, float value);
/// `value` wrapped into 0..length.
float wrap(float value, float length);
/// The shortest signed turn, in -180..180.
float deltaAngle(float from, float to);
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// Unit length, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
Quat normalized(Quat rotation);
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

/// Rolls about z, then pitches about x, then yaws about y.
Quat fromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 toEuler(Quat rotation);
Quat rotationAbout(Vec3 axis, float degrees);
/// Turns +z towards `forward`; no rotation for a zero direction.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Quat slerpClamped(Quat from, Quat to, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

/// Display (sRGB) channels in 0..1, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, clear, grey, red, green, blue, yellow;

    /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a web colour's name, in either case.
    static std::optional<Color> parse(std::string_view text);

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 vec4() const { return {r, g, b, a}; }

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool overlaps(const Rect& o) const
    {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A smooth function through keys in rising time, flat beyond both ends.
struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inTangent = 0, outTangent = 0;
    };
    std::vector<Key> keys;

    /// Through the points (time, value) without overshooting; two points give a straight line.
    static Curve through(const std::vector<Vec2>& points);
    /// 0 for a curve without keys.
    float evaluate(float time) const;
};

} // namespace engine
