/*
 * Implements the skill buttons and the window that aims a bomb. A button in its cool time is off
 * and counts down frame by frame, then a virtual hook decides whether it comes back on. For a
 * bomb, the button receives the drag events, opens the aiming window and passes the pointer on to
 * it; the window moves a mark over the ground and, on release, sends its position as a message.
 * During the aim the planet's camera is disabled, and the end of the drag must enable it again.
 */
#include "ui/battle/planet/SkillButtons.h"

#include "app/services/GameResourceHelper.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "server/Requests.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "ui/battle/UINormalPlanetScene.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/SmallWidgets.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/effects/ActiveSkillEffects.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

REGISTER_COMPONENT(UINormalPlanetActiveSkillDrag);
REGISTER_COMPONENT(UINormalPlanetActiveSkill);
REGISTER_COMPONENT(UINormalPlanetEnergyShield);
REGISTER_COMPONENT(UINormalPlanetRestoreSkill);
REGISTER_COMPONENT(UINormalPlanetAttackSkill);
REGISTER_COMPONENT(UINormalPlanetQuantumBomb);
REGISTER_COMPONENT(UINormalPlanetNuclearBomb);

void UINormalPlanetActiveSkillDrag::initialize(const Ptr<UIWidgetData>& data)
{
    UIGameWindow::initialize(data);
    m_skillType = dataAs<UINormalPlanetActiveSkillDragData>()->skillType;
}

void UINormalPlanetActiveSkillDrag::OnDragBegin(const PointerEvent& pointer)
{
    // In the world: below this window it would be drawn as a part of the interface.
    m_dragObject = GameResourceHelper::instance()->instantiate<ActiveSkillBombTarget>(eResource::ActiveSkillBombTarget);
    m_dragObject->setRadius(m_skillType);
    // Puts the mark under the finger at once, before the first move arrives.
    OnDrag(pointer);
}

void UINormalPlanetActiveSkillDrag::OnDrag(const PointerEvent& pointer)
{
    // The height is set to 0, so a hit on something tall still keeps the mark on the ground: (4,
    // 2.5, 7) gives (4, 0, 7). A ray that hits nothing leaves the mark where it was.
    if (const auto hit = Physics::raycast(Camera::main()->screenPointToRay(pointer.position)))
        m_dragObject->node().setPosition({hit->point.x, 0, hit->point.z});
}

void UINormalPlanetActiveSkillDrag::DropEffect()
{
    // The position is read before the window closes, since onDispose() destroys the mark.
    sendMessage(eUIMessage::DropActiveSkillToTarget, m_dragObject->node().position(), m_skillType, true);
    onClose();
}

void UINormalPlanetActiveSkillDrag::onDispose()
{
    // The mark is not a child of this window and would outlast it, so it is destroyed here, after
    // a drop and after a cancel alike.
    Disposable::destroy(m_dragObject);
    UIGameWindow::onDispose();
}

void UINormalPlanetActiveSkill::describe(Fields& fields)
{
    fields("m_icon", m_icon)("m_button", m_button)("m_skillCoolTime", m_skillCoolTime);
    fields("m_skillType", m_skillType)("m_activationEffect", m_activationEffect);
}

void UINormalPlanetActiveSkill::initBtnInfo()
{
    m_skillCoolTime.gameObject->setActive(false);
    m_activationEffect->setActive(true);
}

void UINormalPlanetActiveSkill::setActiveButton(bool isActive)
{
    m_button->setInteractable(isActive);
    m_activationEffect->setActive(isActive);
}

float UINormalPlanetActiveSkill::abilityValue(eActiveSkillAbility ability) const
{
    return NormalPlanetEntityManager::getSkillAbilityValue(m_skillType, ability);
}

void UINormalPlanetActiveSkill::activateSkillCoolTime()
{
    startRoutine(startCoolTime(abilityValue(eActiveSkillAbility::CoolTime)));
}

Routine UINormalPlanetActiveSkill::startCoolTime(float coolTime)
{
    setActiveButton(false);
    m_skillCoolTime.gameObject->setActive(true);
    for (float left = coolTime; left > 0; left -= Time::delta()) {
        // Whole seconds are cut, not rounded: 3.7 shows 3. Below one second a decimal is shown,
        // such as 0.4.
        m_skillCoolTime.coolTimeValue.setText(left < 1 ? formatText("{0:0.0}", left)
                                                       : std::to_string(static_cast<int>(left)));
        co_await nextFrame();
    }
    m_skillCoolTime.gameObject->setActive(false);
    // The plain button turns itself on here, while the nuclear one asks for its bomb count first
    // and stays off at 0.
    onEndActiveSkillCoolTime();
}

void UINormalPlanetActiveSkill::showDragHand()
{
    // One hand at a time. The callback given to the hand clears m_dragHand, which lets the next
    // press show a new one.
    if (m_dragHand)
        return;
    m_dragHand = GameResourceHelper::instance()->instantiate<UIDragHand>(eResource::UIDragHand, &node());
    m_dragHand->initialize(&node(), bound([this] { m_dragHand = nullptr; }));
}

void UINormalPlanetActiveSkill::hideDragHand()
{
    if (m_dragHand)
        m_dragHand->node().destroy();
}

void UINormalPlanetAttackSkill::describe(Fields& fields)
{
    UINormalPlanetActiveSkill::describe(fields);
    fields("m_horverSign", m_horverSign)("m_cancelIcon", m_cancelIcon);
}

