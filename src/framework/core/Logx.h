#pragma once

#include "framework/text/Format.h"

#include <exception>

namespace CorvaneHelper {

/// The levelled log. A writer formats nothing while logging is off, so a call needs no `isActive` test around it.
/// A message without arguments is written as it is, braces and all.
class Logx {
public:
    NESTED_ENUM(eLevel, Off, Error, Warn, Trace, All);

    static eLevel level();
    static void setLevel(eLevel level);
    /// A message or format that contains this text is written at any level but `Off`.
    static const std::string& filter();
    static void setFilter(std::string filter);
    /// A file that gets every line too; empty for none.
    static const std::string& filename();
    static void setFilename(std::string filename);

    static bool isActive() { return level() != eLevel::Off; }
    static bool isEnable(std::string_view message, eLevel level);
    static bool isFiltered(std::string_view message);

    template <class... Args>
    static void trace(std::string_view format, const Args&... args)
    {
        log(eLevel::Trace, {}, format, args...);
    }
    template <class... Args>
    static void traceColor(std::string_view format, std::string_view color, const Args&... args)
    {
        log(eLevel::Trace, color, format, args...);
    }
    template <class... Args>
    static void warn(std::string_view format, const Args&... args)
    {
        log(eLevel::Warn, {}, format, args...);
    }
    template <class... Args>
    static void error(std::string_view format, const Args&... args)
    {
        log(eLevel::Error, {}, format, args...);
    }
    static void exception(const std::exception& failure);

    /// An assertion that never stops the game: a false condition is an error entry. Returns the condition.
    template <class... Args>
    static bool check(bool condition, std::string_view format = "Assertion failed", const Args&... args)
    {
        if (!condition)
            error(format, args...);
        return condition;
    }

private:
    template <class... Args>
    static void log(eLevel level, std::string_view color, std::string_view format, const Args&... args)
    {
        if (isActive() && isEnable(format, level))
            write(level, color, format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    static void write(eLevel level, std::string_view color, std::string_view format, std::span<const FormatArg> args);
};

/// The debug-build switch, set from the debug settings at start-up.
class Debugx {
public:
    static bool isActive();
    static void setActive(bool isActive);
};

} // namespace CorvaneHelper
