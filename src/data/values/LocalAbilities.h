#pragma once

#include "data/values/LocalLaboratoryValue.h"

#include <cstdint>
#include <vector>

namespace orefall {

/// An ability's number before and after research. Arithmetic changes the former; readers see the latter.
class LocalAbilityValue {
public:
    LocalAbilityValue() = default;
    explicit LocalAbilityValue(const LocalValue& originalValue);

    void describe(Fields& fields);

    const LocalValue& originalValue() const { return m_originalValue; }
    const LocalValue& lastValue() const { return m_lastValue; }

    void add(const std::string& value);
    void del(const std::string& value);
    void multiply(const std::string& value);
    void applyRatio(float ratio);
    void setLaboratoryValue(const LocalLaboratoryValue& laboratoryValue);

    /// What the player gains in going from `lower` to this.
    LocalAbilityValue operator-(const LocalAbilityValue& lower) const;

private:
    void applyLabaratoryValue();

    LocalValue m_originalValue;
    LocalValue m_lastValue;
    LocalLaboratoryValue m_laboratoryValue;
};

/// One numeric property of a ship, building or fighter. Its type decides the kind of its number.
class LocalAbility {
public:
    LocalAbility() = default;
    LocalAbility(eAbility type, const std::string& value, eAbilityOwner owner);

    void describe(Fields& fields);

    eAbility type() const { return m_type; }
    eAbilityOwner owner() const { return m_owner; }

    // All of these read the value after research.
    const std::string& value() const { return m_value.lastValue().value(); }
    int valueInt() const { return m_value.lastValue().toInt(); }
    float valueFloat() const { return m_value.lastValue().toFloat(); }
    BigInteger valueBigInteger() const { return m_value.lastValue().toBigInteger(); }
    BigMoney valueBigMoney() const { return m_value.lastValue().toBigMoney(); }
    LocalValue::eValue getValueType() const { return m_value.lastValue().type(); }
    std::string toValue() const { return m_value.lastValue().toString(); }
    std::string toSignValue() const { return m_value.lastValue().toSign(); }
    std::string toString() const;

    /// Also drops the research.
    void setValue(const std::string& value);
    void addValue(const std::string& value) { m_value.add(value); }
    void delValue(const std::string& value) { m_value.del(value); }
    void multiplyValue(const std::string& value) { m_value.multiply(value); }
    void applyRatio(float ratio) { m_value.applyRatio(ratio); }
    void setLaboratoryValue(const LocalLaboratoryValue& value) { m_value.setLaboratoryValue(value); }

    LocalAbility operator-(const LocalAbility& lower) const;

private:
    eAbility m_type = eAbility::None;
    eAbilityOwner m_owner = eAbilityOwner::None;
    LocalAbilityValue m_value;
};

/// One owner's abilities in the order they were added. A plain value: a copy keeps base and research apart.
class LocalAbilities {
public:
    explicit LocalAbilities(eAbilityOwner owner) : m_owner(owner) {}
    LocalAbilities() = default;

    void describe(Fields& fields);

    /// A list whose base values are this one's values after research.
    LocalAbilities baked() const;

    eAbilityOwner owner() const { return m_owner; }
    int abilityCount() const { return static_cast<int>(m_abilities.size()); }
    auto begin() const { return m_abilities.begin(); }
    auto end() const { return m_abilities.end(); }
    std::optional<LocalAbility> getAbility(int index) const;
    std::optional<LocalAbility> tryGetAbility(eAbility type) const;
    bool isExistAbility(eAbility type) const { return find(type) != nullptr; }

    // An ability that the list lacks reads as 0.
    int getIntValue(eAbility type) const { return tryGetIntValue(type).value_or(0); }
    float getFloatValue(eAbility type) const { return tryGetFloatValue(type).value_or(0.0f); }
    BigInteger getBigIntegerValue(eAbility type) const;

    std::optional<std::string> getValue(eAbility type) const;
    std::optional<int> tryGetIntValue(eAbility type) const;
    std::optional<float> tryGetFloatValue(eAbility type) const;
    std::optional<BigInteger> tryGetBigIntegerValue(eAbility type) const;

    /// Adds to the ability of that type, or appends one.
    void addAbility(eAbility type, const std::string& value);
    void addAbility(const LocalAbility& ability) { addAbility(ability.type(), ability.value()); }
    void addAbilities(const LocalAbilities& abilities);
    /// Replaces the ability of that type, research and all, or appends one.
    void setAbility(eAbility type, const std::string& value);
    void setAbility(const LocalAbility& ability) { setAbility(ability.type(), ability.value()); }
    void setAbilities(const LocalAbilities& abilities);
    void setAbilityToFirst(eAbility type, const std::string& value);

    // These leave a missing ability missing.
    void multiplyAbility(eAbility type, const std::string& value);
    void applyRatio(eAbility type, float ratio);
    void setLaboratoryValues(const LocalLaboratoryValuesByAbility& values);
    /// Nothing without a laboratory.
    void setLaboratoryValues(const ILaboratory* laboratory, eLabAppliedEntityType appliedEntityType);

    /// The gains from `lower` to this, paired by position.
    LocalAbilities operator-(const LocalAbilities& lower) const;

    /// A line for each ability, behind `tab`.
    std::string toString(const std::string& tab = {}) const;

private:
    const LocalAbility* find(eAbility type) const;
    LocalAbility* find(eAbility type);

    eAbilityOwner m_owner = eAbilityOwner::None;
    std::vector<LocalAbility> m_abilities;
};

/// By how many percent, up or down, a status effect changes one ability.
struct LocalAbilityStatusEffectValue {
    eAbility m_abilityType = eAbility::None;
    int m_abilityValue = 0;

    void describe(Fields& fields);
};

/// The changes that a status-effect item makes to a planet's fighters until its end tick.
class LocalAbilityStatusEffect {
public:
    void describe(Fields& fields);

    void initialize(int itemId, std::int64_t coolTime);
    int itemId() const { return m_itemId; }
    std::int64_t coolTime() const { return m_coolTime; }

    void addValue(eAbility abilityType, int percent) { m_values.push_back({abilityType, percent}); }
    /// 0 for an ability that it leaves alone.
    int getValue(eAbility abilityType) const;

private:
    std::int64_t m_coolTime = 0;
    int m_itemId = 0;
    std::vector<LocalAbilityStatusEffectValue> m_values;
};

} // namespace orefall
