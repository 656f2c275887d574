/*
 * Puts an environment's texture, tint and glow on up to two ground meshes. Both mesh references
 * are optional, so every setter walks the list from renderers(), and a ground that has neither
 * accepts the calls without effect.
 */
#include "world/planet/scene/NormalPlanetGround.h"

#include "app/services/GameResourceHelper.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "model/GameHelper.h"

namespace orefall {

REGISTER_COMPONENT(NormalPlanetGround);

void NormalPlanetGround::describe(Fields& fields)
{
    fields.optional("m_meshRenderer", m_meshRenderer).optional("m_meshRenderer_back", m_meshRenderer_back);
}

std::vector<Ref<MeshRenderer>> NormalPlanetGround::renderers() const
{
    std::vector present{m_meshRenderer, m_meshRenderer_back};
    // The setters use each entry without a check of their own, so empty references are dropped
    // here: with only m_meshRenderer set, two entries become one.
    std::erase_if(present, [](const Ref<MeshRenderer>& renderer) { return !renderer; });
    return present;
}

void NormalPlanetGround::setTexture(int textureId)
{
    for (const Ref<MeshRenderer>& renderer : renderers())
        renderer->material()->setMainTexture(GameResourceHelper::loadTexture(textureId));
}

void NormalPlanetGround::setTextureColor(Color color)
{
    for (const Ref<MeshRenderer>& renderer : renderers())
        renderer->material()->setColor("_BaseColor", color);
}

void NormalPlanetGround::setLavaEmission(Color color, float intensity)
{
    if (color.r < 0)
        return;
    for (const Ref<MeshRenderer>& renderer : renderers())
        GameHelper::setEmission(renderer, color, intensity);
}

} // namespace orefall