void UINormalPlanetAttackSkill::expose(Methods& methods)
{
    methods("OnDragBegin", &UINormalPlanetAttackSkill::OnDragBegin)("OnDrag", &UINormalPlanetAttackSkill::OnDrag);
    methods("OnDragEnd", &UINormalPlanetAttackSkill::OnDragEnd);
}

void UINormalPlanetAttackSkill::initBtnInfo()
{
    setAiming(false);
    UINormalPlanetActiveSkill::initBtnInfo();
}

void UINormalPlanetAttackSkill::setAiming(bool isAiming)
{
    icon()->node().setActive(!isAiming);
    m_cancelIcon->setActive(isAiming);
    // The sign starts hidden in both states; OnDrag() shows it while the finger is in the cancel
    // area.
    m_horverSign->setActive(false);
}

bool UINormalPlanetAttackSkill::isInCancelArea(const PointerEvent& pointer) const
{
    // The area is a circle around the point of the press, with the sign's full width on screen as
    // its radius. For a sign 120 wide, a release 90 away cancels and one 130 away drops the bomb.
    const Rect area = RectNode::of(*m_horverSign).screenRect();
    return glm::distance(m_oldPosition, pointer.position) <= area.max.x - area.min.x;
}

void UINormalPlanetAttackSkill::OnDragBegin(PointerEvent pointer)
{
    if (!button()->isInteractable())
        return;
    const auto data = GameUIHelper::makeWindowData<UINormalPlanetActiveSkillDragData>(
        eResource::UINormalPlanetActiveSkillDrag, GameUIHelper::eInactiveCurrent::None,
        eUINormalPlanetLayer::SkillDropArea);
    data->skillType = skillType();
    m_skillDropWindow = gameUI().openGameWindow<UINormalPlanetActiveSkillDrag>(data);
    // Neither the icons nor the camera have been touched yet, so without a window the button stays
    // as it was and OnDrag() ignores the rest of the drag.
    if (!m_skillDropWindow)
        return;
    setAiming(true);
    hideDragHand();
    m_skillDropWindow->OnDragBegin(pointer);
    m_oldPosition = pointer.pressPosition;
    NormalPlanetScene::instance()->panningZoomingCamera().setEnable(false);
}

void UINormalPlanetAttackSkill::OnDrag(PointerEvent pointer)
{
    if (!m_skillDropWindow)
        return;
    m_skillDropWindow->OnDrag(pointer);
    m_horverSign->setActive(isInCancelArea(pointer));
}

void UINormalPlanetAttackSkill::OnDragEnd(PointerEvent pointer)
{
    // Stands before the test for a window, so a disabled camera comes back even if there is no
    // window left to close.
    releaseCamera();
    const auto window = std::exchange(m_skillDropWindow, nullptr);
    if (!window)
        return;
    if (isInCancelArea(pointer)) {
        cancelUseSkill(*window);
        return;
    }
    setAiming(false);
    window->DropEffect();
}

void UINormalPlanetAttackSkill::cancelUseSkill(UINormalPlanetActiveSkillDrag& window)
{
    setAiming(false);
    window.onClose();
}

void UINormalPlanetAttackSkill::releaseCamera()
{
    PanningZoomingCamera& camera = NormalPlanetScene::instance()->panningZoomingCamera();
    // An enabled camera means that no aim has disabled it, so the follow mode is left alone.
    if (camera.isEnable())
        return;
    camera.setEnable(true);
    const auto bottom = UIScene::instance<UINormalPlanetScene>()->sceneManager()->bottom();
    // Aiming ends the follow mode. This call flips just the mode and its picture, because the
    // camera has already been set here.
    if (bottom->isAutoFollowCamMode())
        bottom->onClickAutoCamButtom();
}

void UINormalPlanetNuclearBomb::LoadingBar::describe(Fields& fields)
{
    fields("gameObject", gameObject)("loadingGauge", loadingGauge)("gaugeBar", gaugeBar)("nuclearIcon", nuclearIcon);
}

void UINormalPlanetNuclearBomb::describe(Fields& fields)
{
    UINormalPlanetAttackSkill::describe(fields);
    fields("m_count", m_count)("m_loadingBar", m_loadingBar);
}

void UINormalPlanetNuclearBomb::initBtnInfo()
{
    // The base turns the activation effect on, so the count comes after it and can turn it off
    // again when no bomb is left.
    UINormalPlanetAttackSkill::initBtnInfo();
    refreshBombCount();
    setInvisibleLoadingBar();
}

void UINormalPlanetNuclearBomb::refreshBombCount()
{
    if (const auto res = tryRequest(Req_GetActiveSkillItem{}))
        updateBtnInfo(res->nuclearBombCount);
}

void UINormalPlanetNuclearBomb::updateBtnInfo(std::int64_t bombCnt)
{
    // With 3 bombs and a maximum of 10 the text reads 03 / 10.
    m_count.setText(formatText("{0:00} / {1:00}", bombCnt, abilityValue(eActiveSkillAbility::MaxCount)));
    setActiveButton(bombCnt > 0);
}

void UINormalPlanetNuclearBomb::showLoadingBar()
{
    setActiveButton(false);
    m_loadingBar.gameObject->setActive(true);
}

void UINormalPlanetNuclearBomb::updateLoadingBar(float share)
{
    m_loadingBar.loadingGauge->setValue(share, 1);
    // The icon's position counts from the middle of the bar: at a width of 200, a share of 0.25
    // gives -50 and a share of 1 gives 100.
    m_loadingBar.nuclearIcon->setLocalPosition({m_loadingBar.gaugeBar->width() * (share - 0.5f), 0, 0});
}

} // namespace orefall
