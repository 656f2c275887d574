#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class ShapedText;
struct TextBlock;

/// Shows UTF-8 text with `<color=…>` tags. Text that is too long for the rectangle wraps and then shrinks.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    /// Picks the forms of Chinese characters for all labels: "ja", "ko", "zh-CN" or "zh-TW"; others leave it be.
    static void setLanguage(std::string_view code);

    void describe(Fields& fields) override;

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    /// Without its tags.
    std::string plainText() const;

    float fontSize() const { return m_size; }
    void setFontSize(float size);
    void setAlignment(Alignment alignment);
    void setOutlineColor(Color color) { m_outlineColor = color; }

    /// Unicode characters, not counting tags.
    int characterCount() const;
    /// For typing: shows only the first characters, each already in its final place. None, or a new text, shows all.
    void setVisibleCharacters(std::optional<int> count) { m_visibleCharacters = count; }

    /// The room that a text needs at the full font size, wrapped to the rectangle's width.
    Vec2 measure(std::string_view text) const;
    /// After shrinking.
    float shownFontSize() const;
    int lineCount() const;
    /// Whether the text is too large for the rectangle even at the least font size.
    bool spills() const;
    bool hasMissingGlyph() const;
    /// Where its letters are, in its own space: the lines as they are wrapped and shrunk, not the whole rectangle.
    Rect inkRect() const;

    std::optional<float> preferredSize(int axis) const override;
    void draw(const Brush& brush) const override;

private:
    void describeStyle(Fields& fields);
    void noteChange();
    const ShapedText& shaped() const;
    const TextBlock& block() const;
    float wrapWidth() const;

    std::string m_text;
    float m_size = 28;
    // Left out, these three follow the font size.
    std::optional<float> m_minSize, m_outline, m_shadow;
    Color m_outlineColor{0.06f, 0.09f, 0.22f, 1};
    Alignment m_align;
    float m_lineSpacing = 1.2f;
    bool m_wraps = true;
    std::optional<int> m_visibleCharacters;

    mutable std::shared_ptr<const ShapedText> m_shaped;
    mutable std::unique_ptr<TextBlock> m_block;
};

/// The part of the screen that a label's letters take, shown or not.
Rect inkScreenRect(const Label& label);
/// The same, given where the label's rectangle is on the screen.
Rect inkScreenRect(const Label& label, const Rect& screen);
/// The part of the screen that a label's letters take, clipped as `visibleScreenRect` clips; none when it shows none.
std::optional<Rect> visibleInkRect(const Label& label);

} // namespace engine
