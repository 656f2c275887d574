#pragma once

#include "engine/core/Enum.h"
#include "framework/Framework.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>

namespace CorvaneHelper {

/// One value for a numbered placeholder: a number, which takes a number format, or anything else as its text.
/// A class joins in with `FormatArg toFormatArg() const` or `std::string toString() const`.
class FormatArg {
public:
    FormatArg(std::string text) : m_text(std::move(text)) {}
    FormatArg(std::string_view text) : m_text(text) {}
    FormatArg(const char* text) : m_text(text) {}
    FormatArg(float value);
    FormatArg(double value);

    template <std::integral T>
    FormatArg(T value) : m_isNumber(!std::same_as<T, bool> && !std::same_as<T, char>)
    {
        if constexpr (std::same_as<T, bool>)
            m_text = value ? "True" : "False";
        else if constexpr (std::same_as<T, char>)
            m_text = std::string(1, value);
        else
            m_text = std::to_string(value);
    }

    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E value)
    {
        if constexpr (NamedEnum<E>)
            m_text = enumName(value);
        else
            m_text = std::to_string(toInt(value));
    }

    template <class T>
        requires requires(const T& value) { value.toFormatArg(); } || requires(const T& value) { value.toString(); }
    FormatArg(const T& value)
    {
        if constexpr (requires { value.toFormatArg(); })
            *this = value.toFormatArg();
        else
            m_text = value.toString();
    }

    /// A number given as plain decimal digits: "-12.5".
    static FormatArg number(std::string digits);

    /// A number format is "N", "F", "D" or "P" with an optional count of digits ("N0"), or a picture of "0", "#", ","
    /// and "." among other text, with up to three sections for positive, negative and zero ("+#;-#;0"). Halves round
    /// away from zero, and the system's locale plays no part.
    std::string text(std::string_view numberFormat = {}) const;

private:
    std::string m_text;
    bool m_isNumber = false;
};

/// Fills "{0}", "{1:N0}" and "{2,5}" from `args`; "{{" and "}}" are braces. A placeholder that is malformed or has no
/// argument stays as written.
std::string formatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string formatText(std::string_view format, const Args&... args)
{
    return formatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

} // namespace CorvaneHelper
