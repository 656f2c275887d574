/*
 * Runs the price button of an upgrade window, and for carriers also the step choice and the reward
 * gauge. A new carrier, a new step or a change in what the gold can pay all lead to selectLevel,
 * which asks for the currency and the laboratory and has the carrier's table price the step. The
 * result goes to the button, the ability rows and the reward, or all of them take the look of the
 * last level. Whether the gold is enough is kept in the button's own state, which isEnoughCurrency
 * reads back.
 */
#include "ui/mercenary/UIUpgradeSelector.h"

#include "app/services/GameResourceHelper.h"
#include "data/enums/UIMessage.h"
#include "data/save/LocalItem.h"
#include "data/tables/CarrierTables.h"
#include "engine/ui/Image.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/widgets/UIButtons.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/GameHelper.h"
#include "model/research/Laboratory.h"
#include "server/Requests.h"
#include "server/protocols/CurrencyProtocols.h"
#include "server/protocols/LaboratoryProtocols.h"
#include "ui/common/CurrencyMsgs.h"
#include "ui/mercenary/UIAbilities.h"

namespace orefall {

namespace {

eTable upgradeTableKey(eObjectUpgradeType type)
{
    // Types without a chain of levels, None among them, throw here, so initialize fails at once
    // instead of pricing from a wrong table.
    switch (type) {
    case eObjectUpgradeType::TransportShip: return TransportShipUpgradeRow::key;
    case eObjectUpgradeType::Shaft: return ShaftUpgradeRow::key;
    case eObjectUpgradeType::CargoShip: return CargoShipUpgradeRow::key;
    default: throw std::out_of_range("There is no upgrade table for " + enumName(type));
    }
}

} // namespace

REGISTER_COMPONENT(UIObjectUpgradeLevelGauge);
REGISTER_COMPONENT(UIObjectUpgradeSelectorReward);
REGISTER_COMPONENT(UIObjectUpgradeSelector);

void UIUpgradeSelector::describe(Fields& fields)
{
    fields("m_upgradeButton", m_upgradeButton)("m_currrencyIcon", m_currrencyIcon);
}

void UIUpgradeSelector::onCreate()
{
    // Changes of other currencies are dropped here, so an override of the callback can take the
    // amount to be in its own currency.
    registMessage(eUIMessage::UpdateCurrency, [this](eCurrency type, const Ptr<LocalBigMoneyItem>& currency) {
        if (type == m_currencyType)
            updateCurrencyCallback(currency);
    });
}

bool UIUpgradeSelector::isEnoughCurrency() const
{
    // Reads the look that was last given to the button and compares no amounts, so the answer is
    // as fresh as the last pricing.
    return !m_upgradeButton->isLackCurrency();
}

void UIUpgradeSelector::setDisableUpgrade()
{
    setCurrencyAvaliableUpgradeButton(false);
    m_upgradeButton->setUpgradeLevel(StringHelper::toLevel(m_level));
}

void UIUpgradeSelector::setCurrencyType(eCurrency currencyType)
{
    m_currencyType = currencyType;
    m_currrencyIcon->setSprite(GameResourceHelper::instance()->getSprite(currencyType));
}

void UIUpgradeSelector::setActiveCurrencyIcon(bool isActive)
{
    m_currrencyIcon->node().setActive(isActive);
}

void UIUpgradeSelector::setCurrencyAvaliableUpgradeButton(bool isAvailable)
{
    m_upgradeButton->setCurrencyAvaliable(isAvailable, true);
}

void UIUpgradeSelector::setNeedCurrencyUpgradeButton(const BigMoney& price)
{
    m_upgradeButton->setNeedCurrency(price.toString());
}

void UIUpgradeSelector::setUpgradeLevel(int level)
{
    m_upgradeButton->setUpgradeLevel(StringHelper::get("next_level_up", level));
}

void UIUpgradeSelector::setActiveUpgradeButton(bool isActive)
{
    m_upgradeButton->setActive(isActive);
}

void UIObjectUpgradeLevelGauge::describe(Fields& fields)
{
    UIGauge::describe(fields);
    fields("m_nextLevelBar", m_nextLevelBar);
}

void UIObjectUpgradeLevelGauge::setValue(int curLevel, int nextLevel, const iMinMax& levelRange)
{
    // Both bars are measured from the start of the reward range. With a range of 10 to 25, level
    // 16 fills 6 of 15, or 0.4, and a target of 20 fills 10 of 15, or about 0.67. This call sets
    // the range, so it comes before calcFillAmount, which is given a value alone.
    setValue(static_cast<float>(curLevel - levelRange.min), static_cast<float>(levelRange.max - levelRange.min));
    // A long step can pass the reward level: a target of 40 in the range 10 to 25 would give 2,
    // which is cut to a full bar.
    m_nextLevelBar->setFillAmount(clamp01(calcFillAmount(static_cast<float>(nextLevel - levelRange.min))));
}

void UIObjectUpgradeSelectorReward::RewardItem::describe(Fields& fields)
{
    fields("gameObject", gameObject)("icon", icon)("value", value);
}

void UIObjectUpgradeSelectorReward::describe(Fields& fields)
{
    fields("m_nextRewardLevel", m_nextRewardLevel)("m_levelGauge", m_levelGauge)("m_rewardItem", m_rewardItem);
}

void UIObjectUpgradeSelectorReward::setLevel(int curLevel, int upgradeLevel)
{
    // The range and the item are looked up for the carrier type, so initialize must have set it
    // before this runs.
    const auto reward = getTable<ObjectUpgradeRewardTable>().getReward(m_objectUpgradeType, curLevel, upgradeLevel);
    m_nextRewardLevel.setText(StringHelper::get("next_upgrade_reward_level", reward.levelRange.max));
    m_levelGauge->setValue(curLevel, upgradeLevel, reward.levelRange);
    setReardCount(reward.itemId);
}

void UIObjectUpgradeSelectorReward::setReardCount(int itemId)
{
    const auto row = getTable<ObjectUpgradeRewardTable>().getRewardRow(m_objectUpgradeType);
    // Undoes setMaxLevel, which hides the item; the same component serves one carrier after
    // another.
    m_rewardItem.gameObject->setActive(true);
    m_rewardItem.icon->setSprite(GameResourceHelper::instance()->getItemSprite(itemId));
    m_rewardItem.value.setText(StringHelper::toX(row->m_rewardItemCount));
}

void UIObjectUpgradeSelectorReward::setMaxLevel()
{
    m_rewardItem.gameObject->setActive(false);
    // A value of 1 out of 1 fills the gauge, as no further reward range is left to measure.
    m_levelGauge->setValue(1, 1);
    m_nextRewardLevel.setText(StringHelper::get("max"));
}

Ref<Node> UIObjectUpgradeSelectorReward::rewardItemIcon() const
{
    return &m_rewardItem.icon->node();
}

void UIObjectUpgradeSelector::describe(Fields& fields)
{
    UIUpgradeSelector::describe(fields);
    fields("m_reward", m_reward)("m_upgradeLevelGroup", m_upgradeLevelGroup);
}

void UIObjectUpgradeSelector::initialize(int upgradeOwnerId, eObjectUpgradeType type, int level, int selectLevelIndex,
                                         Ref<UIAbilities> uiAbilities)
{
    m_uiAbilities = uiAbilities;
    m_upgradeTable = upgradeTableKey(type);
    m_upgradeOwnerId = upgradeOwnerId;
    // The table, the owner, the level and the rows are all in place before selectLevel at the end,
    // which prices from them.
    setLevel(level);
    setCurrencyType(eCurrency::Gold);
    // The object before may have been at its last level.
    upgradeButton()->setInteractable(true);
    setActiveCurrencyIcon(true);
    m_reward->initialize(type);
    m_upgradeLevelGroup->setOn(selectLevelIndex);
    // Goes past onSelectLevel on purpose, since that skips an index equal to the last one, and a
    // new carrier or level needs new prices even when the step is the same.
    selectLevel(selectLevelIndex);
}

void UIObjectUpgradeSelector::onSelectLevel(int index)
{
    if (index != m_selectLevelIndex)
        selectLevel(index);
}

int UIObjectUpgradeSelector::getStepEndLevel() const
{
    // From level 25 with the step of 10, this gives 35. It is not cut to the last level here.
    return level() + GameHelper::upgradeIndexToLevel(static_cast<eUpgradeLevelIndex>(m_selectLevelIndex));
}

void UIObjectUpgradeSelector::selectLevel(int index)
{
    // Stored first, because getUpgradeInfo reaches it through getStepEndLevel. If a request below
    // fails, the widgets keep what they showed.
    m_selectLevelIndex = index;
    const auto currency = tryRequest(Req_GetCurrency{});
    const auto research = tryRequest(Req_GetLaboratory{});
    if (!currency || !research)
        return;

    if (const auto info = getUpgradeInfo(currency->gold->count(), research->laboratory.get())) {
        setDatas(*info);
    } else {
        // setDisableUpgrade puts the current level on the button, and setMaxLevel then replaces
        // the price, so this order matters.
        setDisableUpgrade();
        // Only the last level has no step: a step chosen there keeps the look of the last level.
        setMaxLevel();
    }
    m_uiAbilities->setLaboratoryStatus();
}

const IObjectUpgradeTable& UIObjectUpgradeSelector::upgradeTable() const
{
    // The cast is to a reference, so a table that is not a chain of levels throws std::bad_cast.
    return dynamic_cast<const IObjectUpgradeTable&>(getTable(m_upgradeTable));
}

std::optional<ObjectUpgradeTableInfo> UIObjectUpgradeSelector::getUpgradeInfo(const BigMoney& gold,
                                                                              const ILaboratory* laboratory) const
{
    return upgradeTable().getUiUpgradeInfo(m_upgradeOwnerId, level(), getStepEndLevel(), gold, laboratory);
}

// The price and the gains are those of the whole step, but the level is the highest that the gold reaches.
void UIObjectUpgradeSelector::setDatas(const ObjectUpgradeTableInfo& info)
{
    // At level 25 with the step of 10 and gold that reaches 28, the target is 28. When the gold
    // reaches nothing, the target is still 26, so the button and the gauge name a level above the
    // present one.
    m_upgradeLevel = std::max(info.enableUpgradeLevel, level() + 1);
    setEnableUpgradeStatus(info.isEnableUpgrade);
    setNeedCurrencyUpgradeButton(info.upgradeGold);
    setUpgradeLevel(m_upgradeLevel);
    m_uiAbilities->setIncAbilities(info.incAbilities);
    m_reward->setLevel(level(), m_upgradeLevel);
}

void UIObjectUpgradeSelector::updateCurrencyCallback(const Ptr<LocalBigMoneyItem>& gold)
{
    // Until initialize has run, the currency type is still EnergyCore and no table is chosen, so a
    // change of energy cores could come here with nothing to price.
    if (m_upgradeTable == eTable::None)
        return;
    // Prices the step with the new gold and compares the answer with the button's present look;
    // the full refill, with its two requests, runs when the two differ.
    const bool isAvailable =
        upgradeTable().isEnableUpgrade(m_upgradeOwnerId, level(), getStepEndLevel(), gold->count());
    if (isAvailable != isEnoughCurrency())
        selectLevel(m_selectLevelIndex); // the target level was worked out from the old gold
}

void UIObjectUpgradeSelector::setUpgradeRewardResult(const ObjectUpgradeReward& reward)
{
    // Either part of the reward may be missing or empty, and such a part sends no message. The
    // icon goes along as the place the reward starts from.
    for (const Ptr<LocalBigMoneyItem>& item : {reward.gem, reward.gold}) {
        if (item && !item->isEmpty())
            postMsg<SetCurrencyItemMsg>(eCurrencyValueId::InSide, item, m_reward->rewardItemIcon());
    }
}

void UIObjectUpgradeSelector::setMaxLevel()
{
    upgradeButton()->setNeedCurrency(StringHelper::get("max"));
    // Marks the button as unpayable, which is what makes isEnoughCurrency false at the last level.
    // The text colour has to be put back after this call, not before it.
    upgradeButton()->setCurrencyAvaliable(false);
    // Grey, but not in the colour of a price that cannot be paid.
    upgradeButton()->setOriginalTextColor();
    setActiveCurrencyIcon(false);
    m_reward->setMaxLevel();
}

} // namespace orefall
