/*
 * Turns a tree of parts into one list of vertices and indices. buildMesh walks the tree through
 * addPart, which multiplies placements on the way down and wraps each placed primitive in a
 * short-lived Piece. A Piece deforms and places its points on construction, so that its size can
 * be judged before any normals are summed; addTo then sums them and writes the vertices, and must
 * run once for a Piece because the sums are appended. Seeds travel down beside the placements and
 * decide the chance details of each copy.
 */
#include "engine/render/geometry/Noise.h"
#include "engine/render/geometry/Part.h"

namespace engine {
namespace {

/// How much darker a part is at its foot than at its top: it stands in for the shade where parts meet.
constexpr float footShade = 0.14f;

Bounds boundsOf(const std::vector<Vec3>& points)
{
    Bounds bounds;
    for (const Vec3& point : points)
        bounds.include(point);
    return bounds;
}

/// One copy of one primitive, on its way into a mesh.
class Piece {
public:
    // The pixel is divided by the placement's scale to reach the shape's own units: under a scale
    // of 4, a pixel of 0.1 becomes 0.025. The scale must be above 0, which addPart checks first.
    Piece(const Part& part, const Mat4& placement, float pixel, int seed)
        : m_part(part)
        , m_seed(seed)
        , m_shape(part.makeShape(pixel / largestScale(placement), seed))
    {
        const Bounds own = boundsOf(m_shape.points);
        for (Vec3& point : m_shape.points) {
            const Vec3 share(inverseLerp(own.min.x, own.max.x, point.x), inverseLerp(own.min.y, own.max.y, point.y),
                             inverseLerp(own.min.z, own.max.z, point.z));
            // Taken before the point is overwritten, and kept in step with the points, so one
            // index serves both lists.
            m_shares.push_back(share);
            point = placement * Vec4(deformed(point, share), 1);
        }
        // A mirroring placement turns the winding inside out, and with it the normals, which are
        // taken from the corners' order.
        if (glm::determinant(glm::mat3(placement)) < 0)
            m_shape.flipFaces();
        m_bounds = boundsOf(m_shape.points);
    }

    float size() const { return glm::length(m_bounds.size()); }

