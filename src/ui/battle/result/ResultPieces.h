#pragma once

#include "data/enums/Colony.h"
#include "framework/numbers/ValueTypes.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace orefall {

class LocalMercenary;
using LocalMercenaries = std::vector<Ptr<LocalMercenary>>;

/// A piece of a result window that enters and leaves by named motions.
class UINormalPlanetBattleResultWindowAnimator : public Component {
public:
    void describe(Fields& fields) override;

    /// Also shows the piece.
    void playMotion(std::string_view motionName);
    /// Ends `endWaitTime` seconds after the motion.
    Routine coPlayMotion(std::string motionName, float endWaitTime);
    Routine coPlayShow(float endWaitTime) { return coPlayMotion("Show", endWaitTime); }

private:
    Ref<Animator> m_animator;
};

/// The word "victory" or "defeat".
class UINormalPlanetBattleResultWindowResultText : public UINormalPlanetBattleResultWindowAnimator {
public:
    void playMoveUp() { playMotion("MoveUp"); }
};

/// The frame in which the other pieces take turns.
class UINormalPlanetBattleResultWindowMercenaryPanel : public UINormalPlanetBattleResultWindowAnimator {};

/// A piece that can make room for the next.
class UINormalPlanetBattleResultWindowShowToHide : public UINormalPlanetBattleResultWindowAnimator {
public:
    Routine coPlayHide(float endWaitTime) { return coPlayMotion("Hide", endWaitTime); }
};

/// The squad, whose fallen turn grey and are stamped.
class UINormalPlanetBattleResultWindowMercenaryItems : public UINormalPlanetBattleResultWindowShowToHide {
public:
    void describe(Fields& fields) override;

    void initialize(const LocalMercenaries& mercenaries);
    bool isExistDead() const { return !m_deads.empty(); }
    Routine coSetDeadMercenary();

private:
    struct MercenaryItem {
        Ref<Node> gameObject;
        Ref<Image> icon;
        Ref<Node> dead;

        void describe(Fields& fields);
    };

    std::vector<MercenaryItem> m_items;
    std::vector<MercenaryItem> m_deads;
};

/// The planet that was won or saved.
class UINormalPlanetBattleResultVictoryWindowBuff : public Component {
public:
    void describe(Fields& fields) override;
    void initialize(int transportHubId, eNormalPlanetMode mode);

private:
    TextSelector m_planetName, m_desc;
    Ref<Image> m_planetIcon;
};

/// One reward of a victory.
class UINormalPlanetBattleResultVictoryWindowRewardItem : public Component {
public:
    void describe(Fields& fields) override;
    void initialize(IdCount reward, bool isMission);

private:
    Ref<Image> m_icon;
    Ref<Node> m_missionPanne;
    TextSelector m_value;
};

/// A wormhole stage's missions, with a mark on those that are cleared.
class UINormalPlanetDungeonClearMissionWindow : public Component {
public:
    void describe(Fields& fields) override;
    void initialize(int stageId);

private:
    struct dungeonMission {
        Ref<Node> gameObject;
        TextSelector missionDesc;
        Ref<Node> clearIcon;

        void describe(Fields& fields);
    };

    TextSelector m_stageName;
    std::vector<dungeonMission> m_missions;
};

/// What a victory will pay. Fill it before the reward is asked for, which marks the missions as paid.
class UINormalPlanetBattleResultVictoryWindowRewardPanel : public UINormalPlanetBattleResultWindowShowToHide {
public:
    void describe(Fields& fields) override;
    /// `id` is the hub's, or the stage's for a wormhole.
    void initialize(int id, eNormalPlanetMode mode);

private:
    void addRewardItems(const std::vector<IdCount>& rewards);
    void addRewardItem(IdCount rewardItemCount, bool isMission);
    void setBattleBuff(int transportHubId, eNormalPlanetMode mode);
    void setDungeonMission(int stageId);
    void addMissionReward(int stageId);

    Ref<Node> m_rewardItemsParent;
    Ref<UINormalPlanetBattleResultVictoryWindowBuff> m_battleBuff;
    Ref<UINormalPlanetDungeonClearMissionWindow> m_missionResult;
};

} // namespace orefall
