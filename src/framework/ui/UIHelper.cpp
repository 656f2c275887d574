/*
 * Holds the scene's canvases, the bus and the three helpers that run windows, panels and HUDs, and
 * converts positions between world, screen and canvas. `onCreate` makes the helpers and
 * `initCanvas` supplies the canvases, and both must come before anything is opened. Each open
 * first passes through `place`, which completes the record's layer and parent, and then goes to
 * the helper. `Dispose` empties the helpers but keeps them for the next scene.
 */
#include "framework/ui/UIHelper.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIHelper);

void UIHelper::onCreate()
{
    MonoSingleton::onCreate();
    // The factories are virtual, so a derived class can supply its own helpers. Called from a
    // constructor, they would not reach its overrides.
    m_windowHelper = createWindowHelper();
    m_panelHelper = createPanelHelper();
    m_hudHelper = createHudHelper();
}

void UIHelper::initCanvas(const UICanvasGroup& canvasGroup)
{
    m_canvasGroup = canvasGroup;
    // Works on the copy, so the caller's group stays as it was.
    m_canvasGroup.initialize();
    Ref<Node> holder = Node::findByTag("UICamera");
    if (!holder)
        holder = Node::findByTag("MainCamera");
    if (holder)
        m_uiCamera = holder->find<Camera>();
}

void UIHelper::Dispose()
{
    m_msg.clear();
    m_windowHelper->Dispose();
    m_panelHelper->Dispose();
    m_hudHelper->Dispose();
}

void UIHelper::onAppPause(bool isPaused)
{
    // The flag is read only on a pause, so the return to the app does not use it up. One marking
    // covers one pause.
    if (isPaused && !checkAndClearNotShowPauseFlag())
        openPauseMsgBox();
}

bool UIHelper::place(const Ptr<UIWidgetData>& data, Ref<UIWidget> current) const
{
    if (!Logx::check(data != nullptr, "data is null"))
        return false;
    // The layer must be settled before the parent, which is looked up by it. A record with layer
    // -1 opened over a window on layer 3 gets layer 3 and that layer's safe area. A parent already
    // set is kept.
    if (data->layer < 0 && current)
        data->layer = current->layer();
    if (!data->parent)
        data->parent = m_canvasGroup.getSafeArea(data->layer);
    return static_cast<bool>(data->parent);
}

Ref<UIMsgBox> UIHelper::openMsgBox(std::string title, std::string body, UIMsgBox::eType type, std::string resPath,
                                   Callback okCallback, Callback cancelCallback, Callback centerCallback)
{
    const auto data = makePtr<UIMsgBoxData>();
    data->name = "UIMsgBox";
    data->resPath = std::move(resPath);
    // Set here so that `place` does not take the layer of the current window.
    data->layer = m_canvasGroup.getMsgBoxLayer();
    data->inactiveCurrent = UIWindowData::eInactiveCurrent::None;
    data->isMsgBox = true;
    data->title = std::move(title);
    data->body = std::move(body);
    data->type = type;
    data->okCallback = std::move(okCallback);
    data->cancelCallback = std::move(cancelCallback);
    data->centerCallback = std::move(centerCallback);
    return openWindow<UIMsgBox>(data);
}

Ref<UIMsgBox> UIHelper::openCenterMsgBox(std::string title, std::string body, std::string resPath,
                                         Callback centerCallback)
{
    return openMsgBox(std::move(title), std::move(body), UIMsgBox::eType::Center, std::move(resPath), {}, {},
                      std::move(centerCallback));
}

Ref<UIMsgBox> UIHelper::openOkCancelMsgBox(std::string title, std::string body, std::string resPath,
                                           Callback okCallback, Callback cancelCallback)
{
    return openMsgBox(std::move(title), std::move(body), UIMsgBox::eType::OkCancel, std::move(resPath),
                      std::move(okCallback), std::move(cancelCallback), {});
}

