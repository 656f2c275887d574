/*
 * Fills one ability row: icon, name, current value, and an arrow with the next value. setAbility
 * writes both values from two ability sets, while initiaize writes the current one and leaves the
 * next to setIncValue. Both go through setRow, which also stores the type that getUIValue needs,
 * so it must run before getUIValue.
 */
#include "ui/mercenary/UICharacterInfoAbility.h"

#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/UnitTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"

namespace orefall {

REGISTER_COMPONENT(UICharacterInfoAbility);

namespace {

// An ability missing from the set is shown as a zero.
std::string valueText(const AbilityRow& row, const LocalAbilities& abilities)
{
    return StringHelper::toAbilityValue(row.m_type, abilities.getValue(row.m_type).value_or("0"));
}

} // namespace

void UICharacterInfoAbility::describe(Fields& fields)
{
    fields("m_icon", m_icon)("m_name", m_name)("m_currentValue", m_currentValue)("m_arrow", m_arrow);
    fields("m_nextValue", m_nextValue);
}

void UICharacterInfoAbility::setAbility(eAbility abilityType, const LocalAbilities& curAbilities,
                                        const LocalAbilities& nextAbilities, bool isMaxLevel)
{
    const auto row = tables().findAbilityRow(abilityType);
    setRow(*row, isMaxLevel);
    m_currentValue.setText(valueText(*row, curAbilities));
    if (!isMaxLevel)
        m_nextValue.setText(valueText(*row, nextAbilities));
}

void UICharacterInfoAbility::initiaize(const LocalAbility& ability, bool isMaxLevel)
{
    setRow(*tables().findAbilityRow(ability.type()), isMaxLevel);
    m_currentValue.setText(getUIValue(ability.toValue()));
}

void UICharacterInfoAbility::setRow(const AbilityRow& row, bool isMaxLevel)
{
    m_abilityType = row.m_type;
    GameResourceHelper::instance()->setSprite(m_icon, row.m_iconId);
    m_name.setText(StringHelper::get(row.m_nameId));
    // Visibility follows the table row and not the level, so at the highest level the arrow can
    // stay and point to the "max" text.
    m_arrow->setActive(row.m_isShowUINextLevelAbility);
    m_nextValue.setActive(row.m_isShowUINextLevelAbility);
    if (isMaxLevel)
        m_nextValue.setText(StringHelper::get("max"));
}

// A "5" is wrapped in the per-second text for LoadSpeed, but stays "5" for AttackPower.
std::string UICharacterInfoAbility::getUIValue(const std::string& value) const
{
    const bool isRate = m_abilityType == eAbility::LoadSpeed || m_abilityType == eAbility::TotalLoadCapacity;
    return isRate ? StringHelper::get("per_seconds", value) : value;
}

} // namespace orefall
