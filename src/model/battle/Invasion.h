#pragma once

#include "model/battle/AlienSpawnDatas.h"

namespace orefall {

class LocalNormalPlanet;

/// The one pending invasion, or the wait for the next.
class LocalInvasion {
public:
    void describe(Fields& fields);

    /// Aims at that planet, plans the aliens and starts the alarm.
    void setReadyStatus(int colonyId, const Ptr<LocalNormalPlanet>& normalPlanet);
    void setBattleStatus();
    /// Starts the wait for the next invasion. The colony and the plan stay.
    void clear();
    void setAlarmCoolTime(eTransportHubStatus status);

    std::int64_t alarmCoolTime() const { return m_alarmCoolTime; }
    int colonyId() const { return m_colonyId; }
    /// 0 when no invasion is pending.
    int transportHubId() const { return m_transportHubId; }
    /// None before the first invasion.
    const Ptr<AlienSpawnDatas>& alienSpawnDatas() const { return m_alienSpawnDatas; }

private:
    std::int64_t m_alarmCoolTime = 0;
    int m_colonyId = 0;
    int m_transportHubId = 0;
    Ptr<AlienSpawnDatas> m_alienSpawnDatas;
};

/// A defense that was lost, or won without the player; a won one holds its rewards for a time.
class LocalDefenseBattleResult {
public:
    struct Reward {
        int itemId = 0;
        int itemCount = 0;

        void describe(Fields& fields) { fields("itemId", itemId)("itemCount", itemCount); }
        bool operator==(const Reward&) const = default;
    };

    void describe(Fields& fields);
    void initialize(const Ptr<LocalInvasion>& invasion, bool isVictory, std::int64_t battleTime);

    int bossId() const { return m_bossId; }
    int transportHubId() const { return m_transportHubId; }
    int invasionLevel() const { return m_invasionLevel; }
    /// When it was recorded. No two results share it.
    std::int64_t battleTime() const { return m_battleTime; }
    std::int64_t battlePower() const { return m_battlePower; }
    bool isVictory() const { return m_isVictory; }
    std::int64_t rewardCoolTime() const { return m_rewardCoolTime; }
    /// Never for a defeat.
    bool isExpiredRewardCoolTime() const;
    const std::vector<Reward>& rewards() const { return m_rewards; }
    int rewardCount() const { return static_cast<int>(m_rewards.size()); }
    const Reward& getReward(int rewardIndex) const;

private:
    void setReward(int invasionLevel);
    void setRewardCoolTime();

    int m_bossId = 0;
    int m_transportHubId = 0;
    int m_invasionLevel = 0;
    std::int64_t m_battleTime = 0;
    std::int64_t m_battlePower = 0;
    bool m_isVictory = false;
    std::int64_t m_rewardCoolTime = 0;
    std::vector<Reward> m_rewards;
};

/// The defense results that wait for the player, oldest first.
class LocalDefenseBattleResults {
public:
    using Results = std::vector<Ptr<LocalDefenseBattleResult>>;

    void describe(Fields& fields);

    void addResult(const Ptr<LocalInvasion>& invasion, bool isVictory);

    const Results& e_results() const { return m_results; }
    int resultCount() const { return static_cast<int>(m_results.size()); }
    Ptr<LocalDefenseBattleResult> getResult(int index) const;
    /// The result and its index; an unknown time is logged and gives none and -1.
    std::pair<Ptr<LocalDefenseBattleResult>, int> findResult(std::int64_t battleTime) const;
    /// Those with that outcome.
    Results getVictoryResults(bool isVictory) const;
    bool isResult(bool isVictory) const { return !getVictoryResults(isVictory).empty(); }
    /// What can still be collected, summed by item in order of first appearance.
    std::vector<LocalDefenseBattleResult::Reward> getTotalVictoryRewards() const;

    void deleteResultByBattleTime(std::int64_t battleTime);
    void deleteResultByIndex(int index);
    /// Only the oldest defeat of that hub.
    void deleteFailResultBuyTransportHubId(int transportHubId);
    void deleteAllResults() { m_results.clear(); }
    void deleteAllResults(bool isVictory);
    void removeExpiredRewardCoolTimes();

private:
    Results m_results;
};

} // namespace orefall
