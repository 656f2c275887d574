/*
 * Tracks the player's current quest, the expeditions and the login gifts. Quests advance through
 * reported events, and expeditions are found by following a colony to its core planet and on to
 * the explore table. That row's id is also the member's id, which ties the lookups to the list.
 * Login gifts need just two day numbers, the current one and the last received.
 */
#include "model/progress/Progress.h"

#include "data/tables/ColonyTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/QuestTables.h"

namespace orefall {

namespace {

// Null when the colony has no row, so callers that may be given such an id must test the result.
Ptr<const ExploreRow> findExploreRow(int colonyId)
{
    const auto colony = tryGetRow<ColonyRow>(colonyId);
    return colony ? getTable<ExploreTable>().findRowByCorePlanetId(colony->m_corePlanetId) : nullptr;
}

} // namespace

void LocalQuest::describe(Fields& fields)
{
    fields("m_questId", m_questId)("m_questType", m_questType)("m_clearValueApplyType", m_clearValueApplyType);
    fields("m_typeArg", m_typeArg)("m_questValue", m_questValue)("m_curValue", m_curValue);
    fields("m_isShowClearNotification", m_isShowClearNotification);
}

void LocalQuest::initialize(const Ptr<const QuestRow>& questRow, const Ptr<const QuestTypeRow>& questTypeRow,
                            int curValue)
{
    m_questId = questRow->m_id;
    m_questType = questTypeRow->m_type;
    m_clearValueApplyType = questTypeRow->m_clearValueApplyType;
    m_typeArg = questRow->m_typeArg;
    m_questValue = questRow->m_questValue;
    m_curValue = curValue;
    m_isShowClearNotification = true;
}

void LocalQuest::check(eQuest questType, int typeArg, int currentValue, bool& isUpdate)
{
    if (questType != m_questType || typeArg != m_typeArg)
        return;
    // IncCount adds one per event and ignores currentValue. SetCurrentValue keeps the highest
    // value seen: at 5, a report of 3 leaves 5, yet isUpdate is still set.
    if (m_clearValueApplyType == eQuestClearValueApplyType::IncCount)
        ++m_curValue;
    else if (m_clearValueApplyType == eQuestClearValueApplyType::SetCurrentValue)
        m_curValue = std::max(m_curValue, currentValue);
    else
        return;
    isUpdate = true;
}

void LocalExplore::describe(Fields& fields)
{
    LocalMember::describe(fields);
    fields("m_colonyId", m_colonyId)("m_isExploring", m_isExploring)("m_completeExploreTime", m_completeExploreTime);
    fields("m_rewardIds", m_rewardIds);
}

void LocalExplore::initialize(int colonyId)
{
    // The row is used untested here, so the colony must have an expedition in the explore table,
    // although initRewards itself accepts one without.
    LocalMember::initialize(findExploreRow(colonyId)->m_id);
    initRewards(colonyId);
}

void LocalExplore::initRewards(int colonyId)
{
    // Emptied before the lookup, so a colony without an explore row ends up with no rewards and
    // not with the old ones.
    m_rewardIds.clear();
    const auto row = findExploreRow(colonyId);
    if (!row)
        return;
    const auto group = getRow<ExploreRewardGroupRow>(row->m_rewardGroupId);
    // One reward is drawn for each item of the group, in the group's order.
    for (const int itemId : group->m_itemIds)
        m_rewardIds.push_back(getTable<ExploreRewardTable>().draw(row->m_rewardGroupId, itemId)->m_id);
}

void LocalExplore::startExplore(int colonyId, std::int64_t completeExploreTime)
{
    m_colonyId = colonyId;
    m_isExploring = true;
    m_completeExploreTime = completeExploreTime;
}

void LocalExplore::endExplore()
{
    // The colony id and the rewards stay; new rewards need a call to initRewards.
    m_isExploring = false;
    m_completeExploreTime = 0;
}

void LocalExplores::initialize()
{
    // Goes from the explore row through the core planet to the colony, the reverse of
    // findExploreRow, which addExplore then relies on to arrive at the same row.
    for (const auto& row : getTable<ExploreTable>().rows())
        addExplore(getRow<CorePlanetRow>(row->m_corePlanetId)->m_colonyId);
}

void LocalExplores::addExplore(int colonyId)
{
    addMember(makeMember<LocalExplore>(colonyId));
}

Ptr<LocalExplore> LocalExplores::findExplore(int colonyId) const
{
    const auto row = findExploreRow(colonyId);
    return row ? findMember(row->m_id) : nullptr;
}

void LocalLoginGift::describe(Fields& fields)
{
    fields("m_lastReceivedDay", m_lastReceivedDay)("m_currentDay", m_currentDay);
}

void LocalLoginGift::incCurrentDay()
{
    // Staying on the last day keeps its gift open until it is received.
    if (m_currentDay < getTable<LoginGiftTable>().lastDay())
        ++m_currentDay;
}

bool LocalLoginGift::isAllReceiveReward() const
{
    return m_lastReceivedDay >= getTable<LoginGiftTable>().lastDay();
}

LocalLoginGift::eDayStatus LocalLoginGift::getDayStatus(int day) const
{
    // Tested first, so the current day turns to Received once its gift is taken. With day 2
    // received and day 3 current, day 3 is CanReceive and day 4 NotYet; after receiving, day 3 is
    // Received.
    if (day <= m_lastReceivedDay)
        return eDayStatus::Received;
    return day == m_currentDay ? eDayStatus::CanReceive : eDayStatus::NotYet;
}

} // namespace orefall
