#pragma once

#include "ui/common/UIGameWindow.h"

#include <cstdint>

namespace engine {
class CanvasGroup;
}

namespace CorvaneHelper {
class UICoolTime;
}

namespace orefall {

class LocalInvasion;

/// The blinking countdown on an invaded hub's row. A tap opens the defense window.
class UIInvasionTransportHubItemWarning : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onClick", &UIInvasionTransportHubItemWarning::onClick); }

    void initialize(const LocalInvasion& invasion);
    void onClick();

private:
    /// The invasion is still ready, and ends at `coolTime`.
    void clickReadyStatus(std::int64_t coolTime);
    Routine coFadeIn();

    Ref<CanvasGroup> m_canvasGroup;
    Ref<UICoolTime> m_coolTime;
    int m_transportHubId = 0;
};

/// What the short notice of a defense's outcome is opened with. It has no resource id, so the record names its path.
struct UIInvasionResultToastWindowData : UIGameWindowData {
    explicit UIInvasionResultToastWindowData(bool isVictory);

    bool isShowVictory;
};

} // namespace orefall
