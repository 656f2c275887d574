#pragma once

#include "data/Crypto.h"
#include "engine/core/Log.h"
#include "framework/core/NonMonoSingleton.h"

namespace CorvaneHelper {

/// Listens to the engine's log and, at each exception entry, lets the game ask the player to mail a report.
class ExceptionReporter {
public:
    virtual ~ExceptionReporter();

    /// An empty pair leaves the reports as plain text.
    void initialize(std::string mailAddress, Crypto crypto);
    void logCallback(const std::string& condition, const std::string& stackTrace, eLogType type);

    void sendMail(const std::string& condition, const std::string& stackTrace, const std::string& data) const;
    /// The body of the mail.
    std::string stackTraceToString(const std::string& condition, const std::string& stackTrace) const;
    /// The given trace, or the present call stack in place of an empty one.
    static std::string checkStackTrace(const std::string& stackTrace);
    static void quitApplication();

protected:
    virtual void openSendMailMsgBox(const std::string& condition, const std::string& stackTrace) = 0;

private:
    Crypto m_crypto;
    std::string m_mailAddress;
    std::optional<int> m_logToken;
};

/// The base of the game's reporter: `class GameExceptionHelper : public ExceptionHelper<GameExceptionHelper>`.
template <class T>
class ExceptionHelper : public ExceptionReporter, public NonMonoSingleton<T> {};

} // namespace CorvaneHelper
