#pragma once

#include "framework/core/Disposable.h"
#include "framework/ui/UIMessageHandler.h"

namespace CorvaneHelper {

/// What is reset when an element gets a new parent.
struct SetParentOption {
    bool isFullScreen = false;
    bool resetLocalPosition = false;
    bool resetLocalScale = false;
    bool resetLocalRotation = false;

    static constexpr SetParentOption create(bool isFullScreen, bool position, bool scale, bool rotation)
    {
        return {isFullScreen, position, scale, rotation};
    }
    static constexpr SetParentOption notFullAndNotReset() { return {}; }
    static constexpr SetParentOption notFullAndReset() { return {false, true, true, true}; }
    static constexpr SetParentOption fullAndReset() { return {true, true, true, true}; }
};

/// An element of the interface that talks over the interface's bus.
class UIComponent : public Disposable {
public:
    /// `registMessage(eUIMessage::SetDamage, &UITeamGauge::onDamage)` for `void onDamage(eTeam team, float damage)`, or
    /// a lambda with such parameters; see `UIMessageHandler`. It lasts until this component or the scene goes. A second
    /// handler for one id is refused.
    template <class Handler>
    void registMessage(EnumKey id, Handler handler)
    {
        registCallback(id, UIMessageHandler::bind(*this, std::move(handler)));
    }
    void unregistMessages();

    template <class... Data>
    static void sendMessage(EnumKey id, const Data&... data)
    {
        send(id, Args::of(data...));
    }

    void setParent(Ref<Node> parent, SetParentOption option);
    void setSafeAreaParent(int layer, SetParentOption option);

protected:
    void onDestroy() override { unregistMessages(); }

private:
    void registCallback(EnumKey id, UIComponentCallback callback);
    static void send(EnumKey id, const Args& data);

    MessageSubscriptions m_callbacks;
};

} // namespace CorvaneHelper
