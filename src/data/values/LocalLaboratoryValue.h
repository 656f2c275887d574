#pragma once

#include "data/enums/Ability.h"
#include "data/values/LocalValue.h"

#include <map>
#include <optional>

namespace orefall {

/// The ability that a kind of research changes.
eAbility toAbility(eLaboratoryAbility abilityType);

/// What research does to one ability: a percent number ("12.50") or a whole quantity, added or put in its place.
class LocalLaboratoryValue {
public:
    LocalLaboratoryValue() = default;
    LocalLaboratoryValue(eLabValueApplyType valueApplyType, eLaboratoryAbility abilityType, std::string value);

    void describe(Fields& fields);

    eLabValueApplyType valueApplyType() const { return m_valueApplyType; }
    eLaboratoryAbility abilityType() const { return m_abilityType; }
    const std::string& value() const { return m_value; }
    bool isZero() const;

    /// Increases add up; a replacement takes the added text.
    void addValue(const std::string& value);

    /// A percentage as a fraction, a quantity as it is.
    std::string getApplyValue() const;
    std::optional<LocalValue> getApplyLocalValue() const;
    /// Without its sign; a percentage with "%".
    std::string getUiValue() const;

private:
    bool isPercentage() const;
    bool isQuantity() const;

    eLabValueApplyType m_valueApplyType = eLabValueApplyType::None;
    eLaboratoryAbility m_abilityType = eLaboratoryAbility::None;
    std::string m_value;
};

/// The research for one kind of object, summed by the ability that it changes.
class LocalLaboratoryValuesByAbility {
public:
    void add(eAbility abilityType, const LocalLaboratoryValue& value);
    bool isLearn(eAbility abilityType) const;
    const std::map<eAbility, LocalLaboratoryValue>& values() const { return m_values; }

private:
    std::map<eAbility, LocalLaboratoryValue> m_values;
};

/// The player's research, as the upgrade curves need it. The saved laboratory implements this.
class ILaboratory {
public:
    virtual ~ILaboratory() = default;
    virtual LocalLaboratoryValuesByAbility findAbilityValues(eLabAppliedEntityType appliedEntityType) const = 0;
};

} // namespace orefall
