#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace engine {

class Node;

/// One mesh with one material at one place.
struct MeshDraw {
    /// What draws must share to become one call.
    struct State {
        eShader shader = eShader::Lit;
        /// First among the sorting keys of one shader, so that the ground is drawn after what hides it.
        float radius = 0;
        const Mesh* mesh = nullptr;
        int detail = 0;
        Texture* texture = nullptr;
        /// Set for a planet, whose many colours are not kept for each instance.
        const Material* planet = nullptr;
        eBlend blend = eBlend::Opaque;
        /// An opaque mesh with a see-through tint still hides its own far side.
        bool isFading = false;
        bool isMirrored = false;
        float tiling = 1, scrollX = 0, scrollY = 0, fresnel = 0, outlineWidth = 0;

        auto operator<=>(const State&) const = default;
    };

    struct Instance {
        std::array<Vec4, 3> worldRows;
        Color tint, emission;
    };

    MeshDraw(const Mesh& mesh, int detail, const Material& material, const Mat4& world, Color tint, const Node* source);

    bool isOpaque() const { return state.blend == eBlend::Opaque && !state.isFading; }

    State state;
    Instance instance;
    /// The node whose renderer drew it.
    const Node* source = nullptr;
};

/// Draws meshes in the order given, with one call for neighbours of equal state.
class MeshQueue {
public:
    struct View {
        Mat4 viewProjection;
        Vec3 eye, forward;
        bool isOrthographic = false;
        float aspect = 1;
        Lighting lighting;
    };

    explicit MeshQueue(const View& view) : m_view(view) {}

    void add(const MeshDraw& draw) { m_draws.push_back(draw); }
    /// For opaque meshes, whose order does not matter.
    void groupEqualMeshes();
    void flush(const std::optional<Rect>& clip);

private:
    void apply(const MeshDraw::State& state);
    void setView(Program& program) const;

    View m_view;
    std::vector<MeshDraw> m_draws;
    const Program* m_programWithView = nullptr;
};

} // namespace engine
