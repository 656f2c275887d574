/*
 * Runs the timer and target of the pending invasion and keeps defense results until they are
 * collected or deleted. An invasion moves from ready, where the aliens are planned, to battle and
 * then to cleared, and each step restarts the same alarm. A result copies its values from the
 * invasion, so later changes to the invasion do not alter it. Results are looked up by battle
 * time, which therefore has to stay unique.
 */
#include "model/battle/Invasion.h"

#include "data/tables/BattleTables.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/UnitTables.h"
#include "framework/core/Logx.h"
#include "framework/time/TimeHelper.h"
#include "model/GameHelper.h"
#include "model/colony/NormalPlanet.h"

namespace orefall {

namespace {

Ptr<const InvasionRow> invasionRow()
{
    // One row serves both the alarm times of an invasion and the time that rewards are held.
    return getRow<InvasionRow>(1);
}

} // namespace

void LocalInvasion::describe(Fields& fields)
{
    fields("m_alarmCoolTime", m_alarmCoolTime)("m_colonyId", m_colonyId)("m_transportHubId", m_transportHubId);
    fields("m_alienSpawnDatas", m_alienSpawnDatas);
}

void LocalInvasion::setReadyStatus(int colonyId, const Ptr<LocalNormalPlanet>& normalPlanet)
{
    m_colonyId = colonyId;
    m_transportHubId = normalPlanet->transportHubId();
    setAlarmCoolTime(eTransportHubStatus::ReadyForInvasion);
    m_alienSpawnDatas = GameHelper::getAlienSpawnDatasInDefense(normalPlanet);
}

void LocalInvasion::setBattleStatus()
{
    Logx::trace("Invasion setBattleStatus");
    setAlarmCoolTime(eTransportHubStatus::DefenseBattle);
}

// A result takes its hub id from the invasion, so record it before this call; afterwards it would
// carry hub 0.
void LocalInvasion::clear()
{
    Logx::trace("clear Invasion");
    m_transportHubId = 0;
    setAlarmCoolTime(eTransportHubStatus::None);
}

void LocalInvasion::setAlarmCoolTime(eTransportHubStatus status)
{
    // The new time replaces the running one, whatever was left of it. The table gives a separate
    // length for each status.
    m_alarmCoolTime = TimeHelper::getCoolTime(invasionRow()->getInvasionAlarmTime(status));
}

void LocalDefenseBattleResult::describe(Fields& fields)
{
    fields("m_bossId", m_bossId)("m_transportHubId", m_transportHubId)("m_invasionLevel", m_invasionLevel);
    fields("m_battleTime", m_battleTime)("m_battlePower", m_battlePower)("m_isVictory", m_isVictory);
    fields("m_rewardCoolTime", m_rewardCoolTime)("m_rewards", m_rewards);
}

// Needs an invasion that has been made ready: the plan is dereferenced without a test and must
// hold at least one region, because the boss comes from the region with the strongest one. The
// plan stores a custom id, which the table row turns into the alien id kept here.
void LocalDefenseBattleResult::initialize(const Ptr<LocalInvasion>& invasion, bool isVictory, std::int64_t battleTime)
{
    const AlienSpawnDatas& plan = *invasion->alienSpawnDatas();
    m_bossId = getRow<AlienCustomRow>(plan.getMaxBossAlienBattlePowerData().bossAlienCustomId)->m_alienId;
    m_transportHubId = invasion->transportHubId();
    m_invasionLevel = plan.invasionLevel;
    m_battleTime = battleTime;
    m_battlePower = plan.recommendedBattlePower;
    m_isVictory = isVictory;
    // A defeat keeps an empty reward list and a reward time of 0.
    if (isVictory) {
        setReward(m_invasionLevel);
        setRewardCoolTime();
    }
}

void LocalDefenseBattleResult::setReward(int invasionLevel)
{
    const auto row = getTable<DefenseTable>().findRowByLevels(invasionLevel);
    m_rewards.clear();
    for (const IdCount& item : row->m_defenseVictoryRewardItems)
        m_rewards.push_back({item.id, item.count});
}

void LocalDefenseBattleResult::setRewardCoolTime()
{
    m_rewardCoolTime = TimeHelper::getCoolTime(invasionRow()->m_rewardCoolTime);
}

bool LocalDefenseBattleResult::isExpiredRewardCoolTime() const
{
    // The value 0 means that no time was set, so a defeat never expires and stays until one of the
    // delete methods removes it.
    return m_rewardCoolTime != 0 && !TimeHelper::isCoolTime(m_rewardCoolTime);
}

const LocalDefenseBattleResult::Reward& LocalDefenseBattleResult::getReward(int rewardIndex) const
{
    // This tests the upper bound only. A negative index becomes a huge number in the cast below,
    // and at() throws for it.
    Logx::check(rewardIndex < rewardCount(), "Failed LocalDefenseBattleResult getReward, rwardIndex {0}", rewardIndex);
    return m_rewards.at(static_cast<std::size_t>(rewardIndex));
}

void LocalDefenseBattleResults::describe(Fields& fields)
{
    fields("m_results", m_results);
}

void LocalDefenseBattleResults::addResult(const Ptr<LocalInvasion>& invasion, bool isVictory)
{
    // The time identifies a result, and the battles of an absence are all recorded in one moment.
    std::int64_t battleTime = Clock::now();
    // The new time is pushed past every recorded one. With the clock at 1000 and results at 1000
    // and 1001, it becomes 1001 and then 1002. This also keeps the list in ascending order if the
    // clock was set back.
    for (const auto& result : m_results)
        battleTime = std::max(battleTime, result->battleTime() + 1);
    m_results.push_back(makeMember<LocalDefenseBattleResult>(invasion, isVictory, battleTime));
}

Ptr<LocalDefenseBattleResult> LocalDefenseBattleResults::getResult(int index) const
{
    Logx::check(index < resultCount(), "Failed LocalDefenseBattleResults getResult, Invalid index {0}", index);
    return itemAt(m_results, index);
}

std::pair<Ptr<LocalDefenseBattleResult>, int> LocalDefenseBattleResults::findResult(std::int64_t battleTime) const
{
    for (int index = 0; index < resultCount(); ++index) {
        if (const auto result = getResult(index); result->battleTime() == battleTime)
            return {result, index};
    }
    Logx::error("Failed delete LocalDefenseBattleResult battleTime {0}", battleTime);
    return {nullptr, -1};
}

LocalDefenseBattleResults::Results LocalDefenseBattleResults::getVictoryResults(bool isVictory) const
{
    return findAll(m_results, [=](const auto& result) { return result->isVictory() == isVictory; });
}

std::vector<LocalDefenseBattleResult::Reward> LocalDefenseBattleResults::getTotalVictoryRewards() const
{
    using Reward = LocalDefenseBattleResult::Reward;
    std::vector<Reward> totals;
    for (const auto& result : getVictoryResults(true)) {
        if (result->isExpiredRewardCoolTime())
            continue;
        for (const Reward& reward : result->rewards()) {
            // Rewards of one item merge into its first entry, so 10 and then 7 of the same item
            // give one entry of 17. The addition is done in BigInteger, where it cannot overflow
            // an int, before the total is converted back.
            if (const auto total = std::ranges::find(totals, reward.itemId, &Reward::itemId); total != totals.end())
                total->itemCount = (BigInteger(total->itemCount) + reward.itemCount).toInt();
            else
                totals.push_back(reward);
        }
    }
    return totals;
}

void LocalDefenseBattleResults::deleteResultByBattleTime(std::int64_t battleTime)
{
    // An unknown time arrives as index -1, for which nothing is deleted.
    deleteResultByIndex(findResult(battleTime).second);
}

void LocalDefenseBattleResults::deleteResultByIndex(int index)
{
    // An index outside the list yields a null pointer, which matches no recorded result, so the
    // list stays as it is. itemAt returns a copy of the pointer, so the value compared does not
    // change while erase shifts the entries.
    std::erase(m_results, itemAt(m_results, index));
}

void LocalDefenseBattleResults::deleteFailResultBuyTransportHubId(int transportHubId)
{
    // The filtered list keeps the order of recording, so the first match is the oldest defeat.
    // Without a match the null pointer erases nothing.
    std::erase(m_results, findFirst(getVictoryResults(false),
                                    [=](const auto& defeat) { return defeat->transportHubId() == transportHubId; }));
}

void LocalDefenseBattleResults::deleteAllResults(bool isVictory)
{
    // The argument names the outcome to delete, so the list is replaced by the results with the
    // opposite one.
    m_results = getVictoryResults(!isVictory);
}

void LocalDefenseBattleResults::removeExpiredRewardCoolTimes()
{
    std::erase_if(m_results, [](const auto& result) { return result->isExpiredRewardCoolTime(); });
}

} // namespace orefall
