#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Shows one rigid mesh, merged from primitives. Copies of a template share it, and equal meshes draw in one call.
class MeshRenderer : public Renderer {
public:
    /// `parts`: see docs/models.md.
    void describe(Fields& fields) override;

    const Ptr<Mesh>& mesh() const { return m_mesh; }

    Bounds boundsIn(const Mat4& fromWorld) const override;
    void submit(CameraPass& pass) override;

private:
    Ptr<Mesh> m_mesh;
};

} // namespace engine
