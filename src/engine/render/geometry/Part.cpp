/*
 * Reads lists of part descriptions into a tree of Part. Reading and making are kept apart: each
 * shape method takes its options at once and returns a function that holds them by value, and that
 * function builds the Shape later for a given pixel size and seed. PartReader::describe goes in a
 * fixed order: the look first, since members of a group inherit it, then the shape or the members,
 * then the placements. Side counts and bevels are mostly settled when the function runs, so that
 * detail follows the pixel.
 */
#include "engine/render/geometry/Part.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

// Holds for one part's own placements, not for the product with those of the groups above it.
constexpr int mostCopies = 5000;
// A written side count up to this asks for visible facets.
constexpr int mostFlatSides = 8;
constexpr float latheCreaseDegrees = 35;
// No angle between two directions exceeds 180, so no crease is ever found and the whole outline is
// smooth.
constexpr float neverCreased = 180;

ENUM(eAxis, x, y, z);

Vec3 unitVector(eAxis axis)
{
    // A column of the identity matrix is the unit vector of that axis.
    return Mat4(1)[toInt(axis)];
}

/// `sides` as written, or else as many as keep a circle within half a pixel of round.
int sidesFor(int sides, float radius, float pixel)
{
    if (sides > 0)
        return std::max(sides, 3);
    // A chord of an n-sided circle strays by about radius * pi² / (2n²); setting that to half a
    // pixel gives n = pi * sqrt(radius / pixel). Radius 1 and pixel 0.01 give 31.4, so 32 sides.
    return std::clamp(static_cast<int>(std::ceil(glm::pi<float>() * std::sqrt(std::abs(radius) / pixel))), 6, 64);
}

float visibleBevel(float bevel, float pixel)
{
    // A result of 0 makes the shapes leave out the bevel's faces altogether. With a pixel of 0.1,
    // a bevel of 0.1 goes and one of 0.13 stays.
    return bevel < 1.2f * pixel ? 0 : bevel;
}

/// Part of a circle's outline round the height `y`, between two angles above the horizontal.
void addArc(std::vector<Vec2>& outline, float radius, float y, float fromDegrees, float toDegrees, int sides)
{
    // The arc gets its share of a full circle's sides: 180 degrees of 16 sides make 8 steps.
    const int steps =
        std::max(2, static_cast<int>(std::round((toDegrees - fromDegrees) / 360 * static_cast<float>(sides))));
    for (int i = 0; i <= steps; ++i) {
        const float degrees = std::lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps));
        const float angle = glm::radians(degrees);
        // The cosine of 90 degrees is not quite 0 in floating point. An exact 0 puts all points of
        // the pole's ring in one place, where addRing merges them.
        outline.emplace_back(std::abs(degrees) == 90 ? 0 : radius * std::cos(angle), y + radius * std::sin(angle));
    }
}

// Uneven scales need no care for normals, as those are worked out from the points afterwards.
Shape scaled(Shape shape, Vec3 scale)
{
    for (Vec3& point : shape.points)
        point *= scale;
    return shape;
}

float largest(Vec3 size)
{
    return std::max({size.x, size.y, size.z});
}

/// A Catmull-Rom curve through the points, with `steps` pieces between neighbours.
std::vector<Vec3> curveThrough(const std::vector<Vec3>& points, int steps)
{
    // Beyond either end the end point stands in for the missing neighbour.
    const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        // The tangent at a point is half the way between its two neighbours, which makes adjoining
        // pieces meet without a kink.
        const Vec3 span = at(i + 1) - at(i), leaving = (at(i + 1) - at(i - 1)) / 2.0f,
                   arriving = (at(i + 2) - at(i)) / 2.0f;
        // Stops short of t = 1, which is the next piece's first point. Three points with 4 steps
        // give 9 in all, and a single step gives back the points themselves.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(
                at(i)
                + t
                      * (leaving
                         + t * (3.0f * span - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * span))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

/// The steps between neighbouring corners that keep a curve through them within half a pixel of its outline, on the
/// outside of its sharpest bend.
int stepsToBend(const std::vector<Vec3>& corners, const std::vector<float>& radii, float pixel, int most)
{
    const auto at = [&](std::size_t i) { return corners[std::min(i, corners.size() - 1)]; };
    // Only its direction matters here, so it is left unscaled.
    const auto tangent = [&](std::size_t i) { return at(i + 1) - at(i == 0 ? 0 : i - 1); };
    int steps = 1;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const float turn = glm::radians(angleBetween(tangent(i), tangent(i + 1)));
        // A bend of that angle over the span has a radius of span / turn; each step's chord strays by a fraction of
        // its angle squared.
        const float outside = glm::distance(at(i), at(i + 1)) + std::ranges::max(radii) * turn;
        // Solves the chord's error for half a pixel. A turn of 1 radian with 1 unit outside and a
        // pixel of 0.01 gives sqrt(1 / 0.04) = 5 steps; a straight span needs just one.
        steps = std::max(steps, static_cast<int>(std::ceil(std::sqrt(turn * outside / (4 * pixel)))));
    }
    return std::min(steps, most);
}

