/*
 * Builds each primitive as a list of points and faces that index into it. Many solids are stacks
 * of rings: addRing stores the points, join spans faces between two rings, and closeEnds caps the
 * stack. Rings that are joined need equal numbers of entries, so a tip is a ring whose entries all
 * name one point, and addFace drops what collapses there. Builders that end in facingOutwards need
 * only wind their faces consistently; the extrusion, the terrain and the quad choose their winding
 * themselves.
 */
#include "engine/render/geometry/Shape.h"

#include "engine/render/geometry/Noise.h"

namespace engine {
namespace {

using Ring = std::vector<int>;

/// Equal neighbours become one point.
Ring addRing(Shape& shape, const std::vector<Vec3>& points)
{
    Ring ring;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The ring still gets an entry for each point given, so it can be joined to others: five
        // equal points give one stored point and the ring 0 0 0 0 0.
        if (i == 0 || points[i] != points[i - 1])
            shape.points.push_back(points[i]);
        ring.push_back(static_cast<int>(shape.points.size()) - 1);
    }
    return ring;
}

void addFace(Shape& shape, std::vector<int> corners, int group = Shape::flat)
{
    // Removes repeated corners, as where a ring has shrunk to a tip: 0 0 6 5 becomes the triangle
    // 0 6 5. The first and last corners are neighbours too and are compared apart.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.front() == corners.back())
        corners.pop_back();
    // What is left with fewer than three corners has no area and is dropped.
    if (corners.size() >= 3)
        shape.faces.push_back({std::move(corners), group});
}

void join(Shape& shape, const Ring& from, const Ring& to, int group = Shape::flat)
{
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The last entry joins up with the first, so the faces go all the way round.
        const std::size_t next = (i + 1) % from.size();
        addFace(shape, {from[i], from[next], to[next], to[i]}, group);
    }
}

void joinAll(Shape& shape, const std::vector<Ring>& rings, int group = Shape::flat)
{
    for (std::size_t i = 1; i < rings.size(); ++i)
        join(shape, rings[i - 1], rings[i], group);
}

void closeEnds(Shape& shape, const std::vector<Ring>& rings)
{
    // The first ring is reversed so that each edge it shares with a side face is run in opposite
    // directions, as consistent winding needs. Caps are flat whatever group the sides have.
    addFace(shape, Ring(rings.front().rbegin(), rings.front().rend()));
    addFace(shape, rings.back());
}

/// For a closed shape whose faces all run the same way, whichever that is.
Shape facingOutwards(Shape shape)
{
    // Adds up six times the signed volume of the pyramids from the origin to each face. Only the
    // sign is used: below 0, the faces look inwards.
    float volume = 0;
    for (const Shape::Face& face : shape.faces)
        volume += glm::dot(shape.points[face.corners[0]], shape.areaNormal(face));
    if (volume < 0)
        shape.flipFaces();
    return shape;
}

/// Starts half a step round, so that a side, not an edge, faces along `front`.
std::vector<Vec3> circle(Vec3 center, Vec3 front, Vec3 side, int sides)
{
    std::vector<Vec3> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        points.push_back(center + front * std::cos(angle) + side * std::sin(angle));
    }
    return points;
}

// Positive where `b` turns anticlockwise from `a`.
float cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Cuts the ears off an anticlockwise outline.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& outline)
{
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear turns left and has no other remaining corner inside it or on its edge. Points in
        // the same place as one of its own corners are passed over.
        return cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0
                       && cross(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t ear = 0;
        // Stops at the last corner even if that is no ear, so each round removes one corner and
        // the loop ends for any outline. An outline of n corners gives n - 2 triangles.
        while (ear + 1 < left.size() && !isEar(cornerAt(ear)))
            ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

/// An anticlockwise outline with each edge moved inwards, at depth `z`.
std::vector<Vec3> inset(const std::vector<Vec2>& outline, float distance, float z)
{
    constexpr float sharpestMitre = 0.35f;
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = normalized(outline[(i + 1) % outline.size()] - outline[i]);
        // The two edges' inward normals, added and divided by 1 + cos of the turn, move both edges
        // by exactly `distance`. At a right angle from +x to +y this is (-1, 1). The lower limit
        // on the divisor keeps the corner of a thin spike from shooting far away.
        const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), sharpestMitre);
        points.emplace_back(outline[i] + mitre * distance, z);
    }
    return points;
}

