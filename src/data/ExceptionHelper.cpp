/*
 * Watches the engine's log and hands each exception entry, with a call stack, to the box that the
 * derived class opens. If a report is to be sent, sendMail builds its body with
 * stackTraceToString, encrypted when a cipher pair was given, and passes it to SystemHelper.
 */
#include "data/ExceptionHelper.h"

#include "engine/scene/Frame.h"
#include "framework/core/SystemHelper.h"
#include "platform/Device.h"

#include <execinfo.h>

namespace CorvaneHelper {

ExceptionReporter::~ExceptionReporter()
{
    // The listener captures `this`, so it must not outlive the reporter. No token means that
    // initialize never ran.
    if (m_logToken)
        Log::removeListener(*m_logToken);
}

void ExceptionReporter::initialize(std::string mailAddress, Crypto crypto)
{
    m_mailAddress = std::move(mailAddress);
    m_crypto = std::move(crypto);
    // A second call changes the address and the pair but adds no second listener, which would open
    // two boxes for one exception.
    if (!m_logToken)
        m_logToken = Log::addListener([this](const LogEntry& entry) { logCallback(entry.text, {}, entry.type); });
}

void ExceptionReporter::logCallback(const std::string& condition, const std::string& stackTrace, eLogType type)
{
    // The stack is taken now: when the player answers the box, it would only show the tap.
    if (type == eLogType::Exception)
        guarded([&] { openSendMailMsgBox(condition, checkStackTrace(stackTrace)); });
}

void ExceptionReporter::sendMail(const std::string& condition, const std::string& stackTrace,
                                 const std::string& data) const
{
    SystemHelper::sendExceptionMail(stackTraceToString(condition, stackTrace), m_mailAddress, data);
}

std::string ExceptionReporter::stackTraceToString(const std::string& condition, const std::string& stackTrace) const
{
    const platform::AppInfo& app = platform::Device::app();
    const std::string report = formatText("{0}\n{1}\n\n{2}\n{3}\n\nFrom Android\n", app.productName, app.version,
                                          condition, checkStackTrace(stackTrace));
    return m_crypto.isEmpty() ? report : AES::Encode(report, m_crypto);
}

std::string ExceptionReporter::checkStackTrace(const std::string& stackTrace)
{
    if (!stackTrace.empty())
        return stackTrace;
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns one allocated block, so freeing the array frees its strings too.
    // If it returns null, the span below is empty.
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);

    // Without their folders, which may hold the player's name.
    std::string text;
    // "/home/x/game(+0x1f)" becomes "game(+0x1f)". Without a slash rfind gives npos, and npos + 1
    // wraps to 0, which keeps the whole line.
    for (const std::string_view line : std::span(lines.get(), lines ? count : 0))
        text += formatText("{0}\n", line.substr(line.rfind('/') + 1));
    return text;
}

void ExceptionReporter::quitApplication()
{
    Frame::requestQuit();
}

} // namespace CorvaneHelper
