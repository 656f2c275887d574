#pragma once

#include "framework/ui/TextSelector.h"
#include "framework/ui/UIWindow.h"

namespace CorvaneHelper {

/// A window with a title, a text and one or two buttons. Each button closes it and then calls back.
class UIMsgBox : public UIWindow {
public:
    NESTED_ENUM(eType, Center, OkCancel);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(const Ptr<UIWidgetData>& data) override;
    void onClose() override;
    virtual void onOk() { closeAndCall(m_okCallback); }
    virtual void onCancel() { closeAndCall(m_cancelCallback); }
    virtual void onCenter() { closeAndCall(m_centerCallback); }

    void setType(eType type);
    void setTitle(std::string_view text) { m_title.setText(text); }
    void setBody(std::string_view text) { m_body.setText(text); }
    virtual void setOkText(std::string_view text);
    virtual void setCancelText(std::string_view text);
    virtual void setCenterText(std::string_view text);
    /// Holds the game's time until the box closes.
    void setPause(bool isPause);

protected:
    void onDispose() override;

private:
    void closeAndCall(std::function<void()> callback);

    TextSelector m_title, m_body;
    Ref<Node> m_ok, m_cancel, m_center;
    std::function<void()> m_okCallback, m_cancelCallback, m_centerCallback;
    bool m_isPause = false;
};

/// What a message box is opened with.
struct UIMsgBoxData : UIWindowData {
    std::string title;
    std::string body;
    std::function<void()> okCallback, cancelCallback, centerCallback;
    UIMsgBox::eType type = UIMsgBox::eType::Center;
};

} // namespace CorvaneHelper
