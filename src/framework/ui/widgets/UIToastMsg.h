#pragma once

#include "framework/resources/Pool.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class CanvasGroup;
}

namespace CorvaneHelper {

/// A pooled line of text that fades in, stays a moment, fades out and goes back to its pool.
class UIToastMsg : public PoolObject {
public:
    /// The callback gets none when the pool had no toast to give.
    template <class T = UIToastMsg>
    static void create(Ref<Node> parent, std::string_view poolName, std::string msg,
                       std::type_identity_t<PoolHelper::Callback<T>> callback = {})
    {
        PoolHelper::instance()->pop<T>(poolName, [=](Ref<T> toast) {
            if (toast)
                toast->UIToastMsg::showUnder(parent, msg);
            if (callback)
                callback(toast);
        });
    }

    void describe(Fields& fields) override;

    /// Starts the show anew.
    void setMsg(std::string_view msg);

protected:
    void onCreate() override;

    TextSelector m_msg;
    /// Alpha a second.
    float m_animationSpeed = 1;
    float m_middleDelay = 1;
    Ref<CanvasGroup> m_canvasGroup;

private:
    void showUnder(Ref<Node> parent, std::string_view msg);
    Routine coShow();
    Routine coFadeTo(float alpha);
};

} // namespace CorvaneHelper