Shape icosahedron()
{
    // Both rings lie on the unit ball, as 0.4472² + 0.8944² is 1. subdivide counts on that radius.
    constexpr float ringHeight = 0.4472f, ringRadius = 0.8944f;
    Shape shape;
    const Vec3 front = axis::forward * ringRadius, side = axis::right * ringRadius;
    const Ring bottom = addRing(shape, std::vector(5, -axis::up));
    const Ring lower = addRing(shape, circle(-axis::up * ringHeight, front, side, 5));
    // Negating both directions turns the ring by half a circle, which for five corners sets it
    // half a step off the lower one.
    const Ring upper = addRing(shape, circle(axis::up * ringHeight, -front, -side, 5));
    join(shape, bottom, lower);
    join(shape, upper, addRing(shape, std::vector(5, axis::up)));
    for (int i = 0; i < 5; ++i) {
        // That half circle is two and a half steps, so the upper corner above the middle of the
        // side from `i` to `i + 1` is number `i + 3`, counted round.
        addFace(shape, {lower[i], lower[(i + 1) % 5], upper[(i + 3) % 5]});
        addFace(shape, {lower[i], upper[(i + 3) % 5], upper[(i + 2) % 5]});
    }
    return shape;
}

/// Splits each triangle of a unit ball into four.
void subdivide(Shape& ball)
{
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // The pair is put in order, so both faces at an edge find the same middle and no gap opens
        // between them.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), static_cast<int>(ball.points.size()));
        if (isNew)
            ball.points.push_back(normalized(ball.points[a] + ball.points[b]));
        return entry->second;
    };
    // The old faces are moved out first, since new ones are added to the same list during the
    // loop.
    for (const Shape::Face& face : std::exchange(ball.faces, {})) {
        const int a = face.corners[0], b = face.corners[1], c = face.corners[2];
        const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        // Three corner triangles and the middle one, all wound like the face they replace.
        ball.faces.insert(ball.faces.end(), {{{a, ab, ca}}, {{b, bc, ab}}, {{c, ca, bc}}, {{ab, bc, ca}}});
    }
}

} // namespace

// The sum of a fan of triangles, with a length of twice the area. It holds for bent faces as well
// and is zero for a face without area.
Vec3 Shape::areaNormal(const Face& face) const
{
    Vec3 sum(0);
    const Vec3 first = points[face.corners[0]];
    for (std::size_t i = 2; i < face.corners.size(); ++i)
        sum += glm::cross(points[face.corners[i - 1]] - first, points[face.corners[i]] - first);
    return sum;
}

void Shape::flipFaces()
{
    for (Face& face : faces)
        std::ranges::reverse(face.corners);
}

Shape Shape::box(Vec3 size, float bevel)
{
    Shape shape;
    const Vec3 half = size / 2.0f;
    // The bevel is held to half the shortest side, so opposite bevels can meet but not cross.
    const Vec3 inner = half - std::min({bevel, half.x, half.y, half.z});
    // Goes round through eight entries, two for each corner. Where `inner` and `outer` agree, each
    // pair is one point and the ring is a plain rectangle.
    const auto ring = [&](float y, Vec3 outer) {
        return addRing(shape, {{inner.x, y, outer.z},
                               {outer.x, y, inner.z},
                               {outer.x, y, -inner.z},
                               {inner.x, y, -outer.z},
                               {-inner.x, y, -outer.z},
                               {-outer.x, y, -inner.z},
                               {-outer.x, y, inner.z},
                               {-inner.x, y, outer.z}});
    };
    // With a bevel, the end rings are drawn in and the two between them have the full size;
    // without one, two full rings suffice.
    const std::vector<Ring> rings =
        bevel > 0 ? std::vector{ring(-half.y, inner), ring(-inner.y, half), ring(inner.y, half), ring(half.y, inner)}
                  : std::vector{ring(-half.y, half), ring(half.y, half)};
    joinAll(shape, rings);
    closeEnds(shape, rings);
    return facingOutwards(std::move(shape));
}

Shape Shape::lathe(std::vector<Vec2> outline, int sides, float creaseDegrees)
{
    // Equal neighbours would give an edge without direction, and the crease test below could not
    // measure its angle.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    Shape shape;
    std::vector<Ring> rings;
    int group = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 point = outline[i];
        // x is the distance from the upright axis and y the height. An x of 0 gives a ring of a
        // single point.
        rings.push_back(
            addRing(shape, circle(axis::up * point.y, axis::forward * point.x, axis::right * point.x, sides)));
        // A sharper turn than the crease starts a new smoothing group, so the edge shows. A
        // cylinder with 45 degree bevels and a crease of 35 gets three groups.
        if (i >= 2
            && angleBetween(Vec3(point - outline[i - 1], 0), Vec3(outline[i - 1] - outline[i - 2], 0)) > creaseDegrees)
            ++group;
        if (i >= 1)
            join(shape, rings[i - 1], rings[i], group);
    }
    // An outline that returns to its start bounds a hollow ring and has no ends to close.
    if (outline.front() != outline.back())
        closeEnds(shape, rings);
    return facingOutwards(std::move(shape));
}

