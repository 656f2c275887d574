#pragma once

#include "framework/ui/TextSelector.h"
#include "ui/common/UIGameWindow.h"

namespace engine {
class RectNode;
}

namespace orefall {

class LocalAddItemResult;
class LocalWormHole;
class UIBattleWindowReward;
class UIQuestGuideArrow;
class UIWormHoleScrollPannel;
struct BattleResult;

/// What a stage's battle window is opened with.
struct UIWormHoleBattleWindowData : UIGameWindowData {
    int stageId = 0;
};

/// One stage on the map.
class UIWormHoleScrollItem : public UIComponent {
public:
    NESTED_ENUM(eWormHoleState, Lock, UnLock, Clear, MissionAllClear);

    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void initialize(const LocalWormHole& wormHole);
    int stageId() const { return m_stageId; }
    bool isLock() const { return m_isLock; }
    void setActiveQuestGuide(bool isActive, int questId);
    void doResultItemAnimation(const Ptr<LocalAddItemResult>& battleItemResult);
    void onOpenWormHoleBattleWindow();
    /// Moves the details (missions and rewards) from the stage's left to its right, where the outer side of the map is.
    void mirrorDetails();

private:
    struct Mission {
        Ref<Node> gameObject, missionIcon, clearIcon;
        TextSelector mission;

        void describe(Fields& fields);
    };

    void setState(eWormHoleState state);

    Mission m_missions;
    TextSelector m_title;
    Ref<Node> m_lockIcon, m_clearPannel, m_wormHoleNormal, m_wormHoleActive, m_wormHoleComplete;
    Ref<UIQuestGuideArrow> m_questGuideArrow;
    Ref<UIBattleWindowReward> m_rewards;
    Ref<RectNode> m_details;
    int m_stageId = 0;
    bool m_isLock = true;
};

/// The path of all stages, climbing from the first. After a victory it opens on that stage's stretch, and the stage
/// gives up its reward; otherwise on the stretch of the stage that the current quest marks.
class UIWormHoleMapWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void initialize(const Ptr<UIWidgetData>& data) override;
    void onAnimationOpenEndEvent() override;

    const std::vector<Ref<UIWormHoleScrollItem>>& e_scrollItems() const { return m_scrollItems; }
    void onMoveToLastWormHolePosition();
    void onOpenBarracks();
    /// Opens on the stretch of the stage that the current quest marks, the first time its guide marks one, unless a
    /// battle's result has chosen the stretch already; later the player scrolls freely.
    void showQuestStage(int stageId);

private:
    void buildMap(const std::vector<Ptr<LocalWormHole>>& wormHoles);
    /// None unless the player returns from a victory.
    Ref<UIWormHoleScrollItem> findWonItem() const;
    /// Shows the stretch of the last stage before the first one that `isPast`, at once.
    void scrollToStage(const std::function<bool(const LocalWormHole&)>& isPast);

    Ref<Node> m_itemParent;
    Ref<RectNode> m_scrollContentRect;
    Ptr<BattleResult> m_battleResult;
    std::vector<Ref<UIWormHoleScrollPannel>> m_scrollPannels; ///< In map order.
    std::vector<Ref<UIWormHoleScrollItem>> m_scrollItems;
    bool m_isStretchChosen = false;
};

} // namespace orefall
