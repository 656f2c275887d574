/*
 * Hands one shared mesh to each camera pass, once for each of the renderer's materials, with the
 * node's world matrix, tint and sorting order. A mesh that is cut into patches goes in patch by
 * patch instead of whole.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/CameraPass.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_SHORTHAND(parts, "MeshRenderer", "parts");
REGISTER_SHORTHAND(material, "MeshRenderer", "material");

void MeshRenderer::describe(Fields& fields)
{
    Renderer::describe(fields);
    if (const Value* parts = fields.take("parts"))
        m_mesh = fields.context().shared<Mesh>(*parts, [&] { return Mesh::read(*parts); });
}

Bounds MeshRenderer::boundsIn(const Mat4& fromWorld) const
{
    // The node's matrix applies first, then `fromWorld`. Without a mesh the box stays empty, and
    // including an empty box changes nothing.
    return m_mesh ? m_mesh->boundsIn(fromWorld * node().worldMatrix()) : Bounds{};
}

void MeshRenderer::submit(CameraPass& pass)
{
    if (!m_mesh)
        return;
    const std::vector<Ptr<Mesh>>& patches = m_mesh->patches();
    for (const Ptr<Material>& material : sharedMaterials()) {
        if (patches.empty())
            pass.addMesh(*m_mesh, *material, node().worldMatrix(), color(), sortingOrder(), node());
        for (const Ptr<Mesh>& patch : patches)
            pass.addMesh(*patch, *material, node().worldMatrix(), color(), sortingOrder(), node());
    }
}

} // namespace engine
