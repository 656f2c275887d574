/*
 * Shows a mercenary's portrait half: name, power, type icons and a pooled model that can be
 * turned. setMercenary refreshes the texts and icons on each call but loads a model only while
 * there is none. It also stores the id and attack power that the press handlers use later. The
 * tooltip for the attack type runs on its own routines, with m_isHiding telling its update whether
 * a press may still cut it short.
 */
#include "ui/mercenary/UIMercenaryInfoMercenary.h"

#include "app/services/GamePoolHelper.h"
#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/settings/GameSettings.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitTables.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/ui/UIHelper.h"
#include "model/units/Barracks.h"
#include "ui/common/SmallWidgets.h"
#include "ui/mercenary/MercenaryActions.h"
#include "ui/mercenary/MercenaryPopups.h"
#include "world/planet/entities/FighterModels.h"

namespace orefall {

REGISTER_COMPONENT(UIMercenaryInfoAttackTypeToolTip);
REGISTER_COMPONENT(UIMercenaryInfoMercenary);

void UIMercenaryInfoAttackTypeToolTip::describe(Fields& fields)
{
    fields("m_text", m_text)("m_canvasGroup", m_canvasGroup);
}

void UIMercenaryInfoAttackTypeToolTip::initialize(eAttackType attackType)
{
    m_isHiding = true;
    m_text.setText(StringHelper::get(attackType));
    m_canvasGroup->setAlpha(0);
    node().setActive(false);
}

void UIMercenaryInfoAttackTypeToolTip::open()
{
    // The node stays active until the fade-out has ended, so a press during the fade does not open
    // it again.
    if (node().isActiveSelf())
        return;
    node().setActive(true);
    startRoutine(coShow());
}

void UIMercenaryInfoAttackTypeToolTip::onUpdate()
{
    // Once hiding has begun, further presses are ignored; otherwise each would stop the fade and
    // start it anew.
    if (m_isHiding || !Input::wasPointerPressed())
        return;
    // Ends coShow with its wait, which would otherwise go on to a second coHide.
    stopAllRoutines();
    startRoutine(coHide());
}

Routine UIMercenaryInfoAttackTypeToolTip::coShow()
{
    m_isHiding = false;
    co_await coFadeTo(1);
    co_await seconds(GameSettings::instance()->ui.mercenaryInfo.attackTypeToolTipShowTime);
    co_await coHide();
}

Routine UIMercenaryInfoAttackTypeToolTip::coHide()
{
    m_isHiding = true;
    co_await coFadeTo(0);
    node().setActive(false);
}

// Starts from the present alpha and not from a fixed end, so a fade-in interrupted at 0.4 fades
// out from 0.4 without a jump.
Routine UIMercenaryInfoAttackTypeToolTip::coFadeTo(float alpha)
{
    return CoroutineHelper::coChangeValue(m_canvasGroup->alpha(), alpha, CoroutineHelper::createTimeType(0.5f),
                                          [this](float value, bool) { m_canvasGroup->setAlpha(value); });
}

void UIMercenaryInfoMercenary::describe(Fields& fields)
{
    fields("m_battlePower", m_battlePower)("m_grade", m_grade)("m_mercenaryName", m_mercenaryName);
    fields("m_attackType", m_attackType)("m_attackTypeToolTip", m_attackTypeToolTip);
    fields("m_attackRangeType", m_attackRangeType)("m_skill", m_skill);
    fields("m_mercenaryModelParent", m_mercenaryModelParent)("m_dragRotator", m_dragRotator);
}

void UIMercenaryInfoMercenary::expose(Methods& methods)
{
    methods("onAttackType", &UIMercenaryInfoMercenary::onAttackType)("onSkill", &UIMercenaryInfoMercenary::onSkill);
    methods("onAttackRangeType", &UIMercenaryInfoMercenary::onAttackRangeType);
}

void UIMercenaryInfoMercenary::onCreate()
{
    // UIMercenaryInfoWindow::resume is the counterpart that makes the model visible again.
    registMessage(eUIMessage::HideMercenaryInfoModel, [this] { setActiveModel(false); });
    registMessage(eUIMessage::RecoveryMercenary, [this](Uuid, int mercenaryId) {
        if (m_mercenaryModel && mercenaryId == m_mercenaryId)
            m_mercenaryModel->setDestroyed(false);
    });
}

void UIMercenaryInfoMercenary::onDispose()
{
    // Emptied first, so a repeated disposal does not return the same model twice.
    if (const Ref<MercenaryModel> model = std::exchange(m_mercenaryModel, nullptr))
        model->Dispose();
}

// Called on opening and again after a level-up. The id must be stored before loadModel, which
// looks up its row by it.
void UIMercenaryInfoMercenary::setMercenary(const LocalMercenary& mercenary)
{
    GameResourceHelper& resources = *GameResourceHelper::instance();
    const auto row = getRow<MercenaryRow>(mercenary.id());
    m_mercenaryId = mercenary.id();
    // Kept as text for onAttackRangeType, and renewed here so that the window opened from there
    // shows the power of the current level.
    m_attackPower = mercenary.lastAbilities().getValue(eAbility::AttackPower).value_or("0");
    m_battlePower.setText(StringHelper::toStr(mercenary.getBattlePower(), true));
    m_mercenaryName.setText(row->m_name);
    m_grade->setSprite(resources.getSprite(row->m_grade));
    m_attackType->setSprite(resources.getSprite(row->m_attackType));
    m_attackRangeType->setSprite(resources.getSprite(row->m_attackRangeType));
    resources.setSprite(m_skill, getRow<SkillRow>(row->m_skillId)->m_iconId);
    m_attackTypeToolTip->initialize(row->m_attackType);
    if (!m_mercenaryModel)
        loadModel(mercenary.isDead());
}

void UIMercenaryInfoMercenary::loadModel(bool isDead)
{
    const auto row = getRow<MercenaryRow>(m_mercenaryId);
    const auto show = [this, row, isDead](Ref<MercenaryModel> model) {
        // m_mercenaryModel then stays empty, and the next setMercenary asks the pool again.
        if (!model)
            return;
        m_mercenaryModel = model;
        model->initialize(row->m_id, nullptr);
        model->setGrade(row->m_grade);
        // Set for the living as well, because a pooled model may last have been shown as
        // destroyed.
        model->setDestroyed(isDead);
        placeModel();
    };
    GamePoolHelper::instance()->pop<MercenaryModel>(row->m_modelId, bound(show));
}

void UIMercenaryInfoMercenary::placeModel()
{
    m_mercenaryModel->setTempLayer(windowModelLayer);
    UIHelper::setParent(m_mercenaryModelParent, &m_mercenaryModel->node(), SetParentOption::notFullAndReset());
    // The model's own placement is applied to the parent node, and scale and position are each
    // taken over only if the model asks for it. Otherwise the parent keeps what it had.
    const auto& placement = m_mercenaryModel->mercenaryInfoWindowPosition();
    if (placement.isSyncScale)
        m_mercenaryModelParent->setLocalScale(placement.transform->localScale());
    if (placement.isSyncPosition)
        m_mercenaryModelParent->setLocalPosition(placement.transform->localPosition());
    m_dragRotator->beginDrag();
}

// Does nothing until a model has arrived.
void UIMercenaryInfoMercenary::setActiveModel(bool isActive)
{
    if (m_mercenaryModel)
        m_mercenaryModel->setActive(isActive);
}

void UIMercenaryInfoMercenary::onAttackRangeType()
{
    UIAttackInfoWindow::createAttackRangeType(getRow<MercenaryRow>(m_mercenaryId)->m_attackRangeType, m_attackPower);
}

void UIMercenaryInfoMercenary::onSkill()
{
    UIAttackInfoWindow::createSkill(getRow<MercenaryRow>(m_mercenaryId)->m_skillId);
}

} // namespace orefall