/// Copies strewn by chance.
struct Scatter {
    int count = 10;
    // Full extents, centred on the origin.
    Vec3 area{10, 0, 10};
    /// In x and z, left free in the middle.
    Vec2 hole{0};
    Vec2 scale{0.7f, 1.3f};
    // The largest lean either way about x and z, in degrees.
    float tilt = 0;
    int seed = 0;

    void describe(Fields& fields)
    {
        fields("count", count)("area", area)("hole", hole)("scale", scale)("tilt", tilt)("seed", seed);
    }

    std::vector<Mat4> placements() const
    {
        constexpr int triesForEach = 50;
        Random random(seed);
        std::vector<Mat4> placements;
        // The limit on tries ends the loop when the hole fills the area, so fewer than `count`
        // placements, or none, may come back.
        for (int tries = 0; std::ssize(placements) < count && tries < count * triesForEach; ++tries) {
            // Braces make the draws run from left to right. In parentheses their order would be up
            // to the compiler, and one seed could strew differently.
            const Vec3 place = (Vec3{random.value(), random.value(), random.value()} - 0.5f) * area;
            if (std::abs(place.x) < hole.x / 2 && std::abs(place.z) < hole.y / 2)
                continue;
            const Quat turn =
                fromEuler({random.range(-tilt, tilt), random.range(0.0f, 360.0f), random.range(-tilt, tilt)});
            placements.push_back(glm::scale(glm::translate(Mat4(1), place) * glm::mat4_cast(turn),
                                            Vec3(random.range(scale.x, scale.y))));
        }
        return placements;
    }
};

/// Reads one line of `parts`. A key that its shape has no use for is left untaken, and so reported.
class PartReader {
public:
    PartReader(const Value& source, const Part::Look& inherited) : m_source(source) { m_part.look = inherited; }

    static std::vector<Part> readAll(const Value& parts, const Part::Look& inherited)
    {
        std::vector<Part> members;
        for (const Value& source : parts.asList()) {
            PartReader reader(source, inherited);
            // The reader's describe does the reading, filling m_part before it is moved out below.
            fromValue(source, reader, ReadContext::eUnknownFields::Refuse);
            // The shape functions hold copies of their options and not the reader, so they can
            // outlive it.
            members.push_back(std::move(reader.m_part));
        }
        return members;
    }

    void describe(Fields& fields)
    {
        m_fields = &fields;
        Part::Look& look = m_part.look;
        // A colour of its own replaces an inherited gradient as a whole; a `topColor` in the same
        // line is read just after and still counts.
        if (m_source.find("color"))
            look.topColor.reset();
        fields("color", look.color)("topColor", look.topColor)("glow", look.glow)("heat", look.heat);
        fields("gloss", look.gloss)("flat", look.isFlat)("seed", m_part.seed);
        // Comes after the look is read, because the members start from it.
        if (const Value* members = fields.take("group"))
            m_part.members = readAll(*members, look);
        else
            readShape();
        readPlacements();
    }

private:
    using ReadShape = Part::MakeShape (PartReader::*)(const Value&);

    template <class T>
    T as(const Value& value) const
    {
        return readAs<T>(value, m_fields->context());
    }

    template <class T>
    T option(std::string_view key, T missing) const
    {
        const Value* value = m_fields->take(key);
        return value ? as<T>(*value) : missing;
    }

    template <class T>
    std::vector<T> points(const Value& value, std::size_t least) const
    {
        // Shapes rely on these least counts, as a tube does when it takes its first direction from
        // two points.
        if (value.asList().size() < least)
            value.fail(fmt::format("expected at least {} points", least));
        return as<std::vector<T>>(value);
    }

