#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {

class Font;

/// A text as glyphs on one endless line, with the places where that line may be broken. Lengths are in ems, so one
/// shaping serves every font size.
class ShapedText {
public:
    struct Glyph {
        Font* font = nullptr;
        unsigned id = 0;
        /// The first character of its cluster.
        int character = 0;
        Vec2 position{0};
    };

    /// The characters from `begin` up to `end`, without the spaces that end it.
    struct Line {
        int begin = 0, end = 0;
        float width = 0;
    };

    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        /// Whether a word had to be cut because it is longer than a line.
        bool cutsWord = false;
    };

    /// Recent texts are shaped only once.
    static std::shared_ptr<const ShapedText> of(const std::string& text);

    explicit ShapedText(std::string_view text);

    const std::string& plainText() const { return m_plainText; }
    int characterCount() const { return static_cast<int>(m_characters.size()); }
    /// In the order of their characters.
    const std::vector<Glyph>& glyphs() const { return m_glyphs; }
    bool hasMissingGlyph() const { return m_hasMissingGlyph; }
    /// False once the fonts that it was shaped with are no longer the ones in use.
    bool isCurrent() const;
    /// Where a character starts on the endless line; one past the last gives the line's length.
    float startOf(int character) const { return m_starts[character]; }
    /// What a tag gives a character.
    const std::optional<Color>& colorOf(int character) const { return m_colors[character]; }

    /// Always at least one line.
    Lines wrap(float width) const;

private:
    /// Whether a line may end before a character.
    enum class eBreak : char { Never, InEmergency, Allowed, Forced };

    void parse(std::string_view text);
    void shape();
    void shapeRun(Font& font, int begin, int end);
    void findBreaks();
    Line lineOf(int begin, int end) const;

    std::string m_region;
    std::string m_plainText;
    std::u32string m_characters;
    std::vector<std::optional<Color>> m_colors;
    std::vector<float> m_starts;
    std::vector<eBreak> m_breaks;
    std::vector<Glyph> m_glyphs;
    bool m_hasMissingGlyph = false;
};

} // namespace engine
