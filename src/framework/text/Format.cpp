/*
 * Fills placeholders such as {0,8:N2} in a text with arguments, working on numbers as strings of
 * decimal digits. formatList finds the braces, fill reads index, width and format, and
 * FormatArg::text turns the format into a Picture, which rounds the Digits and lays them out. A
 * number format that standardPicture does not accept is read as a custom one of up to three
 * sections. A placeholder that cannot be read or has no argument stays in the text as it is.
 */
#include "framework/text/Format.h"

#include <charconv>

namespace CorvaneHelper {

namespace {

/// A number as decimal digits, so that rounding is exact. `whole` has no leading and `fraction` no trailing zero.
struct Digits {
    bool isNegative = false;
    std::string whole;
    std::string fraction;

    explicit Digits(std::string_view text) : isNegative(text.starts_with('-'))
    {
        text.remove_prefix(isNegative ? 1 : 0);
        const std::size_t point = text.find('.');
        whole = text.substr(0, point);
        if (point != text.npos)
            fraction = text.substr(point + 1);
        trim();
    }

    bool isZero() const { return whole.empty() && fraction.empty(); }

    void trim()
    {
        // With nothing but zeros both searches give npos: the first erase then takes everything,
        // and in the second npos + 1 is 0, which takes everything too. Zero is thus two empty
        // strings.
        whole.erase(0, whole.find_first_not_of('0'));
        fraction.erase(fraction.find_last_not_of('0') + 1);
    }

    void toPercent()
    {
        // The added zeros make sure that there are two digits to move: for 0.5 the fraction 5
        // becomes 500, and the number 50.
        fraction += "00";
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
        trim();
    }

    void round(std::size_t decimals)
    {
        if (fraction.size() <= decimals)
            return;
        // The leading 0 takes the last carry, so the loop over the nines cannot run off the front:
        // 9.96 to one decimal is kept as 099, becomes 100 and splits into 10 and 0. Halves go away
        // from zero, as the sign plays no part.
        std::string kept = '0' + whole + fraction.substr(0, decimals);
        if (fraction[decimals] >= '5') {
            auto digit = kept.rbegin();
            while (*digit == '9')
                *digit++ = '0';
            ++*digit;
        }
        whole = kept.substr(0, kept.size() - decimals);
        fraction = kept.substr(kept.size() - decimals);
        trim();
    }
};

/// How one section of a number format lays a number out.
struct Picture {
    std::string prefix, suffix;
    std::size_t leastWhole = 1, leastDecimals = 0, mostDecimals = 0;
    bool hasDigits = true, isGrouped = false, isPercent = false;

    Digits fit(Digits digits) const
    {
        // Percent comes first, so that the decimals count on the number as shown: 0.12345 to one
        // decimal gives 12.3.
        if (isPercent)
            digits.toPercent();
        if (hasDigits)
            digits.round(mostDecimals);
        return digits;
    }

    std::string drawUnsigned(Digits digits) const
    {
        if (!hasDigits)
            return prefix;
        std::string& text = digits.whole;
        if (text.size() < leastWhole)
            text.insert(0, leastWhole - text.size(), '0');
        // Commas go in from the right and after the padding, so padded zeros are grouped too: 12
        // on at least five digits gives 00,012.
        for (std::size_t end = text.size(); isGrouped && end > 3; end -= 3)
            text.insert(end - 3, 1, ',');
        digits.fraction.resize(std::max(digits.fraction.size(), leastDecimals), '0');
        return prefix + text + (digits.fraction.empty() ? "" : ".") + digits.fraction + suffix;
    }

    std::string draw(const Digits& number) const
    {
        // The sign is decided after rounding: -0.001 at two decimals gives 0.00 without a minus.
        const Digits digits = fit(number);
        return (digits.isNegative && !digits.isZero() ? "-" : "") + drawUnsigned(digits);
    }
};

std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Picture> standardPicture(std::string_view format)
{
    const int letter = std::toupper(static_cast<unsigned char>(format[0]));
    // Without a count, D takes 1 and the other letters 2. D5 turns 42 into 00042, and N1 turns
    // 1234.56 into 1,234.6.
    const std::optional<int> count = format.size() > 1 ? parseInt(format.substr(1)) : letter == 'D' ? 1 : 2;
    if (!count || *count < 0 || *count > 99 || std::string_view("NFDP").find(static_cast<char>(letter)) == format.npos)
        return std::nullopt;

    Picture picture;
    if (letter == 'D')
        picture.leastWhole = std::max(*count, 1);
    else
        picture.leastDecimals = picture.mostDecimals = *count;
    picture.isPercent = letter == 'P';
    picture.isGrouped = letter == 'N' || letter == 'P';
    picture.suffix = picture.isPercent ? "%" : "";
    return picture;
}

Picture customPicture(std::string_view section)
{
    Picture picture;
    const std::size_t last = section.find_last_of("0#");
    if (last == section.npos) {
        picture.prefix = section;
        picture.hasDigits = false;
        return picture;
    }
    const std::size_t first = section.find_first_of("0#.");
    const std::string_view body = section.substr(first, last + 1 - first);
    // In #,##0.0# the whole part is #,##0, whose digits from the first 0 on ask for at least one,
    // and the decimals 0# ask for at least one and at most two.
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));

