/*
 * Implements the vector, angle, rotation, colour and curve helpers as functions that keep no
 * state. Input without a direction is settled in `normalized`, which gives zero or `noRotation`,
 * and the rotation functions build on that. Curves take their tangents from the slopes between
 * neighbouring points, and `evaluate` then blends between two keys.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr float tiny = 1e-5f;

template <class Vector>
Vector unitOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vector(0);
}

std::optional<Color> parseHex(std::string_view digits)
{
    // Each accepted form is brought to eight digits: "f80" doubles to "ff8800" and then gains "ff"
    // as full alpha.
    std::string full(digits);
    if (digits.size() == 3 || digits.size() == 4) {
        full.clear();
        for (const char digit : digits)
            full.append(2, digit);
    }
    if (full.size() == 6)
        full += "ff";
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // rejects the text. Eight digits just fit the 32 bits.
    const char* end = full.data() + full.size();
    if (full.size() != 8 || std::from_chars(full.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

float slope(const Curve::Key& from, const Curve::Key& to)
{
    // Two keys at the same time count as flat, which avoids a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

float inverseLerp(float from, float to, float value)
{
    // The ends may fall as well as rise: from 20 to 10, the value 15 gives -5 / -10 = 0.5.
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float wrap(float value, float length)
{
    if (length <= 0)
        return 0;
    // Rounding down, not towards zero, brings negative values into range: -30 with length 360
    // becomes -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // For a tiny negative value the sum can round up to `length` itself, which is outside the
    // range and becomes 0. NaN fails both tests and also gives 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float deltaAngle(float from, float to)
{
    // From 10 to 350 the wrapped turn is 340, so the result is -20. A half turn stays +180.
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float moveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // A negative step moves away from the target and passes the first test even at distance 0, so
    // the second one is needed to prevent a division by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 normalized(Vec2 vector)
{
    return unitOrZero(vector);
}

Vec3 normalized(Vec3 vector)
{
    return unitOrZero(vector);
}

Quat normalized(Quat rotation)
{
    const float length = glm::length(rotation);
    return length > tiny ? rotation / length : noRotation;
}

// The arc tangent needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc
// cosine would not.
float angleBetween(Vec3 a, Vec3 b)
{
    // Adding 0 turns the -0 of a zero vector into +0, and so 180 degrees into none.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

float angleBetween(Quat a, Quat b)
{
    // The conjugate of a unit quaternion is its inverse, so this is the turn that leads from one
    // to the other.
    const Quat turn = glm::conjugate(normalized(a)) * normalized(b);
    // A quaternion and its negative are the same rotation. Dropping the sign of w picks the
    // shorter way, at most 180 degrees.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat rotationAbout(Vec3 axis, float degrees)
{
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? noRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat fromEuler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first. `toEuler` relies on this very order, so the two must change
    // together.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0))
         * glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(normalized(rotation));
    // Column 2 is where +z ends up, and this is its horizontal length, the cosine of the pitch.
    // Being never negative, it keeps the pitch in -90..90, so (100, 0, 0) comes back from
    // `fromEuler` as the equal rotation (80, 180, 180).
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll are one turn: it is all given to the yaw.
    const Vec3 angles = level > 1e-4f ? Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y))
                                      : Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0);
    // Rounding must not turn 0 into 359.9999.
    const auto positive = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : wrap(angle, 360); };
    const Vec3 degrees = glm::degrees(angles);
    return {positive(degrees.x), positive(degrees.y), positive(degrees.z)};
}

Quat lookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = normalized(forward);
    if (z == Vec3(0))
        return noRotation;
    // This is zero when `forward` runs along `up` or `up` is zero; the next step then picks a
    // right axis from the world's axes, using the one that is not nearly parallel to z.
    Vec3 x = normalized(glm::cross(up, z));
    if (x == Vec3(0))
        x = std::abs(z.x) < 0.9f ? normalized(Vec3(1, 0, 0) - z * z.x) : normalized(glm::cross(Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat slerpClamped(Quat from, Quat to, float t)
{
    return normalized(glm::slerp(normalized(from), normalized(to), clamp01(t)));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = angleBetween(from, to);
    // With 90 degrees to go and a step of 30, this blends by a third. The zero test keeps a
    // negative step from dividing by zero.
    return angle <= maxDegrees || angle == 0 ? to : slerpClamped(from, to, maxDegrees / angle);
}

const Color Color::white{1, 1, 1, 1};
const Color Color::black{0, 0, 0, 1};
const Color Color::clear{0, 0, 0, 0};
const Color Color::grey{0.5f, 0.5f, 0.5f, 1};
const Color Color::red{1, 0, 0, 1};
// Differs from `parse("green")`, which follows the web and gives the darker 008000; this one is
// the web's "lime".
const Color Color::green{0, 1, 0, 1};
const Color Color::blue{0, 0, 1, 1};
const Color Color::yellow{1, 1, 0, 1};

std::optional<Color> Color::parse(std::string_view text)
{
    if (text.starts_with('#'))
        return parseHex(text.substr(1));

    static constexpr std::pair<std::string_view, std::string_view> webColors[] = {
        {"aqua", "00ffff"},    {"black", "000000"},   {"blue", "0000ff"},     {"brown", "a52a2a"},
        {"clear", "00000000"}, {"cyan", "00ffff"},    {"darkblue", "00008b"}, {"fuchsia", "ff00ff"},
        {"gray", "808080"},    {"green", "008000"},   {"grey", "808080"},     {"lightblue", "add8e6"},
        {"lime", "00ff00"},    {"magenta", "ff00ff"}, {"maroon", "800000"},   {"navy", "000080"},
        {"olive", "808000"},   {"orange", "ffa500"},  {"purple", "800080"},   {"red", "ff0000"},
        {"silver", "c0c0c0"},  {"teal", "008080"},    {"white", "ffffff"},    {"yellow", "ffff00"}};
    // Without a '#' only names count, so "ff0000" alone gives no colour. Just A to Z are lowered,
    // whatever the locale.
    std::string name(text);
    for (char& letter : name)
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    for (const auto& [known, digits] : webColors) {
        if (known == name)
            return parseHex(digits);
    }
    return std::nullopt;
}

Curve Curve::through(const std::vector<Vec2>& points)
{
    Curve curve;
    auto& keys = curve.keys;
    for (const Vec2& point : points)
        keys.push_back({point.x, point.y});
    // A single key keeps its zero tangents and makes a constant curve.
    if (keys.size() < 2)
        return curve;

    for (std::size_t i = 0; i < keys.size(); ++i) {
        // An end has one neighbour and uses that slope for both sides, which is why two points
        // give a straight line.
        const float before = i > 0 ? slope(keys[i - 1], keys[i]) : slope(keys[0], keys[1]);
        // Slopes of 1 and 3 give a tangent of 2 * 3 / 4 = 1.5; slopes of 1 and -1 give 0.
        const float after = i + 1 < keys.size() ? slope(keys[i], keys[i + 1]) : before;
        // The harmonic mean, and flat at a peak, keeps every stretch between its two values.
        keys[i].inTangent = keys[i].outTangent = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return curve;
}

float Curve::evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Finds the first key later than `time`, so the span below is above zero even when keys share
    // a time; of those, the last one counts. The keys must be sorted.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // A cubic Hermite blend: the first part eases between the values, the second adds the tangents
    // and vanishes at both keys. Between (0, 0) and (2, 4) with tangents of 2, time 0.5 gives
    // 0.625 + 0.375 = 1.
    return from.value + t * t * (3 - 2 * t) * (next->value - from.value)
         + span * t * u * (u * from.outTangent - t * next->inTangent);
}

} // namespace engine
