#pragma once

#include "framework/ui/UIComponent.h"

namespace CorvaneHelper {
class UICoolTime;
}

namespace orefall {

/// Counts down the repair of a hub's dock, and ends it then, or at once for an advert.
class UIColonyTransportHubRecovery : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onClick", &UIColonyTransportHubRecovery::onClick); }

    /// Shows it.
    void setStatus(int colonyId, int transportHubId);
    void onClick();

private:
    Routine coRecoverNextFrame();
    void requestRecoveryDock();

    Ref<UICoolTime> m_coolTime;
    /// 0 while no repair runs.
    int m_transportHubId = 0;
};

} // namespace orefall
