#pragma once

#include "data/values/LocalLaboratoryValue.h"
#include "model/LocalMember.h"

namespace orefall {

struct LaboratoryRow;

/// A node of the research tree that is open to the player; its id is its table row. Level 0 is not learned yet.
class LocalLaboratoryAbility : public LocalMember {
public:
    void describe(Fields& fields) override;
    void initialize(const Ptr<const LaboratoryRow>& laboratoryRow);

    /// Nothing at the highest level.
    void upgrade();
    int level() const { return m_level; }
    bool isMaxLevel() const;

    /// One for each ability of the row, at this level.
    const std::vector<LocalLaboratoryValue>& values() const { return m_values; }
    int valueCount() const { return static_cast<int>(m_values.size()); }
    const LocalLaboratoryValue& getValue(int index) const { return m_values.at(static_cast<std::size_t>(index)); }
    LocalLaboratoryValue createValue(int level, int abilityIndex) const;
    LocalLaboratoryValue getNextLevelValue(int abilityIndex) const { return createValue(m_level + 1, abilityIndex); }
    bool isExistAbility(eLaboratoryAbility abilityType) const;
    /// As it is applied: a percentage is a fraction.
    std::optional<LocalValue> getLocalValue(eLaboratoryAbility abilityType) const;
    void addValuesTo(LocalLaboratoryValuesByAbility& valuesByAbility) const;
    LocalLaboratoryValuesByAbility createValuesByAbility() const;

private:
    void initValues();

    int m_level = 0;
    std::vector<LocalLaboratoryValue> m_values;
};

/// The open nodes of the research tree, in the order they opened.
class LocalLaboratory : public LocalMembers<LocalLaboratoryAbility>, public ILaboratory {
public:
    void describe(Fields& fields) override;
    /// Opens the roots.
    void initialize();

    /// Opens the node, unless it is open, and returns it.
    Ptr<LocalLaboratoryAbility> createAbility(int laboratoryId);
    void upgrade(int laboratoryId) { createAbility(laboratoryId)->upgrade(); }

    /// Increases of one ability add up; of its replacements the node with the highest id counts, learned or not.
    LocalLaboratoryValuesByAbility findAbilityValues(eLabAppliedEntityType appliedEntityType) const override;
    void findValues(const std::vector<Ptr<const LaboratoryRow>>& laboratoryRows,
                    LocalLaboratoryValuesByAbility& valuesByAbility) const;
    /// From the first open node that has such an ability, learned or not.
    std::optional<LocalValue> getFirstLocalValue(eLaboratoryAbility abilityType) const;
    /// Seconds that it adds to what each advert gives the main boost.
    int incMainBoostTime() const;
    /// Seconds that one main boost lasts: the boost's own with the laboratory's extra time.
    int mainBoostDuration() const;

    // Fractions, which the upgrade of their nodes must set.
    float incPurificationValue() const { return m_incPuficationValue; }
    void setIncPurificationValue(float value) { m_incPuficationValue = value; }
    float incMainBoostMultiple() const { return m_incMainBoostMultiple; }
    void setIncMainBoostMultiple(float value) { m_incMainBoostMultiple = value; }

private:
    float m_incPuficationValue = 0;
    float m_incMainBoostMultiple = 0;
};

} // namespace orefall
