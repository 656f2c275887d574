/*
 * Parses the rows for settings, texts, resources, pools, sounds, thumbnails and reminders, and
 * finds settings by type and texts by code. Both lookups go through a map that `loadDone` builds
 * once all rows are in place, so they find nothing before a load. The two treat duplicates
 * differently: a repeated setting is logged and the load goes on, while a repeated code makes it
 * fail.
 */
#include "data/tables/SystemTables.h"

#include "engine/core/Value.h"
#include "framework/core/Logx.h"
#include "framework/text/StringHelper.h"

namespace orefall {

void GameSettingRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("type", m_type)("value", m_value);
}

void GameSettingTable::loadDone()
{
    m_values.clear();
    for (const RowPtr& row : rows()) {
        // `emplace` leaves an existing entry alone, so the first row of a type in file order wins.
        if (!m_values.emplace(row->m_type, row).second)
            Logx::error("Duplicated GameSettingTable Type {0}", row->m_type);
    }
}

// `getter` serves only the log line. The empty pointer tells the callers to fall back to 0 or an
// empty text.
Ptr<const GameSettingRow> GameSettingTable::findSetting(Row::eType type, std::string_view getter) const
{
    if (const auto found = m_values.find(type); found != m_values.end())
        return found->second;
    Logx::error("Failed GameSettingRow {0} {1}", getter, type);
    return nullptr;
}

int GameSettingTable::getValueInt(Row::eType type) const
{
    const RowPtr row = findSetting(type, "getValueInt");
    return row ? StringHelper::toInt32(row->m_value) : 0;
}

std::int64_t GameSettingTable::getValueLong(Row::eType type) const
{
    const RowPtr row = findSetting(type, "getValueLong");
    return row ? StringHelper::toInt64(row->m_value) : 0;
}

float GameSettingTable::getValueFloat(Row::eType type) const
{
    const RowPtr row = findSetting(type, "getValueFloat");
    return row ? StringHelper::toSingle(row->m_value) : 0;
}

BigInteger GameSettingTable::getValueBigInt(Row::eType type) const
{
    const RowPtr row = findSetting(type, "getValueBigInt, not found");
    if (!row)
        return 0;
    // A missing row has been logged by now, so this second message means that the row exists but
    // its text is no number. Both cases read as 0.
    const std::optional<BigInteger> value = BigInteger::tryParse(row->m_value);
    if (!value)
        Logx::error("Failed GameSettingRow getValueBigInt, invalid type {0}", type);
    return value.value_or(0);
}

std::string GameSettingTable::getValue(Row::eType type) const
{
    const RowPtr row = findSetting(type, "getValue");
    return row ? row->m_value : std::string();
}

BigInteger GameSettingTable::getDefaultCurrency(eCurrency currencyType) const
{
    switch (currencyType) {
    case eCurrency::Gold: return getValueBigInt(Row::eType::DefaultGold);
    case eCurrency::Gem: return getValueBigInt(Row::eType::DefaultGem);
    case eCurrency::DNA: return getValueBigInt(Row::eType::DefaultDna);
    case eCurrency::EnergyCore: return getValueBigInt(Row::eType::DefaultEnergyCore);
    // Other currencies start at 0 without a log entry, because no setting is looked up for them.
    default: return 0;
    }
}

std::int64_t GameSettingTable::getDefaultActiveSkillItemCount(eActiveSkillItem item) const
{
    return item == eActiveSkillItem::NuclearBomb ? getValueLong(Row::eType::DefaultNuclearBomb) : 0;
}

std::int64_t GameSettingTable::getDefaultTicketItem(eItem mainType, int subType) const
{
    // `subType` is a ticket only under this main type; without the test, another item's subtype
    // with the same number would be given a ticket's default.
    if (mainType != eItem::Ticket)
        return 0;
    switch (static_cast<eTicket>(subType)) {
    case eTicket::WormHole: return getValueLong(Row::eType::DefaultWormHoleTicket);
    case eTicket::Clearing: return getValueLong(Row::eType::DefaultAlienClearTicket);
    default: return 0;
    }
}

void StringRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("code", m_code);
    // A `DataError` in the text costs only this row its text, which stays empty, and the table
    // goes on loading. The id and code are read outside the block, so an error there still ends
    // the load.
    try {
        const eLanguage language = LanguageHelper::language();
        // The language columns follow the code in enum order and cells are read one after another,
        // so the earlier ones must be passed over. For a language with the number 2, columns 0 and
        // 1 are skipped and the third is read.
        for (int column = 0; column < toInt(language); ++column)
            cells.skip(enumName(static_cast<eLanguage>(column)));
        m_text = cells.toString(enumName(language), true);
    } catch (const DataError& failure) {
        Logx::error("Failed parse string table, id {0}, code {1}", m_id, m_code);
        Logx::error("{0}", failure.what());
    }
}

void StringTable::loadDone()
{
    m_rowsByCode.clear();
    for (const RowPtr& row : rows()) {
        // The key is a view into the row's own `m_code`. It stays valid because the entry also
        // holds the row, so the map must not be changed to keep ids alone. Two rows with an empty
        // code count as a repeat too.
        if (!m_rowsByCode.emplace(row->m_code, row).second)
            throw DataError(fmt::format("row {} repeats the code '{}'", row->m_id, row->m_code));
    }
}

Ptr<const StringRow> StringTable::findRowByCode(std::string_view code) const
{
    const auto found = m_rowsByCode.find(code);
    return found == m_rowsByCode.end() ? nullptr : found->second;
}

std::string StringTable::getString(std::string_view code) const
{
    if (const RowPtr row = findRowByCode(code))
        return row->m_text;
    // Reached only after a failed lookup; an empty code gets its own message, as the other one
    // would end in nothing to search for.
    if (code.empty())
        Logx::error("Null string code");
    else
        Logx::error("Failed find string code {0}", code);
    return {};
}

void ResourceRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("filename", m_filename)("pathId", m_pathId)("poolId", m_poolId);
}

void PathRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("path", m_path);
}

void PoolRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    // `maxCount` is stored as read, so its -1 has to be tested for before it is compared with a
    // number of objects.
    cells("initCount", m_initCount)("maxCount", m_maxCount)("isUI", m_isUI)("isAsync", m_isAsync);
    cells("reallocateCount", m_reallocateCount)("isPreload", m_isPreload);
}

void SoundRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("resourceId", m_resourceId)("type", m_type)("isLoop", m_isLoop)("volume", m_volume);
}

SoundTable::Rows SoundTable::findRowsBySoundType(eSound type) const
{
    // Scans the whole table on each call; a type without sounds gives an empty list.
    return findRowsBy(&Row::m_type, type);
}

void PlayerThumbnailRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("iconId", m_iconId);
}

void PushNotificationRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("hourType", m_hourType)("hours", m_hours)("isRepeat", m_isRepeat)("stringId", m_stringId);
    cells("maxNotificationTime", m_maxNotificationTime);
}

} // namespace orefall