    int sides()
    {
        const int sides = std::min(option("sides", 0), 128);
        // Up to 8 written sides make the part flat unless the line has a `flat` of its own, so
        // this needs the look to be read already. A count of 0 leaves the choice to sidesFor.
        m_part.look.isFlat |= sides > 0 && sides <= mostFlatSides && !m_source.find("flat");
        return sides;
    }

    void readShape()
    {
        static constexpr std::pair<std::string_view, ReadShape> shapes[]{
            {"box", &PartReader::box},         {"sphere", &PartReader::sphere},     {"dome", &PartReader::dome},
            {"capsule", &PartReader::capsule}, {"cylinder", &PartReader::cylinder}, {"cone", &PartReader::cone},
            {"torus", &PartReader::torus},     {"lathe", &PartReader::lathe},       {"extrude", &PartReader::extrude},
            {"tube", &PartReader::tube},       {"crystal", &PartReader::crystal},   {"rock", &PartReader::rock},
            {"terrain", &PartReader::terrain}, {"quad", &PartReader::quad}};
        std::string names;
        for (const auto& [name, read] : shapes) {
            // The first name in the table that the line holds decides the shape, and a second one
            // stays untaken.
            if (const Value* size = m_fields->take(name)) {
                // The shape comes first because crystal, rock and terrain set a mottle, which the
                // line's own `mottle` may then replace.
                m_part.makeShape = (this->*read)(*size);
                (*m_fields)("taper", m_part.taper)("nose", m_part.nose)("lean", m_part.lean)("mottle", m_part.mottle);
                return;
            }
            names += fmt::format("{}, ", name);
        }
        m_source.fail("expected a part: one of " + names + "group");
    }

    Part::MakeShape box(const Value& value)
    {
        const Vec3 size = as<Vec3>(value);
        // By default 14% of the shortest side, with no side counted as more than 1: a box of 2 by
        // 0.5 by 3 gets 0.07.
        const float bevel = option("bevel", std::min({size.x, size.y, size.z, 1.0f}) * 0.14f);
        return [=](float pixel, int) { return Shape::box(size, visibleBevel(bevel, pixel)); };
    }

    Part::MakeShape ball(const Value& value, float fromDegrees)
    {
        return [radii = as<Vec3>(value), wanted = sides(), fromDegrees](float pixel, int) {
            const int sides = sidesFor(wanted, largest(radii), pixel);
            std::vector<Vec2> outline;
            // Made at radius 1 and stretched afterwards, so the three radii may differ; the
            // largest one decides the sides.
            addArc(outline, 1, 0, fromDegrees, 90, sides);
            return scaled(Shape::lathe(outline, sides, neverCreased), radii);
        };
    }

    Part::MakeShape sphere(const Value& value) { return ball(value, -90); }
    // Starting at the equator leaves the outline open at y = 0, where the lathe closes it with a
    // flat base.
    Part::MakeShape dome(const Value& value) { return ball(value, 0); }

    Part::MakeShape capsule(const Value& value)
    {
        return [size = as<Vec2>(value), wanted = sides()](float pixel, int) {
            const int sides = sidesFor(wanted, size.x, pixel);
            // The height includes both caps: radius 1 and height 4 leave 1 on each side of the
            // middle. A height below two radii leaves none, and the result is a ball.
            const float straight = std::max(size.y / 2 - size.x, 0.0f);
            std::vector<Vec2> outline;
            addArc(outline, size.x, -straight, -90, 0, sides);
            addArc(outline, size.x, straight, 0, 90, sides);
            return Shape::lathe(outline, sides, neverCreased);
        };
    }

    Part::MakeShape cylinder(const Value& value)
    {
        const Vec2 size = as<Vec2>(value);
        // Held to the radius and half the height, so that the bevels of top and bottom cannot
        // cross.
        const float bevel =
            std::min({option("bevel", std::min({2 * size.x, size.y, 1.0f}) * 0.1f), size.x, size.y / 2});
        return [=, hole = option("hole", 0.0f), wanted = sides()](float pixel, int) {
            // With a hole, the bevel is also held to the thickness of the wall. A cut of 0 makes
            // pairs of outline points equal, which the lathe merges.
            const float radius = size.x, top = size.y / 2, cut = std::min(visibleBevel(bevel, pixel), radius - hole);
            std::vector<Vec2> outline{
                {radius - cut, -top}, {radius, cut - top}, {radius, top - cut}, {radius - cut, top}};
            // The outline runs back down the inner wall and ends on its first point, which tells
            // the lathe to put no caps on it.
            if (hole > 0)
                outline.insert(outline.end(), {{hole, top}, {hole, -top}, {radius - cut, -top}});
            return Shape::lathe(outline, sidesFor(wanted, radius, pixel), latheCreaseDegrees);
        };
    }

