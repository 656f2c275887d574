/*
 * Looks up game texts by id or code, uses them as formats, and converts between numbers and text.
 * The borrowed source and the current language are shared state for the whole program, and
 * `setSource` has to run before a lookup can find anything. Lookups meet in `lookUp`, and display
 * forms end in `formatText` or `FormatArg::text`, so their layout lies in the format strings. The
 * parsers log a failure with the text as it was passed in and then return 0, so a caller cannot
 * tell a failure from a real 0.
 */
#include "framework/text/StringHelper.h"

#include "engine/scene/Frame.h"
#include "engine/ui/Label.h"
#include "framework/core/Logx.h"
#include "framework/numbers/Ranges.h"
#include "platform/Device.h"

#include <charconv>
#include <set>

namespace CorvaneHelper {

namespace {

// Not owned. It is null until `setSource` runs and again once that source is destroyed.
const StringSource* stringSource = nullptr;
eLanguage currentLanguage = eLanguage::Kr;

// Evaluated during static initialisation for its side effect. The hook returns both variables
// above to their starting values, so state added beside them needs a line here too.
[[maybe_unused]] const bool isResetAdded = Frame::addResetHook([] {
    stringSource = nullptr;
    currentLanguage = eLanguage::Kr;
});

template <class Key>
std::string lookUp(Key key)
{
    return Logx::check(stringSource, "No string table is loaded for {0}", key) ? stringSource->getString(key) : "";
}

template <class Integer>
Integer parseInteger(std::string_view text, std::string_view failure)
{
    std::string_view digits = StringHelper::trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails instead of being read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);
    Integer value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number has to reach the end of the text: "12ab" reads as 12 but stops early, so the
    // result is 0. For an unsigned type a minus fails as well.
    return Logx::check(error == std::errc{} && end == digits.data() + digits.size(), failure, text) ? value : 0;
}

std::optional<float> parseFloat(std::string_view text)
{
    const bool isNegative = text.starts_with('-') || text.ends_with('-');
    // A leading sign together with a closing minus leaves an empty view, which fails to parse
    // below. "-5+" keeps its plus and is turned down by the character check.
    if (text.starts_with('-') || text.starts_with('+'))
        text = text.substr(1, text.ends_with('-') ? 0 : text.npos);
    else if (text.ends_with('-') || text.ends_with('+'))
        text.remove_suffix(1);
    // Keeps out exponents, "inf" and "nan", which `from_chars` would accept.
    if (text.starts_with(',') || text.find_first_not_of("0123456789.,") != text.npos)
        return std::nullopt;

    // Commas are dropped only before the point: "1,234.5" becomes "1234.5", while "1.2,3" keeps
    // its comma and fails the end check. `fraction` is cut before the erase, because it starts at
    // the length of the unchanged whole part.
    std::string digits(text.substr(0, text.find('.')));
    const std::string_view fraction = text.substr(digits.size());
    std::erase(digits, ',');
    digits += fraction;

    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return isNegative ? -value : value;
}

} // namespace

StringSource::~StringSource()
{
    // Only the source in use withdraws, so destroying an older one does not detach its successor.
    if (stringSource == this)
        stringSource = nullptr;
}

eLanguage LanguageHelper::language()
{
    return currentLanguage;
}

void LanguageHelper::setLanguage(eLanguage language)
{
    currentLanguage = language;
    // These share characters, but not their forms.
    static const std::map<eLanguage, std::string_view> tags{
        {eLanguage::Kr, "ko"}, {eLanguage::Cn, "zh-CN"}, {eLanguage::Tw, "zh-TW"}};
    Label::setLanguage(tags.contains(language) ? tags.at(language) : "ja");
}

eLanguage LanguageHelper::getDeviceLanguage()
{
    using enum eLanguage;
    static const std::map<std::string, eLanguage> byCode{{"ko", Kr}, {"ja", Jp}, {"vi", Vn}, {"th", Th},
                                                         {"ru", Ru}, {"id", Id}, {"es", Es}, {"pt", Pt},
                                                         {"de", De}, {"tr", Tr}, {"fr", Fr}, {"it", It}};
    // Traditional characters where the script says so, or else in Taiwan, Hong Kong and Macau; simplified elsewhere.
    static const std::set<std::string> traditionalCountries{"TW", "HK", "MO"};

    const platform::Locale::Info locale = platform::Device::locale().current();
    if (locale.language == "zh") {
        // The script outranks the country: "Hans" in "HK" gives Cn, and "HK" without a script
        // gives Tw.
        if (!locale.script.empty())
            return locale.script == "Hant" ? Tw : Cn;
        return traditionalCountries.contains(locale.country) ? Tw : Cn;
    }
    // "in" is the former ISO code for Indonesian, which some platforms still report.
    const auto found = byCode.find(locale.language == "in" ? "id" : locale.language);
    return found == byCode.end() ? En : found->second;
}

