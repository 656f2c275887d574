/*
 * Three windows for matters outside play: waiting for the network, restarting the game and writing
 * to the support. Each builds on UIGameWindow and calls its version first in the methods it
 * extends. The wait window only spins its icon, the restart window acts when its opening animation
 * ends, and the contact window acts when its button calls onSend by the name given in expose.
 */
#include "app/services/scenes/GameSceneHelper.h"
#include "data/FileHelper.h"
#include "data/save/CloudDataParser.h"
#include "data/settings/AppSettings.h"
#include "data/settings/GameSettings.h"
#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "framework/core/SystemHelper.h"
#include "framework/text/StringHelper.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

/// A spinner that blocks the screen until the hub closes it.
class UIWaitNetworkResponse : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_loadingIcon", m_loadingIcon)("m_loadingIconRotationSpeed", m_loadingIconRotationSpeed);
    }

protected:
    void onUpdate() override
    {
        // Counts downwards, so the icon turns clockwise: 0.02 s at 50 degrees a second takes off 1
        // degree. std::fmod keeps the sign, so the angle stays between -360 and 0 and loses no
        // precision during a long wait.
        m_angle = std::fmod(m_angle - Time::delta() * m_loadingIconRotationSpeed, 360.0f);
        m_loadingIcon->setLocalEulerAngles({0, 0, m_angle});
    }

private:
    Ref<Node> m_loadingIcon;
    /// Degrees a second.
    float m_loadingIconRotationSpeed = 50;
    float m_angle = 0;
};

/// Covers the screen, and then restarts the game.
class UIRestartWindow : public UIGameWindow {
public:
    void onAnimationOpenEndEvent() override
    {
        UIGameWindow::onAnimationOpenEndEvent();
        // Waits for the end of the opening, so the window already covers the screen when the scene
        // goes. The window has to be opened with a UIRestartWindowData, which says whether the
        // tables are loaded again.
        GameSceneHelper::instance()->loadRestartScene(dataAs<UIRestartWindowData>()->isLoadTable, true);
    }
};

/// Starts a mail to the support, and can first write the save into a file for the player to attach.
class UIContactUsWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override
    {
        UIGameWindow::describe(fields);
        fields("m_attachSavedData", m_attachSavedData);
    }

    void expose(Methods& methods) override
    {
        UIGameWindow::expose(methods);
        methods("onSend", &UIContactUsWindow::onSend);
    }

    void initialize(const Ptr<UIWidgetData>& data) override
    {
        UIGameWindow::initialize(data);
        // Ticked at each initialization, so a choice made earlier doesn't carry over.
        m_attachSavedData->setOn(true);
    }

private:
    void onSend()
    {
        // Without the tick no file is written and the mail gets no extra text. The window closes
        // either way.
        m_attachSavedData->isOn() ? sendDataMail() : sendMail("");
        onClose();
    }

    static void sendDataMail()
    {
        // The file is written first, so it is there when the mail asks the player to attach it.
        // Its name and the one in the mail's text come from the same setting.
        writeData();
        sendMail(StringHelper::get("please_attach_saved_data", GameSettings::instance()->app.cloudFileName));
    }

    static void sendMail(std::string_view data)
    {
        SystemHelper::sendHelpMail(GameSettings::instance()->app.helpMailAddress, data);
    }

    static void writeData()
    {
        const std::string fileName = GameSettings::instance()->app.cloudFileName + ".json";
        FileHelper::writeStream(FileHelper::makePersistentDataPath(fileName),
                                CloudDataParser::getData(AESSettings::instance()->localData));
    }

    Ref<Toggle> m_attachSavedData;
};

REGISTER_COMPONENT(UIWaitNetworkResponse);
REGISTER_COMPONENT(UIRestartWindow);
REGISTER_COMPONENT(UIContactUsWindow);

} // namespace orefall
