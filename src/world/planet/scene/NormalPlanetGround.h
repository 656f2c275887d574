#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace engine {
class MeshRenderer;
}

namespace orefall {

/// A planet's ground, which takes its texture and glow from the environment.
class NormalPlanetGround : public Component {
public:
    void describe(Fields& fields) override;

    void setTexture(int textureId);
    void setTextureColor(Color color);
    /// A colour whose red is below 0 means no glow, and changes nothing.
    void setLavaEmission(Color color, float intensity);

private:
    std::vector<Ref<MeshRenderer>> renderers() const;

    Ref<MeshRenderer> m_meshRenderer;
    Ref<MeshRenderer> m_meshRenderer_back;
};

} // namespace orefall
