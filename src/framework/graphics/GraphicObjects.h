#pragma once

#include "framework/graphics/GraphicHelper.h"

namespace engine {
class LineRenderer;
class RenderTexture;
} // namespace engine

namespace CorvaneHelper {

/// Keeps its node's line renderer in a circle about the node's up axis.
class LineRendererCircle : public Component {
public:
    void describe(Fields& fields) override;

    float radius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }

protected:
    void onFirstFrame() override;
    void onUpdate() override;

private:
    float m_radius = 1;
    int m_arcCount = 1;
    Ref<LineRenderer> m_lineRenderer;
};

/// Plays and stops a group of particle systems, and can remove itself after them.
class ParticleSystemObject : public Component {
public:
    void describe(Fields& fields) override;

    void play();
    void restart();
    /// Leaves its parent first, so that the last particles outlive it.
    void stop(bool isDestroy);
    void setAutoDestroy();
    void destroy() { node().destroy(); }

protected:
    void onFirstFrame() override;

private:
    bool m_isAutoDestroy = false;
    float m_stopAndDestroyWaitTime = 2;
    std::vector<Ref<ParticleSystem>> m_ps;
};

/// Shows one object to a camera of its own, which draws it into a texture for the interface.
class ObjectTextureRenderer : public Component {
public:
    void describe(Fields& fields) override;

    /// A layer of 0 or more holds for the object's whole tree until `restoreObjectLayers`.
    void setObject(Ref<Node> object, int layer);
    void restoreObjectLayers();
    void setRenderTexture(Ptr<RenderTexture> texture);
    void setCullingMask(int mask);
    float orthographicSize() const;

protected:
    void onDestroy() override;

private:
    Ref<Camera> m_camera;
    Ref<Node> m_objectPosition;
    Ptr<RenderTexture> m_renderTexture;
    Ref<Node> m_object;
    GraphicHelper::LayerRecord m_objectOldLayers;
};

} // namespace CorvaneHelper
