#pragma once

#include "framework/ui/TextSelector.h"
#include "ui/common/UIGameWindow.h"

namespace orefall {

class UIWormHoleMission;

/// What the list of a stage's missions is opened with.
struct UIWormHoleMissionWindowData : UIGameWindowData {
    int stageId = 0;
};

/// The rows of a stage's missions.
class UIWormHoleMissionList : public UIComponent {
public:
    /// One for each saved mission: the table's empty positions are left out.
    static std::vector<std::string> getDescriptions(int stageId);

    void describe(Fields& fields) override;
    /// With the saved marks.
    void setMissionInfo(int stageId);

protected:
    /// The saved marks.
    void checkClear() { markClear(false); }
    /// Also marks the missions that are met as the battle stands.
    void updateCheckClear() { markClear(true); }

private:
    void markClear(bool isLive);

    std::vector<Ref<UIWormHoleMission>> m_missions;
    int m_stageId = 0;
};

/// The missions during a wormhole battle, which it tests again and again.
class UIWormHoleMissionPanel : public UIWormHoleMissionList {
public:
    void initialize(int stageId);

protected:
    void onUpdate() override;

private:
    /// A lost battle meets no mission: from then on only the stars won before show.
    void endBattle();

    float m_interval = 0;
    float m_timeToCheck = 0;
    bool m_isLost = false;
};

} // namespace orefall
