/*
 * Runs the bar of the four battle skills: it shows the buttons whose skills are unlocked, folds in
 * and out, and turns clicks and drops into Req_OperateActiveSkills requests. The shield and the
 * restore skill go out straight from their click, while the two bombs arrive as a
 * DropActiveSkillToTarget message at the end of a drag. The quantum bomb is requested at once; the
 * nuclear one first fills a loading bar in a routine. A cool time starts after the request has
 * succeeded.
 */
#include "ui/battle/planet/SkillBar.h"

#include "app/services/GameSoundHelper.h"
#include "data/settings/GameSettings.h"
#include "engine/animation/Animator.h"
#include "framework/routines/CoroutineHelper.h"
#include "server/Requests.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/CurrencyProtocols.h"
#include "ui/battle/planet/SkillButtons.h"
#include "ui/common/SmallWidgets.h"
#include "ui/common/UIGameHud.h"
#include "world/planet/NormalPlanetEntityManager.h"

namespace orefall {

REGISTER_COMPONENT(UINormalPlanetBattleSkill);

void UINormalPlanetBattleSkill::describe(Fields& fields)
{
    fields("m_animator", m_animator)("m_nuclearBtn", m_nuclearBtn)("m_quantumBtn", m_quantumBtn);
    fields("m_restoreBtn", m_restoreBtn)("m_energyShieldBtn", m_energyShieldBtn);
    fields("m_emptyAvtiveSkill", m_emptyAvtiveSkill)("m_dragAndDropInfo", m_dragAndDropInfo);
    fields("m_skillPopUpButton", m_skillPopUpButton);
}

void UINormalPlanetBattleSkill::expose(Methods& methods)
{
    using Bar = UINormalPlanetBattleSkill;
    methods("onClickSkillSlot", &Bar::onClickSkillSlot);
    methods("onOperateEneryShield", &Bar::onOperateEneryShield)("onOperateRestore", &Bar::onOperateRestore);
    methods("onQuantumSkillPointerDownEvent", &Bar::onQuantumSkillPointerDownEvent);
    methods("onNuclearBombSkillPointerDownEvent", &Bar::onNuclearBombSkillPointerDownEvent);
}

void UINormalPlanetBattleSkill::onCreate()
{
    registMessage(eUIMessage::DropActiveSkillToTarget, &UINormalPlanetBattleSkill::onDrop);
}

void UINormalPlanetBattleSkill::initialize()
{
    initSkillSlots();
    m_dragAndDropInfo->setActive(false);
}

// Each button is reset first and then hidden if its skill is still locked. The sign for an empty
// bar shows when all four are locked; one open skill is enough to hide it. Without an answer the
// buttons and the sign stay as they are.
void UINormalPlanetBattleSkill::initSkillSlots()
{
    const auto res = tryRequest(Req_GetActiveSkills{});
    if (!res)
        return;
    bool isAnyOpen = false;
    for (const Ref<UINormalPlanetActiveSkill>& button :
         {Ref<UINormalPlanetActiveSkill>(m_nuclearBtn), m_quantumBtn, m_restoreBtn, m_energyShieldBtn}) {
        button->initBtnInfo();
        const bool isOpen = !res->activeSkills->findLocalActiveSkill(button->skillType())->isLock();
        button->node().setActive(isOpen);
        isAnyOpen |= isOpen;
    }
    m_emptyAvtiveSkill->setActive(!isAnyOpen);
}

void UINormalPlanetBattleSkill::loadClickHand()
{
    // Both tests stand before the request, so the save's one showing is not spent while a hand is
    // already up or after the hints were taken away.
    if (m_clickHand || m_isHintless)
        return;
    const auto res = tryRequest(Req_GetIsShowSkillButtonClickHandAndHide{});
    if (res && res->isShowSkillButtonClickHand)
        m_clickHand = &UIGameHud::create<UIClickHand>(m_skillPopUpButton, eResource::UIClickHand)->node();
}

void UINormalPlanetBattleSkill::hideHints()
{
    // Makes a later loadClickHand() return at its first test.
    m_isHintless = true;
    if (m_clickHand)
        m_clickHand->destroy();
    m_coHideDragAndDrop.stop();
    m_dragAndDropInfo->setActive(false);
    m_nuclearBtn->hideDragHand();
    m_quantumBtn->hideDragHand();
}

void UINormalPlanetBattleSkill::onClickSkillSlot()
{
    m_isOpen = !m_isOpen;
    m_animator->setInt("motion", toInt(m_isOpen ? eMotion::Show : eMotion::Hide));
    if (m_clickHand)
        m_clickHand->destroy();
    m_dragAndDropInfo->setActive(false);
}

void UINormalPlanetBattleSkill::onOperateEneryShield()
{
    // The shield is not aimed, so the origin goes out as its target.
    operateEnergyShield(Vec3(0));
}

void UINormalPlanetBattleSkill::onOperateRestore()
{
    operateRestore(Vec3(0));
}

void UINormalPlanetBattleSkill::onQuantumSkillPointerDownEvent()
{
    showDragAndDrop(*m_quantumBtn);
}

void UINormalPlanetBattleSkill::onNuclearBombSkillPointerDownEvent()
{
    showDragAndDrop(*m_nuclearBtn);
}

void UINormalPlanetBattleSkill::showDragAndDrop(UINormalPlanetActiveSkill& button)
{
    button.showDragHand();
    m_dragAndDropInfo->setActive(true);
    // A second press restarts the time. With a show time of 3 seconds and presses at 0 and 2, the
    // text goes at 5; the first timer, left running, would take it away at 3.
    m_coHideDragAndDrop.stop();
    m_coHideDragAndDrop = startRoutine(CoroutineHelper::coWait(GameSettings::instance()->battle.dragAndDropInfoShowTime,
                                                               [this] { m_dragAndDropInfo->setActive(false); }));
}

void UINormalPlanetBattleSkill::onDrop(Vec3 target, eActiveSkill skill, bool isUse)
{
    m_dragAndDropInfo->setActive(false);
    if (!isUse)
        return;
    // The quantum bomb strikes at once. A nuclear drop during a launch is ignored, so a second
    // launch cannot start over the first.
    if (skill == eActiveSkill::QuantumBomb)
        operateQuantumBomb(target);
    else if (skill == eActiveSkill::Nuclear && !m_isGoNuclearExplosion)
        startRoutine(launchNuclearMissile(target));
}

void UINormalPlanetBattleSkill::operateEnergyShield(Vec3 target) const
{
    operate(*m_energyShieldBtn, target);
}

void UINormalPlanetBattleSkill::operateRestore(Vec3 target) const
{
    operate(*m_restoreBtn, target);
}

void UINormalPlanetBattleSkill::operateQuantumBomb(Vec3 target) const
{
    operate(*m_quantumBtn, target);
}

void UINormalPlanetBattleSkill::operate(UINormalPlanetActiveSkill& button, Vec3 target)
{
    // A request without an answer starts no cool time, so the button stays usable.
    if (tryRequest(Req_OperateActiveSkills{.target = target, .skillType = button.skillType()}))
        button.activateSkillCoolTime();
}

Routine UINormalPlanetBattleSkill::launchNuclearMissile(Vec3 target)
{
    // Set before the first wait, so that a drop during the flight finds it. operateNuclearEffect()
    // clears it once the strike has gone through.
    m_isGoNuclearExplosion = true;
    GameSoundHelper::instance()->playSingle(eSfx::Nuclear_Shoting, true);
    m_nuclearBtn->showLoadingBar();
    co_await CoroutineHelper::coUpdateTime(m_nuclearBtn->holdingTime(),
                                           [this](float share) { m_nuclearBtn->updateLoadingBar(share); });
    // A bomb that arrives after the battle is not dropped, and the button stays as the launch left it.
    if (NormalPlanetEntityManager::instance()->isGoBattle())
        operateNuclearEffect(target);
}

void UINormalPlanetBattleSkill::operateNuclearEffect(Vec3 target)
{
    const Req_OperateActiveSkills strike{.target = target, .useValue = 1, .skillType = eActiveSkill::Nuclear};
    if (const auto res = tryRequest(strike)) {
        m_nuclearBtn->setInvisibleLoadingBar();
        m_nuclearBtn->updateBtnInfo(res->nuclearBombCount);
        // Comes after updateBtnInfo(), which turns the button on while bombs remain: with 2 left,
        // the cool time has to turn it off again.
        m_nuclearBtn->activateSkillCoolTime();
        m_isGoNuclearExplosion = false;
    }
}

} // namespace orefall
