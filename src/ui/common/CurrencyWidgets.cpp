/*
 * Shows balances and prices, and greys nothing by itself: counters receive totals, price buttons
 * compare a total with a cost, and the bar groups four counters. A counter registers with
 * CurrencyValueBroadcaster when created and leaves it when destroyed, and in between it takes
 * pushed totals. The bar is driven by the open and close messages, and on opening it also requests
 * the balances and sets its counters itself.
 */
#include "ui/common/CurrencyWidgets.h"

#include "app/services/GameResourceHelper.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIEffects.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "server/Requests.h"
#include "server/protocols/CurrencyProtocols.h"
#include "ui/common/CurrencyValueBroadcaster.h"
#include "ui/common/GameUIHelper.h"

namespace orefall {

REGISTER_COMPONENT(UICurrencyBigValue);
REGISTER_COMPONENT(UICurrencyButton);
REGISTER_COMPONENT(UIWindowCurrency);

void UICurrencyBigValue::describe(Fields& fields)
{
    UIBigValue::describe(fields);
    fields("m_currencyType", m_currencyType)("m_id", m_id).optional("m_addValueEffect", m_addValueEffect);
}

void UICurrencyBigValue::onCreate()
{
    UIBigValue::onCreate();
    setCurrencyIcon(m_currencyType);
    // Comes last, since the broadcaster files the counter under its currency and id and may push
    // to it from then on.
    CurrencyValueBroadcaster::instance()->regist(this);
}

void UICurrencyBigValue::onDestroy()
{
    // At shutdown the broadcaster may already be gone, and then there is nothing to leave.
    if (!CurrencyValueBroadcaster::isNullInstance())
        CurrencyValueBroadcaster::instance()->unregist(*this);
}

void UICurrencyBigValue::setValue(BigMoney value, bool isAnimation, Callback animationCallback)
{
    // Copied before the next line moves the value away. Every set passes here, so a newer total
    // replaces one noted by expectTotal.
    m_latestTotal = value;
    UIBigValue::setValue(std::move(value), isAnimation, std::move(animationCallback));
}

void UICurrencyBigValue::playAddValueEffect(const BigMoney& addValue)
{
    if (m_addValueEffect)
        m_addValueEffect->play(addValue);
}

void UICurrencyButton::describe(Fields& fields)
{
    fields("m_button", m_button)("m_currencyIcon", m_currencyIcon)("m_currencyValue", m_currencyValue);
}

void UICurrencyButton::setCurrencyType(eCurrency currencyType)
{
    m_currencyIcon->setSprite(GameResourceHelper::instance()->getSprite(currencyType));
}

void UICurrencyButton::setCurrencyValue(const Ptr<LocalBigMoneyItem>& curValue, int needValue)
{
    m_currencyValue.setText(StringHelper::toX(needValue));
    // A missing item counts as not enough, even for a price of 0. Owning exactly the price is
    // enough: 500 pays 500.
    setEnough(curValue && curValue->count() >= BigMoney(needValue));
}

void UICurrencyButton::setCurrencyValue(const Ptr<LocalBigMoneyItem>& curValue, const BigMoney& needValue)
{
    m_currencyValue.setText(needValue.toString());
    setEnough(curValue && curValue->count() >= needValue);
}

void UICurrencyButton::setEnough(bool isEnough)
{
    m_button->setInteractable(isEnough);
}

void UIWindowCurrency::describe(Fields& fields)
{
    fields("m_energyCore", m_energyCore)("m_dna", m_dna)("m_gold", m_gold)("m_gem", m_gem);
    fields("m_isEnableClose", m_isEnableClose);
}

void UIWindowCurrency::expose(Methods& methods)
{
    methods("onOpenShopWindow", &UIWindowCurrency::onOpenShopWindow);
}

void UIWindowCurrency::onCreate()
{
    registMessage(eUIMessage::OpenSubCurrencyUI, &UIWindowCurrency::onOpen);
    registMessage(eUIMessage::CloseSubCurrencyUI, &UIWindowCurrency::onClose);
    // The bar starts hidden. This switches off the counters' nodes, not the bar's own.
    setActive(false);
}

void UIWindowCurrency::setActive(bool isActive)
{
    for (const Ref<UICurrencyBigValue>& counter : {m_energyCore, m_dna, m_gold, m_gem})
        counter->node().setActive(isActive);
}

void UIWindowCurrency::setActiveCurrencies(eCurrencyFlag flag)
{
    // Each currency is one bit, so a flag of Gold and Gem together shows those two and hides the
    // others.
    const auto has = [flag](eCurrencyFlag bit) { return (toInt(flag) & toInt(bit)) != 0; };
    m_energyCore->node().setActive(has(eCurrencyFlag::EnergyCore));
    m_dna->node().setActive(has(eCurrencyFlag::DNA));
    m_gold->node().setActive(has(eCurrencyFlag::Gold));
    m_gem->node().setActive(has(eCurrencyFlag::Gem));
}

void UIWindowCurrency::onOpenShopWindow(int type)
{
    gameUI().openShopWindow(eShopTab::Currency, static_cast<eShopRewardType>(type));
}

void UIWindowCurrency::onOpen(std::optional<eCurrencyFlag> flag)
{
    // Without a flag the counters keep their present visibility, and only the values are
    // refreshed.
    if (flag)
        setActiveCurrencies(*flag);
    // If the request fails, the old numbers stay. The values are set without animation, so they
    // jump.
    if (const auto res = tryRequest(Req_GetCurrency{})) {
        m_energyCore->setValue(res->energyCore->count());
        m_dna->setValue(res->dna->count());
        m_gold->setValue(res->gold->count());
        m_gem->setValue(res->gem->count());
    }
}

void UIWindowCurrency::onClose()
{
    // With m_isEnableClose off, the close message is ignored and the bar stays as it is.
    if (m_isEnableClose)
        setActive(false);
}

} // namespace orefall
