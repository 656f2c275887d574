#pragma once

#include "engine/core/Event.h"
#include "framework/core/Singleton.h"
#include "framework/ui/UICanvas.h"
#include "framework/ui/UIHud.h"
#include "framework/ui/UIMsgBox.h"
#include "framework/ui/UIWindowHelper.h"

namespace engine {
struct PointerEvent;
}

namespace CorvaneHelper {

/// The toolkit's version, for a game that wants to record it.
struct CorvaneHelperVersion {
    std::string version;
};

/// The root of the interface for the whole run: the window stack, panels, HUDs, the bus and the scene's canvases.
/// Each typed getter gives none for an element of another class.
class UIHelper : public MonoSingleton<UIHelper> {
public:
    using Callback = std::function<void()>;

    void initCanvas(const UICanvasGroup& canvasGroup);
    /// On the first frame of each scene's interface.
    virtual void initScene() {}
    /// Forgets the scene's registrations, windows and panels, and destroys its HUDs.
    virtual void Dispose();

    const UICanvasGroup& canvasGroup() const { return m_canvasGroup; }
    Ref<Camera> uiCamera() const { return m_uiCamera; }
    UIHudHelper& hudHelper() const { return *m_hudHelper; }

    template <class T = UIWindow>
    Ref<T> openWindow(const Ptr<UIWindowData>& data)
    {
        return place(data, getCurrentWindow()) ? m_windowHelper->open(data).as<T>() : nullptr;
    }
    template <class T = UIWindow>
    Ref<T> getWindow(std::string_view name) const
    {
        return m_windowHelper->get(name).as<T>();
    }
    template <class T = UIWindow>
    Ref<T> getCurrentWindow() const
    {
        return m_windowHelper->getCurrent().as<T>();
    }
    bool isCurrentWindow(std::string_view name) const { return m_windowHelper->isCurrent(name); }
    bool isCurrentMsgBox() const { return m_windowHelper->isCurrentMsgBox(); }
    /// Whether such a window is alive, shown or not.
    bool isOpenWindow(std::string_view name) const { return m_windowHelper->isOpen(name); }
    /// Whether such a record is on the stack.
    bool existWindow(std::string_view name) const { return m_windowHelper->exist(name); }
    int windowCount() const { return m_windowHelper->instanceCount(); }

    // Only these two let a window close itself, with its motion; the others take it off the stack at once.
    void closeWindow(std::string_view name, float delay = 0) { m_windowHelper->close(name, delay); }
    void closeCurrentWindow(float delay = 0) { m_windowHelper->closeCurrent(delay); }
    void disposeWindow(std::string_view name) { m_windowHelper->dispose(name); }
    void disposeCurrentWindow() { m_windowHelper->disposeCurrent(); }
    void closeUntilTargetWindow(std::string name) { m_windowHelper->closeUntilTarget(std::move(name)); }
    void closeAllWindow() { m_windowHelper->closeAll(); }
    virtual bool backWindow() { return m_windowHelper->back(); }
    /// To be assigned: each runs after every open, or after every disposal but those of `closeAllWindow`.
    Callback& openWindowCallback() { return m_windowHelper->openCallback; }
    Callback& disposeWindowCallback() { return m_windowHelper->disposeCallback; }

    Ref<UIMsgBox> openMsgBox(std::string title, std::string body, UIMsgBox::eType type, std::string resPath,
                             Callback okCallback, Callback cancelCallback, Callback centerCallback);
    Ref<UIMsgBox> openCenterMsgBox(std::string title, std::string body, std::string resPath, Callback centerCallback);
    Ref<UIMsgBox> openOkCancelMsgBox(std::string title, std::string body, std::string resPath, Callback okCallback,
                                     Callback cancelCallback);

