#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a sprite, nine-sliced if it has a border; without a sprite, a rectangle of its colour.
class Image : public Graphic {
public:
    /// How a sprite without a border meets a rectangle of another shape.
    NESTED_ENUM(eScaling, Contain, Cover, Stretch);
    /// Where the part that shows begins; the two radial kinds begin at the top.
    NESTED_ENUM(eFill, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

    Image() : Graphic(true) {}

    void describe(Fields& fields) override;

    const Ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(Ptr<Sprite> sprite);
    /// Gives the rectangle the sprite's own size.
    void setNativeSize();
    void setScaling(eScaling scaling) { m_scaling = scaling; }

    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount) { m_fillAmount = clamp01(amount); }
    /// 0 keeps the colours, 1 is fully grey.
    float grey() const { return m_grey; }
    void setGrey(float amount) { m_grey = clamp01(amount); }
    /// 0 paints over what is below, 1 adds its light to it.
    float additive() const { return m_additive; }

    std::optional<float> preferredSize(int axis) const override;
    void draw(const Brush& brush) const override;

    /// Paints and uploads the sprites of all images, hidden ones too, so that no frame pays for painting those that it
    /// shows first. Needs an open display.
    static void prepareAll();

private:
    Ptr<Sprite> m_sprite;
    eScaling m_scaling = eScaling::Contain;
    float m_borderScale = 1;
    eFill m_fillFrom = eFill::Left;
    float m_fillAmount = 1;
    float m_grey = 0;
    float m_additive = 0;
};

} // namespace engine