    Part::MakeShape cone(const Value& value)
    {
        return [size = as<Vec2>(value), wanted = sides()](float pixel, int) {
            // Not quite to a point, where all sides would share one normal.
            const std::vector<Vec2> outline{{size.x, -size.y / 2}, {size.x * 0.01f, size.y / 2}};
            return Shape::lathe(outline, sidesFor(wanted, size.x, pixel), latheCreaseDegrees);
        };
    }

    Part::MakeShape torus(const Value& value)
    {
        return [radii = as<Vec2>(value), arc = option("arc", 360.0f), wanted = sides()](float pixel, int) {
            // A part of the ring gets its share of the steps: 32 sides over an arc of 90 make 8.
            const auto steps = static_cast<float>(sidesFor(wanted, radii.x + radii.y, pixel)) * arc / 360;
            // Few written sides give a square section. Otherwise the section follows its own
            // thickness, with 4 to 16 sides.
            const int sides = wanted > 0 && wanted <= mostFlatSides ? 4 : std::min(sidesFor(0, radii.y, pixel) - 2, 16);
            return Shape::torus(radii.x, radii.y, arc, std::max(static_cast<int>(steps), 2), sides);
        };
    }

    Part::MakeShape lathe(const Value& value)
    {
        return [outline = points<Vec2>(value, 2), crease = option("crease", latheCreaseDegrees),
                wanted = sides()](float pixel, int) {
            // The widest point of the outline decides the sides, as its circle shows corners
            // soonest.
            return Shape::lathe(
                outline, sidesFor(wanted, std::ranges::max(outline, {}, [](Vec2 p) { return p.x; }).x, pixel), crease);
        };
    }

    Part::MakeShape extrude(const Value& value)
    {
        const float depth = option("depth", 0.1f);
        // The usual bevel is a fifth of the depth, up to 0.04: a depth of 0.1 gives 0.02.
        return [outline = points<Vec2>(value, 3), depth, bevel = option("bevel", std::min(depth * 0.2f, 0.04f))](
                   float pixel, int) { return Shape::extrusion(outline, depth, visibleBevel(bevel, pixel)); };
    }

    Part::MakeShape tube(const Value& value)
    {
        const Value* radius = m_fields->take("radius");
        // A single radius is doubled, so the blending below has a pair to work on.
        const std::vector<float> radii =
            radius && radius->isList() ? points<float>(*radius, 2) : std::vector(2, radius ? as<float>(*radius) : 0.1f);
        return [corners = points<Vec3>(value, 2), radii, isCurved = option("curved", true),
                wanted = sides()](float pixel, int) {
            const int sides = std::min(sidesFor(wanted, std::ranges::max(radii), pixel), 20);
            // Steps for each span are tied to the sides, so neither direction gets much finer than
            // the other: 20 sides allow 6.
            const int most = std::max(sides / 3, 2);
            // A radius that changes more than once takes the most steps, which follow it along.
            const int steps = !isCurved ? 1 : radii.size() > 2 ? most : stepsToBend(corners, radii, pixel, most);
            const std::vector<Vec3> path = curveThrough(corners, steps);
            std::vector<float> along;
            for (std::size_t i = 0; i < path.size(); ++i) {
                // Radii are spread evenly over the points by number, not by length. With 3 radii
                // and 9 points, point 2 lies at 0.5, halfway from the first radius to the second.
                const float at = static_cast<float>(i * (radii.size() - 1)) / static_cast<float>(path.size() - 1);
                // The last point falls exactly on the last radius; the limit keeps `before + 1`
                // inside the list there.
                const std::size_t before = std::min(static_cast<std::size_t>(at), radii.size() - 2);
                along.push_back(std::lerp(radii[before], radii[before + 1], at - static_cast<float>(before)));
            }
            return Shape::tube(path, along, sides);
        };
    }

    Part::MakeShape crystal(const Value& value)
    {
        m_part.mottle = 0.14f;
        // Does not go through sides(), since a crystal's faces are flat whatever the look says.
        return [size = as<Vec2>(value), sides = std::clamp(option("sides", 6), 3, 16)](float, int seed) {
            return Shape::crystal(size.x, size.y, sides, seed);
        };
    }

