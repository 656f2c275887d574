#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

/// `Plane` lies in the node's x and y, `Ground` in its x and z; `Camera` turns to the viewer.
ENUM(eFacing, Plane, Ground, Camera);

/// The unit directions of a sprite's right and up.
std::pair<Vec3, Vec3> facingAxes(eFacing facing, const CameraPass& pass, const Node& node);

/// Shows a sprite in the world, unlit.
class SpriteRenderer : public Renderer {
public:
    /// `sprite`, `size`, `facing`, `additive`, `offset`, `lead`, `pulse`, `pulseRate`.
    void describe(Fields& fields) override;

    const Ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(Ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

    Bounds boundsIn(const Mat4& fromWorld) const override;
    void submit(CameraPass& pass) override;
    void draw(CameraPass& pass) override;

protected:
    void gatherTextures(std::vector<Texture*>& textures) const override;

    Ptr<Sprite> m_sprite;
    eFacing m_facing = eFacing::Plane;
    float m_additive = 0;
    Vec3 m_offset{0};
    /// By this share of its radius it is moved towards the viewer, so that what it surrounds does not cut it.
    float m_lead = 0;
    /// In world units; left out, a hundredth of the sprite's size.
    std::optional<Vec2> m_size;

private:
    Vec2 halfSize() const;

    float m_pulse = 0;
    float m_pulseRate = 1;
};

/// A soft halo round something that shines.
class Glow : public SpriteRenderer {
public:
    Glow();
};

/// A soft dark spot on the ground under a unit.
class BlobShadow : public SpriteRenderer {
public:
    BlobShadow();
};

} // namespace engine
