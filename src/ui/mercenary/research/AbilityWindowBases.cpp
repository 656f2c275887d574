/*
 * Implements the shared parts of ability windows: the clickable ability node, the scroll list that
 * highlights one node, and the panel that shows the picked ability and its price. They are joined
 * by messages, not direct calls: a clicked node sends its id and content, the list marks the
 * matching node, and the panel shows itself and requests the ability. The panel's setters then
 * draw a state such as locked, purchasable or at maximum. The price stays stored, so a later DNA
 * currency message can recheck it without a new request.
 */
#include "ui/mercenary/research/AbilityWindowBases.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "app/services/GameSoundHelper.h"
#include "data/enums/UIMessage.h"
#include "data/save/LocalItem.h"
#include "data/settings/GameSettings.h"
#include "data/values/Economy.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/tutorial/UIQuestGuide.h"
#include "ui/tutorial/UIQuestGuideHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIAbilityWindowScrollItemAbility);
REGISTER_COMPONENT(UIAbilityWindowSelectInfo);

void UIAbilityWindowScrollItemAbility::describe(Fields& fields)
{
    fields("m_icon", m_icon)("m_level", m_level)("m_lines", m_lines)("m_select", m_select)("m_lock", m_lock);
    fields("m_notification", m_notification)("m_questGuideArrow", m_questGuideArrow);
}

void UIAbilityWindowScrollItemAbility::onClick()
{
    sendMessage(eUIMessage::SelectAbilityWindowData, m_abilityId, content());
    UIQuestGuideHelper::checkActive();
}

void UIAbilityWindowScrollItemAbility::setActiveQuestGuide(bool isActive, int questId)
{
    m_questGuideArrow->setActive(isActive, questId, -1);
}

void UIAbilityWindowScrollItemAbility::popLevelUpEffect()
{
    GamePoolHelper::instance()->popSkillLevelUpEffect(&m_icon->node());
}

void UIAbilityWindowScrollItemAbility::setIcon(int iconId)
{
    GameResourceHelper::instance()->setSprite(m_icon, iconId);
}

// A locked node is tinted grey, shows the lock and hides its level; the level text is still
// written while hidden.
void UIAbilityWindowScrollItemAbility::setState(bool isUnlocked, int level, int maxLevel)
{
    setIconColor(isUnlocked ? Color() : Color{0.5f, 0.5f, 0.5f, 1});
    m_lock->setActive(!isUnlocked);
    m_level.gameObject->setActive(isUnlocked);
    m_level.value.setText(StringHelper::toRatio(level, maxLevel));
}

void UIAbilityWindowScrollItemAbility::setLinesLit(bool isLit)
{
    const auto& colors = GameSettings::instance()->ui.laboratory;
    setLineColor(isLit ? colors.activeLineColor : colors.inactiveLineColor);
}

void UIAbilityWindowScrollItemAbility::setIconColor(const Color& color)
{
    m_icon->setColor(color);
}

void UIAbilityWindowScrollItemAbility::setLineColor(const Color& color)
{
    for (const Ref<Image>& line : m_lines)
        line->setColor(color);
}

void UIAbilityWindowScrollView::onCreate()
{
    UIScrollView::onCreate();
    // Selections for other content are ignored, so picking a node there does not clear the
    // highlight in this list.
    registMessage(eUIMessage::SelectAbilityWindowData, [this](int abilityId, eContent content) {
        if (isOwnContent(content))
            selectAbility(abilityId);
    });
}

// Visits every node, since this pass also clears the old selection. An id that no node carries
// leaves none selected.
void UIAbilityWindowScrollView::selectAbility(int abilityId)
{
    for (const AbilityNode& ability : m_abilities)
        ability->select(ability->abilityId() == abilityId);
}

void UIAbilityWindowSelectInfo::Ability::describe(Fields& fields)
{
    fields("currentValue", currentValue)("nextValue", nextValue)("maxValue", maxValue)("arrow", arrow);
}

// At the maximum there is no next step, so the current text also goes to maxValue. With "10" and
// "12", isMax false shows 10, the arrow and 12; isMax true shows 10 alone.
void UIAbilityWindowSelectInfo::Ability::setValues(const std::string& current, const std::string& next,
                                                   bool isMax) const
{
    setActiveMax(isMax);
    currentValue.setText(current);
    nextValue.setText(next);
    maxValue.setText(current);
}

void UIAbilityWindowSelectInfo::Ability::setLockValue(const std::string& first) const
{
    // This has to come first: its setActiveMax(false) turns on the current value and the arrow,
    // which setActiveLock then hides, leaving only the first value visible.
    setValues("", first, false);
    setActiveLock();
}

void UIAbilityWindowSelectInfo::Ability::setActiveMax(bool isMax) const
{
    currentValue.setActive(!isMax);
    arrow->setActive(!isMax);
    nextValue.setActive(!isMax);
    maxValue.setActive(isMax);
}

void UIAbilityWindowSelectInfo::Ability::setActiveLock() const
{
    currentValue.setActive(false);
    arrow->setActive(false);
    nextValue.setActive(true);
    maxValue.setActive(false);
}

void UIAbilityWindowSelectInfo::Icon::describe(Fields& fields)
{
    fields("image", image)("isLock", isLock);
}

