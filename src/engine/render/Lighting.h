#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The light that meshes are drawn in.
struct Lighting {
    /// The way the key light travels.
    Vec3 direction = normalized(Vec3(0.5f, -0.72f, 0.48f));
    Color key{1, 0.95f, 0.86f, 1};
    float intensity = 1;

    // Ambient light from above, from the side and from below.
    Color sky{0.68f, 0.72f, 0.86f, 1};
    Color equator{0.55f, 0.57f, 0.76f, 1};
    Color ground{0.38f, 0.33f, 0.52f, 1};
    /// On edges that turn away from the camera; its alpha is its strength.
    Color rim{0.5f, 0.8f, 1, 0.4f};

    bool hasFog = false;
    Color fogColor{0.1f, 0.12f, 0.25f, 1};
    /// Distances ahead of the camera.
    float fogStart = 70, fogEnd = 180;

    /// The world's light. A `Light` puts its own values here while it is enabled; code may change them afterwards.
    static Lighting& scene();
    /// For models in windows and portraits: over the shoulder of a camera that is turned so.
    static Lighting studio(Quat cameraRotation);
};

/// The scene's one directional light, shining along its node's +z, with the ambient light and fog that go with it.
class Light : public Component {
public:
    /// `color`, `intensity`, `sky`, `equator`, `ground`, `rim`, `fog`, `fogColor`, `fogStart`, `fogEnd`.
    void describe(Fields& fields) override;

    Color color() const { return m_lighting.key; }
    void setColor(Color color);
    float intensity() const { return m_lighting.intensity; }
    void setIntensity(float intensity);

protected:
    void onEnable() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    bool isCurrent() const;

    Lighting m_lighting;
};

} // namespace engine
