/*
 * Fills the cards for mercenaries and catalog objects, and formats grades and battle power. A
 * mercenary card comes from a pool: `pop` attaches it to its parent, fills it through `initialize`
 * and only then hands it to the caller's callback. Later changes reach the card through `upgrade`,
 * which refreshes only what can grow or die. A catalog card is instantiated anew and returned
 * directly.
 */
#include "ui/common/Cards.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/settings/GameSettings.h"
#include "data/tables/UnitTables.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/ui/UIHelper.h"
#include "model/units/Barracks.h"
#include "model/units/DeployedMercenaryHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIMercenaryItem);
REGISTER_COMPONENT(UICatalogItem);
REGISTER_COMPONENT(UIGrade);
REGISTER_COMPONENT(UIBattlePowerGauge);

namespace {

// The level background and the grade text both take their colour from here, so a grade looks the
// same in either place.
Color colorOf(eGrade grade)
{
    return GameSettings::instance()->common.gradeColor.getColor(grade);
}

} // namespace

void UIMercenaryItem::pop(Ref<Node> parent, const Ptr<LocalMercenary>& mercenary, Callback callback)
{
    pop(parent, mercenary, eResource::UIMercenaryItem, std::move(callback));
}

void UIMercenaryItem::popSmall(Ref<Node> parent, const Ptr<LocalMercenary>& mercenary, Callback callback)
{
    pop(parent, mercenary, eResource::UIMercenaryItem_Small, std::move(callback));
}

void UIMercenaryItem::pop(Ref<Node> parent, const Ptr<LocalMercenary>& mercenary, eResource resourceId,
                          Callback callback)
{
    // The card arrives through a callback, so the parent, the mercenary and the caller's callback
    // are captured by copy and don't depend on this call's arguments. If no card comes, the
    // caller's callback isn't run.
    GamePoolHelper::instance()->pop<UIMercenaryItem>(resourceId, [=](Ref<UIMercenaryItem> card) {
        if (!card)
            return;
        UIHelper::setParent(parent, &card->node(), SetParentOption::fullAndReset());
        card->initialize(mercenary);
        if (callback)
            callback(card);
    });
}

void UIMercenaryItem::describe(Fields& fields)
{
    fields("m_gradeBg", m_gradeBg)("m_gradeIcon", m_gradeIcon)("m_mercenaryIcon", m_mercenaryIcon);
    fields("m_attackTypeIcon", m_attackTypeIcon)("m_levelBg", m_levelBg)("m_levelText", m_levelText);
    fields("m_mercenaryObject", m_mercenaryObject)("m_destroyed", m_destroyed)("m_deployed", m_deployed);
    fields("m_notification", m_notification)("m_recoveryEffect", m_recoveryEffect);
}

void UIMercenaryItem::initialize(const Ptr<LocalMercenary>& mercenary)
{
    // A null mercenary or id 0 leaves the card just as it was, with whatever it showed before.
    if (!mercenary || mercenary->id() == 0)
        return;
    const auto row = getRow<MercenaryRow>(mercenary->id());
    m_mercenaryId = mercenary->id();
    m_mercenaryUuid = mercenary->uuid();
    m_attackType = mercenary->attackType();
    m_grade = row->m_grade;

    GameResourceHelper& resources = *GameResourceHelper::instance();
    m_gradeBg->setSprite(resources.getGradeBg(m_grade));
    m_gradeIcon->setSprite(resources.getMiniGrade(m_grade));
    m_mercenaryIcon->setSprite(resources.getSprite(row->m_spriteId));
    m_attackTypeIcon->setSprite(resources.getSprite(row->m_attackType));
    setLevelBg(m_grade);
    showProgress(*mercenary);
    // A card from the pool may have served another mercenary, so the deployed mark and the
    // recovery effect are reset.
    m_isShowDeployed = false;
    m_deployed->setActive(false);
    setActiveRecoveryEffect(false);
}

// The uuid decides and not the id, as two mercenaries can share a table row. The argument must not
// be null.
void UIMercenaryItem::upgrade(const Ptr<LocalMercenary>& mercenary)
{
    if (mercenary->uuid() == m_mercenaryUuid)
        showProgress(*mercenary);
}

void UIMercenaryItem::showProgress(const LocalMercenary& mercenary)
{
    m_battlePower = mercenary.getBattlePower();
    m_mercenaryLevel = mercenary.level();
    m_levelText.setText(StringHelper::toLevel(m_mercenaryLevel));
    setDead(mercenary.isDead());
}