    picture.prefix = section.substr(0, first);
    picture.suffix = section.substr(last + 1);
    picture.leastWhole = padded.size() - std::ranges::count(padded, ',');
    picture.leastDecimals = decimals.rfind('0') + 1;
    picture.mostDecimals = decimals.size();
    picture.isGrouped = whole.find(',') != whole.npos;
    picture.isPercent = section.find('%') != section.npos;
    return picture;
}

std::string drawSections(const Digits& number, std::string_view format)
{
    std::array<std::string_view, 3> sections;
    for (std::string_view& section : sections) {
        section = format.substr(0, format.find(';'));
        format.remove_prefix(std::min(section.size() + 1, format.size()));
    }
    const auto [positive, negative, zero] = sections;

    const bool hasOwnSign = number.isNegative && !negative.empty();
    const Picture picture = customPicture(hasOwnSign ? negative : positive);
    // The zero test looks at the rounded number: -0.3 under 0;(0);none gives none, while -5 gives
    // (5), as a section for negatives brings its own sign.
    if (picture.fit(number).isZero())
        return customPicture(zero.empty() ? positive : zero).drawUnsigned(Digits("0"));
    return hasOwnSign ? picture.drawUnsigned(picture.fit(number)) : picture.draw(number);
}

/// Only the digits that the type really holds, so that 0.285f is a half and 0.1f + 0.2f is 0.3.
FormatArg realNumber(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    // 0.285f has no whole digits and so gets seven decimals, where 1234.5f gets three. Zero is set
    // apart because it has no logarithm.
    const int wholeDigits = value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    const Digits digits(fmt::format("{:.{}f}", value, std::max(significantDigits - wholeDigits, 2)));
    Picture plain;
    plain.mostDecimals = digits.fraction.size();
    return FormatArg::number(plain.draw(digits));
}

/// `placeholder` is what stands between the braces: index[,width][:format].
std::optional<std::string> fill(std::string_view placeholder, std::span<const FormatArg> args)
{
    constexpr int widestField = 1000;
    // The cut at the colon comes first, so a comma in the format, as in 0:#,##0, is not taken for
    // a width.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = parseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : parseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -widestField || *width > widestField)
        return std::nullopt;

    const std::string text = args[*index].text(placeholder.substr(std::min(head.size() + 1, placeholder.size())));
    const std::string padding(std::max<std::ptrdiff_t>(std::abs(*width) - std::ssize(text), 0), ' ');
    // A width of 5 puts three spaces before ab, and -5 puts them after it.
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

FormatArg::FormatArg(float value) : FormatArg(realNumber(value, 7)) {}

FormatArg::FormatArg(double value) : FormatArg(realNumber(value, 15)) {}

FormatArg FormatArg::number(std::string digits)
{
    FormatArg arg(std::move(digits));
    arg.m_isNumber = true;
    return arg;
}

std::string FormatArg::text(std::string_view numberFormat) const
{
    if (!m_isNumber || numberFormat.empty())
        return m_text;
    const std::optional<Picture> standard = standardPicture(numberFormat);
    return standard ? standard->draw(Digits(m_text)) : drawSections(Digits(m_text), numberFormat);
}

std::string formatList(std::string_view format, std::span<const FormatArg> args)
{
    std::string result;
    while (!format.empty()) {
        const std::size_t close = format[0] == '{' ? format.find('}') : format.npos;
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format[0];
            format.remove_prefix(2);
        } else if (const auto text = close == format.npos ? std::nullopt : fill(format.substr(1, close - 1), args)) {
            result += *text;
            format.remove_prefix(close + 1);
        } else {
            // One character is passed on and the scan resumes behind it, so with a single argument
            // {9} comes out as {9}.
            result += format[0];
            format.remove_prefix(1);
        }
    }
    return result;
}

} // namespace CorvaneHelper
