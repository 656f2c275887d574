/*
 * Draws a circle with a line renderer, runs groups of particle systems, and puts an object before
 * a camera that renders to a texture. The circle is rebuilt in world space on each update, so it
 * follows its node. The particle component uses `GraphicHelper` to find how long its systems last.
 * The object renderer pairs `setObject` with `restoreObjectLayers` through a record of the old
 * layers, and restores what is left of it when destroyed.
 */
#include "framework/graphics/GraphicObjects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(LineRendererCircle);

void LineRendererCircle::describe(Fields& fields)
{
    fields("m_radius", m_radius)("m_arcCount", m_arcCount);
}

void LineRendererCircle::onFirstFrame()
{
    // The count is a divisor in `onUpdate`, so it must be at least 1.
    m_arcCount = std::max(m_arcCount, 1);
    m_lineRenderer = node().find<LineRenderer>();
    m_lineRenderer->setWorldSpace(true);
}

void LineRendererCircle::onUpdate()
{
    m_lineRenderer->setPointCount(m_arcCount + 1);
    for (int i = 0; i <= m_arcCount; ++i) {
        // The remainder brings the last point back onto the first and closes the circle: a count
        // of 4 gives 0, 90, 180, 270 and 0 degrees.
        const float degrees = 360.0f * static_cast<float>(i % m_arcCount) / static_cast<float>(m_arcCount);
        m_lineRenderer->setPoint(i, node().position() + rotationAbout(node().up(), degrees) * Vec3(m_radius, 0, 0));
    }
}

REGISTER_COMPONENT(ParticleSystemObject);

void ParticleSystemObject::describe(Fields& fields)
{
    fields("m_isAutoDestroy", m_isAutoDestroy)("m_stopAndDestroyWaitTime", m_stopAndDestroyWaitTime)("m_ps", m_ps);
}

void ParticleSystemObject::onFirstFrame()
{
    if (m_isAutoDestroy)
        setAutoDestroy();
}

void ParticleSystemObject::setAutoDestroy()
{
    // With no systems the time is 0 and the node stays.
    if (const float playTime = GraphicHelper::getParticlePlayTime(m_ps); playTime > 0)
        node().destroy(playTime);
}

void ParticleSystemObject::play()
{
    for (const Ref<ParticleSystem>& system : m_ps)
        system->play();
}

void ParticleSystemObject::restart()
{
    // `stop` alone would leave living particles on screen, so each system is also cleared before
    // the whole group plays again.
    for (const Ref<ParticleSystem>& system : m_ps) {
        system->stop();
        system->clear();
    }
    play();
}

void ParticleSystemObject::stop(bool isDestroy)
{
    node().setParent(nullptr);
    for (const Ref<ParticleSystem>& system : m_ps)
        system->stop();
    if (isDestroy)
        node().destroy(m_stopAndDestroyWaitTime);
}

REGISTER_COMPONENT(ObjectTextureRenderer);

void ObjectTextureRenderer::describe(Fields& fields)
{
    fields("m_camera", m_camera)("m_objectPosition", m_objectPosition);
}

void ObjectTextureRenderer::setObject(Ref<Node> object, int layer)
{
    if (!object)
        return;
    m_object = object;
    GraphicHelper::setParent(m_objectPosition, object);
    // The record covers the latest object only, so an earlier object's layers must be restored
    // before this call. A negative layer leaves the record empty, and `restoreObjectLayers` then
    // does nothing.
    m_objectOldLayers.clear();
    if (layer >= 0)
        GraphicHelper::setLayer(object, layer, &m_objectOldLayers);
}

void ObjectTextureRenderer::restoreObjectLayers()
{
    // `exchange` empties both members as it hands them over, so a second call, such as the one
    // from `onDestroy`, has no effect.
    if (m_object && !m_objectOldLayers.empty())
        GraphicHelper::setLayer(std::exchange(m_object, nullptr), std::exchange(m_objectOldLayers, {}));
}

void ObjectTextureRenderer::setRenderTexture(Ptr<RenderTexture> texture)
{
    m_renderTexture = texture;
    m_camera->setTargetTexture(texture);
}

void ObjectTextureRenderer::setCullingMask(int mask)
{
    m_camera->setCullingMask(mask);
}

float ObjectTextureRenderer::orthographicSize() const
{
    return m_camera->orthographicSize();
}

void ObjectTextureRenderer::onDestroy()
{
    restoreObjectLayers();
    if (m_renderTexture)
        m_renderTexture->release();
}

} // namespace CorvaneHelper
