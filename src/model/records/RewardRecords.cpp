/*
 * Keeps the rewards that are held back by time: shop adverts, login gifts and play-time gifts.
 * Waits are stored as the tick at which they end, so they are judged by comparing with the clock
 * and need no countdown. The advert slots are sized to their table before use, while the play-time
 * count doubles as the row id of the gift that is due.
 */
#include "model/records/RewardRecords.h"

#include "data/tables/ItemTables.h"
#include "data/tables/ShopTables.h"
#include "framework/time/TimeHelper.h"

namespace orefall {

void LocalAdData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_shopCoolTimes", m_shopCoolTimes)("m_isNoAds", m_isNoAds);
}

void LocalAdData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    checkShopAdCoolTimes();
}

std::string LocalAdData::toString() const
{
    return fmt::format("isNoAds : {0}", m_isNoAds);
}

bool LocalAdData::isAvailableAdReward() const
{
    // False for an empty list, so the slots must have been created first.
    return std::ranges::any_of(m_shopCoolTimes, [](std::int64_t end) { return !TimeHelper::isCoolTime(end); });
}

void LocalAdData::resetAdCoolTime(int adCoolTimeId)
{
    // Ids start at 1 and slots at 0: with three slots, ids 1 to 3 pass and id 3 uses slot 2.
    if (hasCoolTime(adCoolTimeId))
        m_shopCoolTimes[adCoolTimeId - 1] =
            TimeHelper::getCoolTime(getRow<ShopAdCoolTimeRow>(adCoolTimeId)->m_adCoolTime);
}

std::int64_t LocalAdData::getAdCoolTime(int adCoolTimeId) const
{
    return hasCoolTime(adCoolTimeId) ? m_shopCoolTimes[adCoolTimeId - 1] : 0;
}

void LocalAdData::checkShopAdCoolTimes()
{
    // Grows but never shrinks, so running waits survive. Five saved slots and seven rows give
    // seven slots, the two new ones at 0.
    m_shopCoolTimes.resize(std::max(m_shopCoolTimes.size(), getTable<ShopAdCoolTimeTable>().rows().size()));
}

bool LocalAdData::hasCoolTime(int adCoolTimeId) const
{
    return adCoolTimeId > 0 && adCoolTimeId <= std::ssize(m_shopCoolTimes);
}

void LocalAttendanceRewardData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_loginGift", m_loginGift);
}

void LocalPlayTimeRewardData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_lastReceivedTick", m_lastReceivedTick)("m_playTimeRewardGetCnt", m_playTimeRewardGetCnt);
}

void LocalPlayTimeRewardData::startPlayTime()
{
    tryStartWait();
}

void LocalPlayTimeRewardData::addGetTimePlayRewardCnt()
{
    if (!isCanReceive() || isAllReceiveReward() || !getTable<PlayTimeGiftTable>().findRow(m_playTimeRewardGetCnt))
        return;
    // Raised before the wait starts, so that tryStartWait reads the next gift's row and not the
    // one just taken.
    ++m_playTimeRewardGetCnt;
    tryStartWait();
}

bool LocalPlayTimeRewardData::isCanReceive() const
{
    // Looks at the clock alone. After the last gift no new wait starts and this stays true, so ask
    // isAllReceiveReward as well.
    return !TimeHelper::isCoolTime(m_lastReceivedTick);
}

bool LocalPlayTimeRewardData::isAllReceiveReward() const
{
    return m_playTimeRewardGetCnt >= getTable<PlayTimeGiftTable>().lastRowId();
}

bool LocalPlayTimeRewardData::tryStartWait()
{
    // With no further gift the old tick is left as it is.
    const auto next = getTable<PlayTimeGiftTable>().findRow(m_playTimeRewardGetCnt);
    if (!next || isAllReceiveReward())
        return false;
    m_lastReceivedTick = TimeHelper::getCoolTime(next->m_rewardCoolTime);
    return true;
}

} // namespace orefall
