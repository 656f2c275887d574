#pragma once

#include "data/enums/Colony.h"
#include "data/tables/GameTable.h"

#include <map>
#include <optional>

namespace CorvaneHelper {
class LocalBigMoneyItem;
}

namespace orefall {

// Kinds of table that can be loaded, but of which the game ships none: the registry has no key for them.

/// The name and look of a kind of thing.
struct KindsRow : TableRow {
    int m_nameId = 0;
    int m_spriteId = 0;
    int m_smallSpriteId = 0;
    int m_modelId = 0;

    void parse(Cells& cells) override;
    std::string makeSmallSpriteName() const;
};

/// Kinds to pick from at random.
class KindsTable : public Table<KindsRow> {
public:
    RowPtr draw() const { return getRow(getRandId()); }
};

/// A band of levels and the reward for leaving it. Subclasses add an owner.
struct UpgradeRewardRow : TableRow {
    iMinMax m_levelRanges;
    eUpgradeRewardType m_rewardType{};
    int m_rewardId = 0;
    int m_rewardCount = 0;
    int m_nextId = 0;

    void parse(Cells& cells) override;
    virtual int ownerId() const { return -1; }
};

/// The rewards of several bands together.
struct UpgradeRewardResult {
    // The highest of each.
    int cargoShipId = 0;
    int transportShipId = 0;
    int stationId = 0;

    int gem = 0;
    Ptr<LocalBigMoneyItem> totalGem; ///< The player's gems after the grant.

    void add(const UpgradeRewardRow& row);
};

/// Chains of reward bands, one for each owner.
template <class R>
class UpgradeRewardTable : public Table<R> {
public:
    /// The band that holds the level.
    Ptr<const R> tryFindReward(int ownerId, int curLevel) const
    {
        return this->findRow(
            [&](const R& row) { return row.ownerId() == ownerId && row.m_levelRanges.isIn(curLevel); });
    }

    /// The bands that the upgrade completes.
    std::optional<UpgradeRewardResult> findRewards(int ownerId, int curLevel, int upgradeLevel) const
    {
        Ptr<const R> band = tryFindReward(ownerId, curLevel);
        if (!band || curLevel == upgradeLevel)
            return std::nullopt;
        UpgradeRewardResult result;
        for (; band; band = this->tryGetRow(band->m_nextId)) {
            if (band->m_levelRanges.max <= upgradeLevel)
                result.add(*band);
        }
        return result;
    }

    /// The same, or the current band alone for an upgrade that stays inside it.
    std::optional<UpgradeRewardResult> findRewardsIncludingCurrent(int ownerId, int curLevel, int upgradeLevel) const
    {
        const Ptr<const R> band = tryFindReward(ownerId, curLevel);
        if (!band || curLevel == upgradeLevel || !band->m_levelRanges.isIn(upgradeLevel))
            return findRewards(ownerId, curLevel, upgradeLevel);
        UpgradeRewardResult result;
        result.add(*band);
        return result;
    }

    Ptr<const R> findNextUpgradeRewardRowByRewardType(int ownerId, int curLevel, eUpgradeRewardType type) const
    {
        Ptr<const R> band = tryFindReward(ownerId, curLevel);
        while (band && band->m_rewardType != type)
            band = this->tryGetRow(band->m_nextId);
        return band;
    }
};

/// The gold prices of the three turrets on one planet.
struct TurretUpgradeGoldRow : TableRow {
    struct Cost {
        BigMoney openGold;
        BigMoney initialUpgradeGold;
        BigMoney increaseUpgradeGold;
        BigInteger clacUpgradeGold(int level) const;
    };

    int m_normalPlanetId = 0;
    std::map<int, Cost> m_costs; ///< By turret id.

    void parse(Cells& cells) override;
    std::optional<BigMoney> getOpenGold(int turretId) const;
    std::optional<BigMoney> getNeedUpgradeGold(int turretId, int curLevel, int upgradeLevel) const;
};

/// The turrets' gold prices by planet.
class TurretUpgradeGoldTable : public Table<TurretUpgradeGoldRow> {
public:
    RowPtr findRow(int normalPlanetId) const { return findRowBy(&Row::m_normalPlanetId, normalPlanetId); }
    std::optional<BigMoney> getOpenGold(int normalPlanetId, int turretId) const;
    std::optional<BigMoney> getNeedUpgradeGold(int normalPlanetId, int turretId, int curLevel, int upgradeLevel) const;
};

} // namespace orefall
