#include "engine/render/Mesh.h"

#include "engine/core/Assets.h"
#include "engine/render/Screen.h"
#include "engine/render/geometry/Part.h"
#include "engine/render/gl/Gl.h"

#include <set>

namespace engine {
namespace {

// At level n, a unit covers the square root of 2 to the n pixels: a level is a little coarser than its neighbour, so
// that a mesh that changes level as the camera moves barely changes its outline.
constexpr int coarsestDetail = 4;
constexpr int measuringDetail = 12;
constexpr int finestDetail = 20;

bool isBuildingAside = false;

/// A field of copies is cut into patches of this many units, once it is wider than two of them.
constexpr float patchSize = 24;

MeshData buildLevel(const Part& root, const std::optional<Rect>& area, int detail)
{
    return buildMesh(root, std::exp2(static_cast<float>(-detail) / 2), area ? &*area : nullptr);
}

// A round part strays from round by half a pixel of its level's build at most: at the middle quality that is up to one
// pixel of the screen's, at the lowest up to 1.4, and at the finest a quarter to a third.
constexpr std::array generosities{0.5f, 0.71f, 2.0f};

/// The finest level whose build pixel is at least the screen's divided by `generosity`, made `coarser` by so many.
int levelFor(float pixelsPerUnit, float generosity, int coarser)
{
    const float levels = 2 * std::log2(pixelsPerUnit * generosity);
    return std::clamp(static_cast<int>(std::floor(levels)) - coarser, coarsestDetail, finestDetail);
}

} // namespace

struct Mesh::Level {
    MeshData data;
    GlObject layout{GlObject::eKind::VertexArray};
    GlObject vertices{GlObject::eKind::Buffer};
    GlObject indices{GlObject::eKind::Buffer};
};

Ptr<Mesh> Mesh::read(const Value& parts)
{
    static AssetCache<Mesh> cache;
    return cache.get(parts.toJson(), [&] { return makePtr<Mesh>(parts); });
}

Mesh::Mesh(const Value& parts) : m_root(std::make_shared<Part>(Part::readGroup(parts))) {}

Mesh::Mesh(std::shared_ptr<const Part> root, const Rect& area) : m_root(std::move(root)), m_area(area) {}

Mesh::~Mesh() = default;

void Mesh::setBuildingAside(bool isAside)
{
    isBuildingAside = isAside;
}

int Mesh::detailFor(float pixelsPerUnit, float shareOfHeight)
{
    // Smaller than this, a mesh is one of a crowd, and takes the level below.
    constexpr float smallShare = 1 / 12.0f;
    return levelFor(pixelsPerUnit, generosities[toInt(Screen::quality())], shareOfHeight < smallShare ? 1 : 0);
}

int Mesh::closeDetailFor(float pixelsPerUnit)
{
    return levelFor(pixelsPerUnit, generosities.back(), 0);
}

Mesh::Level& Mesh::level(int detail) const
{
    std::unique_ptr<Level>& level = m_levels[detail];
    if (!level) {
        level = std::make_unique<Level>();
        const auto building = m_building.find(detail);
        if (building != m_building.end()) {
            level->data = building->second.get();
            m_building.erase(building);
        } else {
            level->data = buildLevel(*m_root, m_area, detail);
        }
    }
    return *level;
}

Mesh::Level& Mesh::levelToShow(int detail) const
{
    if (m_levels.contains(detail) || m_levels.empty())
        return level(detail);
    auto building = m_building.find(detail);
    if (building == m_building.end()) {
        if (!isBuildingAside)
            return level(detail);
        // The parts are never changed after reading, so another thread may read them.
        const auto build = [root = m_root.get(), area = m_area, detail] { return buildLevel(*root, area, detail); };
        building = m_building.emplace(detail, std::async(std::launch::async, build)).first;
    }
    if (!isBuildingAside || building->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return level(detail);
    const auto nearest = std::ranges::min_element(
        m_levels, {}, [&](const auto& built) { return std::abs(built.first - detail) * 2 - (built.first > detail); });
    return *nearest->second;
}

const MeshData& Mesh::data(int detail) const
{
    return level(detail).data;
}

Bounds Mesh::boundsIn(const Mat4& space) const
{
    Bounds bounds;
    for (const MeshVertex& vertex : data(measuringDetail).vertices)
        bounds.include(space * Vec4(vertex.position, 1));
    return bounds;
}

const Bounds& Mesh::localBounds() const
{
    if (!m_bounds) {
        m_bounds = boundsIn(Mat4(1));
        if (m_bounds->isEmpty())
            m_bounds->include(Vec3(0));
    }
    return *m_bounds;
}

namespace {

/// Asks the parts rather than one level's vertices: a glossy piece too small for that level still shows when nearer.
bool isAnyGlossy(const Part& part)
{
    return (part.makeShape && glm::packUnorm4x8({0, 0, part.look.gloss, 0}) > 0)
        || std::ranges::any_of(part.members, isAnyGlossy);
}

} // namespace

const std::vector<Ptr<Mesh>>& Mesh::patches() const
{
    if (m_patches)
        return *m_patches;
    m_patches.emplace();
    if (m_area)
        return *m_patches;
    std::set<std::pair<int, int>> cells;
    Rect field{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Part& member : m_root->members) {
        for (const Mat4& placement : member.placements) {
            const Vec2 place(placement[3].x, placement[3].z);
            field = {glm::min(field.min, place), glm::max(field.max, place)};
            cells.insert(
                {static_cast<int>(std::floor(place.x / patchSize)), static_cast<int>(std::floor(place.y / patchSize))});
        }
    }
    if (cells.size() < 2 || std::max(field.width(), field.height()) < 2 * patchSize)
        return *m_patches;
    for (const auto [x, z] : cells) {
        const Vec2 corner = Vec2(static_cast<float>(x), static_cast<float>(z)) * patchSize;
        m_patches->push_back(makePtr<Mesh>(m_root, Rect{corner, corner + patchSize}));
    }
    return *m_patches;
}

bool Mesh::isMatt() const
{
    if (!m_isMatt)
        m_isMatt = !isAnyGlossy(*m_root);
    return *m_isMatt;
}

Vec3 Mesh::center() const
{
    return localBounds().center();
}

float Mesh::radius() const
{
    return glm::length(localBounds().size()) / 2;
}

int Mesh::bind(int detail) const
{
    auto& [data, layout, vertices, indices] = levelToShow(detail);
    const bool isNew = !layout.exists();
    glBindVertexArray(layout.name());
    if (isNew) {
        glBindBuffer(GL_ARRAY_BUFFER, vertices.name());
        glBufferData(GL_ARRAY_BUFFER, std::span(data.vertices).size_bytes(), data.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(),
                     GL_STATIC_DRAW);
        constexpr std::size_t stride = sizeof(MeshVertex);
        Gl::attribute(0, 3, GL_FLOAT, stride, offsetof(MeshVertex, position));
        Gl::attribute(1, 3, GL_FLOAT, stride, offsetof(MeshVertex, normal));
        Gl::attribute(2, 2, GL_FLOAT, stride, offsetof(MeshVertex, uv));
        Gl::attribute(3, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, color));
        Gl::attribute(4, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, finish));
        Gl::attribute(5, 4, GL_BYTE, stride, offsetof(MeshVertex, outward));
    }
    return static_cast<int>(data.indices.size());
}

} // namespace engine
