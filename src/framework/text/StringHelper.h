#pragma once

#include "framework/numbers/BigInteger.h"
#include "framework/text/Language.h"

namespace CorvaneHelper {

struct iMinMax;

ENUM(eColor, None, GreyBlue, ClearGold, WormHoleBule, Disable);

/// Where `StringHelper` looks texts up: the table registry. A miss is logged there and gives the empty text.
class StringSource {
public:
    virtual std::string getString(int id) const = 0;
    virtual std::string getString(std::string_view code) const = 0;

protected:
    /// Withdraws itself from `StringHelper`.
    virtual ~StringSource();
};

/// Turns ids, codes and numbers into visible text, and text into numbers, the same under any system locale.
/// The data layer adds the texts of the game's own enumerations to this namespace.
namespace StringHelper {

void setSource(const StringSource* source);

std::string get(int id);
std::string get(std::string_view code);
std::string get(eLanguage language);

/// The text of an id or code, used as a format.
template <class Key, class First, class... Rest>
std::string get(const Key& key, const First& first, const Rest&... rest)
{
    return formatText(get(key), first, rest...);
}

Color getStringColor(eColor color);

/// "Ver.1.0.0".
std::string getVersion();
std::string toLevel(int level);

// Each takes a remaining time as `TimeHelper::secondToTime` splits it.
std::string getMsCoolTime(int d, int h, int m, int s);
std::string getHMSCoolTime(int d, int h, int m, int s);
/// Only the largest units: hours and minutes, or minutes, or seconds.
std::string getItemBoostCoolTime(int d, int h, int m, int s);

template <class T>
std::string getTypeName(int id)
{
    return formatText("{0}_{1}", typeName(typeid(T)), id);
}

std::string toString(const FormatArg& value, std::string_view numberFormat = {});
/// `isDigit` groups the thousands.
std::string toStr(std::int64_t value, bool isDigit);
/// +5, -5, 0.
std::string toSignStr(int value);
/// +5, 5 for -5, 0.
std::string toUnsignStr(int value);
std::string timeToStr(int h, int m, int s);
/// "X 3".
std::string toX(const FormatArg& value);
/// "X 3~5".
std::string toX(const iMinMax& range);
/// "3/5".
std::string toRatio(const FormatArg& cur, const FormatArg& max);
std::string toPercent(int value);
std::string toMultiple(int value);

template <class... Args>
std::string toFormat(std::string_view format, const Args&... args)
{
    return formatText(format, args...);
}

/// Without white space at either end.
std::string_view trim(std::string_view text);

// These take white space around the number and a sign. Anything else, or a value out of range, is logged and gives 0.
int toInt32(std::string_view text);
std::uint32_t toUInt32(std::string_view text);
std::int64_t toInt64(std::string_view text);
/// Also takes thousands commas and a sign at the end, but no exponent.
float toSingle(std::string_view text);
BigInteger toBigInt(std::string_view text);

} // namespace StringHelper
} // namespace CorvaneHelper
