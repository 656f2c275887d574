/*
 * Swaps a mine's pooled crystals and tints the meshes of a planet's scenery. The mine holds one
 * model at a time and gives it up before its own node is destroyed, while the scenery gathers its
 * renderers once and recolours that list.
 */
#include "world/planet/entities/Props.h"

#include "app/services/GamePoolHelper.h"
#include "data/tables/PlanetTables.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "model/GameHelper.h"

namespace orefall {

REGISTER_COMPONENT(MineModel);
REGISTER_COMPONENT(Mine);
REGISTER_COMPONENT(GroundProp);

void Mine::describe(Fields& fields)
{
    Prop::describe(fields);
    fields("m_modelParent", m_modelParent);
}

void Mine::initialize(int id)
{
    Prop::initialize(id);
    changeModel(getRow<MineRow>(id)->m_modelId);
}

void Mine::changeModel(int modelId)
{
    // The old model stays in view until the pool answers. If the answer is empty, the mine is left
    // without a model and modelId() gives 0.
    GamePoolHelper::instance()->pop<MineModel>(modelId, m_modelParent, bound([this, modelId](Ref<MineModel> model) {
                                                   disposeModel();
                                                   m_model = model;
                                                   if (model)
                                                       model->initialize(modelId);
                                               }));
}

void Mine::disposeModel()
{
    if (const Ref<MineModel> model = std::exchange(m_model, nullptr))
        model->Dispose();
}

void Mine::onDispose()
{
    // The model goes first, because Prop::onDispose destroys the mine's node.
    disposeModel();
    Prop::onDispose();
}

void GroundProp::onCreate()
{
    // Meshes added below the node after this are not tinted.
    m_meshRenderers = node().findAllInChildren<MeshRenderer>();
}

void GroundProp::setColor(Color color)
{
    for (const Ref<MeshRenderer>& renderer : m_meshRenderers) {
        for (const Ptr<Material>& material : renderer->materials())
            material->setColor("_BaseColor", color);
    }
}

void GroundProp::setLavaEmission(Color color, float intensity)
{
    if (color.r < 0)
        return;
    for (const Ref<MeshRenderer>& renderer : m_meshRenderers)
        GameHelper::setEmission(renderer, color, intensity);
}

} // namespace orefall
