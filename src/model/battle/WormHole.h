#pragma once

#include "data/enums/Ability.h"
#include "data/enums/Quest.h"
#include "model/LocalMember.h"

#include <map>

namespace orefall {

/// A wormhole stage and its missions, each of which pays once.
class LocalWormHole : public LocalMember {
public:
    NESTED_ENUM(eBattleState, Ready, Battle, Defeat, Victory);

    struct stageMisson {
        bool isClear = false;
        bool isGetReward = false;
        int requiredValue = 0;
        eMission missionType = eMission::None;

        void describe(Fields& fields);
        void setRewardGet() { isGetReward = true; }
    };

    void describe(Fields& fields) override;
    void initialize(int stageId);

    int stageId() const { return m_stageId; }
    void openWormHole() { m_isUnLock = true; }
    bool isLockDungeon() const { return !m_isUnLock; }
    /// Won at least once.
    bool isClearDungeon() const { return m_isClear; }
    int enterTicketCount() const { return m_enterTicketCount; }
    void setWormHoleTicket(int useTicketCnt) { m_enterTicketCount = useTicketCnt; }
    /// Nothing on a stage fights for the player.
    static std::int64_t getBattlePower(std::int64_t deployedMercenaryBattlePower)
    {
        return deployedMercenaryBattlePower;
    }

    eBattleState battleStatus() const { return m_battleStatus; }
    void setBattleStatus(eBattleState status) { m_battleStatus = status; }
    bool isContinueBattle() const { return m_battleStatus == eBattleState::Battle; }
    bool isDefeatDungeon() const { return m_battleStatus == eBattleState::Defeat; }
    void initBattleStatus() { m_battleStatus = eBattleState::Ready; }
    void setExitDungeon() { initBattleStatus(); }
    /// Forgets the skills used in the battle before.
    void setStartBattle();
    void setDefeatBattle() { m_battleStatus = eBattleState::Defeat; }
    /// Judges every open mission by the battle just fought, which took `battleTime` seconds.
    void setVictoryBattle(int battleTime);
    void updateActiveSkill(eActiveSkill type) { ++m_useActiveSkill[type]; }
    bool checkUseActiveSkill(eActiveSkill type) const { return m_useActiveSkill.contains(type); }

    const std::vector<stageMisson>& missions() const { return m_missions; }
    /// Reads the missions from the table again, unless one of them is cleared.
    void setMission(int stageId);
    void setClearMission(int missionIndex);
    bool isMissionClear(int missionIndex) const;
    /// Cleared, or met as the battle stands. A time limit is not met before the victory.
    bool checkClearMission(int missionIndex) const;
    bool isAllMissionClear() const;
    /// Their indexes.
    std::vector<int> getClearMisssions() const;
    /// How many cleared missions have not paid yet.
    int getClearMisssionsRewardCount() const;
    void setMissionRewradGet();

    /// Also those that have left the planet since they fell.
    static int getDeadMerncearyCount();
    /// Among the deployed mercenaries.
    static bool isExistMercenaryType(eAttackType type);
    static bool isExistSpecificMercenary(int id);

private:
    bool hasMission(int missionIndex) const { return missionIndex >= 0 && missionIndex < std::ssize(m_missions); }
    bool checkMissionClear(eMission type, int requiredValue) const;

    eBattleState m_battleStatus = eBattleState::Ready;
    std::vector<stageMisson> m_missions;
    int m_stageId = 0;
    bool m_isClear = false;
    bool m_isUnLock = false;

    // Not saved.
    int m_battleTime = 0;
    int m_enterTicketCount = 1;
    std::map<eActiveSkill, int> m_useActiveSkill;
};

} // namespace orefall