void UIHelper::setParent(Ref<Node> parent, Ref<Node> child, SetParentOption option)
{
    // With the whole pose reset there is no place to keep, and the child keeps the anchoring of its template.
    const bool isAllReset = option.resetLocalPosition && option.resetLocalScale && option.resetLocalRotation;
    // Comes before the resets below, because local values count from the new parent.
    child->setParent(parent, isAllReset ? Node::eKeep::LocalPose : Node::eKeep::WorldPose);
    if (option.resetLocalPosition)
        child->setLocalPosition(Vec3(0));
    if (option.resetLocalScale)
        child->setLocalScale(Vec3(1));
    if (option.resetLocalRotation)
        child->setLocalRotation(noRotation);
    if (option.isFullScreen)
        setFullScreen(child);
}

void UIHelper::setFullScreen(Ref<Node> obj)
{
    if (Logx::check(static_cast<bool>(obj), "Invalid UIHelper.setFullScreen parameter, obj is null"))
        RectNode::of(*obj).fillParent();
}

Vec2 UIHelper::worldToCanvasPosition(Ref<Camera> camera, Ref<RectNode> rtCanvas, Vec3 worldPosition)
{
    constexpr float behindCameraFactor = -5;
    if (!Logx::check(static_cast<bool>(camera), "camera is null")
        || !Logx::check(static_cast<bool>(rtCanvas), "rtCanvas is null"))
        return Vec2(0);
    const Vec3 viewport = camera->worldToViewport(worldPosition);
    // With the pivot in the middle of a 1920 x 1080 canvas, viewport (0.75, 0.5) gives (480, 0).
    // Behind the camera the same values become (-2400, 0), on the other side and beyond the half
    // width of 960.
    const Vec2 position = (Vec2(viewport) - rtCanvas->pivot()) * rtCanvas->size();
    return viewport.z < 0 ? position * behindCameraFactor : position;
}

void UIHelper::worldToCanvasPosition(Ref<Camera> camera, Ref<RectNode> rtCanvas, Vec3 worldPosition,
                                     Ref<RectNode> setObject)
{
    if (Logx::check(static_cast<bool>(setObject), "setObject is null"))
        setObject->setAnchoredPosition(worldToCanvasPosition(camera, rtCanvas, worldPosition));
}

Vec3 UIHelper::viewportToCanvasPosition(Ref<RectNode> rtCanvas, Vec2 viewportPosition)
{
    // Counts from the middle of the canvas whatever its pivot, unlike `worldToCanvasPosition`:
    // viewport (1, 1) on 1920 x 1080 gives (960, 540, 0).
    return Vec3((viewportPosition - 0.5f) * rtCanvas->size(), 0);
}

Vec3 UIHelper::screenToCanvasPosition(Ref<RectNode> rtCanvas, Vec2 screenPosition)
{
    return viewportToCanvasPosition(rtCanvas, screenPosition / Screen::size());
}

void UIHelper::fitAspectRatioWithScreen(Ref<RectNode> rt)
{
    if (Logx::check(static_cast<bool>(rt), "rt is null"))
        rt->setWidth(rt->height() * Screen::size().x / Screen::size().y);
}

Vec2 UIHelper::getTextPreferredSize(Ref<Label> label, std::string_view text, Vec2 margin)
{
    // Width and height are cut separately, and the margin is added after the cut. A text of 300 x
    // 40 in a label of 200 x 50 with a margin of 10 gives 210 x 50, so the result can be larger
    // than the label.
    return glm::min(label->measure(text), label->rect().size()) + margin;
}

int UIHelper::addEventTrigger(Event<PointerEvent>& event, std::function<void(PointerEvent)> listener)
{
    return event.addListener(std::move(listener));
}

void UIHelper::removeEventTrigger(Event<PointerEvent>& event, int entry)
{
    event.removeListener(entry);
}

} // namespace CorvaneHelper
