#pragma once

#include "framework/ui/UIHelper.h"
#include "support/framework/FrameworkTest.h"

namespace CorvaneHelper {

/// A `FrameworkTest` with a `UIHelper` and a scene of 720 by 1280 whose canvases are, in this order, the normal layers
/// 1, 0 and 2 and the message boxes' layer 10.
class UITest : public FrameworkTest {
protected:
    static constexpr Vec2 screenCenter{360, 640};

    UITest();

    /// An in-memory template that lasts for this test.
    static void addTemplate(const std::string& path, const std::string& yaml);
    /// Puts a template on layer 0 and lets a frame pass.
    Ref<Node> show(const std::string& yaml) const;

    // Each lets a frame pass.
    static void press(Vec2 point = screenCenter);
    static void moveTo(Vec2 point);
    static void release(Vec2 point = screenCenter);

    Ref<UIHelper> ui = place<UIHelper>();
};

} // namespace CorvaneHelper
