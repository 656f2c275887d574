/*
 * Turns tagged text into glyph quads that fit a rectangle. The work goes in two cached stages:
 * `shaped` lays the text out as one run, whatever the font size, and `block` wraps that run and
 * shrinks it for the rectangle's present size. Drawing and the questions about lines, ink and
 * spilling all start from the block, so they agree with each other. Whatever changes the text or
 * its size must drop the stale stage, and `noteChange` also tells the layouts. Text is measured in
 * ems and multiplied by the font size late.
 */
#include "engine/ui/Label.h"

#include "engine/core/Assets.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Projection.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/ShapedText.h"

namespace engine {

REGISTER_COMPONENT(Label);
REGISTER_SHORTHAND(label, "Label", "text");
REGISTER_SHORTHAND(style, "Label", "style");

/// A text broken into lines and shrunk for one box.
struct TextBlock {
    Vec2 box{0};
    float fontSize = 0;
    ShapedText::Lines wrapped;
    bool spills = false;
};

namespace {

/// In ems. A line is centred on its capitals.
constexpr float capitalHeight = 0.66f;
constexpr float shrinkStep = 0.96f;
/// In units: what rounding may take from a box that was made for its text.
constexpr float slack = 0.1f;
constexpr float unbounded = std::numeric_limits<float>::max();

/// One glyph where it is drawn.
struct Stamp {
    const GlyphImage* image;
    Vec2 pen;
    Color color;
};

void drawStamp(const Brush& brush, const Stamp& stamp, float fontSize, const QuadStyle& style)
{
    const Rect& uv = stamp.image->uv;
    const Vec2 min = stamp.pen + stamp.image->box.min * fontSize, max = stamp.pen + stamp.image->box.max * fontSize;
    brush.quads.add(stamp.image->texture,
                    {{{brush.toWorld(min), uv.min, stamp.color},
                      {brush.toWorld({max.x, min.y}), {uv.max.x, uv.min.y}, stamp.color},
                      {brush.toWorld(max), uv.max, stamp.color},
                      {brush.toWorld({min.x, max.y}), {uv.min.x, uv.max.y}, stamp.color}}},
                    style);
}

} // namespace

Label::Label() : Graphic(false) {}

// Defined here, where `TextBlock` is complete: the header knows it by name only, and a
// `unique_ptr` cannot delete such a type.
Label::~Label() = default;

void Label::setLanguage(std::string_view code)
{
    static const std::map<std::string_view, std::string_view> regions = {
        {"ja", "JP"}, {"ko", "KR"}, {"zh-CN", "SC"}, {"zh-TW", "TC"}};
    if (const auto found = regions.find(code); found != regions.end())
        Font::setRegion(found->second);
}

void Label::describe(Fields& fields)
{
    if (const Value* name = fields.take("style"); name && !name->isNull()) {
        const Value* style = Theme::find("text", name->asText());
        if (!style)
            name->fail("the theme has no text style '" + name->asText() + "'");
        // The style is read into the label before the label's own keys, so a key given on the
        // label itself wins.
        Fields::read(*style, fields.context(), this,
                     [](void* label, Fields& keys) { static_cast<Label*>(label)->describeStyle(keys); });
    }
    describeStyle(fields);

    std::optional<std::string> text = m_text;
    fields("text", text);
    m_text = text.value_or("");
}

void Label::describeStyle(Fields& fields)
{
    Graphic::describe(fields);
    fields("size", m_size)("minSize", m_minSize)("align", m_align)("wrap", m_wraps)("lineSpacing", m_lineSpacing);
    fields("outline", m_outline)("outlineColor", m_outlineColor)("shadow", m_shadow);
}

void Label::setText(std::string_view text)
{
    // Comes before the comparison, so that setting the same text again also ends the typing and
    // shows all of it.
    m_visibleCharacters.reset();
    if (text == m_text)
        return;
    m_text = text;
    m_shaped.reset();
    noteChange();
}

std::string Label::plainText() const
{
    return shaped().plainText();
}

void Label::setFontSize(float size)
{
    if (std::exchange(m_size, size) != size)
        noteChange();
}

void Label::setAlignment(Alignment alignment)
{
    m_align = alignment;
}

int Label::characterCount() const
{
    return shaped().characterCount();
}

void Label::noteChange()
{
    m_block.reset();
    Layout::noteContentChange(rect());
}

const ShapedText& Label::shaped() const
{
    if (!m_shaped || !m_shaped->isCurrent()) {
        m_shaped = ShapedText::of(m_text);
        // The block holds line breaks of the old shaping, so it must go with it.
        m_block.reset();
    }
    return *m_shaped;
}

float Label::wrapWidth() const
{
    // The slack keeps a rectangle that was sized to its text from breaking the last word through
    // rounding.
    return m_wraps ? rect().width() + slack : unbounded;
}

const TextBlock& Label::block() const
{
    // Comes first, since it may drop the block that is tested below.
    const ShapedText& text = shaped();
    const Vec2 box = rect().size();
    if (m_block && m_block->box == box)
        return *m_block;

    // Left out, the least size is half the font size but not under 12: 28 gives 14, and 20 gives
    // 12. The upper bound keeps it from exceeding the font size: at 10 it is 10, and the text does
    // not shrink at all.
    const float least = glm::clamp(m_minSize.value_or(std::max(12.0f, m_size / 2)), 1.0f, std::max(m_size, 1.0f));
    m_block = std::make_unique<TextBlock>(TextBlock{box});
    for (float size = m_size;; size = std::max(least, size * shrinkStep)) {
        m_block->fontSize = size;
        const ShapedText::Lines& wrapped = m_block->wrapped = text.wrap(wrapWidth() / size);
        // The last line counts one em without the spacing after it: three lines at 1.2 are 3.4 ems
        // high.
        const float height = 1 + (wrapped.lines.size() - 1) * m_lineSpacing;
        // The width gets the slack twice because `wrapWidth` has already let lines run over by
        // one. An empty text has no width and does not spill, however small the box.
        m_block->spills =
            wrapped.width > 0 && (wrapped.width * size > box.x + 2 * slack || height * size > box.y + slack);
        // A word cut in two also calls for a smaller size, but at the least size the cut is
        // accepted and does not count as spilling.
        if (size <= least || !(m_block->spills || wrapped.cutsWord))
            return *m_block;
    }
}

Vec2 Label::measure(std::string_view text) const
{
    const ShapedText::Lines wrapped = ShapedText::of(std::string(text))->wrap(wrapWidth() / m_size);
    return Vec2(wrapped.width, wrapped.lines.size() * m_lineSpacing) * m_size;
}

float Label::shownFontSize() const
{
    return block().fontSize;
}

int Label::lineCount() const
{
    return static_cast<int>(block().wrapped.lines.size());
}

bool Label::spills() const
{
    return block().spills;
}

bool Label::hasMissingGlyph() const
{
    return shaped().hasMissingGlyph();
}

Rect Label::inkRect() const
{
    const TextBlock& fitted = block();
    const float size = fitted.fontSize;
    const Rect box = rect().localRect();
    const float height = std::min(fitted.wrapped.lines.size() * m_lineSpacing * size, box.height());
    const float bottom = box.min.y + (box.height() - height) * m_align.fraction.y;
    float left = box.max.x, right = box.min.x;
    for (const ShapedText::Line& line : fitted.wrapped.lines) {
        const float start = box.min.x + (box.width() - line.width * size) * m_align.fraction.x;
        left = std::min(left, start);
        right = std::max(right, start + line.width * size);
    }
    return right > left ? Rect{{left, bottom}, {right, bottom + height}} : Rect{box.center(), box.center()};
}

std::optional<float> Label::preferredSize(int axis) const
{
    if (axis == 0)
        return shaped().wrap(unbounded).width * m_size;
    // Wraps to the present width, so the width must be settled before the height is asked for. A
    // whole line's spacing for each line, and at least one em, is never less than `block` needs:
    // two lines at 1.2 ask for 2.4 ems where 2.2 would do, so the height does not make the text
    // shrink.
    return shaped().wrap(wrapWidth() / m_size).lines.size() * std::max(m_lineSpacing, 1.0f) * m_size;
}

void Label::draw(const Brush& brush) const
{
    const TextBlock& fitted = block();
    const ShapedText& text = shaped();
    const float size = fitted.fontSize;
    const Rect box = rect().localRect();
    const float height = std::min(fitted.wrapped.lines.size() * m_lineSpacing * size, box.height());
    const float middle = box.min.y + height / 2 + (box.height() - height) * m_align.fraction.y;
    // Puts the middle of the capitals on the middle of the block. One line has its baseline 0.33
    // em below the middle; two lines at 1.2 have theirs 0.27 em above and 0.93 em below.
    float baseline = middle + ((fitted.wrapped.lines.size() - 1) * m_lineSpacing - capitalHeight) * size / 2;

    std::vector<Stamp> stamps;
    stamps.reserve(text.glyphs().size());
    auto glyph = text.glyphs().begin();
    for (const ShapedText::Line& line : fitted.wrapped.lines) {
        const float left = box.min.x + (box.width() - line.width * size) * m_align.fraction.x;
        // Glyph positions run on through the whole unbroken text, so the place where the line
        // begins is taken off.
        const Vec2 origin(left - text.startOf(line.begin) * size, baseline);
        const int end = std::min(line.end, m_visibleCharacters.value_or(line.end));
        // The glyph iterator carries on from line to line. With 5 visible characters and lines of
        // 4 and 6, the first line draws four and the second one; after that `end` stays at 5 and
        // nothing more is taken.
        for (; glyph != text.glyphs().end() && glyph->character < end; ++glyph) {
            const GlyphImage& image = glyph->font->image(glyph->id);
            const std::optional<Color>& tagged = text.colorOf(glyph->character);
            const Color own = tagged ? tagged->withAlpha(tagged->a * color().a) : color();
            if (image.texture)
                stamps.push_back({&image, origin + glyph->position * size, own * brush.tint});
        }
        baseline -= m_lineSpacing * size;
    }

    // All outlines go under all letters, or each would bite into its neighbour.
    const float outline = m_outline ? *m_outline / m_size : 0.07f;
    const float shadow = m_shadow ? *m_shadow / m_size : outline > 0 ? 0.06f : 0;
    const QuadStyle thickened{.isDistanceField = true, .dilation = std::min(outline / (2 * GlyphImage::reach), 0.42f)};
    const auto drawDark = [&](float drop) {
        for (const Stamp& stamp : stamps) {
            // Squared, so that a fading text does not turn dark as its outline shows through.
            const Color dark = m_outlineColor.withAlpha(m_outlineColor.a * stamp.color.a * stamp.color.a);
            drawStamp(brush, {stamp.image, stamp.pen - Vec2(0, drop * size), dark}, size, thickened);
        }
    };
    if (shadow > 0)
        drawDark(shadow);
    if (outline > 0)
        drawDark(0);
    for (const Stamp& stamp : stamps)
        drawStamp(brush, stamp, size, {.isDistanceField = true});
}

Rect inkScreenRect(const Label& label)
{
    return inkScreenRect(label, label.rect().screenRect());
}

Rect inkScreenRect(const Label& label, const Rect& screen)
{
    // Interface rectangles are not turned, so the letters take the same share of the screen as of the rectangle.
    const Rect box = label.rect().localRect(), ink = label.inkRect();
    const Vec2 scale = screen.size() / glm::max(box.size(), Vec2(1e-6f));
    return {screen.min + (ink.min - box.min) * scale, screen.min + (ink.max - box.min) * scale};
}

std::optional<Rect> visibleInkRect(const Label& label)
{
    const std::optional<Rect> seen = visibleScreenRect(label.rect());
    if (!seen || label.text().empty())
        return std::nullopt;
    // The letters may lie outside the part that is left of the rectangle after clipping; then
    // there is no area and the answer is none.
    const Rect visible = intersection(inkScreenRect(label), *seen);
    return visible.width() > 0 && visible.height() > 0 ? std::optional(visible) : std::nullopt;
}

} // namespace engine
