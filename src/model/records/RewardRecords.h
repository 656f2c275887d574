#pragma once

#include "model/progress/Progress.h"
#include "model/records/GameRecords.h"

namespace orefall {

/// When each of the shop's advert offers is available again, and whether adverts were bought off.
class LocalAdData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Ad;

    void describe(Fields& fields) override;
    void initialize(const std::string& name, int id) override;
    void checkValid() override { checkShopAdCoolTimes(); }
    std::string toString() const override;

    bool isNoAds() const { return m_isNoAds; }
    void setNoAds(bool isNoAds) { m_isNoAds = isNoAds; }

    /// Whether any offer is available.
    bool isAvailableAdReward() const;
    /// Starts the wait of that row of the cool-time table. An id that is no row has none.
    void resetAdCoolTime(int adCoolTimeId);
    std::int64_t getAdCoolTime(int adCoolTimeId) const;

private:
    void checkShopAdCoolTimes();
    bool hasCoolTime(int adCoolTimeId) const;

    std::vector<std::int64_t> m_shopCoolTimes; ///< End ticks, by row id less one.
    bool m_isNoAds = false;
};

/// The login gifts, one day further at each daily reset.
class LocalAttendanceRewardData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::AttendanceReward;

    void describe(Fields& fields) override;
    void setDailyReset() override { m_loginGift->incCurrentDay(); }

    const Ptr<LocalLoginGift>& loginGift() const { return m_loginGift; }

private:
    Ptr<LocalLoginGift> m_loginGift = makePtr<LocalLoginGift>();
};

/// How many play-time gifts were taken, and when the next is due.
class LocalPlayTimeRewardData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::PlayTimeReward;

    void describe(Fields& fields) override;

    /// Starts the wait for the next gift afresh.
    void startPlayTime();
    /// Takes the gift if it is due, and starts the wait for the next one: each gift waits its own row's time, after a
    /// claim as after a start.
    void addGetTimePlayRewardCnt();

    std::int64_t playTimeRewardTick() const { return m_lastReceivedTick; }
    int playTimeRewardGetCnt() const { return m_playTimeRewardGetCnt; }
    bool isCanReceive() const;
    bool isAllReceiveReward() const;

private:
    bool tryStartWait();

    std::int64_t m_lastReceivedTick = 0; ///< Despite its name, when the next gift is due.
    int m_playTimeRewardGetCnt = 0;
};

} // namespace orefall