namespace StringHelper {

void setSource(const StringSource* source)
{
    stringSource = source;
}

std::string get(int id)
{
    return lookUp(id);
}

std::string get(std::string_view code)
{
    return lookUp(code);
}

std::string get(eLanguage language)
{
    // The enum value is the index, so this list must keep the order of `eLanguage`: De is 11 and
    // gives "language_de". None is 100, and the bounds check keeps it from reading past the end.
    constexpr std::array codes{"language_ko", "language_en", "language_jp", "language_cn", "language_tw", "language_vn",
                               "language_th", "language_ru", "language_id", "language_es", "language_pt", "language_de",
                               "language_tr", "language_hi", "language_fr", "language_my", "language_it"};
    const auto index = static_cast<std::size_t>(language);
    return get(index < codes.size() ? codes[index] : "");
}

Color getStringColor(eColor color)
{
    switch (color) {
    case eColor::GreyBlue: return {0.474509805f, 0.80392158f, 1, 1};
    case eColor::ClearGold: return {0.94901967f, 0.843137324f, 0, 1};
    case eColor::WormHoleBule: return {0.259434015f, 0.909731328f, 1, 1};
    case eColor::Disable: return {1, 0.431372613f, 0.403921604f, 1};
    default: return {1, 1, 1, 1};
    }
}

std::string getVersion()
{
    return formatText("Ver.{0}", platform::Device::app().version);
}

std::string toLevel(int level)
{
    return get("level", level);
}

std::string getMsCoolTime(int d, int h, int m, int s)
{
    // Days and hours are folded into minutes: 1 day, 2 hours and 3 minutes give 1563.
    return get("cooltime_ms", d * 1440 + h * 60 + m, s);
}

std::string getHMSCoolTime(int d, int h, int m, int s)
{
    // Hours are not wrapped at 24, so 1 day and 2 hours show as 26.
    return timeToStr(d * 24 + h, m, s);
}

std::string getItemBoostCoolTime(int d, int h, int m, int s)
{
    // A negative day count is taken as 0. Seconds are dropped once there are minutes, and minutes
    // are shown beside hours even when they are 0.
    if (const int hours = std::max(d, 0) * 24 + h; hours > 0)
        return get("h_m_value", hours, m);
    if (m > 0)
        return get("m_value", m);
    return s > 0 ? get("s_value", s) : "";
}

std::string toString(const FormatArg& value, std::string_view numberFormat)
{
    return value.text(numberFormat);
}

std::string toStr(std::int64_t value, bool isDigit)
{
    return toString(value, isDigit ? "N0" : "");
}

std::string toSignStr(int value)
{
    return formatText("{0:+#;-#;0}", value);
}

std::string toUnsignStr(int value)
{
    return formatText("{0:+#;#;0}", value);
}

std::string timeToStr(int h, int m, int s)
{
    return formatText("{0:00}:{1:00}:{2:00}", h, m, s);
}

std::string toX(const FormatArg& value)
{
    return formatText("X {0}", value);
}

std::string toX(const iMinMax& range)
{
    // The explicit `FormatArg` picks the other overload, so a range of one value reads "X 3".
    return range.isSingle() ? toX(FormatArg(range.min)) : formatText("X {0}~{1}", range.min, range.max);
}

std::string toRatio(const FormatArg& cur, const FormatArg& max)
{
    // The picture "0" rounds numbers to whole ones: 2.5 of 5 reads "3/5".
    return formatText("{0:0}/{1:0}", cur, max);
}

std::string toPercent(int value)
{
    return formatText("{0}%", value);
}

std::string toMultiple(int value)
{
    return formatText("{0}x", value);
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // For blank text the search gives `npos`, which `min` turns into the full length. Below, `npos
    // + 1` wraps to 0, so the result is empty. It is a view into the caller's text and must not
    // outlive it.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

int toInt32(std::string_view text)
{
    return parseInteger<int>(text, "int.TryParse error {0}");
}

std::uint32_t toUInt32(std::string_view text)
{
    return parseInteger<std::uint32_t>(text, "uint.TryParse error {0}");
}

std::int64_t toInt64(std::string_view text)
{
    return parseInteger<std::int64_t>(text, "long.TryParse error {0}");
}

float toSingle(std::string_view text)
{
    const std::optional<float> value = parseFloat(trim(text));
    Logx::check(value.has_value(), "float.TryParse error {0}", text);
    return value.value_or(0.0f);
}

BigInteger toBigInt(std::string_view text)
{
    const std::optional<BigInteger> value = BigInteger::tryParse(text);
    Logx::check(value.has_value(), "BigInteger.TryParse error {0}", text);
    return value.value_or(0);
}

} // namespace StringHelper
} // namespace CorvaneHelper