Shape Shape::torus(float radius, float thickness, float arcDegrees, int steps, int sides)
{
    Shape shape;
    std::vector<Ring> rings;
    const bool isClosed = arcDegrees >= 360;
    for (int i = 0; i <= steps; ++i) {
        // Centred on the z axis: an arc of 180 in 4 steps runs through -90, -45, 0, 45 and 90
        // degrees.
        const float angle = glm::radians(arcDegrees) * (static_cast<float>(i) / static_cast<float>(steps) - 0.5f);
        const Vec3 out(std::sin(angle), 0, std::cos(angle));
        // A full circle ends on its own first ring, sharing the points, so that the seam is closed
        // and shaded smoothly.
        rings.push_back(isClosed && i == steps
                            ? rings.front()
                            : addRing(shape, circle(out * radius, out * thickness, axis::up * thickness, sides)));
    }
    joinAll(shape, rings, 0);
    if (!isClosed)
        closeEnds(shape, rings);
    return facingOutwards(std::move(shape));
}

Shape Shape::tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides)
{
    Shape shape;
    std::vector<Ring> rings;
    // Any direction across the first stretch will do as a start. The path needs at least two
    // points, the first two of them apart.
    Vec3 side = lookRotation(path[1] - path[0]) * axis::right;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 in = normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        // The mean of the directions before and after the point. At either end one of them is zero
        // and the other decides, which relies on `normalized` giving zero for zero.
        const Vec3 along = normalized(in + normalized(path[std::min(i + 1, path.size() - 1)] - path[i]));
        // Carried on from the ring before, so that the tube never twists.
        side = normalized(side - along * glm::dot(side, along));
        // Both directions lie across the path, and there must be a radius for each of its points.
        rings.push_back(addRing(shape, circle(path[i], glm::cross(along, side) * radii[i], side * radii[i], sides)));
    }
    joinAll(shape, rings, 0);
    closeEnds(shape, rings);
    return facingOutwards(std::move(shape));
}

Shape Shape::extrusion(std::vector<Vec2> outline, float depth, float bevel)
{
    // A repeated first point would make an edge without length.
    if (outline.front() == outline.back())
        outline.pop_back();
    // Twice the signed area, negative for a clockwise outline. Both inset and triangulate need it
    // anticlockwise.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);

    Shape shape;
    const float half = depth / 2;
    bevel = std::min(bevel, half);
    const auto ring = [&](float distance, float z) { return addRing(shape, inset(outline, distance, z)); };
    // The outer rings are drawn in by the bevel and lie on the two end faces; the inner ones keep
    // the full outline.
    const std::vector<Ring> rings =
        bevel > 0 ? std::vector{ring(bevel, -half), ring(0, bevel - half), ring(0, half - bevel), ring(bevel, half)}
                  : std::vector{ring(0, -half), ring(0, half)};
    joinAll(shape, rings);
    // The triangles name corners by number, so those found on the plain outline fit the end rings
    // as well. The back ones are reversed to face the other way.
    for (const auto [a, b, c] : triangulate(outline)) {
        addFace(shape, {rings.front()[c], rings.front()[b], rings.front()[a]});
        addFace(shape, {rings.back()[a], rings.back()[b], rings.back()[c]});
    }
    return shape;
}

Shape Shape::crystal(float radius, float height, int sides, int seed)
{
    Shape shape;
    std::vector<Vec3> foot = circle(Vec3(0), axis::forward * radius, axis::right * radius, sides), shoulder = foot;
    for (int i = 0; i < sides; ++i) {
        // Reads the foot at its full radius, so the foot must be narrowed after this. The shoulder
        // stands at 0.85 to 1.15 of the radius and 0.62 to 0.76 of the height.
        shoulder[i] =
            foot[i] * (0.85f + 0.3f * hashed(i, 0, seed)) + axis::up * height * (0.62f + 0.14f * hashed(i, 1, seed));
        foot[i] *= 0.62f;
    }
    // The tip strays from the middle by up to a quarter of the radius in x and in z.
    const Vec3 tip((hashed(0, 2, seed) - 0.5f) * radius * 0.5f, height, (hashed(1, 2, seed) - 0.5f) * radius * 0.5f);
    const std::vector rings{addRing(shape, foot), addRing(shape, shoulder), addRing(shape, std::vector(sides, tip))};
    joinAll(shape, rings);
    closeEnds(shape, rings);
    return facingOutwards(std::move(shape));
}

