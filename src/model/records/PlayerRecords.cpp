/*
 * Keeps the player's own records: identity counter, login time, inventory, currencies and general
 * game state. Starting values and default items are set in initialize, after the base class has
 * run. Countable items and currencies are stored apart: the inventory refuses currency rows, while
 * the currency record holds one big-number item for each currency that the item table knows. The
 * game state also holds won battles until their rewards are taken, which makes keepVictory and
 * takeVictory a pair.
 */
#include "model/records/PlayerRecords.h"

#include "data/tables/BattleTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SystemTables.h"
#include "framework/time/TimeHelper.h"
#include "model/LocalMember.h"

#include <algorithm>

namespace orefall {

void LocalUuidData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_uuid", m_uuid);
}

void LocalUserData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_lastLoginTime", m_lastLoginTime)("m_isFirstAppStart", m_isFirstAppStart);
}

void LocalUserData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    // Replaces the 0 that isDailyLogin reads as no login at all.
    setLastLoginTime();
}

bool LocalUserData::login()
{
    // Overwrites the previous login time, so isDailyLogin has to be asked before login().
    // Afterwards the last login is no longer earlier than a reset that has already passed.
    setLastLoginTime();
    // Returns the old flag and clears it in one step. The flag is among the described fields, so
    // the answer stays false after a restart from a saved record.
    return std::exchange(m_isFirstAppStart, false);
}

void LocalUserData::setLastLoginTime()
{
    m_lastLoginTime = Clock::now();
}

bool LocalUserData::isDailyLogin(int dailyResetTime) const
{
    const DateTime now = DateTime::now();
    // Counted from midnight of the current day. With 18000 the reset is at 05:00: after a last
    // login at 23:00 yesterday the result is false at 04:00 and true at 06:00, and after a login
    // at 05:30 today it is false again.
    const DateTime reset = now.date().addSeconds(dailyResetTime);
    return m_lastLoginTime != 0 && DateTime(m_lastLoginTime) < reset && reset < now;
}

void LocalItemData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_items", m_items)("m_isExistClearingTicketData", m_isExistClearingTicketData);
}

void LocalItemData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    setDefaultItems();
}

void LocalItemData::checkValid()
{
    // The flag is set whatever its old value was, so the ticket is granted here at most once, and
    // only to a record whose flag is still false.
    if (!std::exchange(m_isExistClearingTicketData, true))
        addDefaultTicket(eTicket::Clearing);
}

void LocalItemData::setDailyReset()
{
    // Only wormhole tickets already in the inventory are topped up. The daily amount comes from
    // row 1 of the wormhole settings.
    for (const auto& ticket : m_items.findList(LocalItem::Type{toInt(eItem::Ticket), toInt(eTicket::WormHole)}))
        ticket->resetDailyTicket(getRow<WormHoleSettingRow>(1)->m_dailyChargeTicketCnt);
}

LocalItems::AddResult LocalItemData::addItem(const Ptr<const ItemRow>& itemRow, std::int64_t itemCount)
{
    if (itemRow->isCurrency()) {
        // "Currency items belong in CurrencyData."
        Logx::error("재화 아이템은 CurrencyData에 추가 되어야 됩니다.");
        return {};
    }
    // Id, type, grade and stacking all come from the row, so the caller decides nothing but the
    // count.
    return m_items.add(itemRow->m_id, itemRow->getType(), itemCount, toInt(itemRow->m_grade), itemRow->m_isStack);
}

void LocalItemData::setDefaultItems()
{
    addDefaultItem(eItem::ActiveSkill, toInt(eActiveSkillItem::NuclearBomb),
                   getTable<GameSettingTable>().getDefaultActiveSkillItemCount(eActiveSkillItem::NuclearBomb));
    addDefaultTicket(eTicket::WormHole);
    addDefaultTicket(eTicket::Clearing);
    // Both tickets have just been granted, and this keeps checkValid from adding the clearing
    // ticket a second time.
    m_isExistClearingTicketData = true;
}

void LocalItemData::addDefaultItem(eItem mainType, int subType, std::int64_t count)
{
    // A default item without a row in the item table is skipped without an error.
    if (const auto row = getTable<ItemTable>().findRow(mainType, subType))
        addItem(row, count);
}

void LocalItemData::addDefaultTicket(eTicket ticket)
{
    addDefaultItem(eItem::Ticket, toInt(ticket),
                   getTable<GameSettingTable>().getDefaultTicketItem(eItem::Ticket, toInt(ticket)));
}

void LocalCurrencyData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_currencies", m_currencies);
}

