/*
 * Keeps the end ticks and multiples of the boosts and combines them into one factor. Activating a
 * boost sets its end tick; asking for the multiple compares those ticks with the present and drops
 * what has ended. Because of that, the list and its count can still hold ended item boosts until
 * getMultiple or update runs.
 */
#include "model/progress/Boost.h"

#include "data/Define.h"
#include "framework/time/TimeHelper.h"
#include "model/LocalMember.h"

namespace orefall {

void LocalBoost::BoostBase::describe(Fields& fields)
{
    fields("startTime", startTime)("coolTime", coolTime)("multiple", multiple);
}

void LocalBoost::ItemBoost::describe(Fields& fields)
{
    BoostBase::describe(fields);
    fields("itemId", itemId);
}

void LocalBoost::describe(Fields& fields)
{
    fields("m_mainBoost", m_mainBoost)("m_itemBoosts", m_itemBoosts);
}

void LocalBoost::activeMainBoost(int duration, int multiple, int maxDuration)
{
    // With no boost running, the time counts from now, as an old end tick in the past would eat up
    // the new duration. A running one is extended from its end: 100 seconds left plus 60 gives
    // 160, which a maxDuration of 120 cuts to 120.
    if (isEmptyMainBoost()) {
        m_mainBoost->startTime = Clock::now();
        m_mainBoost->coolTime = m_mainBoost->startTime;
    }
    m_mainBoost->coolTime = TimeHelper::getCoolTime(m_mainBoost->coolTime, duration);
    checkMaxCoolTime(maxDuration);
    // Replaces the old multiple for the whole remaining time, including what was left of the
    // earlier boost.
    m_mainBoost->multiple = multiple;
}

void LocalBoost::checkMaxCoolTime(int maxDuration)
{
    m_mainBoost->coolTime = std::min(m_mainBoost->coolTime, TimeHelper::getCoolTime(maxDuration));
}

void LocalBoost::activeItemBoost(int itemId, int duration, int multiple)
{
    // Using the same item twice adds a second entry with its own end; nothing is merged or
    // extended.
    const auto boost = m_itemBoosts.emplace_back(makePtr<ItemBoost>());
    boost->itemId = itemId;
    boost->coolTime = TimeHelper::getCoolTime(duration);
    boost->multiple = multiple;
}

int LocalBoost::getMultiple(float laboratoryIncMultipleValue)
{
    const std::int64_t now = Clock::now();
    const int main = getMainBoostMultiple(now);
    const int items = getItemBoostMultiple(now);
    if (main < 1)
        return items;
    // The cast drops the fraction: a main multiple of 3 with 0.5 adds 1, not 1.5. With item boosts
    // of 2 and 3 the result is (3 + 1) * 5 = 20. Without item boosts, the factor of at least 1
    // keeps the main boost from being multiplied away.
    const int researched = static_cast<int>(static_cast<float>(main) * laboratoryIncMultipleValue);
    return (main + researched) * std::max(items, 1);
}

int LocalBoost::getMainBoostMultiple(std::int64_t now)
{
    // A boost still counts on its very end tick, and the item boosts follow the same rule.
    if (m_mainBoost->coolTime >= now)
        return m_mainBoost->multiple;
    m_mainBoost->coolTime = 0;
    return 0;
}

int LocalBoost::getItemBoostMultiple(std::int64_t now)
{
    std::erase_if(m_itemBoosts, [=](const auto& boost) { return boost->coolTime < now; });
    return getItemBoostMultiple();
}

int LocalBoost::getItemBoostMultiple() const
{
    int sum = 0;
    for (const auto& boost : m_itemBoosts)
        sum += boost->multiple;
    return sum;
}

bool LocalBoost::isEmptyMainBoost() const
{
    return !TimeHelper::isCoolTime(m_mainBoost->coolTime);
}

Ptr<LocalBoost::ItemBoost> LocalBoost::getItemBoost(int index) const
{
    return itemAt(m_itemBoosts, index);
}

Ptr<LocalBoost::ItemBoost> LocalBoost::getMaxMultipleItemBoost() const
{
    if (m_itemBoosts.empty())
        return nullptr;
    // Walking backwards makes the later of equals win, since the first maximum found is returned:
    // of 2, 3, 3 it is the last.
    return *std::max_element(m_itemBoosts.rbegin(), m_itemBoosts.rend(),
                             [](const auto& a, const auto& b) { return a->multiple < b->multiple; });
}

Ptr<LocalBoost::ItemBoost> LocalBoost::getMinCoolTimeItemBoost() const
{
    if (m_itemBoosts.empty())
        return nullptr;
    return *std::min_element(m_itemBoosts.rbegin(), m_itemBoosts.rend(),
                             [](const auto& a, const auto& b) { return a->coolTime < b->coolTime; });
}

bool LocalBoost::isMaxActiveItemBoot() const
{
    return itemBoostCount() >= Define::MAX_ACTIVE_ITEM_BOOST_COUNT;
}

} // namespace orefall
