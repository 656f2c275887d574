/*
 * Shows an unhandled exception in a box that offers to mail a report, and ends the app whichever
 * answer is given. If no box can be opened, the error is logged and the app quits.
 */
#include "app/services/device/GameExceptionHelper.h"

#include "app/services/device/ServiceScreens.h"
#include "data/save/CloudDataParser.h"
#include "data/settings/AppSettings.h"
#include "framework/text/StringHelper.h"

namespace orefall {

void GameExceptionHelper::openSendMailMsgBox(const std::string& condition, const std::string& stackTrace)
{
    // One box at a time: further exceptions are dropped while it is set.
    if (m_box)
        return;
    // Opening the box can itself throw, and that must not escape from the handling of the first
    // exception.
    try {
        m_box = openReportBox(condition, stackTrace);
    } catch (const std::exception& failure) {
        Log::error(formatText("The exception cannot be shown: {0}", failure.what()));
    }
    if (!m_box) {
        Log::error(stackTraceToString(condition, stackTrace));
        quitApplication();
    }
}

Ref<Component> GameExceptionHelper::openReportBox(const std::string& condition, const std::string& stackTrace) const
{
    const std::string body = StringHelper::get("system_exception_msg");
    // A box without text would tell the player nothing, so null sends the caller to its log and
    // quit.
    if (body.empty())
        return nullptr;
    const auto sendReport = [this, condition, stackTrace] {
        // Asked for first, so that the app ends with this frame even if the mail fails.
        quitApplication();
        // While Debugx is active, the mail carries the local save data as well.
        if (Debugx::isActive())
            sendDataMail(condition, stackTrace);
        else
            sendMail(condition, stackTrace, {});
    };
    return ServiceScreens::current().openQuestionBox(body, sendReport, quitApplication);
}

void GameExceptionHelper::sendDataMail(const std::string& condition, const std::string& stackTrace) const
{
    sendMail(condition, stackTrace, CloudDataParser::getData(AESSettings::instance()->localData));
}

void GameExceptionHelper::openEditorMsgBox()
{
    ServiceScreens::current().openNoticeBox(StringHelper::get("system_exception_msg"), quitApplication);
}

} // namespace orefall
