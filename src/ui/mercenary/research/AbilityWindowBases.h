#pragma once

// What the laboratory and the skill labs share: a tree of nodes, and panels for the selected one. A node's tap sends
// `SelectAbilityWindowData` (row id, eContent); a panel's purchase sends `CompleteAbilityUpgrade`.

#include "data/enums/Ability.h"
#include "data/enums/Interface.h"
#include "engine/core/Math.h"
#include "framework/numbers/BigMoney.h"
#include "framework/ui/TextSelector.h"
#include "framework/ui/widgets/UIButtons.h"
#include "framework/ui/widgets/UIScrollView.h"

namespace engine {
class Image;
}

namespace CorvaneHelper {
class LocalBigMoneyItem;
class UICurrencyInteractableButton;
} // namespace CorvaneHelper

namespace orefall {

class UIQuestGuideArrow;

/// The panel that a selection is meant for.
ENUM(eContent, None, Laboratory, ActiveSkill, Nulcear, ActiveSkillAbility, Explore);

/// One node of a tree of abilities.
class UIAbilityWindowScrollItemAbility : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override { methods("onClick", &UIAbilityWindowScrollItemAbility::onClick); }

    /// Its row of the laboratory's or the active skills' table.
    int abilityId() const { return m_abilityId; }
    void onClick();
    void select(bool isSelect) { m_select->setActive(isSelect); }
    void setActiveNotification(bool isActive) { m_notification->setActive(isActive); }
    void setActiveQuestGuide(bool isActive, int questId);
    void popLevelUpEffect();

protected:
    /// The panel that shows this node.
    virtual eContent content() const { return eContent::None; }

    void setAbilityId(int abilityId) { m_abilityId = abilityId; }
    void setIcon(int iconId);
    /// A locked node is grey and has no level.
    void setState(bool isUnlocked, int level, int maxLevel);
    void setLinesLit(bool isLit);
    void setIconColor(const Color& color);
    void setLineColor(const Color& color);

private:
    struct Level {
        Ref<Node> gameObject;
        TextSelector value;

        void describe(Fields& fields) { fields("gameObject", gameObject)("value", value); }
    };

    Ref<Image> m_icon;
    Level m_level;
    std::vector<Ref<Image>> m_lines;
    Ref<Node> m_select, m_notification, m_lock;
    Ref<UIQuestGuideArrow> m_questGuideArrow;
    int m_abilityId = 0;
};

/// A tree of abilities. It keeps the selection mark on the node that was selected last.
class UIAbilityWindowScrollView : public UIScrollView {
public:
    using AbilityNode = Ref<UIAbilityWindowScrollItemAbility>;

    const std::vector<AbilityNode>& e_abilities() const { return m_abilities; }
    template <class T = UIAbilityWindowScrollItemAbility>
    Ref<T> findAbility(int abilityId) const
    {
        const auto found =
            std::ranges::find(m_abilities, abilityId, [](const auto& node) { return node->abilityId(); });
        return found == m_abilities.end() ? nullptr : found->template as<T>();
    }

protected:
    void onCreate() override;
    /// Whether the ids of that content are this tree's.
    virtual bool isOwnContent(eContent content) const = 0;
    /// The mark goes to that node, and off every other.
    void selectAbility(int abilityId);

    std::vector<AbilityNode> m_abilities;
};

/// The panel of the selected ability, with its price in DNA. It shows only for selections of its own content.
class UIAbilityWindowSelectInfo : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    int abilityId() const { return m_abilityId; }
    bool isShowing(int abilityId) const { return node().isActiveSelf() && m_abilityId == abilityId; }

protected:
    /// An ability's value now and at the next level.
    struct Ability {
        TextSelector currentValue, nextValue, maxValue;
        Ref<Node> arrow;

        void describe(Fields& fields);
        void setValues(const std::string& current, const std::string& next, bool isMax) const;
        /// Only what it will give.
        void setLockValue(const std::string& first) const;
        void setActiveMax(bool isMax) const;
        void setActiveLock() const;
    };

    void onCreate() override;
    /// Shows the panel for a selection of its own content, and fills it; any other selection hides it.
    virtual void selectAbilityWindowDataCallback(int abilityId, eContent content);
    /// Fills the panel for `abilityId()`.
    virtual void requestGetAbility() {}
    /// Buys the next level of `abilityId()`, or unlocks it; false when nothing was bought.
    virtual bool requestUpgrade() { return false; }

    void setHeader(int iconId, int nameId, int descId);
    void setAbilityEffectName(int nameId);
    void setDescription(int descId);
    /// This also takes the lock off the icon. Level 0 reads as `defaultLevel`.
    void setLevel(int level, int maxLevel, int defaultLevel = 0);
    void hideLevel() { m_level.setActive(false); }
    void setActiveLockIcon(bool isActive) { m_icon.isLock->setActive(isActive); }
    /// Locked, and not for sale.
    void setLock();
    /// An empty text hides the label.
    void setUnlockCondition(const std::string& text);
    /// The price of the level after `level`, or the mark of the highest.
    void setUpgrade(const BigMoney& initial, const BigMoney& increase, int level, const BigMoney& dna, bool isMaxLevel);
    void setPrice(std::string_view titleCode, const BigMoney& price, const BigMoney& dna);
    void hideUpgrade(bool isMax);
    void setActiveMax(bool isActive) { m_max->setActive(isActive); }
    /// Locked, and for sale now: the price shows over the lock.
    void setOpenLock();
    /// The sound of a purchase, and the new balance.
    static void announceUpgrade(const Ptr<LocalBigMoneyItem>& dna);

private:
    struct Icon {
        Ref<Image> image;
        Ref<Node> isLock;

        void describe(Fields& fields);
    };

    /// The price button's press. Held, it buys level after level of the ability it was pressed for, while that
    /// ability is shown with a price; the first refusal, the last level or another selection ends it.
    void upgrade(const UIAutoHoldButton::Completion& done);
    void checkEnoughCurrency(const BigMoney& dna);

    TextSelector m_abilityEffectName, m_desc, m_level, m_unlockCondition;
    Icon m_icon;
    Ref<UICurrencyInteractableButton> m_upgrade;
    BigMoney m_needCurrency;
    Ref<Node> m_max;
    eContent m_baseContentType = eContent::None;
    int m_abilityId = 0;
};

} // namespace orefall
