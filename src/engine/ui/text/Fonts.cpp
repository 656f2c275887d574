/*
 * Finds bold typefaces through Fontconfig, opens each for both FreeType and HarfBuzz, and turns
 * their glyphs into distance fields for drawing at any size. A character is tried in the primary
 * face and then in a fixed order of fallbacks, and every family is looked up once, whether found
 * or not. A glyph is drawn when first asked for: rasterise measures it, the atlas shared by all
 * fonts stores it, and its font remembers the image. The shared state has no lock, so callers must
 * not use it from several threads at once.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/render/Texture.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

namespace engine {

namespace {

constexpr int texelsPerEm = 40;
// 0.2 em at 40 texels an em makes 8 texels.
constexpr int reachTexels = static_cast<int>(GlyphImage::reach * texelsPerEm);
/// Distances are measured on a picture this many times finer than the atlas.
constexpr int oversampling = 3;
constexpr int pageSize = 1024;
// Stands for no seed. It is finite because the envelope subtracts such heights, and infinity minus
// infinity would give no number.
constexpr float far = 1e10f;

struct Library {
    FT_Library freetype = nullptr;
    FcConfig* installedFonts = FcInitLoadConfigAndFonts();
    /// The typefaces asked for so far, by family; null for one that is not installed.
    std::map<std::string, std::unique_ptr<Font>> fonts;
    std::string region = "JP";

    Library() { FT_Init_FreeType(&freetype); }
    ~Library()
    {
        // The fonts close their FreeType faces when destroyed, so they must go before the library
        // that owns those faces. Left to the member's own destruction, they would go after it.
        fonts.clear();
        FT_Done_FreeType(freetype);
        FcConfigDestroy(installedFonts);
    }
};

Library& library()
{
    static Library instance;
    return instance;
}

std::unique_ptr<Font> openInstalled(const std::string& family)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>((family + ":bold").c_str())), FcPatternDestroy);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(library().installedFonts, wanted.get(), &result), FcPatternDestroy);
    const auto text = [&](const char* property) -> std::string {
        FcChar8* value = nullptr;
        FcPatternGetString(match.get(), property, 0, &value);
        return value ? reinterpret_cast<const char*>(value) : "";
    };
    // Fontconfig answers with the nearest typeface when the family is absent, so only an equal
    // name counts as installed. The null test comes first because the lambda reads the match.
    if (!match || text(FC_FAMILY) != family)
        return nullptr;
    // One file may hold several faces; the index picks one and stays 0 if the pattern has none.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return std::make_unique<Font>(text(FC_FILE), index);
}

Font* installed(const std::string& family)
{
    // The entry starts as null and stays so when the family is absent, which spares later
    // searches. The fonts are owned through pointers, so a returned address holds while the map
    // grows.
    const auto [entry, isNew] = library().fonts.try_emplace(family);
    if (isNew)
        entry->second = openInstalled(family);
    return entry->second.get();
}

/// Turns squared distances to seeds along one line into the least over the line: the lower envelope of parabolas.
void spreadAlong(float* line, int stride, int count)
{
    // One seed's curve, and the position from which it is the lowest.
    struct Parabola {
        int apex;
        float height, from;
    };
    static std::vector<Parabola> envelope;
    // The first entry is kept even if it is far. A real seed then overtakes it well to the left of
    // the line, so the walk below skips it; with no real seed the line stays far.
    envelope.assign(1, {0, line[0], -far});
    for (int i = 1; i < count; ++i) {
        const float height = line[i * stride];
        if (height >= far)
            continue;
        const auto crossing = [&](const Parabola& p) {
            // Where the new parabola becomes the lower one. Seeds of height 0 at 0 and 6 cross at
            // 36 / 12 = 3.
            return (height - p.height + (i * i - p.apex * p.apex)) / (2 * (i - p.apex));
        };
        // If the new parabola wins before the last one even begins, the last one is nowhere the
        // lowest.
        while (envelope.size() > 1 && crossing(envelope.back()) <= envelope.back().from)
            envelope.pop_back();
        envelope.push_back({i, height, crossing(envelope.back())});
    }
    auto lowest = envelope.begin();
    for (int i = 0; i < count; ++i) {
        while (lowest + 1 != envelope.end() && (lowest + 1)->from < i)
            ++lowest;
        // Writing in place is possible because the envelope holds copies of the heights.
        line[i * stride] = lowest->height + (i - lowest->apex) * (i - lowest->apex);
    }
}

/// A field of `size` texels for a coverage picture whose top left corner lies `reachTexels` in from the field's.
std::vector<std::uint8_t> distanceField(const FT_Bitmap& ink, glm::ivec2 size)
{
    const glm::ivec2 fine = size * oversampling;
    const int margin = reachTexels * oversampling;
    // The border around the picture counts as paper: no ink there, and distance 0 to paper.
    std::vector<float> toInk(fine.x * fine.y, far), toPaper(fine.x * fine.y, 0);
    for (unsigned y = 0; y < ink.rows; ++y) {
        for (unsigned x = 0; x < ink.width; ++x) {
            // A partly covered pixel tells how far its centre is from the edge.
            const int coverage = ink.buffer[y * ink.pitch + x];
            // Coverage 51 is a fifth, so the centre lies 0.3 pixels outside: 0.09 goes to the ink
            // grid and 0 to the paper grid.
            const float outside = 0.5f - coverage / 255.0f;
            const int at = (y + margin) * fine.x + x + margin;
            toInk[at] = coverage == 0 ? far : outside > 0 ? outside * outside : 0;
            toPaper[at] = coverage == 255 ? far : outside < 0 ? outside * outside : 0;
        }
    }
    for (std::vector<float>* grid : {&toInk, &toPaper}) {
        // Squared distances add up by axis, so columns followed by rows give the true distance.
        // Columns in the side margins hold no ink and would not change, and only the rows sampled
        // below need the second pass.
        for (int x = margin; x < fine.x - margin; ++x)
            spreadAlong(grid->data() + x, fine.x, fine.y);
        for (int y = oversampling / 2; y < fine.y; y += oversampling)
            spreadAlong(grid->data() + y * fine.x, 1, fine.x);
    }

    std::vector<std::uint8_t> field;
    for (int y = oversampling / 2; y < fine.y; y += oversampling) {
        for (int x = oversampling / 2; x < fine.x; x += oversampling) {
            const float inside = std::sqrt(toPaper[y * fine.x + x]) - std::sqrt(toInk[y * fine.x + x]);
            // The edge maps to 128, and 24 fine pixels inside or outside reach 255 or 0.
            field.push_back(static_cast<std::uint8_t>(std::lround(255 * clamp01(0.5f + inside / (2 * margin)))));
        }
    }
    return field;
}

/// Fills pages shelf by shelf.
class Atlas {
public:
    void add(const std::vector<std::uint8_t>& field, glm::ivec2 size, GlyphImage& image)
    {
        if (m_cursor.x + size.x > pageSize)
            m_cursor = {0, m_shelfBottom};
        // A full page is not returned to. It lives on through the images that hold its texture.
        if (!m_page || m_cursor.y + size.y > pageSize) {
            m_page = makePtr<Texture>(pageSize, pageSize, Texture::eFormat::OneChannel);
            m_cursor = {0, 0};
            m_shelfBottom = 0;
        }
        m_page->write(m_cursor.x, m_cursor.y, size.x, size.y, field.data());
        image.texture = m_page;
        // Texture rows run downwards, so the lower left corner of the box takes the larger v.
        image.uv = {Vec2(m_cursor.x, m_cursor.y + size.y) / float(pageSize),
                    Vec2(m_cursor.x + size.x, m_cursor.y) / float(pageSize)};
        // The shelf is as high as its tallest field, and one spare texel separates neighbours.
        m_shelfBottom = std::max(m_shelfBottom, m_cursor.y + size.y + 1);
        m_cursor.x += size.x + 1;
    }

private:
    Ptr<Texture> m_page;
    glm::ivec2 m_cursor{0};
    int m_shelfBottom = 0;
};

} // namespace

Font* Font::covering(char32_t character)
{
    if (primary().has(character))
        return &primary();
    // The order decides which face wins. The regional name is built on each call, so a new region
    // takes effect at once.
    const std::vector<std::string> fallbacks{
        "Noto Sans",         "Noto Sans Thai",     "Noto Sans Devanagari", "Noto Sans CJK " + region(),
        "Noto Sans Symbols", "Noto Sans Symbols2", "Noto Sans Math"};
    for (const std::string& family : fallbacks) {
        if (Font* font = installed(family); font && font->has(character))
            return font;
    }
    return nullptr;
}

Font& Font::primary()
{
    static Font* const font = installed("Play");
    if (!font)
        throw std::runtime_error("The font Play is not installed");
    return *font;
}

Font* Font::serifedCapitalI()
{
    return installed("Noto Sans");
}

void Font::setRegion(std::string_view region)
{
    // Open fonts stay as they are; shaped texts notice the change by comparing regions in
    // ShapedText::isCurrent.
    library().region = region;
}

const std::string& Font::region()
{
    return library().region;
}

Font::Font(const std::string& file, int index)
{
    if (FT_New_Face(library().freetype, file.c_str(), index, &m_face) != 0)
        throw std::runtime_error("Cannot read the font " + file);
    // 120 pixels an em; a width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(m_face, 0, texelsPerEm * oversampling);

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, index);
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both can
    // be released below. Its default scale is the face's units per em, by which callers divide.
    m_shaper = hb_font_create(face);
    m_unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font()
{
    hb_font_destroy(m_shaper);
    FT_Done_Face(m_face);
}

bool Font::has(char32_t character) const
{
    return FT_Get_Char_Index(m_face, character) != 0;
}

const GlyphImage& Font::image(unsigned glyph)
{
    // Blank glyphs are remembered too. References into this map survive later insertions.
    const auto [entry, isNew] = m_images.try_emplace(glyph);
    if (isNew)
        entry->second = rasterise(glyph);
    return entry->second;
}

GlyphImage Font::rasterise(unsigned glyph) const
{
    static Atlas atlas;
    const bool isLoaded = FT_Load_Glyph(m_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    const FT_Bitmap& ink = m_face->glyph->bitmap;
    if (!isLoaded || ink.width == 0 || ink.rows == 0)
        return {};

    // Rounds up to whole texels and adds the reach on both sides: ink 50 pixels wide takes 17 + 16
    // = 33 texels.
    const glm::ivec2 size = (glm::ivec2(ink.width, ink.rows) + oversampling - 1) / oversampling + 2 * reachTexels;
    // The ink's top left corner from the pen, in ems, moved outwards by the reach so that the box
    // covers the whole field.
    const Vec2 corner = Vec2(m_face->glyph->bitmap_left, m_face->glyph->bitmap_top) / float(texelsPerEm * oversampling)
                      + Vec2(-GlyphImage::reach, GlyphImage::reach);
    const Vec2 extent = Vec2(size) / float(texelsPerEm);
    GlyphImage image{.box = {{corner.x, corner.y - extent.y}, {corner.x + extent.x, corner.y}}};
    atlas.add(distanceField(ink, size), size, image);
    return image;
}

} // namespace engine
