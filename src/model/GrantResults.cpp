/*
 * Collects what a grant gave, so that it can be shown as one result. Repeated grants of an item or
 * currency are merged into one entry that sums the amounts and keeps the latest state, and a
 * planet is listed once. Battle rewards are only appended, in the order of the calls.
 */
#include "model/GrantResults.h"

#include "model/colony/NormalPlanet.h"

namespace orefall {

void LocalAddItemResult::addItem(const Ptr<LocalItem>& item, std::int64_t value, bool isNew)
{
    auto entry = std::ranges::find(m_items, item->id(), &Item::id);
    // insert may move the whole vector, so the iterator is taken from its result.
    if (entry == m_items.end())
        entry = m_items.insert(entry, Item{.id = item->id()});
    // Grants of 3 and then 2 leave an addCount of 5, while the total and the new mark are those of
    // the last call.
    entry->addCount += value;
    entry->totalCount = item->count();
    entry->isNew = isNew;
}

void LocalAddItemResult::addCurrency(eCurrency currencyType, const Ptr<LocalBigMoneyItem>& item,
                                     const BigInteger& value)
{
    auto entry = std::ranges::find(m_currencies, currencyType, &Currency::type);
    if (entry == m_currencies.end())
        entry = m_currencies.insert(entry, Currency{currencyType, item, 0});
    entry->item = item;
    entry->addCount += value;
}

void LocalAddItemResult::addNormalPlanetAbilityStatusEffect(const Ptr<LocalNormalPlanet>& normalPlanet)
{
    // The argument may refer to an element of this very list, which the erase would destroy or
    // overwrite; the copy keeps the planet alive.
    const Ptr<LocalNormalPlanet> latest = normalPlanet;
    std::erase_if(m_normalPlanetAbilityStatusEffects, [&](const auto& planet) { return planet->id() == latest->id(); });
    m_normalPlanetAbilityStatusEffects.push_back(latest);
}

std::optional<LocalAddItemResult::Currency> LocalAddItemResult::getCurrency(eCurrency currencyType) const
{
    const auto entry = std::ranges::find(m_currencies, currencyType, &Currency::type);
    return entry == m_currencies.end() ? std::nullopt : std::optional(*entry);
}

Ptr<LocalBigMoneyItem> LocalAddItemResult::getCurrencyItem(eCurrency currencyType) const
{
    const std::optional<Currency> entry = getCurrency(currencyType);
    return entry ? entry->item : nullptr;
}

bool LocalAddItemResult::isCurrency(eCurrency currencyType) const
{
    const std::optional<Currency> entry = getCurrency(currencyType);
    // An entry alone is not enough: a currency granted with an amount of 0 does not count.
    return entry && entry->addCount > 0;
}

void LocalBattleRewardItems::add(int itemId, std::string itemCount, BigInteger itemBigCount)
{
    m_rewardItems.push_back({itemId, std::move(itemCount), std::move(itemBigCount)});
}

int LocalBattleRewardItems::findIndex(int itemId) const
{
    // Finds the first of several entries with the same id, as add does not merge them.
    const auto entry = std::ranges::find(m_rewardItems, itemId, &LocalBattleRewardItem::itemId);
    return entry == m_rewardItems.end() ? -1 : static_cast<int>(entry - m_rewardItems.begin());
}

} // namespace orefall