// Takes the grade's colour but keeps the background's own alpha: at alpha 0.5 it stays half
// transparent in every grade.
void UIMercenaryItem::setLevelBg(eGrade grade)
{
    setActiveLevel(true);
    m_levelBg->setColor(colorOf(grade).withAlpha(m_levelBg->color().a));
}

void UIMercenaryItem::setActiveLevel(bool isActive)
{
    m_levelBg->node().setActive(isActive);
}

// Sets each part in both directions, so false fully undoes true. The grade background is greyed
// here because `setGrayScaleMaterial` covers only the two icons.
void UIMercenaryItem::setDead(bool isDead)
{
    m_isDead = isDead;
    m_destroyed->setActive(isDead);
    m_notification->setActive(isDead);
    m_gradeBg->setGrey(isDead ? 1 : 0);
    setGrayScaleMaterial(isDead ? 1 : 0);
}

void UIMercenaryItem::setGrayScaleMaterial(float amount)
{
    m_mercenaryIcon->setGrey(amount);
    m_attackTypeIcon->setGrey(amount);
}

// `initialize` clears `m_isShowDeployed`, so the flag has to be set after it and before this call,
// or the mark stays hidden.
void UIMercenaryItem::setDeployed()
{
    m_deployed->setActive(m_isShowDeployed && DeployedMercenaryHelper::isDeployed(m_mercenaryUuid));
}

// The card turns alive in any case. The effect and the timer that ends it are started only while
// the node is active.
void UIMercenaryItem::recoveryWithEffect()
{
    setDead(false);
    if (!node().isActive())
        return;
    setActiveRecoveryEffect(true);
    startRoutine(CoroutineHelper::coWait(m_recoveryEffect.showTime, [this] { setActiveRecoveryEffect(false); }));
}

void UIMercenaryItem::setMercenaryObjectFullScreen()
{
    UIHelper::setFullScreen(m_mercenaryObject);
}

RectNode& UIMercenaryItem::getRect() const
{
    return RectNode::of(node());
}

// The card is returned even for object id 0, which `initialize` skips, so it then looks as its
// template does.
Ref<UICatalogItem> UICatalogItem::create(Ref<Node> parent, eCatalog catalog, int objectId)
{
    const auto card = GameResourceHelper::instance()->instantiate<UICatalogItem>(eResource::UICatalogItem);
    card->setParent(parent, SetParentOption::fullAndReset());
    card->initialize(catalog, objectId);
    return card;
}

void UICatalogItem::describe(Fields& fields)
{
    fields("m_objectTypeBg", m_objectTypeBg)("m_objectIcon", m_objectIcon)("m_CatalogObject", m_CatalogObject);
}

void UICatalogItem::initialize(eCatalog catalog, int objectId)
{
    if (objectId == 0)
        return;
    const auto row = getTable<CatalogTable>().getRow(catalog, objectId);
    m_objectId = objectId;
    m_objectType = catalog;
    m_objectTypeBg->setSprite(GameResourceHelper::instance()->getCatalogTypeBg(row->m_catalogType));
    GameResourceHelper::instance()->setSprite(m_objectIcon, row->m_spriteId);
}

void UICatalogItem::setGrayScaleMaterial(float amount)
{
    m_objectTypeBg->setGrey(amount);
    m_objectIcon->setGrey(amount);
}

void UICatalogItem::setCatalogObjectFullScreen()
{
    UIHelper::setFullScreen(m_CatalogObject);
}

RectNode& UICatalogItem::getRect() const
{
    return RectNode::of(node());
}

void UIGrade::setGrade(eGrade grade)
{
    m_grade.setText(StringHelper::get(grade));
    m_grade.setColor(colorOf(grade));
}

void UIBattlePowerGauge::initialize(float maxValue)
{
    // Set before the base class initializes, so that the format is in place for any text made
    // there.
    setCustomValueFunc(getCustomValue);
    UIGauge::initialize(maxValue);
}

// The cast cuts the percent and doesn't round it: a fill of 0.456 gives 45%, and 100% appears only
// once the gauge is full.
std::string UIBattlePowerGauge::getCustomValue(float fill, float curValue, float /*maxValue*/)
{
    return formatText("{0:N0}({1}%)", curValue, static_cast<int>(fill * 100));
}

} // namespace orefall
