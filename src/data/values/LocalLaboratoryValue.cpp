/*
 * Holds the effect of laboratory research as text with a rule for applying it, and turns it into a
 * number for calculation or a string for the screen. The apply type tells a percentage from a
 * quantity and an increase from a replacement, while None gives zero or empty results.
 * LocalLaboratoryValuesByAbility gathers values under their ability and merges a repeated one
 * through addValue, which leaves the arithmetic to LocalValue. Percentages stay in percent while
 * they are summed and become fractions when they are read for use.
 */
#include "data/values/LocalLaboratoryValue.h"

#include "framework/numbers/MathHelper.h"
#include "framework/text/StringHelper.h"

namespace orefall {

eAbility toAbility(eLaboratoryAbility abilityType)
{
    switch (abilityType) {
    case eLaboratoryAbility::IncPayLoad: return eAbility::PayLoad;
    case eLaboratoryAbility::IncLoadSpeed: return eAbility::LoadSpeed;
    case eLaboratoryAbility::ChangeResource: return eAbility::ChangeResource;
    case eLaboratoryAbility::IncShaftMoveSpeed: return eAbility::ShaftMoveSpeed;
    case eLaboratoryAbility::IncPurification: return eAbility::IncPurification;
    case eLaboratoryAbility::IncMainBoostTime: return eAbility::IncMainBoostTime;
    case eLaboratoryAbility::IncMainBoostMultiple: return eAbility::IncMainBoostMultiple;
    case eLaboratoryAbility::IncOfflineTime: return eAbility::IncOfflineTime;
    case eLaboratoryAbility::IncHealth: return eAbility::Health;
    case eLaboratoryAbility::IncCriticalProbability: return eAbility::CriticalProbability;
    case eLaboratoryAbility::IncCriticalDamage: return eAbility::CriticalDamagePercent;
    case eLaboratoryAbility::IncAttackPower: return eAbility::AttackPower;
    default: return eAbility::None;
    }
}

LocalLaboratoryValue::LocalLaboratoryValue(eLabValueApplyType valueApplyType, eLaboratoryAbility abilityType,
                                           std::string value)
    : m_valueApplyType(valueApplyType)
    , m_abilityType(abilityType)
    , m_value(std::move(value))
{
}

void LocalLaboratoryValue::describe(Fields& fields)
{
    fields("m_valueApplyType", m_valueApplyType)("m_abilityType", m_abilityType)("m_value", m_value);
}

bool LocalLaboratoryValue::isPercentage() const
{
    return m_valueApplyType == eLabValueApplyType::IncPercentage
        || m_valueApplyType == eLabValueApplyType::ReplacePercentage;
}

bool LocalLaboratoryValue::isQuantity() const
{
    return m_valueApplyType == eLabValueApplyType::IncQuantity
        || m_valueApplyType == eLabValueApplyType::ReplaceQuantity;
}

bool LocalLaboratoryValue::isZero() const
{
    // An apply type of None counts as zero whatever the text says, so isLearn reports such
    // research as not learned.
    if (isPercentage())
        return MathHelper::isZero(StringHelper::toSingle(m_value));
    return !isQuantity() || StringHelper::toInt32(m_value) == 0;
}

void LocalLaboratoryValue::addValue(const std::string& value)
{
    switch (m_valueApplyType) {
    case eLabValueApplyType::IncPercentage:
    case eLabValueApplyType::IncQuantity: {
        // The sum is computed in the kind that the apply type implies: a percentage of "12.50"
        // plus "5" gives "17.50", while quantities add as whole numbers.
        LocalValue sum(m_value, isPercentage() ? LocalValue::eValue::Float : LocalValue::eValue::Int);
        sum.add(value);
        m_value = sum.value();
        break;
    }
    case eLabValueApplyType::ReplacePercentage:
    case eLabValueApplyType::ReplaceQuantity: m_value = value; break;
    case eLabValueApplyType::None: break;
    }
}

std::string LocalLaboratoryValue::getApplyValue() const
{
    // Divided, since 10 times 0.01f falls just short of 0.1.
    if (isPercentage())
        return StringHelper::toString(StringHelper::toSingle(m_value) / 100);
    return isQuantity() ? m_value : std::string();
}

std::optional<LocalValue> LocalLaboratoryValue::getApplyLocalValue() const
{
    // The empty optional keeps a value with nothing to apply apart from one that applies zero.
    if (!isPercentage() && !isQuantity())
        return std::nullopt;
    return LocalValue(getApplyValue(), isPercentage() ? LocalValue::eValue::Float : LocalValue::eValue::Int);
}

std::string LocalLaboratoryValue::getUiValue() const
{
    if (isPercentage())
        return StringHelper::toString(std::abs(StringHelper::toSingle(m_value))) + "%";
    // Read in 64 bits, because the lowest 32-bit integer has no positive counterpart in 32 bits.
    return isQuantity() ? std::to_string(std::abs(StringHelper::toInt64(m_value))) : std::string();
}

void LocalLaboratoryValuesByAbility::add(eAbility abilityType, const LocalLaboratoryValue& value)
{
    // try_emplace leaves an existing entry alone, so the first value for an ability fixes the
    // apply type by which later texts are merged.
    if (const auto [entry, isNew] = m_values.try_emplace(abilityType, value); !isNew)
        entry->second.addValue(value.value());
}

bool LocalLaboratoryValuesByAbility::isLearn(eAbility abilityType) const
{
    const auto found = m_values.find(abilityType);
    // Increases that cancel out, such as "5" and "-5", count as not learned.
    return found != m_values.end() && !found->second.isZero();
}

} // namespace orefall
