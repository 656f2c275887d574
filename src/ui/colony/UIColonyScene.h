#pragma once

#include "framework/ui/UIComponent.h"
#include "ui/common/UIGameScene.h"

namespace engine {
class CanvasGroup;
}

namespace orefall {

class LocalColony;
class UIColonyMainBottom;
class UIColonyMainTop;
class UIColonyScrollStationItem;
class UIColonyScrollTransportHubItem;
class UIColonyScrollView;
struct BattleResult;

/// The colony's interface: its two bars, the list of rows that follow the world, and the canvases for its windows.
/// Its template is "UI/UIColonyScene"; `UIScene::instance<UIColonyScene>()` finds it.
class UIColonyScene : public UIGameScene {
public:
    using Callback = std::function<void()>;

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    /// Once, when the colony's manager and camera are ready. The rows then create the station, the cannon and the hubs.
    void initializeLazy(const Ptr<LocalColony>& localColony, int snapTransportHubId, int transportShipId,
                        bool isTutorial);
    /// For a player who came to grow stronger: opens the skill laboratory that has something to offer, if any.
    void checkOpenLabWindow(bool isClickBtn);
    static bool checkIsAvildNuclearOpenCondition();

    /// A won battle's reward flies from its hub's row into the counters.
    void throwResultReward(const BattleResult& battleResult);

    /// Hides the whole interface, windows too. Either callback may be empty.
    void fadeIn(float fadeInTime, Callback callback = {});
    /// Shows it again.
    void fadeOut(float fadeOutTime, Callback callback = {});

    Ref<Node> hudParent() const { return m_hudParent; }
    Ref<Node> top() const;
    Ref<Node> bottom() const;
    /// What stands over the colony list, which its controls pass under as it scrolls: the bars, the quest strip while
    /// it is out, the defense reports' button, the main boost and the station's tray.
    std::vector<Ref<Node>> coversOfList() const;
    /// None for a hub of another colony.
    Ref<UIColonyScrollTransportHubItem> getTransportHubItem(int transportHubId) const;
    Ref<UIColonyScrollStationItem> getStationItem() const;

    void onLaboratory();
    void onActieSkill() { openActiveSkillLabWindow(); }
    static void openActiveSkillLabWindow();
    static void openNuclearLabWindow();

protected:
    void onCreate() override;

private:
    void setMainMenu(const Ptr<BattleResult>& battleResult);
    void beginPurificationCompleteEvent(int rewardItemId, int rewardItemCount, int purificationStep);
    void endPurificationCompleteEvent();
    std::function<void(float, bool)> fadeStep(Callback callback);

    Ref<Node> m_mediumArea, m_hudParent;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<UIColonyMainBottom> m_bottom;
    Ref<UIColonyMainTop> m_top;
    int m_colonyId = 0;
    Ref<UIColonyScrollView> m_colonyScrollView;
};

} // namespace orefall