    template <class T = UIPanel>
    Ref<T> openPanel(const Ptr<UIPanelData>& data)
    {
        return place(data, getCurrentPanel()) ? m_panelHelper->open(data).as<T>() : nullptr;
    }
    template <class T = UIPanel>
    Ref<T> getPanel(std::string_view name) const
    {
        return m_panelHelper->get(name).as<T>();
    }
    template <class T = UIPanel>
    Ref<T> getCurrentPanel() const
    {
        return m_panelHelper->getCurrent().as<T>();
    }
    void closePanel(std::string_view name) { m_panelHelper->close(name); }
    bool existPanel(std::string_view name) const { return m_panelHelper->exist(name); }

    /// For a listener that is no `UIComponent`: `registMessage(*this, id, &WarpZone::onUpgrade)`. The handler is as for
    /// `UIComponent::registMessage`; it falls silent with its owner and leaves the bus with the scene.
    template <class Handler>
    UIHelperMsg::Token registMessage(Component& owner, EnumKey id, Handler handler)
    {
        return m_msg.add(id, UIMessageHandler::bind(owner, std::move(handler)));
    }
    UIHelperMsg::Token registMessage(EnumKey id, UIComponentCallback callback)
    {
        return m_msg.add(id, std::move(callback));
    }
    void unregistMessage(EnumKey id, UIHelperMsg::Token token) { m_msg.remove(id, token); }
    /// A handler that fails, or that registers or unregisters on this id, ends the send.
    template <class... Data>
    void sendMessage(EnumKey id, const Data&... data) const
    {
        m_msg.send(id, Args::of(data...));
    }
    virtual std::string messageIdToStr(int id) const { return std::to_string(id); }

    bool checkAndClearNotShowPauseFlag() { return std::exchange(isNotShowPauseMsg, false); }
    /// Marks the app's next pause as not a real one.
    bool isNotShowPauseMsg = false;

    static void setParent(Ref<Node> parent, Ref<Node> child, SetParentOption option);
    static void setFullScreen(Ref<Node> obj);

    /// Relative to the canvas's pivot. A point behind the camera is thrown far off the screen.
    static Vec2 worldToCanvasPosition(Ref<Camera> camera, Ref<RectNode> rtCanvas, Vec3 worldPosition);
    static void worldToCanvasPosition(Ref<Camera> camera, Ref<RectNode> rtCanvas, Vec3 worldPosition,
                                      Ref<RectNode> setObject);
    static Vec3 viewportToCanvasPosition(Ref<RectNode> rtCanvas, Vec2 viewportPosition);
    static Vec3 screenToCanvasPosition(Ref<RectNode> rtCanvas, Vec2 screenPosition);
    /// Keeps the height.
    static void fitAspectRatioWithScreen(Ref<RectNode> rt);
    /// At most the label's own size, plus the margin.
    static Vec2 getTextPreferredSize(Ref<Label> label, std::string_view text, Vec2 margin = Vec2(0));

    /// For one of a `PointerTrigger`'s events; the answer removes the listener again.
    static int addEventTrigger(Event<PointerEvent>& event, std::function<void(PointerEvent)> listener);
    static void removeEventTrigger(Event<PointerEvent>& event, int entry);

protected:
    void onCreate() override;
    void onAppPause(bool isPaused) override;

    virtual Ptr<UIWindowHelper> createWindowHelper() { return makePtr<UIWindowHelper>(); }
    virtual Ptr<UIPanelHelper> createPanelHelper() { return makePtr<UIPanelHelper>(); }
    virtual Ptr<UIHudHelper> createHudHelper() { return makePtr<UIHudHelper>(); }
    virtual void openPauseMsgBox() {}

private:
    friend class UIComponent;

    /// Settles the record's layer and parent; false when there is no parent to be had.
    bool place(const Ptr<UIWidgetData>& data, Ref<UIWidget> current) const;

    Ptr<UIWindowHelper> m_windowHelper;
    Ptr<UIPanelHelper> m_panelHelper;
    Ptr<UIHudHelper> m_hudHelper;
    UICanvasGroup m_canvasGroup;
    Ref<Camera> m_uiCamera;
    UIHelperMsg m_msg;
};

} // namespace CorvaneHelper
