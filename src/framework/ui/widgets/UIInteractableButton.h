#pragma once

#include "framework/ui/TextSelector.h"

namespace engine {
class Button;
class Image;
class Sprite;
} // namespace engine

namespace CorvaneHelper {

class BigMoney;

/// Switches the `Button` of its node on and off.
class UIInteractableBaseButton : public Component {
public:
    /// With `isOnlyGraphicModify` only the look changes, and the button still takes taps.
    virtual void setInteractable(bool isInteractable, bool isOnlyGraphicModify = false);
    bool isInteractable() const;
    void setActive(bool isActive) { node().setActive(isActive); }

protected:
    void onCreate() override { checkButtonComponent(); }
    /// Finds the button, once. A node that has been hidden from the start is shown by that.
    void checkButtonComponent();

    Ref<Button> m_button;
};

/// A button whose images and texts have one look for each state.
class UITwoLookButton : public UIInteractableBaseButton {
public:
    /// An image's two looks. A sprite that is left out stays as it is.
    struct ImageInfo {
        Ref<Image> image;
        Ptr<Sprite> interactableSprite;
        Color interactableColor;
        Ptr<Sprite> notInteractableSprite;
        Color notInteractableColor{0.5f, 0.5f, 0.5f, 1};

        void describe(Fields& fields);
    };

    /// A label's two colours.
    struct TextInfo {
        TextSelector text;
        Color interactableColor;
        Color notInteractableColor{0.5f, 0.5f, 0.5f, 1};

        void describe(Fields& fields);
    };

    void describe(Fields& fields) override;

    void setInteractable(bool isInteractable, bool isOnlyGraphicModify = false) override;
    /// Nothing beyond the last text.
    void setText(int textInfoIndex, std::string_view text);
    /// Of the first image, until a state with a sprite of its own is set.
    virtual void changeButtonSprite(int spriteId);

protected:
    std::vector<ImageInfo> m_imageInfos;
    std::vector<TextInfo> m_textInfos;
};

/// A button whose template gives both looks.
class UIInteractableExpandButton : public UITwoLookButton {};

/// A button that greys out. Its template shows the enabled look, which it records before the first change.
class UIInteractableButton : public UITwoLookButton {
public:
    void setInteractable(bool isInteractable, bool isOnlyGraphicModify = false) override;
    void changeButtonSprite(int spriteId) override;
    /// Takes the present look as the enabled one.
    void setInfoOriginals();
    void setOriginalTextColor();

protected:
    void onCreate() override;

private:
    void recordOriginalsOnce();

    bool m_hasOriginals = false;
};

/// A button with a price, in text 0, and a level, in text 1.
class UICurrencyInteractableButton : public UIInteractableButton {
public:
    void setCurrencyAvaliable(bool isAvaliable, bool isOnlyGraphicModify = false);
    void checkEnoughCurrency(const BigMoney& curCurrency, const BigMoney& needCurrency);
    bool isLackCurrency() const { return !m_isAvaliable; }
    /// Enables it whatever the last price check found.
    void setButtonActiveOnlyCurrencyIsGold() { setInteractable(true); }

    void setNeedCurrency(std::string_view text) { setText(0, text); }
    void setUpgradeLevel(std::string_view text) { setText(1, text); }
    void setEmptyNeedGold() { setNeedCurrency("0"); }

private:
    bool m_isAvaliable = false;
};

} // namespace CorvaneHelper
