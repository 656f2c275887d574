/*
 * Holds abilities as a base value plus research, and keeps the value that readers see up to date.
 * A change to the base or the research ends in applyLabaratoryValue, which derives the last value
 * anew from both. Lists pass abilities to one another through value(), the number after research,
 * so whatever is added or set from another list arrives with its research folded into the base.
 * Lists look abilities up by type, but subtract them by position.
 */
#include "data/values/LocalAbilities.h"

#include "framework/core/Logx.h"

namespace orefall {

namespace {

// Decides how setValue reads an ability's text. A type not named here becomes a Float, so a new
// ability that counts in whole numbers needs its own case.
LocalValue::eValue getKind(eAbility type)
{
    switch (type) {
    case eAbility::LoadSpeed:
    case eAbility::PayLoad:
    case eAbility::TotalLoadCapacity: return LocalValue::eValue::BigInteger;
    case eAbility::AttackPower:
    case eAbility::Health:
    case eAbility::CargoShipCount:
    case eAbility::TransportShipCount:
    case eAbility::ChangeResource:
    case eAbility::IncMainBoostTime:
    case eAbility::IncOfflineTime: return LocalValue::eValue::Int;
    default: return LocalValue::eValue::Float;
    }
}

} // namespace

LocalAbilityValue::LocalAbilityValue(const LocalValue& originalValue)
    : m_originalValue(originalValue)
    , m_lastValue(originalValue)
{
}

void LocalAbilityValue::describe(Fields& fields)
{
    fields("m_originalValue", m_originalValue)("m_lastValue", m_lastValue)("m_laboratoryValue", m_laboratoryValue);
}

void LocalAbilityValue::add(const std::string& value)
{
    // The base changes, not the value read, so research also covers the addition: base 100 with a
    // 10 percent increase reads 110, and after adding 50 it reads 165.
    m_originalValue.add(value);
    applyLabaratoryValue();
}

void LocalAbilityValue::del(const std::string& value)
{
    m_originalValue.del(value);
    applyLabaratoryValue();
}

void LocalAbilityValue::multiply(const std::string& value)
{
    m_originalValue.multiply(value);
    applyLabaratoryValue();
}

void LocalAbilityValue::applyRatio(float ratio)
{
    m_originalValue.applyRatio(ratio);
    applyLabaratoryValue();
}

void LocalAbilityValue::setLaboratoryValue(const LocalLaboratoryValue& laboratoryValue)
{
    m_laboratoryValue = laboratoryValue;
    applyLabaratoryValue();
}

void LocalAbilityValue::applyLabaratoryValue()
{
    // Starting from the base each time keeps research from piling up when this runs again. Zero
    // research stops right after this step, whatever its apply type, and leaves the base as the
    // value read.
    m_lastValue = m_originalValue;
    if (m_laboratoryValue.isZero())
        return;

    switch (m_laboratoryValue.valueApplyType()) {
    case eLabValueApplyType::IncQuantity: m_lastValue.add(m_laboratoryValue.getApplyValue()); break;
    case eLabValueApplyType::IncPercentage:
        // The product is only the increase, so the base is added afterwards: base 200 and an apply
        // value of 0.1 give 20, then 220.
        m_lastValue.multiply(LocalValue::eValue::Float, m_laboratoryValue.getApplyValue());
        m_lastValue.add(m_originalValue.value());
        break;
    case eLabValueApplyType::ReplacePercentage:
    // The base has no part in the value read here, but m_originalValue still holds it and returns
    // once the research is set to zero.
    case eLabValueApplyType::ReplaceQuantity: m_lastValue = *m_laboratoryValue.getApplyLocalValue(); break;
    case eLabValueApplyType::None: break;
    }
}

LocalAbilityValue LocalAbilityValue::operator-(const LocalAbilityValue& lower) const
{
    // The difference of the two values read, research and its rounding included, so that a gain shown beside a
    // value is what the next level adds to it. A percentage of the step alone rounds apart from them.
    LocalValue gain = m_lastValue;
    gain.del(lower.m_lastValue.value());
    // The gain becomes a base of its own without research, so nothing is applied to it a second
    // time.
    return LocalAbilityValue(gain);
}

LocalAbility::LocalAbility(eAbility type, const std::string& value, eAbilityOwner owner) : m_type(type), m_owner(owner)
{
    setValue(value);
}

void LocalAbility::describe(Fields& fields)
{
    fields("m_type", m_type)("m_owner", m_owner)("m_value", m_value);
}

std::string LocalAbility::toString() const
{
    return formatText("{0} {1}", m_type, toValue());
}

void LocalAbility::setValue(const std::string& value)
{
    LocalValue base(value, getKind(m_type));
    // A Float is read as a float and stored back from it, so the number held is the one that the
    // float reading gives.
    if (base.type() == LocalValue::eValue::Float)
        base.setValue(base.toFloat());
    m_value = LocalAbilityValue(base);
}

LocalAbility LocalAbility::operator-(const LocalAbility& lower) const
{
    // The copy supplies type and owner. The types of the two sides are not compared, so the caller
    // must pair like with like.
    LocalAbility gain = *this;
    gain.m_value = m_value - lower.m_value;
    return gain;
}

void LocalAbilities::describe(Fields& fields)
{
    fields("m_owner", m_owner)("m_abilities", m_abilities);
}

LocalAbilities LocalAbilities::baked() const
{
    LocalAbilities copy(m_owner);
    // The copy starts empty, so each ability is appended with its value after research as the new
    // base: base 100 read as 110 becomes a plain 110. Setting the same research on the copy would
    // count it twice.
    copy.addAbilities(*this);
    return copy;
}

const LocalAbility* LocalAbilities::find(eAbility type) const
{
    // The pointer leads into the vector, so it must not be kept across an append or an insertion
    // at the front.
    const auto found = std::ranges::find(m_abilities, type, &LocalAbility::type);
    return found == m_abilities.end() ? nullptr : &*found;
}

LocalAbility* LocalAbilities::find(eAbility type)
{
    // Casting const away is allowed because this overload runs only on a list that is not const
    // itself.
    return const_cast<LocalAbility*>(std::as_const(*this).find(type));
}

std::optional<LocalAbility> LocalAbilities::getAbility(int index) const
{
    if (index < 0 || index >= abilityCount())
        return std::nullopt;
    return m_abilities[static_cast<std::size_t>(index)];
}

std::optional<LocalAbility> LocalAbilities::tryGetAbility(eAbility type) const
{
    const LocalAbility* ability = find(type);
    return ability ? std::optional(*ability) : std::nullopt;
}

std::optional<std::string> LocalAbilities::getValue(eAbility type) const
{
    const LocalAbility* ability = find(type);
    return ability ? std::optional(ability->value()) : std::nullopt;
}

std::optional<int> LocalAbilities::tryGetIntValue(eAbility type) const
{
    const LocalAbility* ability = find(type);
    return ability ? std::optional(ability->valueInt()) : std::nullopt;
}

std::optional<float> LocalAbilities::tryGetFloatValue(eAbility type) const
{
    const LocalAbility* ability = find(type);
    return ability ? std::optional(ability->valueFloat()) : std::nullopt;
}

std::optional<BigInteger> LocalAbilities::tryGetBigIntegerValue(eAbility type) const
{
    const LocalAbility* ability = find(type);
    return ability ? std::optional(ability->valueBigInteger()) : std::nullopt;
}

BigInteger LocalAbilities::getBigIntegerValue(eAbility type) const
{
    return tryGetBigIntegerValue(type).value_or(0);
}

void LocalAbilities::addAbility(eAbility type, const std::string& value)
{
    // An ability already present keeps its own research, which then applies to the added amount
    // too. A new one takes this list's owner, not the owner it had elsewhere.
    if (LocalAbility* ability = find(type))
        ability->addValue(value);
    else
        m_abilities.emplace_back(type, value, m_owner);
}

void LocalAbilities::addAbilities(const LocalAbilities& abilities)
{
    for (const LocalAbility& ability : abilities)
        addAbility(ability);
}

void LocalAbilities::setAbility(eAbility type, const std::string& value)
{
    if (LocalAbility* ability = find(type))
        ability->setValue(value);
    else
        m_abilities.emplace_back(type, value, m_owner);
}

void LocalAbilities::setAbilities(const LocalAbilities& abilities)
{
    for (const LocalAbility& ability : abilities)
        setAbility(ability);
}

void LocalAbilities::setAbilityToFirst(eAbility type, const std::string& value)
{
    // An ability already in the list keeps its place; only a new one goes to the front, which
    // moves the others back by one and so changes how operator- pairs them.
    if (LocalAbility* ability = find(type))
        ability->setValue(value);
    else
        m_abilities.emplace(m_abilities.begin(), type, value, m_owner);
}

void LocalAbilities::multiplyAbility(eAbility type, const std::string& value)
{
    if (LocalAbility* ability = find(type))
        ability->multiplyValue(value);
}

void LocalAbilities::applyRatio(eAbility type, float ratio)
{
    if (LocalAbility* ability = find(type))
        ability->applyRatio(ratio);
}

void LocalAbilities::setLaboratoryValues(const LocalLaboratoryValuesByAbility& values)
{
    for (const auto& [type, value] : values.values()) {
        // Research for a type that the list lacks is skipped instead of creating an ability. An
        // ability that the values don't mention keeps the research it had.
        if (LocalAbility* ability = find(type))
            ability->setLaboratoryValue(value);
    }
}

void LocalAbilities::setLaboratoryValues(const ILaboratory* laboratory, eLabAppliedEntityType appliedEntityType)
{
    if (laboratory)
        setLaboratoryValues(laboratory->findAbilityValues(appliedEntityType));
}

LocalAbilities LocalAbilities::operator-(const LocalAbilities& lower) const
{
    Logx::check(m_owner == lower.m_owner, "Failed LocalAbilities sub, not equal eAbilityOwner");
    LocalAbilities gains(m_owner);
    // Both lists need the same order of types, since the index alone makes the pairs. Where lower
    // is shorter, the whole value counts as gain: 10 and 5 against a single 8 give 2 and 5.
    // Entries of lower beyond this list's length are ignored.
    for (std::size_t i = 0; i < m_abilities.size(); ++i)
        gains.addAbility(i < lower.m_abilities.size() ? m_abilities[i] - lower.m_abilities[i] : m_abilities[i]);
    return gains;
}

std::string LocalAbilities::toString(const std::string& tab) const
{
    std::string text;
    for (const LocalAbility& ability : m_abilities)
        text += tab + ability.toString() + "\n";
    return text;
}

void LocalAbilityStatusEffectValue::describe(Fields& fields)
{
    fields("m_abilityType", m_abilityType)("m_abilityValue", m_abilityValue);
}

void LocalAbilityStatusEffect::describe(Fields& fields)
{
    fields("m_coolTime", m_coolTime)("m_itemId", m_itemId)("m_values", m_values);
}

void LocalAbilityStatusEffect::initialize(int itemId, std::int64_t coolTime)
{
    // Values added earlier stay; only the item and the end tick are replaced.
    m_itemId = itemId;
    m_coolTime = coolTime;
}

int LocalAbilityStatusEffect::getValue(eAbility abilityType) const
{
    // The first entry of a type decides. addValue appends without merging, so a later entry of the
    // same type is neither summed nor read.
    const auto found = std::ranges::find(m_values, abilityType, &LocalAbilityStatusEffectValue::m_abilityType);
    return found == m_values.end() ? 0 : found->m_abilityValue;
}

} // namespace orefall
