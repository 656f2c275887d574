#pragma once

#include "engine/core/Random.h"
#include "framework/core/Logx.h"

#include <algorithm>

/// Splitting, shuffling, random ids, and the ways out of the app.
namespace CorvaneHelper::SystemHelper {

/// n delimiters give n + 1 pieces, empty ones included.
std::vector<std::string> fsplit(std::string_view src, char delim);
std::vector<std::string> fsplit(std::string_view src, std::string_view delim);
/// Splits at the first listed delimiter that occurs anywhere in the rest, not at the nearest: in a text with CR LF
/// line ends, a lone LF stays inside its line.
std::vector<std::string> fsplit(std::string_view src, const std::vector<std::string_view>& delims);

/// A random 128-bit id in its usual 36 characters.
std::string getNewUuid();
/// 4 to 12 random letters and digits.
std::string getNewUuid2(int length, bool isUpper);

using std::swap;

/// Not every order is equally likely.
template <class List>
void shuffle(List& list)
{
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[Random::game().range(0, count)]);
}

template <class T>
bool exist(const std::vector<T>& list, const std::type_identity_t<T>& value)
{
    if (list.empty())
        Logx::warn("list is null or empty");
    return std::ranges::find(list, value) != list.end();
}

/// In ascending order, as are the two below.
template <NamedEnum E>
std::vector<E> getEnumValues()
{
    std::vector<E> values = enumValues<E>();
    std::ranges::sort(values);
    return values;
}

template <NamedEnum E>
std::vector<std::string> getEnumStrings()
{
    std::vector<std::string> names;
    for (const E value : getEnumValues<E>())
        names.push_back(enumName(value));
    return names;
}

template <NamedEnum E, class Callback>
void forEachEnum(Callback callback)
{
    for (const E value : getEnumValues<E>())
        callback(value);
}

/// "1, 2, 3".
std::string listToString(const std::vector<int>& list);
bool isValidEmail(std::string_view text);

bool isInternetReachable();
void openUrl(const std::string& url);
void openMarket(std::string_view packageName);
void sendExceptionMail(std::string_view body, std::string_view mailAddress, std::string_view data);
void sendHelpMail(std::string_view mailAddress, std::string_view data);

} // namespace CorvaneHelper::SystemHelper

namespace CorvaneHelper::Mail {

/// Opens a draft in the device's mail program. `bodyData`, if any, follows the body after a blank line.
void send(std::string_view mailto, std::string_view subject, std::string_view body, std::string_view bodyData);
/// Percent-escapes every byte but letters, digits and "-._~".
std::string escapeUrl(std::string_view text);

} // namespace CorvaneHelper::Mail
