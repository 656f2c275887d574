#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

/// Looks along its node's +z and draws the layers of its culling mask. Cameras with a target texture draw first, then
/// the others by rising `depth`, each followed by its overlays.
class Camera : public Component {
public:
    /// `Depth` keeps the picture of the cameras before it.
    NESTED_ENUM(eClear, Color, Depth);

    /// The first enabled camera whose node has the tag "MainCamera"; empty when there is none.
    static Ref<Camera> main();
    static const std::vector<Camera*>& all();

    /// `orthographic`, `fieldOfView`, `orthographicSize`, `near`, `far`, `depth`, `clear`, `background`, and `layers`
    /// or `hiddenLayers` (lists of numbers).
    void describe(Fields& fields) override;

    bool isOrthographic() const { return m_isOrthographic; }
    void setOrthographic(bool isOrthographic) { m_isOrthographic = isOrthographic; }
    /// Vertical, in degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// Half the height of an orthographic view.
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size; }
    float nearPlane() const { return m_near; }
    float farPlane() const { return m_far; }
    void setPlanes(float nearPlane, float farPlane);

    /// Bit n shows layer n.
    int cullingMask() const { return m_cullingMask; }
    void setCullingMask(int mask) { m_cullingMask = mask; }
    bool showsLayer(int layer) const { return (static_cast<unsigned>(m_cullingMask) >> layer) & 1; }
    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }
    eClear clear() const { return m_clear; }
    void setClear(eClear clear) { m_clear = clear; }
    Color background() const { return m_background; }
    void setBackground(Color color) { m_background = color; }
    /// The main camera's switch counts for the whole screen, and only above the lowest quality.
    bool isAntialiased() const { return m_isAntialiased; }
    void setAntialiased(bool isAntialiased) { m_isAntialiased = isAntialiased; }
    const Ptr<RenderTexture>& targetTexture() const { return m_target; }
    void setTargetTexture(Ptr<RenderTexture> target) { m_target = std::move(target); }

    /// An overlay draws right after this camera and over its picture, instead of in its own turn.
    void addOverlay(Ref<Camera> overlay, bool isFirst = false);
    void removeOverlay(Ref<Camera> overlay);
    const std::vector<Ref<Camera>>& overlays() const { return m_overlays; }

    /// Of its target texture, or else of the screen.
    Vec2 pixelSize() const;
    float aspect() const { return pixelSize().x / pixelSize().y; }
    /// Ignores the node's scale.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    // Screen points are in pixels and viewport points in 0..1, from the bottom left; z is the distance ahead.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const { return worldToViewport(point) * Vec3(pixelSize(), 1); }
    Vec3 screenToWorld(Vec3 point) const { return viewportToWorld(screenToViewport(point)); }
    Vec3 screenToViewport(Vec3 point) const { return point / Vec3(pixelSize(), 1); }
    /// Starts on the near plane.
    Ray viewportPointToRay(Vec2 point) const;
    Ray screenPointToRay(Vec2 point) const { return viewportPointToRay(point / pixelSize()); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vec2 halfExtentAt(float distance) const;

    bool m_isOrthographic = false;
    float m_fieldOfView = 60;
    float m_orthographicSize = 5;
    float m_near = 0.3f;
    float m_far = 1000;
    int m_cullingMask = ~0;
    float m_depth = 0;
    eClear m_clear = eClear::Color;
    Color m_background{0.03f, 0.04f, 0.12f, 1};
    bool m_isAntialiased = true;
    Ptr<RenderTexture> m_target;
    std::vector<Ref<Camera>> m_overlays;
};

} // namespace engine
