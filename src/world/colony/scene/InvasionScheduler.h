#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

namespace orefall {

class ColonyScene;
class LocalInvasion;

/// Raises an invasion's alarm when its time has come and the player is free to see it, and has the defense decided
/// when the alarm runs out unanswered.
class InvasionScheduler : public Component {
public:
    void describe(Fields& fields) override { fields("m_updateStatusWaitTime", m_updateStatusWaitTime); }
    void start(Ref<ColonyScene> colonyScene, bool isDailyLogin);

private:
    static void checkOfflineInvasionStatus(bool isDailyLogin);
    Routine coUpdate();
    void updateStatus() const;
    bool isEnableReadyStatus() const;
    static bool isAllCloseWindow();
    static void showAlarm(const Ptr<LocalInvasion>& invasion);
    static void requestClearInvasion();
    static void requestSetInvasionReadyStatus();
    static void requestGetInvasionSimulationResult(bool isForceFail);

    float m_updateStatusWaitTime = 1;
    Ref<ColonyScene> m_colonyScene;
};

} // namespace orefall