    Part::MakeShape rock(const Value& value)
    {
        constexpr float leastFinePixels = 9;
        m_part.mottle = 0.05f;
        return [radii = as<Vec3>(value), roughness = option("rough", 0.3f)](float pixel, int seed) {
            // Above 9 pixels of radius the rock has 80 faces, below that 20.
            return scaled(Shape::rock(roughness, seed, largest(radii) > leastFinePixels * pixel), radii);
        };
    }

    Part::MakeShape terrain(const Value& value)
    {
        m_part.mottle = 0.025f;
        // The least cell size keeps the division by it away from 0.
        return [size = as<Vec2>(value), cell = std::max(option("cell", 3.0f), 0.01f), height = option("height", 3.0f),
                clearing = option("clearing", Vec2(0))](float, int seed) {
            return Shape::terrain(size, cell, height, clearing, seed);
        };
    }

    Part::MakeShape quad(const Value& value)
    {
        // Makes the texture run once across the quad, and keeps the foot shade off it.
        m_part.isPicture = true;
        return [size = as<Vec2>(value)](float, int) { return Shape::quad(size); };
    }

    int copyCount(int count) const
    {
        // Dividing the limit avoids a product that might overflow. With 4 placements so far, up to
        // 1250 copies of each are allowed.
        if (count < 1 || count > mostCopies / std::max(static_cast<int>(m_part.placements.size()), 1))
            m_source.fail(fmt::format("expected from 1 to {} copies", mostCopies));
        return count;
    }

    /// Replaces each placement by `count` copies of it, moved by `move(0)`, `move(1)` and so on.
    void multiply(int count, const std::function<Mat4(int)>& move)
    {
        std::vector<Mat4> copies;
        for (int i = 0, end = copyCount(count); i < end; ++i) {
            // The move is applied after the placement, in the space around the part: radial copies
            // circle that space's origin, not the part's own middle.
            for (const Mat4& placement : m_part.placements)
                copies.push_back(move(i) * placement);
        }
        m_part.placements = std::move(copies);
    }

    void readPlacements()
    {
        const Mat4 turn = glm::mat4_cast(fromEuler(option("rot", Vec3(0))));
        // Scales first, then turns, then moves.
        m_part.placements = {
            glm::scale(glm::translate(Mat4(1), option("at", Vec3(0))) * turn, option("scale", Vec3(1)))};

        // Each key multiplies what the ones before it left, in this order and not the order
        // written: a count of 3 with a radial of 4 makes 12.
        if (const Value* count = m_fields->take("count")) {
            const Vec3 step = option("step", axis::right);
            multiply(as<int>(*count), [&](int i) { return glm::translate(Mat4(1), step * static_cast<float>(i)); });
        }
        if (const Value* count = m_fields->take("radial")) {
            const Vec3 around = unitVector(option("around", eAxis::y));
            // By default the copies share a full circle: 6 of them stand 60 degrees apart.
            const float turnEach = option("turn", 360 / as<float>(*count));
            multiply(as<int>(*count),
                     [&](int i) { return glm::mat4_cast(rotationAbout(around, turnEach * static_cast<float>(i))); });
        }
        if (const Value* mirror = m_fields->take("mirror")) {
            for (const eAxis across :
                 mirror->isList() ? as<std::vector<eAxis>>(*mirror) : std::vector{as<eAxis>(*mirror)})
                multiply(2, [&](int i) {
                    // Copy 0 has a scale of 1 and stays as it was; copy 1 has 1 - 2 = -1 along the
                    // axis. Two axes in a list give 4 copies.
                    return glm::scale(Mat4(1), 1.0f - unitVector(across) * static_cast<float>(2 * i));
                });
        }
        if (const Value* source = m_fields->take("scatter")) {
            const auto scatter = as<Scatter>(*source);
            // Checked before the places are drawn, so that an excessive count costs no tries.
            copyCount(scatter.count);
            const std::vector<Mat4> places = scatter.placements();
            if (places.empty())
                source->fail("the hole leaves no room in the area");
            // Uses the number of places found, which may be below the count asked for.
            multiply(static_cast<int>(places.size()), [&](int i) { return places[i]; });
        }
    }

    const Value& m_source;
    // Set by describe for the helpers that take keys, and of use only while it runs.
    Fields* m_fields = nullptr;
    Part m_part;
};

} // namespace

Part Part::readGroup(const Value& parts)
{
    // The outermost group has the default look and a single placement that moves nothing.
    return {.members = PartReader::readAll(parts, {})};
}

} // namespace engine
