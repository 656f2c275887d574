#include "framework/ui/UIMsgBox.h"

#include "engine/ui/Label.h"
#include "framework/time/TimeHelper.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIMsgBox);

namespace {

void setButtonText(Ref<Node> button, std::string_view text)
{
    if (button)
        TextSelector(button->findInChildren<Label>(Node::eSearch::HiddenToo)).setText(text);
}

} // namespace

void UIMsgBox::describe(Fields& fields)
{
    UIWindow::describe(fields);
    fields("m_title", m_title)("m_body", m_body)("m_ok", m_ok)("m_cancel", m_cancel)("m_center", m_center);
}

void UIMsgBox::expose(Methods& methods)
{
    UIWindow::expose(methods);
    methods("onOk", &UIMsgBox::onOk)("onCancel", &UIMsgBox::onCancel)("onCenter", &UIMsgBox::onCenter);
}

void UIMsgBox::initialize(const Ptr<UIWidgetData>& data)
{
    UIWindow::initialize(data);
    const auto box = dataAs<UIMsgBoxData>();
    setType(box->type);
    setTitle(box->title);
    setBody(box->body);
    m_okCallback = box->okCallback;
    m_cancelCallback = box->cancelCallback;
    m_centerCallback = box->centerCallback;
}

void UIMsgBox::setType(eType type)
{
    m_center->setActive(type == eType::Center);
    m_ok->setActive(type == eType::OkCancel);
    m_cancel->setActive(type == eType::OkCancel);
}

void UIMsgBox::setOkText(std::string_view text)
{
    setButtonText(m_ok, text);
}

void UIMsgBox::setCancelText(std::string_view text)
{
    setButtonText(m_cancel, text);
}

void UIMsgBox::setCenterText(std::string_view text)
{
    setButtonText(m_center, text);
}

void UIMsgBox::setPause(bool isPause)
{
    if (std::exchange(m_isPause, isPause) != isPause)
        isPause ? TimeHelper::pause() : TimeHelper::resume();
}

void UIMsgBox::onClose()
{
    setPause(false);
    UIWindow::onClose();
}

void UIMsgBox::onDispose()
{
    setPause(false);
    UIWindow::onDispose();
}

void UIMsgBox::closeAndCall(std::function<void()> callback)
{
    onClose();
    if (callback)
        callback();
}

} // namespace CorvaneHelper
