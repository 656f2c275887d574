#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

enum class eLogType { Info, Warning, Error, Exception };

struct LogEntry {
    eLogType type = eLogType::Info;
    std::string text;
};

/// The engine's log: entries go to the console and to every listener.
class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void info(std::string text) { write({eLogType::Info, std::move(text)}); }
    static void warning(std::string text) { write({eLogType::Warning, std::move(text)}); }
    static void error(std::string text) { write({eLogType::Error, std::move(text)}); }
    static void exception(std::string text) { write({eLogType::Exception, std::move(text)}); }
    static void write(const LogEntry& entry);

    /// Returns a token for `removeListener`. An entry written by a listener is not reported to that listener.
    static int addListener(Listener listener);
    static void removeListener(int token);

    /// Entries below this type stay off the console; listeners get them all the same.
    static void setConsoleThreshold(eLogType least);
};

/// Runs `call`; a failure ends that call only and becomes an exception entry. Returns whether it ran to its end.
template <class Call>
bool guarded(Call&& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        Log::exception(failure.what());
        return false;
    }
}

} // namespace engine