    void addTo(MeshData& mesh)
    {
        sumNormals();
        // Finds the vertex already made for a point in a smoothing group, so faces of one group
        // share it and different groups do not.
        std::map<std::pair<int, int>, std::uint32_t> smoothVertices;
        for (std::size_t f = 0; f < m_shape.faces.size(); ++f) {
            const Shape::Face& face = m_shape.faces[f];
            // A face without area has no normal to give its vertices.
            if (m_faceNormals[f] == Vec3(0))
                continue;
            // The hash is stretched from 0..1 to -1..1, so a mottle of 0.14 gives 0.86 to 1.14. A
            // shared vertex keeps the brightness of the first face to reach it.
            const float brightness = 1 + m_part.mottle * (2 * hashed(static_cast<int>(f), 7, m_seed) - 1);
            std::vector<std::uint32_t> corners;
            for (const int point : face.corners) {
                const auto next = static_cast<std::uint32_t>(mesh.vertices.size());
                const std::pair key(point, face.group);
                // An index equal to `next` means that the vertex does not exist yet; flat faces
                // get that each time.
                corners.push_back(isSmooth(face) ? smoothVertices.try_emplace(key, next).first->second : next);
                if (corners.back() == next)
                    mesh.vertices.push_back(
                        vertex(point, isSmooth(face) ? m_groupNormals[key] : m_faceNormals[f], brightness));
            }
            // A fan from the first corner: corners 0 1 2 3 give 0 1 2 and 0 2 3.
            for (std::size_t i = 2; i < corners.size(); ++i)
                mesh.indices.insert(mesh.indices.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }

private:
    bool isSmooth(const Shape::Face& face) const { return face.group != Shape::flat && !m_part.look.isFlat; }

    Vec3 deformed(Vec3 point, Vec3 share) const
    {
        // Taper grows towards the top and nose towards the +z end. A taper of 0.5 in x leaves 0.75
        // of the width at half height.
        const Vec2 taper = glm::mix(Vec2(1), m_part.taper, share.y), nose = glm::mix(Vec2(1), m_part.nose, share.z);
        const Vec2 lean = m_part.lean * share.y;
        return point * Vec3(taper.x * nose.x, nose.y, taper.y) + Vec3(lean.x, 0, lean.y);
    }

    void sumNormals()
    {
        m_outwards.assign(m_shape.points.size(), Vec3(0));
        for (const Shape::Face& face : m_shape.faces) {
            const Vec3 area = m_shape.areaNormal(face);
            // Dividing by the summed components first brings a tiny area to a length between about
            // 0.58 and 1, so its square does not vanish in rounding.
            const Vec3 normal =
                area == Vec3(0) ? area : normalized(area / (std::abs(area.x) + std::abs(area.y) + std::abs(area.z)));
            m_faceNormals.push_back(normal);
            for (const int point : face.corners) {
                m_outwards[point] += normal;
                if (isSmooth(face))
                    m_groupNormals[{point, face.group}] += normal;
            }
        }
    }

    MeshVertex vertex(int point, Vec3 normal, float brightness) const
    {
        const Part::Look& look = m_part.look;
        const Vec3 position = m_shape.points[point], share = m_shares[point];
        const Color color = lerpClamped(look.color, look.topColor.value_or(look.color), share.y);
        // Measured in the placed bounds, so a part lying on its side is still darkest where it is
        // lowest, at 0.86 of its brightness.
        if (look.glow == 0 && !m_part.isPicture && !look.topColor)
            brightness *= 1 - footShade * inverseLerp(m_bounds.max.y, m_bounds.min.y, position.y);
        return {.position = position,
                .normal = normalized(normal),
                .uv = m_part.isPicture ? Vec2(share.x, 1 - share.y) : Vec2(position.x, -position.z),
                .color = glm::packUnorm4x8((color * brightness).withAlpha(color.a).vec4()),
                .finish = glm::packUnorm4x8({look.glow, look.heat, look.gloss, 0}),
                .outward = glm::packSnorm4x8({normalized(m_outwards[point]), 0})};
    }

    // Only borrowed, so the part must outlive the piece.
    const Part& m_part;
    int m_seed;
    Shape m_shape;
    Bounds m_bounds;
    /// Where each point lay in the primitive's own box, in 0..1.
    std::vector<Vec3> m_shares;
    std::vector<Vec3> m_faceNormals, m_outwards;
    std::map<std::pair<int, int>, Vec3> m_groupNormals;
};

void addPart(MeshData& mesh, const Part& part, const Mat4& above, float pixel, unsigned seedAbove,
             const Rect* area = nullptr)
{
    // Each copy of a rock or crystal is a different one.
    unsigned seed = seedAbove * 31 + static_cast<unsigned>(part.seed) * 1009;
    for (const Mat4& own : part.placements) {
        if (area && !area->contains({own[3].x, own[3].z})) {
            // Skipped copies use up their seed too, or the ones after them would change with the
            // area.
            ++seed;
            continue;
        }
        const Mat4 placement = above * own;
        if (part.makeShape && largestScale(placement) > 0) {
            if (Piece piece(part, placement, pixel, static_cast<int>(seed)); piece.size() > pixel)
                piece.addTo(mesh);
        }
        // The area is not passed on: once a copy stands inside it, all its members are made.
        for (const Part& member : part.members)
            addPart(mesh, member, placement, pixel, seed);
        ++seed;
    }
}

} // namespace

MeshData buildMesh(const Part& root, float pixel, const Rect* area)
{
    MeshData mesh;
    if (!area) {
        addPart(mesh, root, Mat4(1), pixel, 0);
        return mesh;
    }
    // As the root's own single placement would pass them on.
    const unsigned seed = static_cast<unsigned>(root.seed) * 1009;
    // The root's own shape is not made here, and the area is compared with the members' places
    // before the root's placement moves them.
    for (const Mat4& own : root.placements) {
        for (const Part& member : root.members)
            addPart(mesh, member, own, pixel, seed, area);
    }
    return mesh;
}

} // namespace engine
