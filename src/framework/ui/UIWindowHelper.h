#pragma once

#include "framework/ui/UIWindow.h"

#include <set>

namespace CorvaneHelper {

/// The window stack. It holds records, and one live window for each name, which may stand for several records.
class UIWindowNavigation {
public:
    /// Empty for an empty stack.
    std::string getCurrentName() const { return isEmptyShowData() ? "" : m_showDatas.front()->name; }
    bool isCurrentMsgBox() const { return !isEmptyShowData() && m_showDatas.front()->isMsgBox; }
    bool isEmptyShowData() const { return m_showDatas.empty(); }
    bool isExistShowData(std::string_view name) const { return findShowData(name) != nullptr; }
    /// The topmost record of that name.
    Ptr<UIWindowData> findShowData(std::string_view name) const;

    int instanceCount() const { return static_cast<int>(m_instances.size()); }
    bool existInstance(std::string_view name) const { return m_instances.contains(name); }
    Ref<UIWindow> findInstance(std::string_view name) const;
    void addInstance(const std::string& name, Ref<UIWindow> window);

    void addFirst(const Ptr<UIWindowData>& data);
    void addLast(const Ptr<UIWindowData>& data);
    void setInactiveCurrent();
    /// Takes off the topmost record of that name. Its window is destroyed, or hidden if it is still needed.
    void dispose(std::string name);
    void resume();
    void onClose(std::string_view name, float delay);
    bool back();
    /// Resumes nothing.
    void closeAll();
    /// Forgets everything; the windows go with the scene.
    void Dispose() { *this = {}; }

private:
    void noteDontDestroy(const UIWindowData& data);

    std::map<std::string, Ref<UIWindow>, std::less<>> m_instances;
    /// The current window first.
    std::vector<Ptr<UIWindowData>> m_showDatas;
    std::set<std::string> m_dontDestroyes;
};

/// Opens, closes and disposes the windows of the stack.
class UIWindowHelper {
public:
    virtual ~UIWindowHelper() = default;

    /// The new or resumed window; none when the record was queued or its template gave no window.
    Ref<UIWindow> open(const Ptr<UIWindowData>& data);

    Ref<UIWindow> get(std::string_view name) const { return m_navigation.findInstance(name); }
    Ref<UIWindow> getCurrent() const { return get(m_navigation.getCurrentName()); }
    bool isCurrent(std::string_view name) const;
    bool isCurrentMsgBox() const { return m_navigation.isCurrentMsgBox(); }
    bool isOpen(std::string_view name) const { return m_navigation.existInstance(name); }
    bool exist(std::string_view name) const { return m_navigation.isExistShowData(name); }
    int instanceCount() const { return m_navigation.instanceCount(); }

    /// Always resumes the top window, whichever record went: screens rely on that to bring the currency bar back.
    void dispose(std::string_view name);
    void disposeCurrent();
    void close(std::string_view name, float delay) { m_navigation.onClose(name, delay); }
    void closeCurrent(float delay) { close(m_navigation.getCurrentName(), delay); }
    void closeUntilTarget(std::string name);
    void closeAll() { m_navigation.closeAll(); }
    bool back() { return m_navigation.back(); }
    void Dispose() { m_navigation.Dispose(); }

    std::function<void()> openCallback;
    std::function<void()> disposeCallback;

private:
    void setMsgBoxRename(UIWindowData& data);
    Ref<UIWindow> push(const Ptr<UIWindowData>& data);

    UIWindowNavigation m_navigation;
    /// The number of the last message box.
    std::int64_t m_uuid = 0;
};

/// Keeps the open panels by name.
class UIPanelHelper {
public:
    virtual ~UIPanelHelper() = default;

    /// A panel of that name that is open already is answered as it is.
    Ref<UIPanel> open(const Ptr<UIPanelData>& data);
    void close(std::string_view name);
    Ref<UIPanel> get(std::string_view name) const;
    /// The last one opened.
    Ref<UIPanel> getCurrent() const { return m_panelList.empty() ? nullptr : m_panelList.back(); }
    bool exist(std::string_view name) const { return m_panels.contains(name); }
    /// Forgets the panels, which go with the scene.
    void Dispose();

private:
    std::map<std::string, Ref<UIPanel>, std::less<>> m_panels;
    std::vector<Ref<UIPanel>> m_panelList;
};

} // namespace CorvaneHelper