void UIAbilityWindowSelectInfo::describe(Fields& fields)
{
    fields("m_abilityEffectName", m_abilityEffectName)("m_desc", m_desc)("m_icon", m_icon)("m_level", m_level);
    fields("m_unlockCondition", m_unlockCondition)("m_upgrade", m_upgrade)("m_max", m_max);
    fields("m_baseContentType", m_baseContentType);
}

void UIAbilityWindowSelectInfo::expose(Methods& methods)
{
    methods("upgrade", &UIAbilityWindowSelectInfo::upgrade);
    methods("onUpgrade", &UIAbilityWindowSelectInfo::requestUpgrade);
}

void UIAbilityWindowSelectInfo::onCreate()
{
    registMessage(eUIMessage::SelectAbilityWindowData, &UIAbilityWindowSelectInfo::selectAbilityWindowDataCallback);
    registMessage(eUIMessage::UpdateCurrency, [this](eCurrency type, const Ptr<LocalBigMoneyItem>& currency) {
        if (type == eCurrency::DNA && m_abilityId > 0)
            checkEnoughCurrency(currency->count());
    });
    // The panel starts hidden, and the selection message registered above is what shows it.
    node().setActive(false);
}

void UIAbilityWindowSelectInfo::selectAbilityWindowDataCallback(int abilityId, eContent content)
{
    // A second finger may pick another node while the first holds the price button: the hold was for the first node.
    if (abilityId != m_abilityId)
        m_upgrade->node().find<UIAutoHoldButton>()->cancel();
    const bool isShown = content == m_baseContentType && abilityId != 0;
    node().setActive(isShown);
    if (!isShown)
        return;
    // Must stay below the comparison that cancels a hold, which needs the old id. Hiding the panel
    // returns earlier, so the previous id is kept then.
    m_abilityId = abilityId;
    requestGetAbility();
}

void UIAbilityWindowSelectInfo::upgrade(const UIAutoHoldButton::Completion& done)
{
    // The request runs first and the button is checked afterwards, so a purchase that leaves the
    // button hidden reports false even though it succeeded.
    done(requestUpgrade() && m_upgrade->node().isActive());
}

void UIAbilityWindowSelectInfo::checkEnoughCurrency(const BigMoney& dna)
{
    m_upgrade->setCurrencyAvaliable(m_needCurrency <= dna, true);
}

void UIAbilityWindowSelectInfo::setHeader(int iconId, int nameId, int descId)
{
    GameResourceHelper::instance()->setSprite(m_icon.image, iconId);
    setAbilityEffectName(nameId);
    setDescription(descId);
}

void UIAbilityWindowSelectInfo::setAbilityEffectName(int nameId)
{
    m_abilityEffectName.setText(StringHelper::get(nameId));
}

void UIAbilityWindowSelectInfo::setDescription(int descId)
{
    m_desc.setText(StringHelper::get(descId));
}

// Level 0 is displayed as defaultLevel: with level 0, default 1 and maximum 20, the ratio is built
// from 1 and 20.
void UIAbilityWindowSelectInfo::setLevel(int level, int maxLevel, int defaultLevel)
{
    setActiveLockIcon(false);
    m_level.setActive(true);
    m_level.setText(StringHelper::toRatio(level == 0 ? defaultLevel : level, maxLevel));
}

// Shows the lock with neither a price button nor the maximum mark, unlike setOpenLock, which keeps
// the button visible.
void UIAbilityWindowSelectInfo::setLock()
{
    hideUpgrade(false);
    setActiveLockIcon(true);
}

void UIAbilityWindowSelectInfo::setUnlockCondition(const std::string& text)
{
    m_unlockCondition.setActive(!text.empty());
    m_unlockCondition.setText(text);
}

// The price is that of the next level, so level 4 is priced as 5. At the maximum nothing is
// calculated and m_needCurrency keeps its last value.
void UIAbilityWindowSelectInfo::setUpgrade(const BigMoney& initial, const BigMoney& increase, int level,
                                           const BigMoney& dna, bool isMaxLevel)
{
    if (isMaxLevel)
        hideUpgrade(true);
    else
        setPrice("do_upgrade", BigMoney(Economy::calcUpgradeCurrency(initial, increase, level + 1)), dna);
}

void UIAbilityWindowSelectInfo::setPrice(std::string_view titleCode, const BigMoney& price, const BigMoney& dna)
{
    // Stored before checkEnoughCurrency reads it below; later DNA updates compare against this
    // value too.
    m_needCurrency = price;
    setActiveMax(false);
    m_upgrade->setActive(true);
    m_upgrade->setNeedCurrency(price.toString());
    m_upgrade->setText(1, StringHelper::get(titleCode));
    checkEnoughCurrency(dna);
}

void UIAbilityWindowSelectInfo::hideUpgrade(bool isMax)
{
    m_upgrade->setActive(false);
    setActiveMax(isMax);
}

// Sets no price itself: m_needCurrency stays as it was until setPrice is called.
void UIAbilityWindowSelectInfo::setOpenLock()
{
    setActiveMax(false);
    m_upgrade->setActive(true);
    setActiveLockIcon(true);
}

void UIAbilityWindowSelectInfo::announceUpgrade(const Ptr<LocalBigMoneyItem>& dna)
{
    GameSoundHelper::instance()->playShare(eSfx::ClickLevelUpButton);
    postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, dna);
}

} // namespace orefall
