#pragma once

#include "data/enums/Interface.h"
#include "data/enums/Item.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/widgets/UIValue.h"

namespace CorvaneHelper {
class LocalBigMoneyItem;
class UIAddValueEffect;
class UIInteractableButton;
} // namespace CorvaneHelper

namespace orefall {

/// Shows what the player owns of a currency. It never reads the save: `CurrencyValueBroadcaster` pushes to it.
class UICurrencyBigValue : public UIBigValue {
public:
    void describe(Fields& fields) override;

    eCurrency currencyType() const { return m_currencyType; }
    eCurrencyValueId id() const { return m_id; }

    void setValue(BigMoney value, bool isAnimation = false, Callback animationCallback = {}) override;
    /// Notes a total whose icons are still on their way.
    void expectTotal(BigMoney total) { m_latestTotal = std::move(total); }
    void countToLatestTotal() { setValue(m_latestTotal, true); }
    void playAddValueEffect(const BigMoney& addValue);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    eCurrency m_currencyType = eCurrency::Gold;
    eCurrencyValueId m_id = eCurrencyValueId::None;
    Ref<UIAddValueEffect> m_addValueEffect;
    BigMoney m_latestTotal;
};

/// A price on a button that takes no taps while the player cannot pay it.
class UICurrencyButton : public Component {
public:
    void describe(Fields& fields) override;

    void setCurrencyType(eCurrency currencyType);
    void setCurrencyValue(const Ptr<LocalBigMoneyItem>& curValue, int needValue);
    void setCurrencyValue(const Ptr<LocalBigMoneyItem>& curValue, const BigMoney& needValue);
    void setEnough(bool isEnough);

private:
    Ref<UIInteractableButton> m_button;
    Ref<Image> m_currencyIcon;
    TextSelector m_currencyValue;
};

/// The bar of counters over the windows that spend currencies. A scene has one, which follows the top window.
class UIWindowCurrency : public UIComponent {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;

    void setActive(bool isActive);
    void setActiveCurrencies(eCurrencyFlag flag);
    /// `type` is an `eShopRewardType`.
    void onOpenShopWindow(int type);

protected:
    void onCreate() override;

private:
    void onOpen(std::optional<eCurrencyFlag> flag);
    void onClose();

    Ref<UICurrencyBigValue> m_energyCore, m_dna, m_gold, m_gem;
    bool m_isEnableClose = true;
};

} // namespace orefall
