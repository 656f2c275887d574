/*
 * Fills the rows for items, packages, boosts and gifts from named columns, and finds rows by
 * something other than their id. Each `parse` first lets `TableRow` read its share and then adds
 * its own columns. A status effect row can also be turned into a running effect or into a text for
 * the player; the text draws on the ability table and on `StringHelper`, so both must be ready by
 * then.
 */
#include "data/tables/ItemTables.h"

#include "data/tables/UnitTables.h"
#include "framework/text/StringHelper.h"
#include "framework/time/TimeHelper.h"

namespace orefall {

void ItemRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("nameId", m_nameId)("mainType", m_mainType)("subType", m_subType)("isStack", m_isStack)("grade", m_grade);
    cells("spriteId", m_spriteId)("bigSpriteId", m_bigSpriteId);
}

// Both parts are needed, since the sub type counts within its main type: it is an `eCurrency` for
// currencies but an `eActiveSkillItem` for active skills.
Ptr<const ItemRow> ItemTable::findRow(eItem mainType, int subType) const
{
    // The overloads in this class hide the one of the base that takes a predicate, hence the
    // qualified call.
    return Table::findRow([&](const Row& row) { return row.isType(mainType, subType); });
}

Ptr<const ItemRow> ItemTable::findRow(LocalItem::Type type) const
{
    return Table::findRow([&](const Row& row) { return row.getType() == type; });
}

void NormalPlanetStatusEffectItemRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("activeTime", m_activeTime);
    // Columns count from 1, the array from 0.
    cells("ability1", m_abilityDatas[0].type)("value1", m_abilityDatas[0].value);
    cells("ability2", m_abilityDatas[1].type)("value2", m_abilityDatas[1].value);
    cells("warpZoneParticleColor", m_warpZoneParticleColor)("warpZoneParticleSpeed", m_warpZoneParticleSpeed);
}

// The time is worked out from `m_activeTime` at each call, so ask for the effect when it is to
// begin, not ahead of time.
LocalAbilityStatusEffect NormalPlanetStatusEffectItemRow::getAbilityStatusEffect() const
{
    LocalAbilityStatusEffect effect;
    effect.initialize(m_id, TimeHelper::getCoolTime(m_activeTime));
    for (const AbilityData& ability : m_abilityDatas)
        effect.addValue(ability.type, ability.value);
    return effect;
}

// Gives one line per ability, each ended by a line break, the last included. Both ability types
// must have a row in the ability table, because the result of the lookup is used directly.
std::string NormalPlanetStatusEffectItemRow::getDesc() const
{
    std::string desc;
    for (const AbilityData& ability : m_abilityDatas) {
        const std::string name = StringHelper::get(getTable<AbilityTable>().findRow(ability.type)->m_nameId);
        // The sign goes into the choice of text and the number is shown without it: 15 gives the
        // "inc" text with 15, -15 the "dec" text with 15. A value of 0 takes the "dec" text.
        const char* code = ability.value > 0 ? "inc_ability_percent_value" : "dec_ability_percent_value";
        desc += StringHelper::get(code, name, std::abs(ability.value)) + "\n";
    }
    return desc;
}

void PackageRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    m_rewardItems = parseRewardItems(cells, 3);
}

void BoostRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("itemId", m_itemId)("type", m_type)("descId", m_descId)("multiple", m_multiple)("duration", m_duration);
}

Ptr<const BoostRow> BoostTable::getMainBoostRow() const
{
    return findRowBy(&Row::m_type, eBoostType::Main);
}

// The type is tested as well as the item, so the main boost is not returned whatever its item id
// is.
Ptr<const BoostRow> BoostTable::getItemBoostRow(int itemId) const
{
    return findRow([&](const Row& row) { return row.m_type == eBoostType::Item && row.m_itemId == itemId; });
}

void LoginGiftRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("day", m_day)("rewardType", m_rewardType)("rewardId", m_rewardId)("rewardCount", m_rewardCount);
}

Ptr<const LoginGiftRow> LoginGiftTable::findRow(int day) const
{
    return findRowBy(&Row::m_day, day);
}

void PlayTimeGiftRow::parse(Cells& cells)
{
    TableRow::parse(cells);
    cells("rewardCoolTime", m_rewardCoolTime)("rewardType", m_rewardType)("rewardId", m_rewardId);
    cells("rewardCount", m_rewardCount);
}

} // namespace orefall
