#pragma once

#include "framework/core/Singleton.h"
#include "framework/ui/UIComponent.h"

namespace CorvaneHelper {

template <class T>
class UINotificationHelper;

/// A red dot that belongs to some notification types of the enumeration `T`. It joins the registry on its first frame,
/// and decides then, whenever it is shown again, and whenever one of its types is refreshed.
template <class T>
class UINotification : public UIComponent {
public:
    void describe(Fields& fields) override { fields("m_types", m_types)("m_icon", m_icon); }

    /// An override calls this first, then decides and calls `setActive`.
    virtual void refresh(const Args& args) { m_args = args; }

    /// Of the dot, never of the badge's own node.
    void setActive(bool isActive)
    {
        if (m_icon)
            m_icon->setActive(isActive);
    }
    bool isActive() const { return m_icon && m_icon->isActiveSelf(); }
    bool isNotificationType(T type) const { return m_icon && std::ranges::find(m_types, type) != m_types.end(); }
    const std::vector<T>& e_types() const { return m_types; }

protected:
    void onFirstFrame() override
    {
        if (Registry::isNullInstance())
            return;
        Registry::instance()->add(this);
        setActive(false);
        refresh({});
    }

    void onEnable() override
    {
        if (!Registry::isNullInstance() && Registry::instance()->isExist(this))
            refresh(Args(m_args));
    }

    void onDestroy() override
    {
        UIComponent::onDestroy();
        if (!Registry::isNullInstance())
            Registry::instance()->remove(this);
    }

    std::vector<T> m_types;
    Ref<Node> m_icon;
    Args m_args;

private:
    using Registry = UINotificationHelper<T>;
};

/// The badges of one type, in the order they joined.
template <class T>
class UINotificationContainer {
public:
    using Badge = Ref<UINotification<T>>;

    void add(Badge badge)
    {
        if (!isExist(badge))
            m_notifications.push_back(badge);
    }
    void remove(Badge badge) { std::erase(m_notifications, badge); }
    bool isExist(Badge badge) const
    {
        return std::find(m_notifications.begin(), m_notifications.end(), badge) != m_notifications.end();
    }
    /// A copy, so that badges may come and go during the walk.
    std::vector<Badge> getEnumerator() const { return m_notifications; }

    void setActive(bool isActive)
    {
        for (const Badge& badge : getEnumerator()) {
            if (badge)
                badge->setActive(isActive);
        }
    }

private:
    std::vector<Badge> m_notifications;
};

/// Knows every live badge by its types, for the whole run.
template <class T>
class UINotificationHelper : public MonoSingleton<UINotificationHelper<T>> {
public:
    using Badge = Ref<UINotification<T>>;

    void add(Badge noti)
    {
        for (const T type : typesOf(noti))
            m_containers[type].add(noti);
    }

    void remove(Badge noti)
    {
        for (const T type : typesOf(noti)) {
            if (m_containers.contains(type))
                m_containers.at(type).remove(noti);
        }
    }

    bool isExist(Badge noti) const
    {
        for (const T type : typesOf(noti)) {
            if (m_containers.contains(type))
                return m_containers.at(type).isExist(noti);
        }
        return false;
    }

    /// Makes the shown badges of that type decide again. Hidden ones catch up when they are shown.
    void refresh(T notiType, const Args& args = {}) { refresh(std::vector{notiType}, args); }

    /// A badge of several of these types decides once.
    void refresh(const std::vector<T>& e_notiTypes, const Args& args = {})
    {
        UINotificationContainer<T> badges;
        for (const T type : e_notiTypes) {
            for (const Badge& badge : getEnumerator(type))
                badges.add(badge);
        }
        for (const Badge& badge : badges.getEnumerator()) {
            if (badge && badge->node().isActive())
                badge->refresh(args);
        }
    }

    /// Overrules the badges of that type, hidden ones too, until their next refresh.
    void setActive(T type, bool isActive)
    {
        Logx::trace("nnnnnnnnnnnnnnnnnnnnnnn> setActive Notification {0} {1}", type, isActive);
        m_containers[type].setActive(isActive);
    }

    std::vector<Badge> getEnumerator(T type) const
    {
        return m_containers.contains(type) ? m_containers.at(type).getEnumerator() : std::vector<Badge>();
    }

    virtual void Dispose() { m_containers.clear(); }

private:
    static std::vector<T> typesOf(Badge noti)
    {
        return Logx::check(static_cast<bool>(noti), "noti is null") ? noti->e_types() : std::vector<T>();
    }

    std::map<T, UINotificationContainer<T>> m_containers;
};

} // namespace CorvaneHelper
