/*
 * Switches buttons between an enabled and a disabled look, together with or apart from whether
 * they take taps. The base class handles the `Button`, and `UITwoLookButton` adds colours and
 * sprites for its images and texts. `UIInteractableButton` reads the enabled half of those from
 * what is on screen, so it has to record it before a change reaches the images or texts.
 */
#include "framework/ui/widgets/UIInteractableButton.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "framework/core/Logx.h"
#include "framework/numbers/BigMoney.h"
#include "framework/ui/UISpriteSource.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UIInteractableBaseButton);
REGISTER_COMPONENT(UIInteractableExpandButton);
REGISTER_COMPONENT(UIInteractableButton);
REGISTER_COMPONENT(UICurrencyInteractableButton);

void UIInteractableBaseButton::checkButtonComponent()
{
    if (m_button)
        return;
    m_button = node().find<Button>();
    Logx::check(static_cast<bool>(m_button), "Failed UIInteractableButton, not find {0} button", node().name());
    // `m_button` is already filled here, so if showing the node runs `onCreate`, the nested call
    // returns at the first test.
    node().setActive(true);
}

void UIInteractableBaseButton::setInteractable(bool isInteractable, bool isOnlyGraphicModify)
{
    checkButtonComponent();
    if (m_button && !isOnlyGraphicModify)
        m_button->setInteractable(isInteractable);
}

bool UIInteractableBaseButton::isInteractable() const
{
    // Looked up afresh, because this may be asked before `m_button` is filled. It tells whether
    // taps are taken, which after a change of the graphics alone can differ from the look.
    const Ref<Button> button = node().find<Button>();
    return button && button->isInteractable();
}

void UITwoLookButton::ImageInfo::describe(Fields& fields)
{
    fields("image", image)("interactableSprite", interactableSprite)("interactableColor", interactableColor);
    fields("notInteractableSprite", notInteractableSprite)("notInteractableColor", notInteractableColor);
}

void UITwoLookButton::TextInfo::describe(Fields& fields)
{
    fields("text", text)("interactableColor", interactableColor)("notInteractableColor", notInteractableColor);
}

void UITwoLookButton::describe(Fields& fields)
{
    fields("m_imageInfos", m_imageInfos)("m_textInfos", m_textInfos);
}

void UITwoLookButton::setInteractable(bool isInteractable, bool isOnlyGraphicModify)
{
    UIInteractableBaseButton::setInteractable(isInteractable, isOnlyGraphicModify);
    for (const ImageInfo& info : m_imageInfos) {
        if (!info.image)
            continue;
        info.image->setColor(isInteractable ? info.interactableColor : info.notInteractableColor);
        if (const Ptr<Sprite>& sprite = isInteractable ? info.interactableSprite : info.notInteractableSprite)
            info.image->setSprite(sprite);
    }
    for (const TextInfo& info : m_textInfos)
        info.text.setColor(isInteractable ? info.interactableColor : info.notInteractableColor);
}

void UITwoLookButton::setText(int textInfoIndex, std::string_view text)
{
    if (textInfoIndex < std::ssize(m_textInfos))
        m_textInfos.at(textInfoIndex).text.setText(text);
}

void UITwoLookButton::changeButtonSprite(int spriteId)
{
    if (!m_imageInfos.empty())
        m_imageInfos.front().image->setSprite(UISpriteSource::instance().spriteOfResource(spriteId));
}

void UIInteractableButton::onCreate()
{
    UITwoLookButton::onCreate();
    recordOriginalsOnce();
}

void UIInteractableButton::setInteractable(bool isInteractable, bool isOnlyGraphicModify)
{
    // Recording must come before the change, or the grey of a first disabling would be kept as the
    // enabled colour.
    recordOriginalsOnce();
    UITwoLookButton::setInteractable(isInteractable, isOnlyGraphicModify);
}

void UIInteractableButton::changeButtonSprite(int spriteId)
{
    // Likewise, the template's sprite has to be recorded before this one replaces it.
    recordOriginalsOnce();
    UITwoLookButton::changeButtonSprite(spriteId);
}

// Not only in `onCreate`: a button below a hidden node is set before that runs.
void UIInteractableButton::recordOriginalsOnce()
{
    if (!m_hasOriginals)
        setInfoOriginals();
}

void UIInteractableButton::setInfoOriginals()
{
    // Set for direct calls as well, so that a later `recordOriginalsOnce` does not overwrite the
    // look taken here.
    m_hasOriginals = true;
    for (ImageInfo& info : m_imageInfos) {
        if (!info.image)
            continue;
        info.interactableColor = info.image->color();
        // The sprite is recorded only if the disabled state has one to swap it with. Otherwise it
        // stays null, `setInteractable` leaves the image's sprite alone, and one set by
        // `changeButtonSprite` lasts.
        info.interactableSprite = info.notInteractableSprite ? info.image->sprite() : nullptr;
    }
    for (TextInfo& info : m_textInfos)
        info.interactableColor = info.text.color();
}

void UIInteractableButton::setOriginalTextColor()
{
    // Without this the colours could still be those of the template's data rather than the ones on
    // screen.
    recordOriginalsOnce();
    for (const TextInfo& info : m_textInfos)
        info.text.setColor(info.interactableColor);
}

void UICurrencyInteractableButton::setCurrencyAvaliable(bool isAvaliable, bool isOnlyGraphicModify)
{
    setInteractable(isAvaliable, isOnlyGraphicModify);
    // Kept apart from the button's state, which `setButtonActiveOnlyCurrencyIsGold` changes
    // without touching this, so `isLackCurrency` still answers for the last price check.
    m_isAvaliable = isAvaliable;
}

void UICurrencyInteractableButton::checkEnoughCurrency(const BigMoney& curCurrency, const BigMoney& needCurrency)
{
    // An exact match is enough: 100 pays a price of 100.
    setCurrencyAvaliable(curCurrency >= needCurrency);
}

} // namespace CorvaneHelper
