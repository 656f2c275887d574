/*
 * Decides by level or by text whether a line is logged, then formats it and writes it to the
 * engine's log and, if a file name is set, to that file. The header's templates test the raw
 * format first and call write only for a line that passes. All settings, with the Debugx switch,
 * sit in one static record that a frame reset puts back to its defaults.
 */
#include "framework/core/Logx.h"

#include "engine/core/Log.h"
#include "engine/scene/Frame.h"

#include <fstream>

namespace CorvaneHelper {

namespace {

struct Switches {
    Logx::eLevel level = Logx::eLevel::All;
    std::string filter;
    std::string filename;
    bool isDebug = false;
};

Switches switches;
[[maybe_unused]] const bool isResetAdded = Frame::addResetHook([] { switches = {}; });

void appendToFile(const std::string& line)
{
    // Opened anew for each line, so a changed file name counts from the next line on, and in
    // append mode, so earlier lines stay.
    std::ofstream file(switches.filename, std::ios::app);
    if (!(file << line << '\n' << std::flush))
        throw std::runtime_error("cannot append to the log file " + switches.filename);
}

eLogType logTypeOf(Logx::eLevel level)
{
    return level == Logx::eLevel::Error ? eLogType::Error
         : level == Logx::eLevel::Warn  ? eLogType::Warning
                                        : eLogType::Info;
}

} // namespace

Logx::eLevel Logx::level()
{
    return switches.level;
}

void Logx::setLevel(eLevel level)
{
    switches.level = level;
}

const std::string& Logx::filter()
{
    return switches.filter;
}

void Logx::setFilter(std::string filter)
{
    switches.filter = std::move(filter);
}

const std::string& Logx::filename()
{
    return switches.filename;
}

void Logx::setFilename(std::string filename)
{
    switches.filename = std::move(filename);
}

bool Logx::isEnable(std::string_view message, eLevel level)
{
    // With the level at Warn, Error and Warn pass, while Trace needs a filter match. A match
    // passes even at Off, so callers test isActive too.
    return !message.empty() && (switches.level >= level || isFiltered(message));
}

bool Logx::isFiltered(std::string_view message)
{
    return !switches.filter.empty() && message.find(switches.filter) != message.npos;
}

void Logx::exception(const std::exception& failure)
{
    // Any level but Off admits errors, so after isActive only an empty text can still be turned
    // away.
    if (!isActive() || !isEnable(failure.what(), eLevel::Error))
        return;
    error("exception: {0}", failure.what());
    Log::exception(failure.what());
}

void Logx::write(eLevel level, std::string_view color, std::string_view format, std::span<const FormatArg> args)
{
    const std::string plain = args.empty() ? std::string(format) : formatList(format, args);
    const std::string shown = color.empty() ? plain : formatText("<color={0}>{1}</color>", color, plain);
    Log::write({logTypeOf(level), shown});
    if (!switches.filename.empty())
        appendToFile(args.empty() ? shown : plain);
}

bool Debugx::isActive()
{
    return switches.isDebug;
}

void Debugx::setActive(bool isActive)
{
    switches.isDebug = isActive;
}

} // namespace CorvaneHelper
