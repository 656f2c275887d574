#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture with a size in interface units. One from a file is painted into a shared atlas page when first drawn or
/// prepared.
class Sprite {
public:
    /// The margins that nine-slicing does not stretch, in the units of `size`.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    /// Where the pixels are: `uv.min` belongs to the picture's bottom left corner and `uv.max` to its top right.
    struct Region {
        Ptr<Texture> texture;
        Rect uv;
    };

    using Paint = std::function<Bitmap(int width, int height)>;

    /// sprites/<path>.svg, or sprites/<path>.yaml for the portrait of a model; none when there is neither. An SVG's
    /// root gives `width` and `height`, and may give `data-border="all"` or `data-border="left bottom right top"`.
    static Ptr<Sprite> find(std::string_view path);
    /// One of the engine's own sprites, below sprites/Fx; throws when it is missing.
    static Ptr<Sprite> effect(std::string_view name);
    /// A plain white square in the atlas, so that filled rectangles batch with pictures.
    static const Sprite& white();
    /// Paints and uploads every portrait of sprites/, and every picture there no larger than an icon, that is not
    /// painted yet, so that no window pays for those it shows on the frame it opens. A portrait takes a few tens of
    /// milliseconds and an icon about one; after the first call there is nothing left to do. Needs an open display.
    static void prepareAll();

    /// Over a whole texture.
    explicit Sprite(Ptr<Texture> texture, Vec2 pivot = Vec2(0.5f));
    Sprite(std::string path, Vec2 size, Border border, Paint paint);

    /// Empty for a sprite that came from no file.
    const std::string& path() const { return m_path; }
    Vec2 size() const { return m_size; }
    Vec2 pivot() const { return m_pivot; }
    const Border& border() const { return m_border; }

    /// A picture of its own, of this many pixels along its longer side.
    Bitmap paint(float longerSide) const;
    /// Only while a display is open: a portrait is drawn when first asked for.
    const Region& region() const;

private:
    std::string m_path;
    Vec2 m_size;
    Vec2 m_pivot{0.5f};
    Border m_border;
    Paint m_paint;
    mutable Region m_region;
};

} // namespace engine
