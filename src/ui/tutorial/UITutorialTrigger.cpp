/*
 * Ties a node to one step of the tutorial. Enabling the node registers it with the overlay, after
 * an optional wait. When the step is shown, createContent moves the node and its extra objects
 * under the overlay and records in m_oriDatas where each came from; destroyStep uses those records
 * to put them back. A list that is not empty therefore marks a shown step, and ending the pause
 * and raising the close event depend on it. A close by button or by time goes through onClose,
 * which hands control to the overlay's onNext.
 */
#include "ui/tutorial/UITutorialTrigger.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/QuestTables.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/time/TimeHelper.h"

namespace orefall {

REGISTER_COMPONENT(UITutorialExpand);

void UITutorialExpand::describe(Fields& fields)
{
    fields("isFullScreen", m_setParentOption.isFullScreen)("resetLocalPosition", m_setParentOption.resetLocalPosition);
    fields("resetLocalScale", m_setParentOption.resetLocalScale);
    fields("resetLocalRotation", m_setParentOption.resetLocalRotation);
}

void UITutorialTrigger::Time::describe(Fields& fields)
{
    fields("enableWait", enableWait)("blockTime", blockTime)("descriptionShowWait", descriptionShowWait);
}

void UITutorialTrigger::describe(Fields& fields)
{
    fields("m_id", m_id)("m_isPause", m_isPause)("m_closeType", m_closeType)("m_closeAfterTime", m_closeAfterTime);
    fields("m_isUnderThanDescription", m_isUnderThanDescription)("m_isFullAndReset", m_isFullAndReset);
    fields("m_isRightHand", m_isRightHand)("m_descriptionAnchor", m_descriptionAnchor)("m_skipAnchor", m_skipAnchor);
    fields("m_hide", m_hide)("m_time", m_time)("m_extraObjects", m_extraObjects);
    fields("m_isScaleEffect", m_isScaleEffect)("m_isExtraObjectScaleEffect", m_isExtraObjectScaleEffect);
    fields("m_isRestoreSiblingIndex", m_isRestoreSiblingIndex);
    fields("m_isInactiveWhenDestroyStep", m_isInactiveWhenDestroyStep);
    fields.optional("m_selfCloseButton", m_selfCloseButton).optional("m_handPosition", m_handPosition);
    fields.optional("m_descriptionPosition", m_descriptionPosition).optional("m_skipPosition", m_skipPosition);
    fields.optional("m_onCloseEvent", m_onCloseEvent);
}

void UITutorialTrigger::onEnable()
{
    if (!UITutorialHelper::isInactive())
        startEnable(false);
}

void UITutorialTrigger::onDisable()
{
    if (!UITutorialHelper::isInactive())
        UITutorialHelper::instance()->removeTutorial(*this);
}

void UITutorialTrigger::startEnable(bool isCurrent)
{
    startRoutine(coEnable(isCurrent));
}

Routine UITutorialTrigger::coEnable(bool isCurrent)
{
    if (m_time.enableWait > 0)
        co_await seconds(m_time.enableWait);
    // The id is read after the wait, so one given by setId in the meantime still counts. With 0
    // the trigger names no step and stays unregistered.
    if (m_id == 0)
        co_return;
    if (getRow<TutorialRow>(m_id)->isFirst())
        UITutorialHelper::instance()->checkBegin();
    UITutorialHelper::instance()->addTutorial(*this, isCurrent);
}

void UITutorialTrigger::setSelfCloseButton(Ref<Button> button)
{
    // A null button hands closing back to the overlay.
    m_closeType = button ? eClose::Self : eClose::ByHelper;
    m_selfCloseButton = button;
    hookSelfCloseButton();
}

// The flag is set last in the condition, so a call without a button, as may come from onCreate,
// leaves a later setSelfCloseButton free to add the listener.
void UITutorialTrigger::hookSelfCloseButton()
{
    // As a listener it comes after the button's own call, which may ask for the current step.
    if (m_closeType == eClose::Self && m_selfCloseButton && !std::exchange(m_isHooked, true))
        m_selfCloseButton->onClick.addListener(bound([this] { onClose(); }));
}

void UITutorialTrigger::createHandPosition(bool isRight, Vec3 localPosition)
{
    if (m_handPosition)
        return;
    m_handPosition = Node::create("HandPosition", &node());
    m_handPosition->setLocalPosition(localPosition);
    m_handPosition->setLocalScale({isRight ? -1 : 1, 1, 1});
}

void UITutorialTrigger::onClose()
{
    if (node().isActiveSelf() && !UITutorialHelper::isInactive())
        UITutorialHelper::instance()->onNext();
}

void UITutorialTrigger::createContent(Ref<Node> parent, int contentSiblingIndex)
{
    if (m_isPause)
        TimeHelper::pause();
    Layout::flush(); // a node that was shown in this frame is not in its place yet
    // The index is raised before each use: with contentSiblingIndex 3 this node gets 4 and the
    // extra objects 5, 6 and so on. lift also records the old place, so it has to run before the
    // node is stretched below.
    lift(node(), parent, ++contentSiblingIndex, m_isScaleEffect);
    if (m_isFullAndReset)
        setParent(parent, SetParentOption::fullAndReset());
    for (const Ref<Node>& obj : m_extraObjects)
        lift(*obj, parent, ++contentSiblingIndex, m_isExtraObjectScaleEffect);

    if (m_closeType == eClose::AfterTime) {
        Logx::check(m_closeAfterTime > 0, "Invalid UITutorialTrigger m_closeAfterTime {0}", m_closeAfterTime);
        startRoutine(CoroutineHelper::coWait(m_closeAfterTime, [this] { onClose(); }));
    }
}

void UITutorialTrigger::lift(Node& obj, Ref<Node> parent, int siblingIndex, bool isScaleEffect)
{
    OriData ori{&obj, obj.parent(), obj.siblingIndex(), obj.localPosition(), obj.localScale()};
    obj.setParent(parent);
    obj.setSiblingIndex(siblingIndex);
    if (isScaleEffect) {
        // The x scale stands for all three axes: a node at 1 pulses between 1 and 1.05.
        // restoreTutorialStatus writes the old scale back.
        const float scale = obj.localScale().x;
        ori.coScaleEffect = startRoutine(CoroutineHelper::coPingPongValue(
            scale, scale + 0.05f, ChangeType::speedType(0.1f, true), true,
            [pulsing = ori.obj](float value, bool) { pulsing->setLocalScale(Vec3(value)); }));
    }
    m_oriDatas.push_back(ori);
}

void UITutorialTrigger::placeLiftedAgain()
{
    for (const OriData& ori : m_oriDatas) {
        const bool isStretched = m_isFullAndReset && ori.obj == Ref<Node>(&node());
        // With the old parent now at (100, 0), unscaled and unrotated, a recorded local position
        // of (10, 5) gives the world position (110, 5).
        if (ori.parent && !isStretched)
            ori.obj->setPosition(ori.parent->localToWorld(ori.localPosition));
    }
}

Ref<UITutorialExpand> UITutorialTrigger::loadExpandResource()
{
    // The earlier decoration goes first, so repeated calls don't pile up. If the row names no
    // resource, the member stays null and so does the result.
    Disposable::destroy(std::exchange(m_expandResource, nullptr));
    if (const int resourceId = getRow<TutorialRow>(m_id)->m_expandResId; resourceId > 0) {
        m_expandResource = GameResourceHelper::instance()->instantiate<UITutorialExpand>(resourceId);
        m_expandResource->setParent(&node(), m_expandResource->setParentOption());
        m_expandResource->initialize();
    }
    return m_expandResource;
}

void UITutorialTrigger::destroyStep()
{
    restoreTutorialStatus();
    if (destroyCallback)
        destroyCallback();
    Disposable::destroy(std::exchange(m_expandResource, nullptr));
    if (m_isInactiveWhenDestroyStep)
        node().setActive(false);
}

void UITutorialTrigger::restoreTutorialStatus()
{
    // Nothing was lifted, so there is no pause to end and no event to raise; a second call stops
    // here too.
    if (m_oriDatas.empty())
        return;
    if (m_isPause)
        TimeHelper::resume();
    for (OriData& ori : std::exchange(m_oriDatas, {})) {
        // Stopped before the scale is written, or the pulse could overwrite it.
        ori.coScaleEffect.stop();
        if (!ori.parent) {
            ori.obj->destroy();
            continue;
        }
        ori.obj->setParent(ori.parent);
        ori.obj->setLocalScale(ori.localScale);
        // Extra objects get their old index back in any case, this node only when
        // m_isRestoreSiblingIndex asks for it.
        if (m_isRestoreSiblingIndex || ori.obj != Ref<Node>(&node()))
            ori.obj->setSiblingIndex(ori.siblingIndex);
    }
    m_onCloseEvent.invoke();
}

} // namespace orefall
