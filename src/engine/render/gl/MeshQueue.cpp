/*
 * Draws queued meshes in batches, one instanced call for each run of neighbours with equal state.
 * MeshDraw splits a draw into instance data, which may differ within a batch, and state, which may
 * not. The queue can be sorted to make the runs longer; flush then uploads all instances at once,
 * and for each run applies the state, binds the mesh and points the attributes at the run's first
 * instance. Values of the view are sent only when the program changes.
 */
#include "engine/render/gl/MeshQueue.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr GLuint firstInstanceAttribute = 6;
/// Shader time starts again after this many seconds, while a float still counts it finely.
constexpr double shaderTimePeriod = 3600;
/// An outline's width is given for a screen of this height.
constexpr float outlineScreenHeight = 1280;

// Each distinct string is a variant of its own in Program::use. A matt, textured, lit mesh without
// fresnel gives "PIXEL_LIT MATT TEXTURED " unless quality is low. Planets and outlines return
// early, so texture and fresnel make no variants of them.
std::string definesFor(const MeshDraw::State& state)
{
    std::string defines;
    switch (state.shader) {
    case eShader::Lit:
        if (Screen::quality() == eQuality::Low)
            defines = "VERTEX_LIT ";
        else
            defines = state.mesh->isMatt() ? "PIXEL_LIT MATT " : "PIXEL_LIT ";
        break;
    case eShader::Unlit: defines = "UNLIT "; break;
    case eShader::Planet: return "PLANET ";
    case eShader::Outline: return "OUTLINE ";
    }
    return defines + (state.texture ? "TEXTURED " : "") + (state.fresnel != 0 ? "FRESNEL " : "");
}

void setPlanet(Program& program, const Material& material)
{
    program.set("sea", material.color("_Sea", {0.08f, 0.42f, 0.86f}));
    program.set("land", material.color("_Land", {0.3f, 0.8f, 0.36f}));
    program.set("peak", material.color("_Peak", {0.93f, 0.85f, 0.58f}));
    program.set("cloud", material.color("_Cloud", {1, 1, 1, 0.9f}));
    program.set("atmosphere", material.color("_Atmosphere", {0.4f, 0.85f, 1}));
    program.set("waste", material.color("_Waste", {0.42f, 0.28f, 0.55f}));
    program.set("scar", material.color("_Scar", {0.65f, 1, 0.2f}));
    // Without a number of its own, healing follows the green of the base colour: 0.16 gives 0,
    // 0.58 gives 0.5 and 1 gives 1.
    program.set("healing", material.number("_Healing", inverseLerp(0.16f, 1, material.color("_BaseColor").g)));
    program.set("geography", Vec3(material.number("_Seed"), material.number("_SeaLevel", 0.5f),
                                  material.number("_CloudCover", 0.4f)));
}

// The byte offset selects the run's first instance, as OpenGL ES 3.0 has no draw call that takes
// one. The divisor moves each attribute on once per instance instead of once per vertex.
void pointAtInstances(std::size_t first)
{
    constexpr std::size_t stride = sizeof(MeshDraw::Instance);
    for (GLuint row = 0; row < stride / sizeof(Vec4); ++row) {
        Gl::attribute(firstInstanceAttribute + row, 4, GL_FLOAT, stride, first * stride + row * sizeof(Vec4));
        glVertexAttribDivisor(firstInstanceAttribute + row, 1);
    }
}

} // namespace

MeshDraw::MeshDraw(const Mesh& mesh, int detail, const Material& material, const Mat4& world, Color tint,
                   const Node* source)
    : source(source)
{
    // The transposed matrix's columns are the world matrix's rows. The fourth row of an affine
    // matrix is (0, 0, 0, 1), so three are enough.
    const Mat4 rows = glm::transpose(world);
    instance = {{rows[0], rows[1], rows[2]}, tint * material.tint(), material.color("_EmissionColor", {0, 0, 0, 0})};
    // Holds plain pointers to the mesh, texture and planet material, which must therefore live
    // until the flush. A negative determinant, as from a scale of (-1, 1, 1), means that the
    // triangles' winding is reversed.
    state = {.shader = material.shader(),
             .radius = mesh.radius(),
             .mesh = &mesh,
             .detail = detail,
             .texture = material.mainTexture().get(),
             .planet = material.shader() == eShader::Planet ? &material : nullptr,
             .blend = material.blend(),
             .isFading = material.blend() == eBlend::Opaque && tint.a < 1,
             .isMirrored = glm::determinant(glm::mat3(world)) < 0,
             .tiling = material.number("_Tiling", 1),
             .scrollX = material.number("_ScrollX"),
             .scrollY = material.number("_ScrollY"),
             .fresnel = material.number("_Fresnel"),
             .outlineWidth = material.number("_Width", 3)};
}

