#pragma once

#include "data/enums/Colony.h"
#include "data/enums/Item.h"
#include "data/enums/TableKey.h"
#include "framework/numbers/BigMoney.h"
#include "framework/numbers/Ranges.h"
#include "framework/ui/widgets/UIGauge.h"

namespace CorvaneHelper {
class LocalBigMoneyItem;
class UICurrencyInteractableButton;
class UIToggleButtonGroup;
} // namespace CorvaneHelper

namespace orefall {

class IObjectUpgradeTable;
class ILaboratory;
class UIAbilities;
struct ObjectUpgradeReward;
struct ObjectUpgradeTableInfo;

/// The price button of an upgrade window. While it only looks unavailable, it still takes presses.
class UIUpgradeSelector : public UIComponent {
public:
    void describe(Fields& fields) override;

    Ref<UICurrencyInteractableButton> upgradeButton() const { return m_upgradeButton; }
    eCurrency currencyType() const { return m_currencyType; }
    int level() const { return m_level; }
    bool isEnoughCurrency() const;

protected:
    void onCreate() override;
    /// After each change of the selector's own currency.
    virtual void updateCurrencyCallback(const Ptr<LocalBigMoneyItem>& /*currency*/) {}
    virtual void setDisableUpgrade();

    void setLevel(int level) { m_level = level; }
    void setCurrencyType(eCurrency currencyType);
    void setCurrencyAvaliableUpgradeButton(bool isAvailable);
    void setNeedCurrencyUpgradeButton(const BigMoney& price);
    /// The level that the button says it leads to.
    void setUpgradeLevel(int level);
    void setActiveUpgradeButton(bool isActive);
    /// Hidden where nothing is left to pay for.
    void setActiveCurrencyIcon(bool isActive);

private:
    Ref<UICurrencyInteractableButton> m_upgradeButton;
    Ref<Image> m_currrencyIcon;
    int m_level = 0;
    eCurrency m_currencyType = eCurrency::EnergyCore;
};

/// The way to the next level reward, with a second bar for where the chosen upgrade leads.
class UIObjectUpgradeLevelGauge : public UIGauge {
public:
    void describe(Fields& fields) override;

    using UIGauge::setValue;
    void setValue(int curLevel, int nextLevel, const iMinMax& levelRange);

private:
    Ref<UIGaugeImage> m_nextLevelBar;
};

/// A carrier's next level reward.
class UIObjectUpgradeSelectorReward : public UIComponent {
public:
    void describe(Fields& fields) override;

    void initialize(eObjectUpgradeType objectUpgradeType) { m_objectUpgradeType = objectUpgradeType; }
    void setLevel(int curLevel, int upgradeLevel);
    void setMaxLevel();

    eObjectUpgradeType objectUpgradeType() const { return m_objectUpgradeType; }
    Ref<Node> rewardItemIcon() const;

private:
    struct RewardItem {
        Ref<Node> gameObject;
        Ref<Image> icon;
        TextSelector value;

        void describe(Fields& fields);
    };

    void setReardCount(int itemId);

    TextSelector m_nextRewardLevel;
    Ref<UIObjectUpgradeLevelGauge> m_levelGauge;
    RewardItem m_rewardItem;
    eObjectUpgradeType m_objectUpgradeType = eObjectUpgradeType::None;
};

/// Prices a step of 1, 10 or 100 levels of a carrier, and shows what it gains.
class UIObjectUpgradeSelector : public UIUpgradeSelector {
public:
    void describe(Fields& fields) override;

    /// The owner is the hub of transport ships, and the colony of the others.
    void initialize(int upgradeOwnerId, eObjectUpgradeType type, int level, int selectLevelIndex,
                    Ref<UIAbilities> uiAbilities);
    void onSelectLevel(int index);
    /// Throws the reward from its icon into the counters.
    void setUpgradeRewardResult(const ObjectUpgradeReward& reward);
    void setMaxLevel();

    /// The level that an upgrade will ask for.
    int upgradeLevel() const { return m_upgradeLevel; }

protected:
    void updateCurrencyCallback(const Ptr<LocalBigMoneyItem>& gold) override;

private:
    void selectLevel(int index);
    /// None at the chain's last level.
    std::optional<ObjectUpgradeTableInfo> getUpgradeInfo(const BigMoney& gold, const ILaboratory* laboratory) const;
    /// Looks only: the button still takes presses.
    void setEnableUpgradeStatus(bool isEnable) { setCurrencyAvaliableUpgradeButton(isEnable); }
    void setDatas(const ObjectUpgradeTableInfo& info);
    int getStepEndLevel() const;
    const IObjectUpgradeTable& upgradeTable() const;

    Ref<UIObjectUpgradeSelectorReward> m_reward;
    Ref<UIToggleButtonGroup> m_upgradeLevelGroup;
    int m_upgradeLevel = 0;
    int m_selectLevelIndex = -1;
    Ref<UIAbilities> m_uiAbilities;
    eTable m_upgradeTable = eTable::None; ///< The chain of levels that it prices; looked up anew, as tables may reload.
    int m_upgradeOwnerId = 0;
};

} // namespace orefall
