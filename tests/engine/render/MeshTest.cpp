/*
 * Checks the meshes built from YAML parts by measuring their geometry instead of drawing them. One
 * helper reads a part into a mesh, and others measure the enclosed volume or how far a ball's
 * facets stray from a true sphere. The tests use these to cover the shapes, the levels of detail
 * for each quality and size on the screen, the patches of wide fields, errors in the text, and
 * what copies share.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using MeshTest = EngineTest;

// Fine enough for a box to get its bevels, which it lacks at a detail of 6.
constexpr int fineDetail = 20;

// Makes the part the single entry of a YAML list. It stands on the first line under the given file
// name, which is what error messages must report.
Ptr<Mesh> meshOf(const std::string& part)
{
    return Mesh::read(Value::parseYaml("- " + part, "Model.yaml"));
}

/// Right only when the surface is closed and every triangle faces outwards.
float volumeOf(const MeshData& mesh)
{
    // Each triangle forms a tetrahedron with this point, and the signed volumes add up to the
    // solid's. For a closed surface the choice of point cancels out. With a gap it does not, and
    // an odd point off every axis keeps symmetry from hiding that. A triangle facing inwards
    // subtracts its share.
    const Vec3 anywhere(0.7f, -1.3f, 0.4f);
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - anywhere; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, SolidsAreClosedFaceOutwardsAndHaveTheirVolume)
{
    // The volumes follow from the usual formulas. A box of 2 with a bevel of 1 shrinks to an
    // octahedron of 4/3. The capsule is a ball of 4.189 and a cylinder of height 2 with 6.283,
    // together 10.472. The group is 2 boxes, times 2 cubed for the scale, times 3 around, which is
    // 48. The tolerance of 2 percent leaves room for flat facets.
    const std::pair<std::string, float> cases[]{
        {"{box: [1, 2, 3], bevel: 0}", 6},
        {"{box: 2, bevel: 1}", 4 / 3.0f},
        {"{box: 1, bevel: 0, taper: 0}", 1 / 3.0f},
        {"{sphere: [1, 2, 0.5]}", 4.189f},
        {"{dome: 1}", 2.094f},
        {"{capsule: [1, 4]}", 10.472f},
        {"{cylinder: [1, 2], bevel: 0, hole: 0.5}", 4.712f},
        {"{cone: [1, 3]}", 3.17f},
        {"{torus: [2, 0.5], arc: 180}", 4.85f},
        {"{lathe: [[1, 1], [1, 0]]}", 3.142f},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, bevel: 0}", 6},
        {"{tube: [[0, 0, 0], [0, 2, 0]], radius: 1}", 6.2f},
        {"{box: 1, bevel: 0, at: [2, 2, 0], mirror: [x, y]}", 4},
        {"{group: [{box: 1, bevel: 0, count: 2}], at: [3, 0, 0], scale: 2, radial: 3}", 48},
    };
    for (const auto& [part, volume] : cases) {
        const MeshData& mesh = meshOf(part)->data(fineDetail);
        EXPECT_NEAR(volumeOf(mesh), volume, volume * 0.02f) << part;
        for (const MeshVertex& vertex : mesh.vertices)
            ASSERT_NEAR(glm::length(vertex.normal), 1, 0.001f) << part;
    }
}

TEST_F(MeshTest, TerrainIsLevelInItsClearingAndRisesBeyond)
{
    float highest = 0;
    for (const MeshVertex& vertex : meshOf("{terrain: 60, clearing: 20, height: 5}")->data(fineDetail).vertices) {
        // A clearing of 20 reaches 10 each way from the middle. The normals show that it is level
        // without fixing its height.
        if (std::abs(vertex.position.x) <= 10 && std::abs(vertex.position.z) <= 10)
            ASSERT_NEAR(vertex.normal.y, 1, 0.001f);
        highest = std::max(highest, vertex.position.y);
    }
    EXPECT_GT(highest, 2);
}

TEST_F(MeshTest, ADistantMeshHasFewerTriangles)
{
    // The 12 triangles of the faces are joined by 2 for each of 12 edges and 1 for each of 8
    // corners, which makes 44.
    EXPECT_EQ(meshOf("{box: 1, bevel: 0.05}")->data(fineDetail).indices.size(), 44u * 3);
    EXPECT_EQ(meshOf("{box: 1, bevel: 0.05}")->data(6).indices.size(), 12u * 3);
}

TEST_F(MeshTest, AWideFieldOfCopiesIsCutIntoPatchesThatTogetherMakeItWhole)
{
    // A field this small stays whole and reports no patches.
    EXPECT_THAT(meshOf("{rock: 1, scatter: {count: 30, area: [20, 0, 20], seed: 3}}")->patches(), testing::IsEmpty());

    // Rocks differ by their copy's number, so a patch that numbered its own copies would change their shapes.
    const Ptr<Mesh> field = Mesh::read(Value::parseYaml(
        "- {rock: 1, scatter: {count: 60, area: [100, 0, 140], seed: 3}}\n- {box: 2, at: [1, 0, 1]}", "Model.yaml"));
    // Collects positions triangle by triangle instead of comparing indices, since each patch
    // numbers its own vertices. Sorting then removes the order in which the patches come, and the
    // exact comparison finds any corner that is lost, doubled or moved.
    const auto corners = [](const MeshData& mesh, std::vector<Vec3>& into) {
        for (const std::uint32_t index : mesh.indices)
            into.push_back(mesh.vertices[index].position);
    };
    std::vector<Vec3> whole, patched;
    corners(field->data(fineDetail), whole);
    ASSERT_GT(field->patches().size(), 6u);
    for (const Ptr<Mesh>& patch : field->patches()) {
        EXPECT_LT(patch->radius(), field->radius() / 2);
        corners(patch->data(fineDetail), patched);
    }
    const auto order = [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
    std::ranges::sort(whole, order);
    std::ranges::sort(patched, order);
    EXPECT_EQ(patched, whole);
}

/// How far, in pixels, the middles of the edges of a ball of radius 1 fall inside it at most. The longest edge of each
/// triangle, across a quad, is left out: an outline runs along the others.
float strayInPixels(const MeshData& mesh, float pixelsPerUnit)
{
    float stray = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                                 mesh.vertices[mesh.indices[i + 2]].position};
        std::array<std::pair<float, float>, 3> edges;
        for (int edge = 0; edge < 3; ++edge) {
            const Vec3 from = corners[edge], to = corners[(edge + 1) % 3];
            // The middle of a straight edge lies inside the ball, and 1 minus its distance from
            // the centre is the gap. An edge spanning 20 degrees leaves 1 - cos(10°) = 0.015,
            // which at 60 pixels per unit is 0.9 of a pixel.
            edges[edge] = {glm::distance(from, to), 1 - glm::length((from + to) / 2.0f)};
        }
        // Pairs sort by their first value, the length, so the longest edge ends up last and is
        // skipped.
        std::ranges::sort(edges);
        stray = std::max({stray, edges[0].second, edges[1].second});
    }
    return stray * pixelsPerUnit;
}

TEST_F(MeshTest, ABallStraysFromRoundByAboutAPixelAtTheMiddleQualityAndAMeshSmallOnTheScreenByALevelMore)
{
    const struct {
        eQuality quality;
        // The most pixels a ball may stray, for one that is large on the screen and one that is
        // small. The small bound is about 1.41 times the large one, as 1.42 is to 1.
        float large, small;
    } cases[]{{eQuality::Low, 1.42f, 2}, {eQuality::Medium, 1, 1.42f}, {eQuality::High, 0.36f, 0.5f}};
    const Ptr<Mesh> ball = meshOf("{sphere: 1}");
    std::vector<std::size_t> triangles;
    for (const auto& bound : cases) {
        Screen::setQuality(bound.quality);
        for (const float pixelsPerUnit : {25.0f, 37.0f, 60.0f, 140.0f}) {
            for (const auto [share, most] : {std::pair(0.2f, bound.large), std::pair(0.05f, bound.small)}) {
                const float stray = strayInPixels(ball->data(Mesh::detailFor(pixelsPerUnit, share)), pixelsPerUnit);
                EXPECT_LE(stray, most) << enumName(bound.quality) << " " << pixelsPerUnit << " " << share;
                // The lower bound keeps the detail from being finer than needed, which would pass
                // the upper bound but waste triangles.
                EXPECT_GE(stray, most / 2) << enumName(bound.quality) << " " << pixelsPerUnit << " " << share;
            }
        }
        triangles.push_back(ball->data(Mesh::detailFor(60, 0.2f)).indices.size());
    }
    EXPECT_LT(triangles[0], triangles[1]);
    EXPECT_LT(triangles[1], triangles[2]);
}

TEST_F(MeshTest, ABallShownCloseStraysFromRoundByAThirdOfAPixelAtMostAtEveryQuality)
{
    const Ptr<Mesh> ball = meshOf("{sphere: 1}");
    for (const eQuality quality : {eQuality::Low, eQuality::Medium, eQuality::High}) {
        Screen::setQuality(quality);
        for (const float pixelsPerUnit : {12.0f, 25.0f, 37.0f, 60.0f, 140.0f}) {
            const float stray = strayInPixels(ball->data(Mesh::closeDetailFor(pixelsPerUnit)), pixelsPerUnit);
            // The bound is the one that a large ball has at the highest quality, here asked of
            // every quality.
            EXPECT_LE(stray, 0.36f) << enumName(quality) << " " << pixelsPerUnit;
            EXPECT_GE(stray, 0.18f) << enumName(quality) << " " << pixelsPerUnit;
        }
    }
}

TEST_F(MeshTest, ABadPartIsReportedWithFileAndLine)
{
    // An unknown shape, a bevel on a ball, an outline of only two points, zero copies and a hole
    // wider than its area must all be refused. The call sits in a lambda so that the matcher can
    // catch what it throws.
    for (const std::string part : {"{bocks: 1}", "{sphere: 1, bevel: 0.1}", "{extrude: [[0, 0], [1, 1]]}",
                                   "{box: 1, radial: 0}", "{rock: 1, scatter: {area: 2, hole: 3}}"})
        EXPECT_THAT([&] { meshOf(part); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("Model.yaml:1")))
            << part;
}

TEST_F(MeshTest, OnlyAMeshWithNoGlossInAnyPartIsMatt)
{
    // A part without the gloss key counts as glossy, and so does a mesh with one glossy part,
    // however small: a ball of 0.004 is enough.
    const std::pair<std::string, bool> cases[]{
        {"- {box: 1, gloss: 0}", true},
        {"- {box: 1}", false},
        {"- {box: 1, gloss: 0}\n- {sphere: 0.5, gloss: 0.1}", false},
        {"- {box: 1, gloss: 0}\n- {sphere: 0.004, gloss: 0.5}", false},
    };
    for (const auto& [parts, isMatt] : cases)
        EXPECT_EQ(Mesh::read(Value::parseYaml(parts, "Model.yaml"))->isMatt(), isMatt) << parts;
}

TEST_F(MeshTest, CopiesShareTheirMeshButNotTheirMaterial)
{
    const Ref<Node> root = instantiate("children: [{repeat: 2, parts: [{box: 1}], material: {_Color: '#ff0000'}}]");
    const auto renderers = root->findAllInChildren<MeshRenderer>();
    // The change comes after both copies exist, so a shared material would turn the second one
    // blue as well.
    renderers[0]->material()->setColor("_Color", {0, 0, 1, 1});

    EXPECT_EQ(renderers[0]->mesh(), renderers[1]->mesh());
    EXPECT_EQ(renderers[0]->material()->color("_Color"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(renderers[1]->material()->color("_Color"), (Color{1, 0, 0, 1}));
}

} // namespace
} // namespace engine
