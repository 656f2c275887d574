/*
 * Draws a sprite as one quad in the world, in its node's plane, on its ground or turned to the
 * camera. `submit` asks the pass for a turn, and `draw` works out the quad from the node's matrix
 * at that moment. Both of them and `boundsIn` build on `halfSize`, which needs a sprite to be set.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float spriteUnitsPerWorldUnit = 100;

} // namespace

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(Glow);
REGISTER_COMPONENT(BlobShadow);

// The node's scale is taken out here because `halfSize` already contains it.
std::pair<Vec3, Vec3> facingAxes(eFacing facing, const CameraPass& pass, const Node& node)
{
    if (facing == eFacing::Camera)
        return {pass.right(), pass.up()};
    const Mat4& world = node.worldMatrix();
    return {normalized(Vec3(world[0])), normalized(Vec3(world[facing == eFacing::Ground ? 2 : 1]))};
}

void SpriteRenderer::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("sprite", m_sprite)("size", m_size)("facing", m_facing)("additive", m_additive)("offset", m_offset);
    fields("lead", m_lead)("pulse", m_pulse)("pulseRate", m_pulseRate);
}

// A sprite of 200 by 100 units under a node scaled by 2 covers 4 by 2 world units, so this gives
// (2, 1). The sprite is read even when `m_size` is set, so it must not be null.
Vec2 SpriteRenderer::halfSize() const
{
    const Mat4& world = node().worldMatrix();
    const Vec2 scale(glm::length(Vec3(world[0])), glm::length(Vec3(world[m_facing == eFacing::Ground ? 2 : 1])));
    return m_size.value_or(m_sprite->size() / spriteUnitsPerWorldUnit) * scale / 2.0f;
}

void SpriteRenderer::gatherTextures(std::vector<Texture*>& textures) const
{
    Renderer::gatherTextures(textures);
    if (m_sprite)
        textures.push_back(m_sprite->region().texture.get());
}

Bounds SpriteRenderer::boundsIn(const Mat4& fromWorld) const
{
    Bounds bounds;
    if (!m_sprite)
        return bounds;
    // As far as `draw` may take a corner: at the largest pulse, off the pivot, in any turn, and moved towards the eye.
    const Vec2 half = halfSize() * (1 + std::abs(m_pulse));
    const Vec2 shift = (1.0f - 2.0f * m_sprite->pivot()) * half;
    const float reach = glm::length(half) + glm::length(shift) + std::abs(m_lead) * std::min(half.x, half.y);
    bounds.include(fromWorld * Vec4(node().localToWorld(m_offset), 1), reach);
    return bounds;
}

void SpriteRenderer::submit(CameraPass& pass)
{
    const Vec3 center = node().localToWorld(m_offset);
    // A pivot in a corner puts the far corner two half diagonals away from `center`. `draw` does
    // not check the sprite again, so none may get a turn without one.
    if (m_sprite && color().a > 0 && pass.isVisible(center, 2 * glm::length(halfSize())))
        pass.addTurn(*this, center);
}

void SpriteRenderer::draw(CameraPass& pass)
{
    Vec2 half = halfSize();
    if (m_pulse != 0) {
        // Out of step with its neighbours.
        const double turns = Time::now() * m_pulseRate + static_cast<double>(instanceId() % 16) * 0.37;
        // A pulse of 0.2 swings the size between 0.8 and 1.2 times.
        half *= 1 + m_pulse * static_cast<float>(std::sin(turns * glm::two_pi<double>()));
    }
    const auto [right, up] = facingAxes(m_facing, pass, node());
    // Moves the middle so that the pivot lands on the offset: a pivot of 0 shifts by one half
    // size, 0.5 not at all.
    const Vec2 shift = (1.0f - 2.0f * m_sprite->pivot()) * half;
    Vec3 center = node().localToWorld(m_offset) + right * shift.x + up * shift.y;
    if (m_lead != 0)
        center += pass.towardsEye(center) * std::min(half.x, half.y) * m_lead;
    pass.quads().add(*m_sprite, center, right * half.x, up * half.y, tintWithMaterial(), {.additive = m_additive});
}

Glow::Glow()
{
    m_sprite = Sprite::effect("Glow");
    m_size = Vec2(1);
    m_facing = eFacing::Camera;
    m_additive = 1;
    m_lead = 0.6f;
}

BlobShadow::BlobShadow()
{
    m_sprite = Sprite::effect("Shadow");
    m_size = Vec2(1.5f);
    m_facing = eFacing::Ground;
    m_offset = {0, 0.04f, 0};
    setColor({0.02f, 0.02f, 0.1f, 0.55f});
    setSortingOrder(-10);
}

} // namespace engine
