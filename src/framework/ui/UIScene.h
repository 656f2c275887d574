#pragma once

#include "framework/scenes/Scene.h"
#include "framework/ui/UICanvas.h"

namespace CorvaneHelper {

/// The root of a scene's interface. It lends its canvases to `UIHelper`, and empties that when the scene is left.
class UIScene : public Scene {
public:
    /// The latest one created; empty once it is destroyed, or when it is no `T`.
    template <class T = UIScene>
    static Ref<T> instance()
    {
        return s_instance.as<T>();
    }

    void describe(Fields& fields) override;

    void setActiveBlock(bool isBlock, bool isApplyAndroidBackButton = true);
    /// The device's back key.
    virtual void back() {}

protected:
    void onCreate() override;
    void initialize() override;
    void onDispose() override;

    UICanvasGroup m_uiCanvasGroup;
    Ref<Node> m_block;

private:
    static Ref<UIScene> s_instance;
};

} // namespace CorvaneHelper