void LocalCurrencyData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    for (const eCurrency currency : {eCurrency::Gold, eCurrency::Gem, eCurrency::DNA, eCurrency::EnergyCore}) {
        // A currency missing from the item table gets no item, and getCurrency then finds none for
        // it.
        if (const auto row = getTable<ItemTable>().findRow(eItem::Currency, toInt(currency)))
            m_currencies.push_back(makePtr<LocalBigMoneyItem>(
                row->m_id, row->getType(), getTable<GameSettingTable>().getDefaultCurrency(currency)));
    }
}

Ptr<LocalBigMoneyItem> LocalCurrencyData::getCurrency(eCurrency currencyType) const
{
    // Comparing the sub type is enough, because the list holds nothing but currencies.
    return findFirst(m_currencies, [=](const auto& item) { return item->type().sub == toInt(currencyType); });
}

Ptr<LocalBigMoneyItem> LocalCurrencyData::addCurrency(eCurrency currencyType, const BigInteger& amount)
{
    const auto item = getCurrency(currencyType);
    // Without an item the amount is dropped and the caller gets null. Otherwise a count of 100 and
    // an amount of -30 give 70.
    if (item)
        item->setCount(item->count() + amount);
    return item;
}

bool LocalCurrencyData::tryUseCurrency(eCurrency currencyType, const BigInteger& amount, Ptr<LocalBigMoneyItem>& item)
{
    item = getCurrency(currencyType);
    // The item is assigned before the attempt, so the caller can still show the balance when there
    // is too little. For an unknown currency it is null and the result is false.
    return item && item->use(amount);
}

void LocalCurrencyData::resetGold()
{
    getCurrency(eCurrency::Gold)->setCount(0);
}

void LocalGameOption::describe(Fields& fields)
{
    fields("m_graphicQuality", m_graphicQuality)("m_isBgmOn", m_isBgmOn)("m_isSfxOn", m_isSfxOn);
    fields("m_isDamageTextOn", m_isDamageTextOn)("m_isBattleEffectOn", m_isBattleEffectOn);
}

void LocalGameData::describe(Fields& fields)
{
    LocalData::describe(fields);
    fields("m_gameOption", m_gameOption)("m_offlineTick", m_offlineTick)("m_galaxyId", m_galaxyId);
    fields("m_colonyId", m_colonyId)("m_lastColonyId", m_lastColonyId)("m_playerThumbnailId", m_playerThumbnailId);
    fields("m_transportShipId", m_transportShipId)("m_cargoShipId", m_cargoShipId);
    fields("m_isQuestPannelOpen", m_isQuestPannelOpen)("m_enterTransportHubId", m_enterTransportHubId);
    fields("m_offlineBattleDefeatCount", m_offlineBattleDefeatCount);
    fields("m_offlineBattleVictoryCount", m_offlineBattleVictoryCount);
    fields("m_isShowSkillButtonClickHand", m_isShowSkillButtonClickHand);
    fields("m_isStopDefenseBattle", m_isStopDefenseBattle)("m_offlineBattleTick", m_offlineBattleTick);
    fields("m_unclaimedVictories", m_unclaimedVictories)("m_unseenDraw", m_unseenDraw);
    fields("m_unseenSynthesis", m_unseenSynthesis);
}

void LocalGameData::initialize(const std::string& name, int id)
{
    LocalData::initialize(name, id);
    // Ids start at 1 here. The hub being visited keeps its 0, which means none.
    m_galaxyId = 1;
    m_colonyId = 1;
    m_lastColonyId = 1;
    m_playerThumbnailId = 1;
    m_transportShipId = 1;
    m_cargoShipId = 1;
}

void LocalGameData::keepVictory(const UnclaimedVictory& victory)
{
    // The comparison leaves out the level. If a defense of hub 4 is kept at level 2 and won again
    // at level 3, the level 2 entry stays and the new one is dropped.
    if (std::ranges::none_of(m_unclaimedVictories,
                             [&](const UnclaimedVictory& kept) { return kept.isSameBattle(victory); }))
        m_unclaimedVictories.push_back(victory);
}

std::optional<UnclaimedVictory> LocalGameData::takeVictory(const UnclaimedVictory& battle)
{
    // Mode and id are enough to find the entry, so the caller need not know the level and reads it
    // from the result.
    const auto kept = std::ranges::find_if(
        m_unclaimedVictories, [&](const UnclaimedVictory& victory) { return victory.isSameBattle(battle); });
    if (kept == m_unclaimedVictories.end())
        return std::nullopt;
    // Copied first, because the erase invalidates the iterator. A second call for the same battle
    // finds nothing, so one kept victory is handed out once.
    const UnclaimedVictory victory = *kept;
    m_unclaimedVictories.erase(kept);
    return victory;
}

void LocalGameData::setOfflineBattleCount(int victoryCount, int defeatCount)
{
    // Both counts are replaced, not added to.
    m_offlineBattleVictoryCount = victoryCount;
    m_offlineBattleDefeatCount = defeatCount;
}

} // namespace orefall
