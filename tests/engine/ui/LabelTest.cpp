/*
 * Checks text from shaping to what a player can read: glyph coverage, line breaking, colour tags,
 * shrinking to fit, and which ink stays visible under later panels. Tests of ShapedText work on
 * strings alone, while those of labels put them on the canvas first. Sizes are in pixels there,
 * since the screen gives one pixel to a unit.
 */
#include "InterfaceTest.h"

#include "engine/core/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/ShapedText.h"

namespace engine {

class LabelTest : public InterfaceTest {
protected:
    // The text is set after the frame that show runs, so the answers the tests ask for must come
    // from a layout made on demand. The reference stays good because the node remains on the
    // canvas.
    Label& label(Vec2 size, std::string_view text)
    {
        Label& made = *show(fmt::format("{{rect: [{}, {}], label: {{size: 30}}}}", size.x, size.y))->find<Label>();
        made.setText(text);
        return made;
    }
};

TEST_F(LabelTest, EveryScriptHasItsGlyphs)
{
    // The line break in the last text has no picture of its own and must not count as missing.
    for (const char* text :
         {"광산 개발", "採掘をはじめる", "开采矿物", "開採礦物", "Khai thác mỏ đẹp", "ขุดแร่ที่นี่", "Добыча руды",
          "¿Minería?", "Größe", "Işık ğİ", "खनिज क्षेत्र", "Cœur à l’été", "★ → × ∞ ₩\n"})
        EXPECT_FALSE(label({600, 80}, text).hasMissingGlyph()) << text;
    // A code point for private use that no font here covers, to show that the check can fail at
    // all.
    EXPECT_TRUE(label({600, 80}, "a\U0010fff0").hasMissingGlyph());
}

TEST_F(LabelTest, WrapsThenShrinksThenSpills)
{
    const char* text = "mine more mineral";
    EXPECT_EQ(label({400, 40}, text).lineCount(), 1);

    const Label& wrapped = label({180, 80}, text);
    EXPECT_EQ(wrapped.lineCount(), 2);
    EXPECT_EQ(wrapped.shownFontSize(), 30);

    // The height leaves room for a single line, so wrapping can't help and the letters get
    // smaller.
    const Label& shrunk = label({180, 30}, text);
    EXPECT_EQ(shrunk.lineCount(), 1);
    EXPECT_LT(shrunk.shownFontSize(), 25);
    EXPECT_FALSE(shrunk.spills());

    // At a third of the width shrinking no longer suffices, and the text runs over.
    shrunk.rect().setWidth(60);
    EXPECT_TRUE(shrunk.spills());
    EXPECT_EQ(label({180, 200}, "Geschwindigkeit").lineCount(), 1) << "shrinks rather than cut a word";
}

TEST(ShapedTextTest, BreaksLinesWhereEachScriptMay)
{
    struct Case {
        const char* text;
        float width;
        int secondLine;
    };
    // The third text could fit four of its five signs, but a line may not begin with the full
    // stop, so the sign before it moves down as well. Korean breaks at the space, and Thai between
    // words that have no space at all.
    for (const Case& one : {Case{"ab cd ef", 3, 6},
                            {"a\nb", 100, 2},
                            {"开采矿物。", 4.2f, 3},
                            {"광산 개발하기", 4.5f, 3},
                            {"ขุดแร่", 2, 3}}) {
        const ShapedText::Lines wrapped = ShapedText(one.text).wrap(one.width);
        ASSERT_EQ(wrapped.lines.size(), 2u) << one.text;
        // Counts characters, not bytes: the second Korean word begins at 3, though 7 bytes come
        // before it.
        EXPECT_EQ(wrapped.lines[1].begin, one.secondLine) << one.text;
        EXPECT_FALSE(wrapped.cutsWord) << one.text;
    }
}

TEST(ShapedTextTest, ColourTagsNestAndAnythingElseIsText)
{
    // Tags work in any case and with short colours. Unknown tags, a colour that can't be read, a
    // broken UTF-8 sequence and a tag cut off at the end stay in the text as they are.
    const ShapedText text("a<COLOR=#FF0000>b<color=#00f>é</color>d</Color>e <b> <color=nothing> \xe2\x28<color=");
    EXPECT_EQ(text.plainText(), "abéde <b> <color=nothing> \xe2\x28<color=");
    // For a, b, é, d and e: closing the inner tag returns to red, closing the outer one to no
    // colour.
    const std::optional<Color> expected[] = {{}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, Color{1, 0, 0, 1}, {}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(text.colorOf(i), expected[i]) << i;
}

TEST_F(LabelTest, TheUnitIOfAnAmountHasSerifs)
{
    // How wide the ink of the first capital I of a text is, in ems: serifs make it about twice the bar.
    const auto widthOfI = [](const char* text) {
        const ShapedText shaped(text);
        for (const ShapedText::Glyph& glyph : shaped.glyphs()) {
            if (shaped.plainText()[glyph.character] == 'I')
                return glyph.font->image(glyph.id).box.width() - 2 * GlyphImage::reach;
        }
        return 0.0f;
    };
    const float bar = widthOfI("Item");
    struct Case {
        const char* text;
        bool isUnit;
    };
    for (const Case& one : {Case{"17.7I", true},
                            {"1.23IA", true},
                            {"5.20AI", true},
                            {"3I/s", true},
                            {"X 4I", true},
                            {"2Items", false},
                            {"ID 12", false},
                            {"12 I", false},
                            {"4IXZ", false}}) {
        // The limit lies between the plain bar, at 1, and the form with serifs, at about 2.
        EXPECT_EQ(widthOfI(one.text) > 1.6f * bar, one.isUnit) << one.text;
    }
}

TEST_F(LabelTest, OwnFieldsHoldOverTheStyle)
{
    Assets::addText("theme.yaml", "{colors: {}, text: {loud: {size: 50, color: '#ff0000'}}}");
    const Ref<Label> styled = show("{label: {size: 20}, style: loud}")->find<Label>();
    // The style's size of 50 gives way to the label's own 20, while its colour applies because the
    // label names none.
    EXPECT_EQ(styled->fontSize(), 20);
    EXPECT_EQ(styled->color(), (Color{1, 0, 0, 1}));
    EXPECT_THROW(show("style: quiet"), DataError);
}

TEST_F(LabelTest, ItsLettersAreReadableWhereNoLaterPanelHidesThem)
{
    // The letters take the label's middle; a panel drawn after it covers their lower half, a glow all of them.
    show(R"({name: Text, rect: [600, 40], label: {text: "Readable", size: 30}})");
    // The ink is what the letters cover, not the label's rectangle, which is 600 wide.
    const Rect ink = *visibleInkRect(*named("Text").find<Label>());
    EXPECT_LT(ink.width(), 600);
    // The panel is 20 high and centred 10 below the middle of the ink, so its upper edge cuts the
    // ink in half. With the middle at 642 the offset is -8 and the panel reaches from 622 to 642.
    show(fmt::format("{{rect: {{size: [700, 20], offset: [0, {}]}}, image: {{color: white}}}}",
                     ink.center().y - 640 - 10));
    show(R"({name: Glow, rect: [700, 100], image: {color: white, blocksInput: false}})");
    // Letters that have faded out, elsewhere on the screen, are not there to be read.
    show(R"({rect: {size: [600, 40], offset: [0, 300]}, CanvasGroup: {alpha: 0.05}, label: {text: "Gone", size: 30}})");

    // The predicate tells which nodes belong to what is being placed; here none do, so the panel
    // counts as a cover. The glow, which lets input through, doesn't.
    const auto readable = readableInk([](const Node&) { return false; });
    ASSERT_EQ(readable.size(), 1u);
    EXPECT_THAT(readable[0].second, HasEdges(ink.min.x, ink.center().y, ink.max.x, ink.max.y));
    // A panel that is part of what is being placed hides nothing.
    const auto whole = readableInk([](const Node& node) { return node.find<Image>() != nullptr; });
    EXPECT_THAT(whole[0].second, HasEdges(ink.min.x, ink.min.y, ink.max.x, ink.max.y));
}

TEST_F(LabelTest, WhatIsDrawnOnTopIsOverTheRestOfItsGroupOnly)
{
    // A hint drawn on top of its window, before a panel of that window; the next window covers its lower half.
    show(R"({name: Window, rect: [720, 1280], CanvasGroup: {}, children: [
        {name: Hint, rect: [600, 40], DrawnOnTop: {}, label: {text: "Readable", size: 30}},
        {rect: [700, 100], image: {color: white}}]})");
    const Rect ink = *visibleInkRect(*named("Window").findChild("Hint")->find<Label>());
    const auto over = readableInk([](const Node&) { return false; });
    ASSERT_EQ(over.size(), 1u);
    // The panel comes later in the window and is larger than the hint, yet hides nothing of it.
    EXPECT_THAT(over[0].second, HasEdges(ink.min.x, ink.min.y, ink.max.x, ink.max.y));

    show(fmt::format("{{rect: {{size: [700, 20], offset: [0, {}]}}, image: {{color: white}}}}",
                     ink.center().y - 640 - 10));
    const auto under = readableInk([](const Node&) { return false; });
    // Being on top ends at the window's group: a panel outside it that comes later still covers
    // the hint.
    EXPECT_THAT(under[0].second, HasEdges(ink.min.x, ink.center().y, ink.max.x, ink.max.y));
}

} // namespace engine
