#pragma once

#include "data/enums/Interface.h"
#include "data/enums/Item.h"
#include "data/enums/Resource.h"
#include "data/enums/Sound.h"
#include "data/enums/UIMessage.h"
#include "framework/ui/UIWindow.h"

namespace orefall {

/// What a game window is opened with. `GameUIHelper` fills in the name and the path from the id.
struct UIGameWindowData : UIWindowData {
    eResource resourceId = eResource::None;
};

/// What the restart window is opened with.
struct UIRestartWindowData : UIGameWindowData {
    bool isLoadTable = false;
};

/// The base of every game window: it can open with a sound.
class UIGameWindow : public UIWindow {
public:
    void describe(Fields& fields) override;
    void open() override;

    bool isIgnoreBackButton() const { return m_isIgnoreBackButton; }

protected:
    void playOpenSfx() const;

private:
    bool m_isIgnoreBackButton = false;
    eSfx m_openSfxId = eSfx::None;
};

/// A window that shows the currency bar while it is on top, and can lead a player who lacks a currency to the shop.
class UIGameSubCurrencyWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void expose(Methods& methods) override;
    void resume(const Ptr<UIWindowData>& data) override;
    void onClose() override;

    static void askNeedCurrency(eCurrency currencyType, bool isToast);
    void onAskNeedGold(bool isToast) { askNeedCurrency(eCurrency::Gold, isToast); }
    void onAskNeedGem(bool isToast) { askNeedCurrency(eCurrency::Gem, isToast); }
    /// Brings its counters back, for a window opened over it that does not show them itself.
    void showCurrencies();
    /// Over the shop itself, a toast takes the box's place.
    static void openNotEnoughCurrencyMsgBox(eCurrency currencyType);

protected:
    void onEnable() override;

    eCurrencyFlag m_currencyFlag = eCurrencyFlag::UseEnergyCore;
};

/// What a game panel is opened with.
struct UIGamePanelData : UIPanelData {
    eResource resourceId = eResource::None;
};

/// The base of the game's panels: it can open with a sound.
class UIGamePanel : public UIPanel {
public:
    void describe(Fields& fields) override;
    void open() override;

protected:
    void playOpenSfx() const;

private:
    eSfx m_openSfxId = eSfx::None;
};

} // namespace orefall
