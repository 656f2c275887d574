#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ptr.h"
#include "framework/Framework.h"

namespace orefall {

/// What multiplies the mineral earned: one main boost, and item boosts that add up among themselves.
class LocalBoost {
public:
    struct BoostBase {
        std::int64_t startTime = 0; ///< Only the main boost keeps it.
        std::int64_t coolTime = 0;  ///< The end tick; 0 for no boost.
        int multiple = 0;

        void describe(Fields& fields);
    };
    struct MainBoost : BoostBase {};
    struct ItemBoost : BoostBase {
        int itemId = 0;

        void describe(Fields& fields);
    };

    void describe(Fields& fields);

    /// Starts the main boost or extends it, to end at most `maxDuration` seconds from now.
    void activeMainBoost(int duration, int multiple, int maxDuration);
    void checkMaxCoolTime(int maxDuration);
    /// The limit on their number is the caller's to check.
    void activeItemBoost(int itemId, int duration, int multiple);

    /// 0 means no boost. The laboratory's value is a fraction. Removes the boosts that have ended.
    int getMultiple(float laboratoryIncMultipleValue);
    void update(float laboratoryIncMultipleValue) { getMultiple(laboratoryIncMultipleValue); }
    /// Both remove what has ended before `now`.
    int getMainBoostMultiple(std::int64_t now);
    int getItemBoostMultiple(std::int64_t now);
    /// Of all that are listed, ended or not.
    int getItemBoostMultiple() const;

    const Ptr<MainBoost>& mainBoost() const { return m_mainBoost; }
    bool isEmptyMainBoost() const;
    /// A copy, since asking for a multiple changes the list.
    std::vector<Ptr<ItemBoost>> itemBoosts() const { return m_itemBoosts; }
    Ptr<ItemBoost> getItemBoost(int index) const;
    /// Of equals, the later; none without item boosts.
    Ptr<ItemBoost> getMaxMultipleItemBoost() const;
    Ptr<ItemBoost> getMinCoolTimeItemBoost() const;
    int itemBoostCount() const { return static_cast<int>(m_itemBoosts.size()); }
    bool isEmptyItemBoost() const { return m_itemBoosts.empty(); }
    bool isMaxActiveItemBoot() const;

private:
    Ptr<MainBoost> m_mainBoost = makePtr<MainBoost>();
    std::vector<Ptr<ItemBoost>> m_itemBoosts;
};

} // namespace orefall
