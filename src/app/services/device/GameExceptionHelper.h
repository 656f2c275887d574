#pragma once

#include "data/ExceptionHelper.h"
#include "engine/scene/Component.h"

namespace orefall {

/// Tells the player of an exception, offers to mail a report, and quits either way.
class GameExceptionHelper : public ExceptionHelper<GameExceptionHelper> {
public:
    /// The report, followed by the whole save.
    void sendDataMail(const std::string& condition, const std::string& stackTrace) const;
    /// Only tells the player, and quits.
    static void openEditorMsgBox();

protected:
    /// One box at a time. When none can be shown, the report is logged and the app quits.
    void openSendMailMsgBox(const std::string& condition, const std::string& stackTrace) override;

private:
    Ref<Component> openReportBox(const std::string& condition, const std::string& stackTrace) const;

    Ref<Component> m_box;
};

} // namespace orefall
