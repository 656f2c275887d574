#pragma once

#include "framework/ui/UIComponent.h"

namespace engine {
class Camera;
class Canvas;
} // namespace engine

namespace CorvaneHelper {

/// An element that follows an object of the world across the screen, until that is gone or the element is hidden.
class UIHud : public UIComponent {
public:
    void describe(Fields& fields) override;

    /// Starts to follow and joins the registry. `isCheckParentBound` keeps it inside its parent's rectangle.
    void initialize(Ref<Node> positionObject, Ref<Canvas> canvas, Ref<Camera> camera, bool isCheckParentBound);
    void startSyncPosition(Ref<Node> positionObject, Ref<Canvas> canvas, Ref<Camera> camera, bool isCheckParentBound);
    void stopSyncPosition() { m_coSyncPosition.stop(); }
    Ref<Node> positionObject() const { return m_positionObject; }

protected:
    /// After every placement.
    virtual void updateSyncPosition(Ref<Node> /*positionObject*/) {}
    /// Leaves the registry and destroys the node.
    void onDispose() override;

    Vec3 m_localOffset{0};

private:
    Routine coSyncPosition(Ref<Canvas> canvas, Ref<Camera> camera, bool isCheckParentBound);
    void keepInsideParent();

    Ref<Node> m_positionObject;
    RoutineHandle m_coSyncPosition;
};

/// The HUDs of one class, by instance id.
class UIHudContainer {
public:
    using Huds = std::map<std::uint64_t, Ref<UIHud>>;

    void regist(UIHud& hud);
    void unregist(std::uint64_t instanceId, bool isDestroy);
    template <class T = UIHud>
    Ref<T> find(std::uint64_t instanceId) const
    {
        const auto found = m_hudes.find(instanceId);
        return found != m_hudes.end() ? found->second.as<T>() : nullptr;
    }
    /// A copy, so that the walk may dispose HUDs. One whose node was destroyed directly is empty.
    Huds getEnumerator() const { return m_hudes; }
    void Dispose();

private:
    Huds m_hudes;
};

/// All HUDs of the scene, by the name of their class.
class UIHudHelper {
public:
    virtual ~UIHudHelper() = default;

    void regist(Ref<UIHud> hud);
    void unregist(Ref<UIHud> hud, bool isDestroy);
    /// None when no HUD of that class has been registered.
    Ptr<UIHudContainer> find(std::string_view alias) const;
    template <class T>
    Ptr<UIHudContainer> find() const
    {
        return find(typeName(typeid(T)));
    }
    /// Destroys every HUD.
    void Dispose();

private:
    std::map<std::string, Ptr<UIHudContainer>, std::less<>> m_containers;
};

} // namespace CorvaneHelper
