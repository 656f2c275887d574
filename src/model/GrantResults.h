#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Item.h"
#include "data/save/LocalItem.h"
#include "framework/core/Uuid.h"
#include "framework/numbers/ValueTypes.h"

// What a request granted, for the screens to show. None of it is saved, and all of it shares the live items.

namespace orefall {

class LocalNormalPlanet;

/// One grant: items or a mercenary.
class LocalAddResult {
public:
    NESTED_ENUM(eType, None, Item, Mercenary);

    virtual ~LocalAddResult() = default;
    eType type() const { return m_type; }

protected:
    explicit LocalAddResult(eType type) : m_type(type) {}

private:
    eType m_type;
};

/// A mercenary that joined the barracks.
struct LocalAddMercenaryResult : LocalAddResult {
    LocalAddMercenaryResult() : LocalAddResult(eType::Mercenary) {}

    int mercenaryId = 0;
    Uuid mercenaryUuid;
    bool isNew = false; ///< Its kind was not in the catalog before.
};

/// The items and currencies of one request, one entry each, in order of their first grant.
class LocalAddItemResult : public LocalAddResult {
public:
    struct Item {
        int id = 0;
        std::int64_t addCount = 0;
        std::int64_t totalCount = 0; ///< This and `isNew` describe the latest grant.
        bool isNew = false;
    };
    struct Currency {
        eCurrency type = eCurrency::None;
        Ptr<LocalBigMoneyItem> item;
        BigInteger addCount;
    };

    LocalAddItemResult() : LocalAddResult(eType::Item) {}

    void addItem(const Ptr<LocalItem>& item, std::int64_t value, bool isNew);
    void addCurrency(eCurrency currencyType, const Ptr<LocalBigMoneyItem>& item, const BigInteger& value);
    /// A planet that is listed already moves to the end.
    void addNormalPlanetAbilityStatusEffect(const Ptr<LocalNormalPlanet>& normalPlanet);

    const std::vector<Item>& items() const { return m_items; }
    const std::vector<Currency>& getCurrencyEnumerator() const { return m_currencies; }
    const std::vector<Ptr<LocalNormalPlanet>>& normalPlanetAbilityStatusEffects() const
    {
        return m_normalPlanetAbilityStatusEffects;
    }
    std::optional<Currency> getCurrency(eCurrency currencyType) const;
    Ptr<LocalBigMoneyItem> getCurrencyItem(eCurrency currencyType) const;
    /// Whether more than nothing of it was granted.
    bool isCurrency(eCurrency currencyType) const;
    /// Planets do not count.
    bool isEmpty() const { return m_items.empty() && m_currencies.empty(); }

private:
    std::vector<Item> m_items;
    std::vector<Currency> m_currencies;
    std::vector<Ptr<LocalNormalPlanet>> m_normalPlanetAbilityStatusEffects;
};

/// One line of a battle's rewards.
struct LocalBattleRewardItem {
    int itemId = 0;
    std::string itemCount;
    BigInteger itemBigCount;
};

/// A battle's rewards, as a request or an answer carries them.
class LocalBattleRewardItems {
public:
    int colonyId() const { return m_colonyId; }
    void setColonyId(int colonyId) { m_colonyId = colonyId; }

    void add(int itemId, std::string itemCount, BigInteger itemBigCount);
    int count() const { return static_cast<int>(m_rewardItems.size()); }
    /// -1 when it is not listed.
    int findIndex(int itemId) const;
    const LocalBattleRewardItem& getItem(int index) const { return m_rewardItems.at(static_cast<std::size_t>(index)); }
    int getItemId(int index) const { return getItem(index).itemId; }
    const std::string& getItemCount(int index) const { return getItem(index).itemCount; }
    const BigInteger& getItemBigCount(int index) const { return getItem(index).itemBigCount; }

private:
    int m_colonyId = 0;
    std::vector<LocalBattleRewardItem> m_rewardItems;
};

/// The outcome of a battle, on its way from the planet to the colony.
struct BattleResult {
    eNormalPlanetMode normalPlanetMode = eNormalPlanetMode::Mining;
    int victoryTransportHubId = 0; ///< 0 after a defeat.
    int victoryStageDungeonId = 0;
    Ptr<LocalAddItemResult> addItemResult;

    bool isSuccessOccupation() const
    {
        return normalPlanetMode == eNormalPlanetMode::Occupation && victoryTransportHubId > 0;
    }
    bool isDefeatDefense() const
    {
        return normalPlanetMode == eNormalPlanetMode::Defense && victoryTransportHubId == 0;
    }
};

} // namespace orefall
