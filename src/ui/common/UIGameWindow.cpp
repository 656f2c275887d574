/*
 * Gives game windows and panels an opening sound and lets a window bring up the currency counters.
 * A currency window asks for its counters by message when it is enabled or resumed and sends
 * another message when it closes. A lack of currency leads to a toast or to a box that can open
 * the shop.
 */
#include "ui/common/UIGameWindow.h"

#include "app/services/GameSoundHelper.h"
#include "data/GameTexts.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameToastMsg.h"

namespace orefall {

namespace {

// Windows and panels start with `None`, so they stay silent until a sound is set in their fields.
void playUnlessNone(eSfx sfx)
{
    if (sfx != eSfx::None)
        GameSoundHelper::instance()->playShare(sfx);
}

} // namespace

REGISTER_COMPONENT(UIGameWindow);
REGISTER_COMPONENT(UIGameSubCurrencyWindow);
REGISTER_COMPONENT(UIGamePanel);

void UIGameWindow::describe(Fields& fields)
{
    UIWindow::describe(fields);
    fields("m_isIgnoreBackButton", m_isIgnoreBackButton)("m_openSfxId", m_openSfxId);
}

void UIGameWindow::open()
{
    UIWindow::open();
    playOpenSfx();
}

void UIGameWindow::playOpenSfx() const
{
    playUnlessNone(m_openSfxId);
}

void UIGameSubCurrencyWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("m_currencyFlag", m_currencyFlag);
}

void UIGameSubCurrencyWindow::expose(Methods& methods)
{
    UIGameWindow::expose(methods);
    methods("onAskNeedGold", &UIGameSubCurrencyWindow::onAskNeedGold);
    methods("onAskNeedGem", &UIGameSubCurrencyWindow::onAskNeedGem);
}

void UIGameSubCurrencyWindow::onEnable()
{
    UIGameWindow::onEnable();
    showCurrencies();
}

void UIGameSubCurrencyWindow::resume(const Ptr<UIWindowData>& data)
{
    // A window closed on top may have sent `CloseSubCurrencyUI` for itself, so the counters are
    // asked for again.
    UIGameWindow::resume(data);
    showCurrencies();
}

void UIGameSubCurrencyWindow::showCurrencies()
{
    sendMessage(eUIMessage::OpenSubCurrencyUI, m_currencyFlag);
}

void UIGameSubCurrencyWindow::onClose()
{
    // The message carries no flag, so its receivers cannot tell from it which counters this window
    // had shown.
    sendMessage(eUIMessage::CloseSubCurrencyUI);
    UIGameWindow::onClose();
}

void UIGameSubCurrencyWindow::askNeedCurrency(eCurrency currencyType, bool isToast)
{
    if (isToast)
        UIGameToastMsg::createNotEnoughCurrency(currencyType);
    else
        openNotEnoughCurrencyMsgBox(currencyType);
}

void UIGameSubCurrencyWindow::openNotEnoughCurrencyMsgBox(eCurrency currencyType)
{
    // The box's callback opens the shop, which would lead nowhere new from the shop itself.
    if (gameUI().isCurrentWindow(eResource::UIShopWindow)) {
        UIGameToastMsg::createNotEnoughCurrency(currencyType);
        return;
    }
    gameUI().openOkCancelMsgBox(StringHelper::get("not_enough_value", StringHelper::getOf(currencyType)),
                                StringHelper::toNotEnoughCurrencyDesc(currencyType),
                                [] { gameUI().openShopWindow(eShopTab::Currency); });
}

void UIGamePanel::describe(Fields& fields)
{
    UIPanel::describe(fields);
    fields("m_openSfxId", m_openSfxId);
}

void UIGamePanel::open()
{
    UIPanel::open();
    playOpenSfx();
}

void UIGamePanel::playOpenSfx() const
{
    playUnlessNone(m_openSfxId);
}

} // namespace orefall
