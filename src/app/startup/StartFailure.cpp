#include "app/startup/StartFailure.h"

#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "framework/text/StringHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIStartFailure);

Ref<UIStartFailure> UIStartFailure::create(std::string_view reason, const std::exception& failure)
{
    Log::error(fmt::format("Orefall cannot start: {}", failure.what()));
    const Ref<UIStartFailure> screen = Template::find("UI/UIStartFailure")->instantiate()->find<UIStartFailure>();
    screen->m_reason->setText(std::string(reason));
    screen->m_detail->setText(failure.what());
    return screen;
}

void UIStartFailure::show(std::string_view reason, const std::exception& failure)
{
    create(reason, failure);
}

void UIStartFailure::showUnreadableTables(const std::exception& failure)
{
    show("Some of the game's files are damaged. Please install it again. Your progress is safe.", failure);
}

void UIStartFailure::showUnreadableSave(const std::exception& failure)
{
    const Ref<UIStartFailure> screen = create(StringHelper::get("system_save_unreadable"), failure);
    screen->m_title->setText(StringHelper::get("common_error"));
    screen->m_quit->setText(StringHelper::get("exit"));
}

void UIStartFailure::describe(Fields& fields)
{
    fields("m_title", m_title)("m_reason", m_reason)("m_detail", m_detail)("m_quit", m_quit);
}

void UIStartFailure::expose(Methods& methods)
{
    methods("onQuit", &UIStartFailure::onQuit);
}

void UIStartFailure::onQuit()
{
    Frame::requestQuit(1);
}

} // namespace orefall
