/*
 * Draws sprites, or plain rectangles of colour, as textured quads. `draw` first settles which box
 * the whole sprite would take, then which part of it shows, and hands both to a painter that makes
 * the quads. A straight cut trims place and texture together, so a partly filled image looks
 * covered up, not squashed. For layouts it also tells the size that a sprite asks for, and reports
 * a change of sprite where that size counts.
 */
#include "engine/ui/Image.h"

#include "engine/render/QuadBatch.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Projection.h"

namespace engine {

REGISTER_COMPONENT(Image);
REGISTER_SHORTHAND(image, "Image", "sprite");
REGISTER_SHORTHAND(tint, "Image", "color");

namespace {

/// A part of a picture: where it goes, and the fractions of the sprite that it shows.
struct Patch {
    Rect box;
    Rect source{{0, 0}, {1, 1}};
};

/// Turns points of patches into quads.
struct PatchPainter {
    const Brush& brush;
    const Sprite::Region& region;
    Color color;
    QuadStyle style;

    void add(const Patch& patch, const std::array<Vec2, 4>& corners) const
    {
        Quad quad;
        for (int i = 0; i < 4; ++i) {
            // Finds the corner's share of the patch's box and takes the same share of its source:
            // in a box from 0 to 100 that shows 0.25 to 0.75 of the sprite, a corner at 50 reads
            // 0.5. The box must not be empty, as its size divides.
            const Vec2 source =
                patch.source.min + (corners[i] - patch.box.min) / patch.box.size() * patch.source.size();
            quad[i] = {brush.toWorld(corners[i]), region.uv.min + source * region.uv.size(), color};
        }
        brush.quads.add(region.texture, quad, style);
    }

    void addWithin(const Patch& patch, const Rect& shown) const
    {
        const Rect part = intersection(patch.box, shown);
        // Drops parts without area. This also keeps empty slices, such as those of a missing
        // border, from dividing by zero in `add`.
        if (part.width() > 0 && part.height() > 0)
            add(patch, {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}});
    }

    /// A fan from the top, one triangle for each eighth of a turn; `direction` is 1 for clockwise.
    void addSector(const Patch& patch, float turns, float direction) const
    {
        const Vec2 center = patch.box.center();
        const auto onEdge = [&](float turn) {
            // Dividing by the longer side pushes the ray out to a square, which half the box's
            // size then stretches to the box's edge. The odd eighths of a turn so land on the
            // corners, whatever the box's shape.
            const Vec2 ray(direction * std::sin(glm::radians(360 * turn)), std::cos(glm::radians(360 * turn)));
            return center + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * patch.box.size() / 2.0f;
        };
        for (int eighth = 0; eighth < turns * 8; ++eighth) {
            // For 0.3 turns, or 2.4 eighths, there are three triangles, and the last ends at 0.3
            // instead of 0.375. Giving `end` twice folds the quad into a triangle.
            const Vec2 end = onEdge(std::min(turns, (eighth + 1) / 8.0f));
            add(patch, {center, onEdge(eighth / 8.0f), end, end});
        }
    }

    void addSlices(const Sprite& sprite, const Rect& box, float borderScale, const Rect& shown) const
    {
        const Vec2 low(sprite.border().left, sprite.border().bottom), high(sprite.border().right, sprite.border().top);
        // In a box too small for them, the corners shrink without losing their shape.
        const Vec2 room = box.size() / glm::max(low + high, Vec2(0.001f));
        // With borders of 20 left and right in a box 30 wide, the room is 0.75 and each border
        // takes 15.
        const float scale = std::min({borderScale, room.x, room.y});
        const std::array<Vec2, 4> cuts{box.min, box.min + low * scale, box.max - high * scale, box.max};
        const std::array<Vec2, 4> sources{Vec2(0), low / sprite.size(), 1.0f - high / sprite.size(), Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                addWithin({{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                           {{sources[x].x, sources[y].y}, {sources[x + 1].x, sources[y + 1].y}}},
                          shown);
            }
        }
    }
};

bool isSliced(const Sprite& sprite)
{
    const Sprite::Border& border = sprite.border();
    return border.left + border.right + border.bottom + border.top > 0;
}

Rect scaledInto(const Rect& box, Vec2 shape, Image::eScaling scaling)
{
    if (scaling == Image::eScaling::Stretch)
        return box;
    const Vec2 ratio = box.size() / shape;
    // For a sprite of 100 by 50 in a box of 100 by 100 the ratios are 1 and 2. Contain takes 1 and
    // keeps it at 100 by 50; Cover takes 2 and makes it 200 by 100.
    const Vec2 half =
        shape / 2.0f * (scaling == Image::eScaling::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    return {box.center() - half, box.center() + half};
}

Rect filledPart(Rect box, Image::eFill from, float amount)
{
    const Vec2 empty = box.size() * (1 - amount);
    switch (from) {
    case Image::eFill::Left: box.max.x -= empty.x; break;
    case Image::eFill::Right: box.min.x += empty.x; break;
    case Image::eFill::Bottom: box.max.y -= empty.y; break;
    case Image::eFill::Top: box.min.y += empty.y; break;
    default: break;
    }
    return box;
}

} // namespace

void Image::describe(Fields& fields)
{
    Graphic::describe(fields);
    fields("sprite", m_sprite)("scaling", m_scaling)("borderScale", m_borderScale);
    fields("fillFrom", m_fillFrom)("fill", m_fillAmount)("grey", m_grey)("additive", m_additive);
}

void Image::prepareAll()
{
    std::vector<Texture*> textures;
    for (const Ref<Node>& root : Node::roots()) {
        for (const Ref<Image>& image : root->findAllInChildren<Image>(Node::eSearch::HiddenToo)) {
            if (image->sprite())
                textures.push_back(image->sprite()->region().texture.get());
        }
    }
    Texture::prepare(textures);
}

void Image::setSprite(Ptr<Sprite> sprite)
{
    m_sprite = std::move(sprite);
    if (rect().fitsContent(0) || rect().fitsContent(1))
        Layout::noteContentChange(rect());
}

void Image::setNativeSize()
{
    if (m_sprite)
        rect().setSize(m_sprite->size());
}

std::optional<float> Image::preferredSize(int axis) const
{
    // A sliced sprite suits many sizes and asks for none, so behind a label on the same node it
    // leaves the size to the label.
    const bool hasOwnSize = m_sprite && !isSliced(*m_sprite) && rect().fitsContent(axis);
    return hasOwnSize ? std::optional(m_sprite->size()[axis]) : std::nullopt;
}

void Image::draw(const Brush& brush) const
{
    const Rect box = rect().localRect();
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const Sprite& sprite = m_sprite ? *m_sprite : Sprite::white();
    const PatchPainter painter{brush, sprite.region(), color() * brush.tint, {.grey = m_grey, .additive = m_additive}};
    const Patch whole{m_sprite && !isSliced(sprite) ? scaledInto(box, sprite.size(), m_scaling) : box};
    const Rect shown = filledPart(intersection(whole.box, box), m_fillFrom, m_fillAmount);

    // A full radial image takes the ordinary paths below and so keeps its slices; `filledPart` has
    // left its box whole.
    if (m_fillAmount < 1 && (m_fillFrom == eFill::Clockwise || m_fillFrom == eFill::Anticlockwise))
        painter.addSector(whole, m_fillAmount, m_fillFrom == eFill::Clockwise ? 1 : -1);
    else if (isSliced(sprite))
        painter.addSlices(sprite, box, m_borderScale, shown);
    else
        painter.addWithin(whole, shown);
}

} // namespace engine
