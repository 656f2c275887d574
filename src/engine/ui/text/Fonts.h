#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

#include <unordered_map>

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

class Texture;

/// A glyph's distance field in the atlas. One with no ink has no texture.
struct GlyphImage {
    /// How far the field reaches on either side of the glyph's edge, in ems.
    static constexpr float reach = 0.2f;

    Ptr<Texture> texture;
    /// In ems from the pen.
    Rect box;
    Rect uv;
};

/// One bold typeface installed on the device.
class Font {
public:
    /// The game's own typeface if it has the character, or else the first fallback that has; null when none has.
    static Font* covering(char32_t character);
    /// Throws when it is not installed.
    static Font& primary();
    /// A face whose capital I has serifs, beside faces whose I is a plain bar; null when it is not installed.
    static Font* serifedCapitalI();
    /// The regional form of Chinese characters: "JP", "KR", "SC" or "TC".
    static void setRegion(std::string_view region);
    static const std::string& region();

    Font(const std::string& file, int index);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool has(char32_t character) const;
    hb_font_t* shaper() const { return m_shaper; }
    float unitsPerEm() const { return m_unitsPerEm; }
    /// Rasterised when it is first asked for.
    const GlyphImage& image(unsigned glyph);

private:
    GlyphImage rasterise(unsigned glyph) const;

    FT_FaceRec_* m_face = nullptr;
    hb_font_t* m_shaper = nullptr;
    float m_unitsPerEm = 1;
    std::unordered_map<unsigned, GlyphImage> m_images;
};

} // namespace engine
