#pragma once

// What the lab of the three ordinary skills shares with the nuclear lab.

#include "ui/common/UIGameWindow.h"
#include "ui/mercenary/research/AbilityWindowBases.h"

namespace orefall {

class LocalActiveSkill;
class LocalActiveSkills;
class UIActiveSkillWindowScrollItemAbility;
class UIActiveSkillWindowScrollView;
struct ActiveSkillRow;
struct LocalActiveSkillAbility;

/// The player's own record of an ability, by its row.
Ptr<LocalActiveSkillAbility> findSkillAbility(const LocalActiveSkills& skills, int abilityId);

/// The nodes of one skill.
class UIActiveSkillWindowScrollItem : public UIComponent {
public:
    void describe(Fields& fields) override;

    virtual void initialize(const LocalActiveSkills& skills);
    const std::vector<Ref<UIActiveSkillWindowScrollItemAbility>>& e_abilities() const { return m_abilities; }

protected:
    void onCreate() override;
    /// After one of this skill's abilities was bought.
    virtual void onUpgraded() {}

private:
    void completeAbilityUpgradeCallback(const Args& data);

    std::vector<Ref<UIActiveSkillWindowScrollItemAbility>> m_abilities;
    eActiveSkill m_activeSkillType = eActiveSkill::None;
};

/// A panel that buys abilities of skills.
class UIActiveSkillSelectInfoBase : public UIAbilityWindowSelectInfo {
protected:
    void requestGetAbility() override;
    bool requestUpgrade() override;
    /// Unlocks or raises the selected ability.
    bool doUpgrade();
    /// Fills what lies below the header.
    virtual void setActiveSkillAbility(const ActiveSkillRow& row, const LocalActiveSkills& skills,
                                       const BigMoney& dna) = 0;
};

/// The panel of a whole skill: its main values, and its price while it is locked.
class UIActiveSkillWindowSelectInfo : public UIActiveSkillSelectInfoBase {
public:
    void describe(Fields& fields) override;

protected:
    void setActiveSkillAbility(const ActiveSkillRow& row, const LocalActiveSkills& skills,
                               const BigMoney& dna) override;

private:
    struct ActiveSkillAbilites {
        Ref<Node> gameObject;
        Ref<Image> abilityIcon;
        TextSelector abilityName, abilityValue;

        void describe(Fields& fields);
    };

    void setActiveSkillAbliltes(const LocalActiveSkill& skill);

    std::vector<ActiveSkillAbilites> m_activeSkillAbilities;
};

/// A window with a tree of skills.
class UIActiveSkillLabWindow : public UIGameSubCurrencyWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const Ptr<UIWidgetData>& data) override;

protected:
    /// The skill that is selected at first.
    virtual eActiveSkill getFirstSkill(const LocalActiveSkills& skills) const = 0;

private:
    /// The node that is selected when the lab opens: the first skill's unlocking.
    int getOpenActiveSkillAbiltiyId(const LocalActiveSkills& skills) const;

    Ref<UIActiveSkillWindowScrollView> m_scrollView;
};

} // namespace orefall
