#pragma once

#include "data/enums/Ability.h"
#include "framework/ui/TextSelector.h"

namespace engine {
class Image;
}

namespace orefall {

class LocalAbilities;
class LocalAbility;
struct AbilityRow;

/// One ability of a mercenary or a turret: its value, and the next level's if the ability grows.
class UICharacterInfoAbility : public Component {
public:
    void describe(Fields& fields) override;

    void setAbility(eAbility abilityType, const LocalAbilities& curAbilities, const LocalAbilities& nextAbilities,
                    bool isMaxLevel);
    /// Below the highest level, `setIncValue` must follow.
    void initiaize(const LocalAbility& ability, bool isMaxLevel);
    void setIncValue(const std::string& value) { m_nextValue.setText(getUIValue(value)); }

    eAbility abilityType() const { return m_abilityType; }
    Ref<Node> arrow() const { return m_arrow; }
    const TextSelector& nextValue() const { return m_nextValue; }

private:
    void setRow(const AbilityRow& row, bool isMaxLevel);
    std::string getUIValue(const std::string& value) const;

    Ref<Image> m_icon;
    TextSelector m_name, m_currentValue, m_nextValue;
    /// In a row with the two values, so that the current one moves to the middle when it is alone.
    Ref<Node> m_arrow;
    eAbility m_abilityType = eAbility::None;
};

} // namespace orefall
