/*
 * Keeps the roster of enabled drawables, does the arithmetic of bounds and manages the materials
 * of renderers. Drawables join the roster when enabled and leave it when disabled; by default they
 * ask a pass for a turn at their node's position. Renderers may share materials until `materials`
 * or `material` is called, which swaps shared ones for copies.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

Roster<Drawable> drawables;

} // namespace

void Bounds::include(Vec3 point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::include(Vec3 point, float radius)
{
    include(point - radius);
    include(point + radius);
}

void Bounds::include(const Bounds& other)
{
    min = glm::min(min, other.min);
    // An empty box has the largest float as its minimum and the lowest as its maximum, so
    // including one changes nothing.
    max = glm::max(max, other.max);
}

float largestScale(const Mat4& matrix)
{
    // Comparing squares leaves a single root to take: axes of length 1, 2 and 3 give 1, 4 and 9,
    // and so 3.
    const auto squared = [&](int axis) { return glm::dot(Vec3(matrix[axis]), Vec3(matrix[axis])); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

const std::vector<Drawable*>& Drawable::all()
{
    return drawables.members();
}

void Drawable::describe(Fields& fields)
{
    fields("sortingOrder", m_sortingOrder);
}

bool Drawable::isDrawnBy(const Camera& camera) const
{
    return camera.showsLayer(node().layer());
}

void Drawable::submit(CameraPass& pass)
{
    pass.addTurn(*this, node().position());
}

void Drawable::onEnable()
{
    drawables.add(*this);
}

void Drawable::onDisable()
{
    drawables.remove(*this);
}

Renderer::Renderer() : m_materials{Material::standard()} {}

void Renderer::describe(Fields& fields)
{
    Drawable::describe(fields);
    fields("color", m_color);
    if (const Value* material = fields.take("material"))
        setMaterial(readAs<Ptr<Material>>(*material, fields.context()));
    // Comes second and replaces the whole list, so `materials` wins where both are given.
    if (const Value* materials = fields.take("materials"))
        setMaterials(readAs<std::vector<Ptr<Material>>>(*materials, fields.context()));
}

const std::vector<Ptr<Material>>& Renderer::materials()
{
    // The copy is made before a caller can change anything, so other users of the shared material
    // are not affected.
    for (Ptr<Material>& material : m_materials) {
        if (material->isShared())
            material = material->copy();
    }
    return m_materials;
}

Ptr<Material> Renderer::material()
{
    return materials().empty() ? nullptr : m_materials.front();
}

void Renderer::setMaterials(std::vector<Ptr<Material>> materials)
{
    m_materials = std::move(materials);
    // The loops here follow each pointer unchecked, so nulls must go. The list may end up empty.
    std::erase(m_materials, nullptr);
}

void Renderer::setMaterial(Ptr<Material> material)
{
    // An empty list needs a slot before `front` may be used; further materials stay as they are.
    m_materials.resize(std::max<std::size_t>(m_materials.size(), 1));
    m_materials.front() = material ? std::move(material) : Material::standard();
}

void Renderer::prepareAll()
{
    std::vector<Texture*> textures;
    for (const Ref<Node>& root : Node::roots()) {
        for (const Ref<Renderer>& renderer : root->findAllInChildren<Renderer>(Node::eSearch::HiddenToo))
            renderer->gatherTextures(textures);
    }
    // One call takes the textures of all renderers; one that several materials use is listed more
    // than once.
    Texture::prepare(textures);
}

void Renderer::gatherTextures(std::vector<Texture*>& textures) const
{
    for (const Ptr<Material>& material : m_materials)
        textures.push_back(material->mainTexture().get());
}

Color Renderer::tintWithMaterial() const
{
    return m_materials.empty() ? m_color : m_color * m_materials.front()->tint();
}

} // namespace engine
