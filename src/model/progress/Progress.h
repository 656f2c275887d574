#pragma once

#include "data/enums/Quest.h"
#include "model/LocalMember.h"

namespace orefall {

struct QuestRow;
struct QuestTypeRow;

/// The one current quest of the chain.
class LocalQuest {
public:
    void describe(Fields& fields);
    void initialize(const Ptr<const QuestRow>& questRow, const Ptr<const QuestTypeRow>& questTypeRow, int curValue);
    /// No quest is left: the id becomes 0.
    void setEndAllQuiest() { *this = {}; }

    /// Reports an event. If it is this quest's, the quest moves on and `isUpdate` is set; it is never cleared.
    void check(eQuest questType, int typeArg, int currentValue, bool& isUpdate);
    /// Also true after the last quest.
    bool isClear() const { return m_curValue >= m_questValue; }
    void hideClearNotification() { m_isShowClearNotification = false; }

    int questId() const { return m_questId; }
    eQuest questType() const { return m_questType; }
    int typeArg() const { return m_typeArg; }
    int questValue() const { return m_questValue; }
    int curValue() const { return m_curValue; }
    bool isShowClearNotification() const { return m_isShowClearNotification; }

private:
    int m_questId = 0;
    eQuest m_questType = eQuest::None;
    eQuestClearValueApplyType m_clearValueApplyType = eQuestClearValueApplyType::None;
    int m_typeArg = 0;
    int m_questValue = 0;
    int m_curValue = 0;
    bool m_isShowClearNotification = false;
};

ENUM(eExplore, None, Free, Gold, Gem);

/// A colony's expedition and the rewards it will bring; its id is its row of the explore table.
class LocalExplore : public LocalMember {
public:
    void describe(Fields& fields) override;
    void initialize(int colonyId);

    /// Draws the rewards anew.
    void initRewards(int colonyId);
    void startExplore(int colonyId, std::int64_t completeExploreTime);
    void endExplore();

    eExplore exploreType() const { return static_cast<eExplore>(id()); }
    /// 0 until the first start.
    int colonyId() const { return m_colonyId; }
    bool isExploring() const { return m_isExploring; }
    std::int64_t completeExploreTime() const { return m_completeExploreTime; }
    /// Rows of the explore reward table.
    const std::vector<int>& rewardIds() const { return m_rewardIds; }
    bool isEmptyReward() const { return m_rewardIds.empty(); }

private:
    int m_colonyId = 0;
    bool m_isExploring = false;
    std::int64_t m_completeExploreTime = 0;
    std::vector<int> m_rewardIds;
};

/// The expeditions of all colonies, reached or not.
class LocalExplores : public LocalMembers<LocalExplore> {
public:
    void initialize();

    void addExplore(int colonyId);
    Ptr<LocalExplore> findExplore(int colonyId) const;
};

/// The player's place in the calendar of login gifts. The gift of a day that passes is lost, except the last.
class LocalLoginGift {
public:
    NESTED_ENUM(eDayStatus, Received, CanReceive, NotYet);

    void describe(Fields& fields);

    /// Stops at the calendar's last day.
    void incCurrentDay();
    void receiveReward() { m_lastReceivedDay = m_currentDay; }

    int currentDay() const { return m_currentDay; }
    int lastReceivedDay() const { return m_lastReceivedDay; }
    bool isCanReceive() const { return m_lastReceivedDay < m_currentDay; }
    bool isAlreadyReceiveCurrentDay() const { return m_lastReceivedDay == m_currentDay; }
    bool isAllReceiveReward() const;
    eDayStatus getDayStatus(int day) const;

private:
    int m_lastReceivedDay = 0;
    int m_currentDay = 1;
};

} // namespace orefall
