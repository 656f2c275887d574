#include "framework/ui/UIWindowHelper.h"

#include "framework/resources/ResourceHelper.h"
#include "framework/ui/UIHelper.h"

namespace CorvaneHelper {

namespace {

void notify(std::function<void()> callback)
{
    if (callback)
        callback();
}

/// A named copy of the record's template under its parent; none, with an error entry, when that gives no `T`.
template <class T>
Ref<T> instantiateElement(const UIWidgetData& data)
{
    Ref<Node> root;
    guarded([&] { root = ResourceHelper::instance()->instantiate<Node>(data.resPath, data.parent); });
    const Ref<T> element = root ? root->find<T>() : nullptr;
    if (!element) {
        Logx::error("Failed open {0}, {1} gives no {2}", data.name, data.resPath, typeName(typeid(T)));
        if (root)
            root->destroy();
        return nullptr;
    }
    element->setParent(data.parent, data.setParentOption);
    root->setName(data.name);
    return element;
}

} // namespace

Ptr<UIWindowData> UIWindowNavigation::findShowData(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_showDatas, [name](const auto& data) { return data->name == name; });
    return found != m_showDatas.end() ? *found : nullptr;
}

Ref<UIWindow> UIWindowNavigation::findInstance(std::string_view name) const
{
    const auto found = m_instances.find(name);
    return found != m_instances.end() ? found->second : nullptr;
}

void UIWindowNavigation::addInstance(const std::string& name, Ref<UIWindow> window)
{
    if (findInstance(name))
        return Logx::warn("Already exist instance window");
    m_instances[name] = window;
    Logx::trace("addInstance instance {0}", name);
}

void UIWindowNavigation::addFirst(const Ptr<UIWindowData>& data)
{
    if (data->inactiveCurrent == UIWindowData::eInactiveCurrent::Immediately)
        setInactiveCurrent();
    m_showDatas.insert(m_showDatas.begin(), data);
    noteDontDestroy(*data);
}

void UIWindowNavigation::addLast(const Ptr<UIWindowData>& data)
{
    m_showDatas.push_back(data);
    Logx::trace("addLast showData {0}", data->name);
    noteDontDestroy(*data);
}

void UIWindowNavigation::noteDontDestroy(const UIWindowData& data)
{
    if (data.isDontDestroy)
        m_dontDestroyes.insert(data.name);
}

void UIWindowNavigation::setInactiveCurrent()
{
    if (isEmptyShowData())
        return;
    const Ref<UIWindow> current = findInstance(getCurrentName());
    if (!current)
        Logx::error("Failed setInactiveCurrent, currentName {0}", getCurrentName());
    else if (!current->isClosing())
        current->node().setActive(false);
}

void UIWindowNavigation::dispose(std::string name)
{
    Logx::check(!name.empty(), "name is null or empty");
    const Ptr<UIWindowData> data = findShowData(name);
    if (!data)
        return;
    m_showDatas.erase(std::find(m_showDatas.begin(), m_showDatas.end(), data));
    Logx::trace("dispose showData {0}", name);

    const Ref<UIWindow> window = findInstance(name);
    if (!window)
        return;
    if (isExistShowData(name) || m_dontDestroyes.contains(name))
        return window->keep();
    m_instances.erase(name);
    Logx::trace("dispose instances {0}", name);
    window->Dispose();
}

void UIWindowNavigation::resume()
{
    if (isEmptyShowData())
        return;
    // Held: the window may change the stack.
    const Ptr<UIWindowData> data = m_showDatas.front();
    if (const Ref<UIWindow> window = findInstance(data->name))
        window->resume(data);
    else
        Logx::error("Failed window resume, not find {0}", data->name);
}

void UIWindowNavigation::onClose(std::string_view name, float delay)
{
    if (const Ref<UIWindow> window = findInstance(name))
        window->onCloseAfter(delay);
}

bool UIWindowNavigation::back()
{
    if (isEmptyShowData())
        return false;
    if (const Ref<UIWindow> window = findInstance(getCurrentName()))
        window->back();
    return true;
}

void UIWindowNavigation::closeAll()
{
    for (const Ptr<UIWindowData>& data : std::vector(m_showDatas))
        dispose(data->name);
}

Ref<UIWindow> UIWindowHelper::open(const Ptr<UIWindowData>& data)
{
    setMsgBoxRename(*data);
    if (data->addPosition == UIWindowData::eAddPosition::Last && !m_navigation.isEmptyShowData()) {
        m_navigation.addLast(data);
        notify(openCallback);
        return nullptr;
    }
    const Ref<UIWindow> window = push(data);
    if (window)
        notify(openCallback);
    return window;
}

Ref<UIWindow> UIWindowHelper::push(const Ptr<UIWindowData>& data)
{
    if (const Ref<UIWindow> current = getCurrent())
        current->suspend();
    if (data->inactiveCurrent == UIWindowData::eInactiveCurrent::Lazy)
        data->lazyInactiveWindow = getCurrent();
    m_navigation.addFirst(data);

    if (const Ref<UIWindow> live = get(data->name)) {
        live->node().setAsLastSibling();
        live->resume(data);
        return live;
    }

    const Ref<UIWindow> window = instantiateElement<UIWindow>(*data);
    if (!window) {
        m_navigation.dispose(data->name);
        m_navigation.resume();
        return nullptr;
    }
    m_navigation.addInstance(data->name, window);
    window->initialize(data);
    // It may have closed itself already, and opening would undo its closing motion.
    if (!window->isClosing())
        window->open();
    return window;
}

void UIWindowHelper::setMsgBoxRename(UIWindowData& data)
{
    if (data.isMsgBox)
        data.name = formatText("{0}_{1}", data.name, ++m_uuid);
}

bool UIWindowHelper::isCurrent(std::string_view name) const
{
    return !m_navigation.isEmptyShowData() && m_navigation.getCurrentName() == name;
}

void UIWindowHelper::dispose(std::string_view name)
{
    m_navigation.dispose(std::string(name));
    m_navigation.resume();
    notify(disposeCallback);
}

void UIWindowHelper::disposeCurrent()
{
    if (!m_navigation.isEmptyShowData())
        dispose(m_navigation.getCurrentName());
}

void UIWindowHelper::closeUntilTarget(std::string name)
{
    while (!m_navigation.isEmptyShowData() && !isCurrent(name))
        disposeCurrent();
}

Ref<UIPanel> UIPanelHelper::open(const Ptr<UIPanelData>& data)
{
    if (const Ref<UIPanel> panel = get(data->name))
        return panel;
    const Ref<UIPanel> panel = instantiateElement<UIPanel>(*data);
    if (!panel)
        return nullptr;
    m_panels[data->name] = panel;
    m_panelList.push_back(panel);
    panel->initialize(data);
    panel->open();
    return panel;
}

void UIPanelHelper::close(std::string_view name)
{
    Logx::check(!name.empty(), "name is null or empty");
    const Ref<UIPanel> panel = get(name);
    if (!panel)
        return;
    // Forgotten first: its destroy callback may open it again.
    m_panels.erase(std::string(name));
    std::erase(m_panelList, panel);
    panel->Dispose();
}

Ref<UIPanel> UIPanelHelper::get(std::string_view name) const
{
    const auto found = m_panels.find(name);
    return found != m_panels.end() ? found->second : nullptr;
}

void UIPanelHelper::Dispose()
{
    m_panels.clear();
    m_panelList.clear();
}

} // namespace CorvaneHelper