Shape Shape::rock(float roughness, int seed, bool isFine)
{
    constexpr int cutCount = 9;
    Shape shape = icosahedron();
    if (isFine)
        subdivide(shape);
    // Each part is in -1..1 and takes three rows of the hash. Points use rows 0 to 2 and cuts 3 to
    // 6, so the two never draw the same numbers.
    const auto randomVector = [seed](int index, int row) {
        return Vec3(hashed(index, row, seed), hashed(index, row + 1, seed), hashed(index, row + 2, seed)) * 2.0f - 1.0f;
    };
    for (std::size_t i = 0; i < shape.points.size(); ++i) {
        Vec3& point = shape.points[i];
        point = point * (1 + roughness * 0.3f) + randomVector(static_cast<int>(i), 0) * roughness * 0.4f;
        // Planes chip it, which gives broad faces between the small ones.
        for (int cut = 0; cut < cutCount; ++cut) {
            const Vec3 normal = normalized(randomVector(cut, 3));
            // A point beyond the plane is pushed straight back onto it. With a roughness of 0.3
            // the planes lie 0.61 to 0.91 from the middle; at 0 they just touch the unit ball and
            // cut nothing.
            point -= normal * std::max(glm::dot(point, normal) - (1 - roughness * (0.3f + hashed(cut, 6, seed))), 0.0f);
        }
    }
    return facingOutwards(std::move(shape));
}

Shape Shape::terrain(Vec2 size, float cellSize, float height, Vec2 clearing, int seed)
{
    constexpr float cellsToAHill = 4;
    // From 1 to 256 cells each way, so the cells are larger than asked for on very wide ground.
    const glm::ivec2 cells = glm::clamp(glm::ivec2(glm::round(size / cellSize)), 1, 256);
    Shape shape;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            // Points on the border stay in place, so the ground keeps its exact size and straight
            // edges.
            const bool isInside = x > 0 && z > 0 && x < cells.x && z < cells.y;
            // Up to 0.3 of a cell either way, so neighbouring points cannot change places.
            const Vec2 jitter = isInside ? (Vec2(hashed(x, z, seed), hashed(x, z, seed + 1)) - 0.5f) * 0.6f : Vec2(0);
            const Vec2 place = ((Vec2(x, z) + jitter) / Vec2(cells) - 0.5f) * size;
            // The slope starts a cell beyond the clearing, so that no face tilts inside it.
            const float beyond = glm::length(glm::max(glm::abs(place) - clearing / 2.0f - cellSize, 0.0f));
            // Climbs from flat to full height over three cells; without a clearing the hills are
            // full height everywhere.
            const float rise = clearing == Vec2(0) ? 1 : glm::smoothstep(0.0f, 3 * cellSize, beyond);
            const float hill = glm::smoothstep(0.15f, 0.85f, fractalNoise(Vec2(x, z) / cellsToAHill, seed, 3));
            shape.points.emplace_back(place.x, height * rise * hill, place.y);
        }
    }
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            // Rows hold one point more than they have cells: with 3 cells to a row, cell x = 1, z
            // = 2 starts at 2 * 4 + 1 = 9.
            const int first = z * (cells.x + 1) + x;
            std::array corners{first, first + cells.x + 1, first + cells.x + 2, first + 1};
            // Turning the list by one swaps the diagonal that splits the cell, in about half of
            // them. Corners 9 13 14 10 are cut from 9 to 14, or after the turn from 13 to 10. The
            // winding, which faces up, is unchanged.
            std::ranges::rotate(corners, corners.begin() + (hashed(x, z, seed + 2) < 0.5f));
            addFace(shape, {corners[0], corners[1], corners[2]});
            addFace(shape, {corners[0], corners[2], corners[3]});
        }
    }
    return shape;
}

Shape Shape::quad(Vec2 size)
{
    const Vec2 half = size / 2.0f;
    // Runs clockwise as seen from +z, so the quad faces along -z.
    return {{{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}, {{{0, 1, 2, 3}}}};
}

} // namespace engine
