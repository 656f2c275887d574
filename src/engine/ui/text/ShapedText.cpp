/*
 * Turns a UTF-8 string with colour tags into glyphs along one line, then cuts that line to any
 * width. The constructor's order matters: parse fills the characters, shape places them and marks
 * the start of each cluster as an emergency break, and findBreaks raises some of those marks to
 * real ones. The arrays of starts and breaks are indexed by character and have one entry more than
 * there are characters. Since wrap only reads them, a shaped text can be shared, and the cache
 * replaces it once the region has changed.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/core/Assets.h"
#include "engine/ui/text/Fonts.h"

#include <hb.h>
#include <linebreak.h>

#include <bit>

namespace engine {

namespace {

constexpr std::size_t cacheLimit = 2000;
constexpr char32_t replacementCharacter = 0xfffd;

bool startsWithAnyCase(std::string_view text, std::string_view lowerCase)
{
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    // Only the text is lowered, so the second argument must be in lower case already. A text
    // shorter than it never matches, because the lengths differ.
    return std::ranges::equal(text.substr(0, lowerCase.size()), lowerCase, {}, lower);
}

/// Takes a colour tag off the front of the text, if one is there. Anything else in angle brackets is plain text.
bool takeTag(std::string_view& text, std::vector<Color>& open)
{
    constexpr std::string_view opening = "<color=", closing = "</color>";
    if (startsWithAnyCase(text, closing)) {
        // A closing tag with nothing open is dropped from the text all the same.
        if (!open.empty())
            open.pop_back();
        text.remove_prefix(closing.size());
        return true;
    }
    const std::size_t end = startsWithAnyCase(text, opening) ? text.find('>') : text.npos;
    if (end == text.npos)
        return false;
    std::string name(text.substr(opening.size(), end - opening.size()));
    // Lets the name stand with or without quotes.
    std::erase(name, '"');
    const std::optional<Color> color = Theme::color(name);
    // The text has not been touched yet, so a tag with an unknown colour is shown as it was
    // written.
    if (!color)
        return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

/// Takes one UTF-8 character off the front of the text, or one byte of a malformed one.
char32_t takeCharacter(std::string_view& text)
{
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // The leading ones of the first byte give the sequence's length: 0xe2 has three, so two bytes
    // follow. A stray continuation byte has one, gives 0 and is refused below.
    const std::size_t following = std::countl_one(lead) - 1;
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    if (following < 1 || following > std::min<std::size_t>(3, text.size())
        || !std::ranges::all_of(text.substr(0, following), continues))
        return replacementCharacter;
    // Keeps the payload bits of the first byte. For e2 82 ac that is 2, and the next two bytes
    // make it 0x82 and then 0x20ac.
    char32_t character = lead & (0x3f >> following);
    for (char byte : text.substr(0, following))
        character = character << 6 | (byte & 0x3f);
    text.remove_prefix(following);
    return character <= 0x10ffff ? character : replacementCharacter;
}

bool isControl(char32_t character)
{
    return character < ' ';
}

bool isBlank(char32_t character)
{
    // Control characters count as blank too, so a newline is trimmed from a line's end. A no-break
    // space does not.
    return character <= ' ' || character == U'\u3000';
}

/// Marks and joiners are shaped together with the letter before them.
bool clings(char32_t character)
{
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

bool isHangul(char32_t character)
{
    return character >= 0xac00 && character <= 0xd7a3;
}

/// Thai has no spaces between words. A leading vowel always starts a syllable, and these few signs always end one.
bool isThaiSyllableEdge(char32_t before, char32_t after)
{
    const auto isLeadingVowel = [](char32_t character) { return character >= 0xe40 && character <= 0xe44; };
    const bool endsSyllable = before == 0xe30 || before == 0xe33 || before == 0xe46 || before == 0xe4c;
    // A leading vowel is left out here, so no break falls between two of them.
    const bool isThaiBefore = before >= 0xe01 && before <= 0xe4e && !isLeadingVowel(before);
    return (isThaiBefore && isLeadingVowel(after)) || (endsSyllable && after >= 0xe01 && after <= 0xe2e);
}

bool isAlphanumeric(char32_t character)
{
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER: return true;
    default: return false;
    }
}

/// A capital I in the unit of an amount, as in 17.7I or 2.05IA, is taken for a one or an l in a sans face.
bool isUnitI(const std::u32string& text, int at)
{
    const auto isCapital = [](char32_t character) { return character >= 'A' && character <= 'Z'; };
    const auto isDigit = [](char32_t character) { return character >= '0' && character <= '9'; };
    if (text[at] != 'I')
        return false;
    int begin = at, end = at + 1;
    while (begin > 0 && isCapital(text[begin - 1]))
        --begin;
    while (end < static_cast<int>(text.size()) && isCapital(text[end]))
        ++end;
    const bool endsWord = end == static_cast<int>(text.size()) || !isAlphanumeric(text[end]);
    return end - begin <= 2 && begin > 0 && isDigit(text[begin - 1]) && endsWord;
}

} // namespace

std::shared_ptr<const ShapedText> ShapedText::of(const std::string& text)
{
    static std::unordered_map<std::string, std::shared_ptr<const ShapedText>> cache;
    // Clearing comes before the lookup, so the reference taken below stays valid. Callers keep
    // their texts through their own shared pointers.
    if (cache.size() > cacheLimit)
        cache.clear();
    std::shared_ptr<const ShapedText>& shaped = cache[text];
    if (!shaped || !shaped->isCurrent())
        shaped = std::make_shared<ShapedText>(text);
    return shaped;
}

ShapedText::ShapedText(std::string_view text) : m_region(Font::region())
{
    parse(text);
    shape();
    findBreaks();
}

bool ShapedText::isCurrent() const
{
    return m_region == Font::region();
}

void ShapedText::parse(std::string_view text)
{
    std::vector<Color> open;
    while (!text.empty()) {
        // When no tag is taken, the bracket falls through and becomes an ordinary character.
        if (text.front() == '<' && takeTag(text, open))
            continue;
        const std::string_view before = text;
        m_characters.push_back(takeCharacter(text));
        m_colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        // Copies the original bytes without the tags, so a malformed byte stays here although its
        // character became the replacement.
        m_plainText += before.substr(0, before.size() - text.size());
    }
}

void ShapedText::shape()
{
    const int count = characterCount();
    m_starts.assign(count + 1, 0);
    m_breaks.assign(count + 1, eBreak::Never);

    std::vector<Font*> fonts(count);
    for (int i = 0; i < count; ++i) {
        const char32_t character = m_characters[i];
        // A control character keeps a null font, which makes it part of a run without glyphs.
        if (isControl(character))
            continue;
        // A mark in another font would start a new run and could not be shaped with its letter.
        const bool staysInFont = i > 0 && fonts[i - 1] && clings(character) && fonts[i - 1]->has(character);
        Font* font = staysInFont ? fonts[i - 1] : Font::covering(character);
        // With no covering font, the primary one supplies its missing glyph, which shapeRun then
        // reports.
        fonts[i] = font ? font : &Font::primary();
        if (isUnitI(m_characters, i) && Font::serifedCapitalI())
            fonts[i] = Font::serifedCapitalI();
    }
    for (int begin = 0, end = 0; begin < count; begin = end) {
        while (end < count && fonts[end] == fonts[begin])
            ++end;
        if (fonts[begin]) {
            shapeRun(*fonts[begin], begin, end);
        } else {
            // Control characters take no width. The fill includes the entry at the end, because
            // the next run reads its starting pen there.
            std::fill(&m_starts[begin], &m_starts[end] + 1, m_starts[begin]);
            std::fill(&m_breaks[begin], &m_breaks[end], eBreak::InEmergency);
        }
    }
}

void ShapedText::shapeRun(Font& font, int begin, int end)
{
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text is passed as context, so letters at the edge of a run see their neighbours,
    // and clusters are indices into the whole text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(m_characters.data()), characterCount(),
                        begin, end - begin);
    // Direction and language are set before the guess, which fills in only what is unset. Left to
    // right keeps clusters in rising order, as the loop below needs, and a fixed language keeps
    // the system's locale out.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.shaper(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    float pen = m_starts[begin];
    int unplaced = begin;
    for (unsigned i = 0; i < count; ++i) {
        const int character = static_cast<int>(infos[i].cluster);
        // Characters merged into the cluster before get the pen after that cluster. If 4 and 5
        // form one ligature, 5 starts where 6 does, and its break stays Never.
        for (; unplaced <= character; ++unplaced)
            m_starts[unplaced] = pen;
        m_breaks[character] = eBreak::InEmergency;
        const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) / font.unitsPerEm();
        m_glyphs.push_back({&font, infos[i].codepoint, character, offset + Vec2(pen, 0)});
        m_hasMissingGlyph |= infos[i].codepoint == 0;
        pen += places[i].x_advance / font.unitsPerEm();
    }
    // Includes the end itself, which is the next run's start or the text's length.
    for (; unplaced <= end; ++unplaced)
        m_starts[unplaced] = pen;
}

void ShapedText::findBreaks()
{
    // The static makes the library's tables ready once, at the first text.
    [[maybe_unused]] static const bool isPrepared = (init_linebreak(), true);
    if (m_characters.empty())
        return;
    std::vector<char> after(m_characters.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(m_characters.data()), m_characters.size(), "", after.data());

    for (int i = 1; i < characterCount(); ++i) {
        const char32_t before = m_characters[i - 1], next = m_characters[i];
        // Korean is broken between words, not between syllables.
        const bool isInKoreanWord = isHangul(next) && !isBlank(before);
        // The library tells whether a break may follow a character, so the entry before this one
        // answers for a break in front of it.
        const bool isAllowed =
            (after[i - 1] == LINEBREAK_ALLOWBREAK && !isInKoreanWord) || isThaiSyllableEdge(before, next);
        if (before == '\n')
            m_breaks[i] = eBreak::Forced;
        else if (isAllowed && m_breaks[i] != eBreak::Never)
            m_breaks[i] = eBreak::Allowed;
    }
}

ShapedText::Line ShapedText::lineOf(int begin, int end) const
{
    // A line of blanks alone shrinks to nothing and has width 0.
    while (end > begin && isBlank(m_characters[end - 1]))
        --end;
    return {begin, end, m_starts[end] - m_starts[begin]};
}

ShapedText::Lines ShapedText::wrap(float width) const
{
    Lines result;
    const int count = characterCount();
    int begin = 0;
    // The body runs once even for an empty text, which gives one empty line. Every pass moves on,
    // because the end of the text always counts as a break.
    do {
        // The furthest end that fits of each kind; a first cluster that is too wide gets a line all the same.
        int wordEnd = 0, clusterEnd = 0;
        for (int end = begin + 1; end <= count; ++end) {
            const eBreak kind = end == count ? eBreak::Forced : m_breaks[end];
            if (kind == eBreak::Never)
                continue;
            // The width is taken without trailing blanks, so a space after the last word does not
            // push that word to the next line.
            if (clusterEnd > 0 && lineOf(begin, end).width > width)
                break;
            clusterEnd = end;
            if (kind != eBreak::InEmergency)
                wordEnd = end;
            if (kind == eBreak::Forced)
                break;
        }
        // In "hello world" with room for 8 letters of equal width, the cluster end is 8 but the
        // word end is 6, so the next line starts at the w. Only a line without a word end is cut
        // at a cluster.
        const int end = wordEnd > 0 ? wordEnd : clusterEnd;
        result.cutsWord |= end != wordEnd;
        result.width = std::max(result.width, result.lines.emplace_back(lineOf(begin, end)).width);
        begin = end;
    } while (begin < count);
    return result;
}

} // namespace engine