void MeshQueue::groupEqualMeshes()
{
    // Stable, so draws of equal state keep their order. Others may change places, which matters
    // for blended draws that overlap.
    std::ranges::stable_sort(m_draws, [](const MeshDraw& a, const MeshDraw& b) { return a.state < b.state; });
}

void MeshQueue::flush(const std::optional<Rect>& clip)
{
    if (m_draws.empty())
        return;
    const std::vector<MeshDraw> draws = std::exchange(m_draws, {});
    std::vector<MeshDraw::Instance> instances;
    instances.reserve(draws.size());
    for (const MeshDraw& draw : draws)
        instances.push_back(draw.instance);
    static GlObject instanceBuffer(GlObject::eKind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.name());
    glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    Gl::clip(clip);
    // The view may have changed since the last flush, so the first batch has to send it again even
    // if its program is the same.
    m_programWithView = nullptr;
    for (std::size_t first = 0, end = 0; first < draws.size(); first = end) {
        const MeshDraw::State& state = draws[first].state;
        // Steps on at least once, so a run is never empty. States A, A, B give the runs 0 to 2 and
        // 2 to 3, ends excluded.
        while (++end < draws.size() && draws[end].state == state) {}
        apply(state);
        const int indexCount = state.mesh->bind(state.detail);
        const int instanceCount = static_cast<int>(end - first);
        // Attribute pointers take the buffer bound at that moment, so the instances' buffer is
        // bound again once the mesh has been.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.name());
        pointAtInstances(first);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
        Gl::drew(indexCount / 3 * instanceCount);
        for (std::size_t draw = first; draw < end; ++draw)
            Gl::drewFor(draws[draw].source, indexCount / 3);
    }
}

void MeshQueue::apply(const MeshDraw::State& state)
{
    if (state.texture)
        state.texture->bind();
    Program& program = Program::use("Mesh", definesFor(state));
    if (std::exchange(m_programWithView, &program) != &program)
        setView(program);
    if (state.planet)
        setPlanet(program, *state.planet);
    program.set("mapping", Vec3(state.tiling, state.scrollX, state.scrollY));
    // Clip space is 2 high, so a width of 3 becomes 2 * 3 / 1280, about 0.0047. Dividing x by the
    // aspect keeps the outline equally wide both ways.
    program.set("surface", Vec4(state.fresnel, state.blend == eBlend::Additive,
                                Vec2(1 / m_view.aspect, 1) * 2.0f * state.outlineWidth / outlineScreenHeight));

    // Fading draws blend but still write depth, unlike the other blended ones. Additive ones show
    // both sides of their faces.
    const bool isSolid = state.blend == eBlend::Opaque;
    (isSolid && !state.isFading ? glDisable : glEnable)(GL_BLEND);
    (state.blend == eBlend::Additive ? glDisable : glEnable)(GL_CULL_FACE);
    glDepthMask(isSolid);
    // Outlines show the faces turned away, and mirroring swaps front and back. A mirrored outline
    // does both, which cancel out, so it culls back faces like an ordinary mesh.
    glCullFace(state.isMirrored != (state.shader == eShader::Outline) ? GL_FRONT : GL_BACK);
    program.set("leastAlpha", isSolid && !state.isFading ? 1.0f : 0.0f);
}

void MeshQueue::setView(Program& program) const
{
    const Lighting& lighting = m_view.lighting;
    program.set("viewProjection", m_view.viewProjection);
    // A last component of 0 marks a direction towards the viewer, the same for every point; 1
    // marks a position.
    program.set("eye", m_view.isOrthographic ? Vec4(-m_view.forward, 0) : Vec4(m_view.eye, 1));
    program.set("time", static_cast<float>(std::fmod(Time::now(), shaderTimePeriod)));
    program.set("toLight", -lighting.direction);
    program.set("key", lighting.key * lighting.intensity);
    program.set("sky", lighting.sky);
    program.set("equator", lighting.equator);
    program.set("ground", lighting.ground);
    program.set("rim", lighting.rim);
    program.set("fogColor", lighting.fogColor);
    const float fogRate = lighting.hasFog ? 1 / std::max(lighting.fogEnd - lighting.fogStart, 0.01f) : 0;
    // The plane's product with (point, 1) is the fog's share along the view. With fog from 20 to
    // 120, a depth of 70 gives 0.5. Without fog the whole plane is zero.
    program.set("fogPlane", Vec4(m_view.forward, -glm::dot(m_view.forward, m_view.eye) - lighting.fogStart) * fogRate);
}

} // namespace engine
