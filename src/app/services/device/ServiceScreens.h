#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace orefall {

/// What the wrappers of the device's services need of the screens above them. The UI hub fills it in.
class ServiceScreens {
public:
    using Callback = std::function<void()>;

    /// Throws while there is none.
    static ServiceScreens& current();
    static bool isPresent();
    static void setCurrent(ServiceScreens& screens);

    // Both boxes are titled "information", and answer the box, or none when it cannot be shown.
    virtual Ref<Component> openNoticeBox(std::string body, Callback centerCallback) = 0;
    virtual Ref<Component> openQuestionBox(std::string body, Callback okCallback, Callback cancelCallback) = 0;
    /// The current scene's touch blocker.
    virtual void setSceneBlock(bool isActive) = 0;
    virtual bool isTutorialShown() const = 0;

protected:
    /// Withdraws itself.
    virtual ~ServiceScreens();
};

} // namespace orefall
