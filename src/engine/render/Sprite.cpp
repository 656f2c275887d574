/*
 * Turns the SVGs and portraits below sprites/ into sprites and puts their pixels into textures
 * when these are first needed. `load` reads a file's size and border and binds a painter, but
 * paints nothing. `region` later runs that painter at the screen's scale and hands the bitmap to
 * one atlas that all sprites share. The region is then kept, so a sprite stays at the scale it was
 * first painted at.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Portrait.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Packs pictures into pages, in shelves. Each has a margin of its own edge pixels, so that filtering never reaches a
/// neighbour.
class Atlas {
public:
    // A picture of 600 by 600 pixels is still packed, while one 1025 pixels wide gets a texture of
    // its own and takes no room in a page.
    Sprite::Region add(const Bitmap& bitmap)
    {
        if (bitmap.width * bitmap.height > largestArea || std::max(bitmap.width, bitmap.height) > pageSize / 2) {
            const auto texture = makePtr<Texture>(bitmap);
            return {texture, texture->uv()};
        }
        const Bitmap block = withMargin(bitmap);
        Shelf& shelf = shelfFor(block.width, block.height);
        // `shelfFor` may have started a new page, so `m_page` has to be read after it.
        m_page->write(shelf.used, shelf.top, block.width, block.height, block.bytes.data());
        const Vec2 topLeft = Vec2(shelf.used, shelf.top) + Vec2(margin);
        shelf.used += block.width;
        return {
            m_page,
            {(topLeft + Vec2(0, bitmap.height)) / m_page->size(), (topLeft + Vec2(bitmap.width, 0)) / m_page->size()}};
    }

private:
    static constexpr int pageSize = 2048;
    static constexpr int largestArea = 600 * 600;
    static constexpr int margin = 4;

    struct Shelf {
        int top = 0, height = 0, used = 0;
    };

    static Bitmap withMargin(const Bitmap& bitmap)
    {
        // Leaves at least a margin on both sides and rounds up to a multiple of it: 30 pixels
        // become 40, with 4 before and 6 after. Blocks therefore start at multiples of 4, and
        // after two halvings no pixel is shared by two of them.
        const auto padded = [](int length) { return (length + 3 * margin - 1) / margin * margin; };
        Bitmap block(padded(bitmap.width), padded(bitmap.height));
        for (int y = 0; y < block.height; ++y) {
            const int row = std::clamp(y - margin, 0, bitmap.height - 1);
            for (int x = 0; x < block.width; ++x) {
                const int column = std::clamp(x - margin, 0, bitmap.width - 1);
                std::copy_n(&bitmap.bytes[(row * bitmap.width + column) * 4], 4,
                            &block.bytes[(y * block.width + x) * 4]);
            }
        }
        return block;
    }

    // Takes the first shelf that is high enough, less than twice as high as needed, and has room
    // left: one of 64 takes blocks of 36 to 64. A new page forgets the shelves of the old one, so
    // nothing more is added there. The reference holds until the next call, which may grow the
    // vector.
    Shelf& shelfFor(int width, int height)
    {
        for (Shelf& shelf : m_shelves) {
            if (height <= shelf.height && height * 2 > shelf.height && shelf.used + width <= pageSize)
                return shelf;
        }
        int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
        if (!m_page || top + height > pageSize) {
            m_page = makePtr<Texture>(pageSize, pageSize);
            m_shelves.clear();
            top = 0;
        }
        return m_shelves.emplace_back(Shelf{top, height, 0});
    }

    Ptr<Texture> m_page;
    std::vector<Shelf> m_shelves;
};

/// The numbers in an attribute of a tag.
std::vector<float> attributeNumbers(std::string_view tag, std::string_view name)
{
    std::size_t at = 0;
    // The name must follow white space, or `width` would also be found in `stroke-width`.
    while ((at = tag.find(std::string(name) + '=', at + 1)) != tag.npos && !std::isspace(tag[at - 1])) {}
    std::vector<float> numbers;
    if (at == tag.npos || at + name.size() + 2 > tag.size())
        return numbers;
    // Skips the name, the equals sign and the opening quote; reading then stops at the first thing
    // that is no number.
    std::istringstream text{std::string(tag.substr(at + name.size() + 2))};
    for (float number = 0; text >> number;)
        numbers.push_back(number);
    return numbers;
}

Ptr<Sprite> readSvg(std::string_view path, const std::string& svg)
{
    const auto fault = [&](std::string_view message) {
        return DataError(fmt::format("sprites/{}.svg:1: {}", path, message));
    };
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos || svg.find("</svg>") == svg.npos)
        throw fault("expected a whole <svg> element");
    const std::string tag = svg.substr(start, svg.find('>', start) - start);

    const std::vector<float> width = attributeNumbers(tag, "width"), height = attributeNumbers(tag, "height");
    const std::vector<float> box = attributeNumbers(tag, "viewBox"), edges = attributeNumbers(tag, "data-border");
    // `width` and `height` win over the view box, whose last two numbers are its size.
    const Vec2 size = !width.empty() && !height.empty() ? Vec2(width[0], height[0])
                    : box.size() == 4                   ? Vec2(box[2], box[3])
                                                        : Vec2(0);
    if (size.x < 1 || size.y < 1)
        throw fault("expected a width and a height");

    Sprite::Border border;
    if (edges.size() == 1)
        border = {edges[0], edges[0], edges[0], edges[0]};
    else if (edges.size() == 4)
        border = {edges[0], edges[1], edges[2], edges[3]};
    else if (!edges.empty())
        throw fault("expected one number or four in data-border");
    // The painter keeps its own copy of the text, so the drawing itself is not parsed before it is
    // painted.
    return makePtr<Sprite>(std::string(path), size, border, std::bind_front(Bitmap::fromSvg, svg));
}

Ptr<Sprite> load(std::string_view path)
{
    if (const std::optional<std::string> svg = Assets::readText(fmt::format("sprites/{}.svg", path)))
        return readSvg(path, *svg);
    const std::optional<Value> source = Assets::readYaml(fmt::format("sprites/{}.yaml", path));
    if (!source)
        return nullptr;
    const Portrait portrait = Portrait::read(*source);
    return makePtr<Sprite>(std::string(path), portrait.size, Sprite::Border{},
                           std::bind_front(&Portrait::paint, portrait));
}

/// Pixels to an interface unit. In halves, so that nine-slice borders fall between pixels.
float rasterScale()
{
    // A screen 1440 high gives 1, one of 2160 gives 1.5, and 2560 or more gives 2.
    return std::clamp(std::round(Screen::size().y / 640) / 2, 1.0f, 2.0f);
}

} // namespace

Ptr<Sprite> Sprite::find(std::string_view path)
{
    static AssetCache<Sprite> cache;
    return cache.get(path, [&] { return load(path); });
}

Ptr<Sprite> Sprite::effect(std::string_view name)
{
    const std::string path = "Fx/" + std::string(name);
    Ptr<Sprite> sprite = find(path);
    if (!sprite)
        throw DataError("there is no sprite '" + path + "'");
    return sprite;
}

const Sprite& Sprite::white()
{
    static const Sprite sprite("", Vec2(4), {},
                               [](int width, int height) { return Bitmap(width, height, Color::white); });
    return sprite;
}

void Sprite::prepareAll()
{
    // Backdrops and title pictures are large, few, and painted where they are shown.
    constexpr float largestIcon = 256;
    static int preparedRevision = -1;
    // The revision is noted before the work starts, so a call that fails half way is not repeated
    // until the revision changes.
    if (std::exchange(preparedRevision, Assets::revision()) == Assets::revision())
        return;
    std::vector<Texture*> pages;
    for (const std::string_view extension : {".svg", ".yaml"}) {
        for (const std::string& path : Assets::list("sprites", extension)) {
            const Ptr<Sprite> sprite = find(path);
            if (sprite && std::max(sprite->size().x, sprite->size().y) <= largestIcon)
                pages.push_back(sprite->region().texture.get());
        }
    }
    // Comes after the loop, so that a page is uploaded once with all its new sprites; `prepare`
    // drops the duplicates.
    Texture::prepare(pages);
}

Sprite::Sprite(Ptr<Texture> texture, Vec2 pivot)
    : m_size(texture->size())
    , m_pivot(pivot)
    , m_region{texture, texture->uv()}
{
}

Sprite::Sprite(std::string path, Vec2 size, Border border, Paint paint)
    : m_path(std::move(path))
    , m_size(size)
    , m_border(border)
    , m_paint(std::move(paint))
{
}

// A sprite of 64 by 32 is painted as 128 by 64 when asked for 128, and a very thin one keeps at
// least one pixel. A sprite over a texture has no painter and gives that texture's pixels at their
// own size, whatever was asked for.
Bitmap Sprite::paint(float longerSide) const
{
    const glm::ivec2 pixels(glm::round(m_size * longerSide / std::max(m_size.x, m_size.y)));
    return m_paint ? m_paint(std::max(pixels.x, 1), std::max(pixels.y, 1)) : m_region.texture->read();
}

const Sprite::Region& Sprite::region() const
{
    static Atlas atlas;
    if (!m_region.texture) {
        Bitmap bitmap(1, 1);
        // A sprite that fails is reported once, and is blank from then on.
        guarded([&] { bitmap = paint(std::max(m_size.x, m_size.y) * rasterScale()); });
        m_region = atlas.add(bitmap);
    }
    return m_region;
}

} // namespace engine
