/*
 * Runs the tutorial one step at a time. A step needs two things, which may come in either order:
 * its id as the current one, and its trigger registered through `addTutorial`;
 * `checkCreateContent` runs after either and builds the step once both are there. Building shows
 * the shared parts, such as the description, hand and buttons, and fits them to the trigger and
 * the step's table row. `setNextId` tears the step down and moves to the row's next id, or, where
 * there is none, ends the tutorial and announces its completion.
 */
#include "ui/tutorial/UITutorialHelper.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/QuestTables.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/text/StringHelper.h"
#include "framework/ui/UIMsgBox.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameToastMsg.h"
#include "ui/tutorial/UIGameTutorial.h"

namespace orefall {

namespace {

const ChangeType fadeIn = ChangeType::timeType(0.5f, true);

// An explicit position wins over the anchor. The anchors are indexed by the enum's number, so the
// lists set in the template must follow the order of `eAnchor`.
void place(Node& part, Ref<Node> position, const std::vector<Ref<Node>>& anchors, UITutorialHelper::eAnchor anchor)
{
    part.setPosition((position ? position : anchors.at(toInt(anchor)))->position());
}

} // namespace

void UITutorialHelper::create()
{
    GameResourceHelper::instance()->instantiate(eResource::UIGameTutorialHelper);
    GameLocalDataHelper::requestSetTransportHubStatus(UIGameTutorialHelper::getFirstTransformHubItemId(),
                                                      eTransportHubStatus::ReadyForFirstOccupation, {});
}

void UITutorialHelper::Description::describe(Fields& fields)
{
    fields("gameObject", gameObject)("canvasGroup", canvasGroup)("title", title)("body", body);
    fields("isTypingEffect", isTypingEffect)("typingEffectSpeed", typingEffectSpeed);
}

void UITutorialHelper::describe(Fields& fields)
{
    MonoSingleton::describe(fields);
    fields("m_canvas", m_canvas)("m_block", m_block)("m_bg", m_bg)("m_contents", m_contents)("m_next", m_next);
    fields("m_description", m_description)("m_hand", m_hand)("m_skip", m_skip)("m_npc", m_npc);
    fields("m_isEnableFadeInDescription", m_isEnableFadeInDescription)("m_isEnableFadeInBg", m_isEnableFadeInBg);
    fields("m_descriptionAnchors", m_descriptionAnchors)("m_skipAnchors", m_skipAnchors);
}

void UITutorialHelper::expose(Methods& methods)
{
    methods("onNext", &UITutorialHelper::onNext)("onSkip", &UITutorialHelper::onSkip);
}

void UITutorialHelper::onCreate()
{
    MonoSingleton::onCreate();
    // `setHideUI` overwrites the colour from step to step, so the template's is kept here to
    // return to.
    m_initBgColor = m_bg->color();
    TutorialStatus::setCurrent(this);
}

void UITutorialHelper::onDestroy()
{
    MonoSingleton::onDestroy();
    TutorialStatus::setCurrent(nullptr);
}

bool UITutorialHelper::isDimming(const Node& node) const
{
    return &node == &m_bg->node();
}

// Tests the anchor without moving anything: the box and the NPC are both shifted by the distance
// from the box's centre to the anchor's, and their joint extent must lie in the safe area. With a
// box from 100 to 300 in height, an NPC up to 400 and an anchor at 700, the shift is 500, so 600
// to 900 must fit.
bool UITutorialHelper::isDescriptionInView(eAnchor anchor) const
{
    const RectNode& box = RectNode::of(*m_description.gameObject);
    const Rect boxSeen = box.screenRect(), npcSeen = m_npc->rect().screenRect();
    const Vec2 shift = RectNode::of(*m_descriptionAnchors.at(toInt(anchor))).screenRect().center() - boxSeen.center();
    const Rect area = Screen::safeArea();
    return glm::all(glm::greaterThanEqual(glm::min(boxSeen.min, npcSeen.min) + shift, area.min))
        && glm::all(glm::lessThanEqual(glm::max(boxSeen.max, npcSeen.max) + shift, area.max));
}

void UITutorialHelper::initialize()
{
    m_block->setActive(false);
    m_canvas->setCamera(gameUI().uiCamera());
}

// The first trigger registered for an id stays; a later one with the same id is ignored, even as
// the current one. A trigger that is not current is built only if its id is already the one waited
// for.
void UITutorialHelper::addTutorial(UITutorialTrigger& trigger, bool isCurrent)
{
    if (isExistTutorialObject(trigger.id()))
        return;
    m_tutorialObjects[trigger.id()] = &trigger;
    if (isCurrent)
        setCurrentId(trigger.id());
    else
        checkCreateContent(trigger.id());
}

void UITutorialHelper::removeTutorial(const UITutorialTrigger& trigger)
{
    m_tutorialObjects.erase(trigger.id());
}

Ref<UITutorialTrigger> UITutorialHelper::findTutorialObject(eTutorialId id) const
{
    const auto found = m_tutorialObjects.find(id);
    return found != m_tutorialObjects.end() ? found->second : nullptr;
}

Ptr<const TutorialRow> UITutorialHelper::curRow() const
{
    return getRow<TutorialRow>(toInt(m_curId));
}

void UITutorialHelper::checkBegin()
{
    const auto [startId, endId] = getTable<TutorialTable>().findStartEnd();
    setActiveTutorial(true);
    // Set before the first step starts, since `isSkipOffered` compares the current id with it.
    m_endTutorialId = static_cast<eTutorialId>(endId);
    setCurrentId(static_cast<eTutorialId>(startId));
}

void UITutorialHelper::setCurrentId(eTutorialId id)
{
    Logx::trace("Tutorial setCurrentId {0}", toInt(id));
    m_curId = id;
    checkCreateContent(id);
}

void UITutorialHelper::checkCreateContent(eTutorialId id)
{
    const auto trigger = findTutorialObject(id);
    if (id != m_curId || id == m_shownId || !trigger)
        return;
    // Marked before the routine starts, so that another call during the block time does not build
    // the step twice.
    m_shownId = id;
    startRoutine(coCreateContent(trigger));
}

Routine UITutorialHelper::coCreateContent(Ref<UITutorialTrigger> trigger)
{
    if (const float blockTime = trigger->time().blockTime; blockTime > 0) {
        m_block->setActive(true);
        co_await realSeconds(blockTime);
        m_block->setActive(false);
    }
    // The trigger may have gone during the wait, so it is tested again.
    if (trigger)
        createContent(*trigger);
}

void UITutorialHelper::setActiveChilds(bool isActive)
{
    for (const Ref<Node>& part :
         {m_hand, Ref<Node>(&m_bg->node()), m_description.gameObject, m_next.gameObject, m_skip.button})
        part->setActive(isActive);
}

void UITutorialHelper::createContent(UITutorialTrigger& trigger)
{
    Logx::trace("Tutorial createContent {0}", toInt(m_curId));
    const auto row = curRow();
    // Turns on all the shared parts, and the calls below turn off what this step does without: the
    // description when it has no text, the next button, the hand when it has no position, and the
    // skip button until its delay is over.
    setActiveChilds(true);
    const bool hasText = row->m_descriptionTitleId > 0 || row->m_descriptionBodyId > 0;
    m_description.gameObject->setActive(hasText);
    if (hasText) {
        setDescription(row->m_descriptionTitleId, row->m_descriptionBodyId);
        if (m_isEnableFadeInDescription)
            startRoutine(coFadeInDescription(trigger.time().descriptionShowWait));
    }
    m_next.gameObject->setActive(trigger.isCloseByHelper());
    setHideUI(trigger);
    setNpc(row->m_npcId);

    Node& description = *m_description.gameObject;
    trigger.createContent(m_contents, description.siblingIndex());
    if (trigger.isUnderThanDescription())
        description.setSiblingIndex(trigger.node().siblingIndex());
    trigger.loadExpandResource();

    setHand(trigger);
    placeDescription(trigger);
    setSkipButton(trigger);
}

// The preferred anchor is taken only where the box and the NPC fit on the screen there; otherwise
// the trigger's ordinary anchor serves. A position given by the trigger overrides both.
void UITutorialHelper::placeDescription(const UITutorialTrigger& trigger)
{
    const std::optional<eAnchor> preferred = trigger.preferredDescriptionAnchor();
    const eAnchor anchor = preferred && isDescriptionInView(*preferred) ? *preferred : trigger.descriptionAnchor();
    place(*m_description.gameObject, trigger.descriptionPosition(), m_descriptionAnchors, anchor);
}

void UITutorialHelper::setDescription(int titleId, int bodyId)
{
    // An id of 0 gives an empty text, which clears what the step before left in that label.
    const auto textOf = [](int id) { return id > 0 ? StringHelper::get(id) : ""; };
    m_description.title.setText(textOf(titleId));
    m_description.body.setText(textOf(bodyId));
    // An earlier typing routine would go on setting the visible characters of the same label.
    m_description.coTypingEffec.stop();
    if (m_description.isTypingEffect)
        m_description.coTypingEffec = startRoutine(coTypingEffect());
}

void UITutorialHelper::setNpc(int npcId)
{
    // With an id of 0 the sprite of the step before stays.
    if (npcId > 0)
        GameResourceHelper::instance()->setSprite(m_npc, npcId);
}

// Shows one more character per wait: 20 characters at a `typingEffectSpeed` of 0.05 take about a
// second. Lifting the limit at the end leaves the label whole for a later text, and an empty text
// goes straight there.
Routine UITutorialHelper::coTypingEffect()
{
    const Ref<Label> body = m_description.body.label();
    for (int count = 1; count <= body->characterCount(); ++count) {
        body->setVisibleCharacters(count);
        co_await seconds(m_description.typingEffectSpeed);
    }
    body->setVisibleCharacters(std::nullopt);
    endDescriptionTyping();
}

Routine UITutorialHelper::coFadeInDescription(float showWait)
{
    // Made transparent before the wait, or the text would show during `showWait` and then vanish
    // to fade in.
    m_description.canvasGroup->setAlpha(0);
    if (showWait > 0)
        co_await realSeconds(showWait);
    co_await CoroutineHelper::coFadeOut(fadeIn,
                                        [this](float alpha, bool) { m_description.canvasGroup->setAlpha(alpha); });
}

// A step that hides the background still keeps a faint black of 0.1 rather than switching the node
// off. The fade runs in black and takes only the alpha of the template's colour.
void UITutorialHelper::setHideUI(const UITutorialTrigger& trigger)
{
    const auto dim = [this](float alpha, bool) { m_bg->setColor({0, 0, 0, alpha}); };
    if (trigger.hides(UITutorialTrigger::eHide::Bg))
        dim(0.1f, true);
    else if (m_isEnableFadeInBg)
        startRoutine(CoroutineHelper::coChangeValue(0, m_initBgColor.a, fadeIn, dim));
    else
        m_bg->setColor(m_initBgColor);
    m_next.text->setActive(!trigger.hides(UITutorialTrigger::eHide::NextText));
}

void UITutorialHelper::setHand(const UITutorialTrigger& trigger)
{
    const Ref<Node> position = trigger.handPosition();
    m_hand->setActive(position != nullptr);
    if (!position)
        return;
    m_hand->setAsLastSibling();
    m_hand->setPosition(position->position());
    m_hand->setLocalRotation(position->localRotation());
    // Worked out from the marker's scale and not the hand's own, so that repeated calls do not
    // flip the hand back. A right hand is mirrored: a scale of 1.2, 1.2, 1 becomes -1.2, 1.2, 1.
    m_hand->setLocalScale(position->localScale() * Vec3(trigger.isRightHand() ? -1 : 1, 1, 1));
}

void UITutorialHelper::setNextId()
{
    // Both ids are read before `destroyStep`, which resets `m_curId` to `None` and so changes what
    // `curRow` finds.
    const eTutorialId id = m_curId;
    const auto nextId = static_cast<eTutorialId>(curRow()->m_nextId);
    destroyStep(id, true);
    if (nextId != eTutorialId::None) {
        setCurrentId(nextId);
        return;
    }
    // Hidden first: what the completion opens must find the tutorial over.
    setActiveTutorial(false);
    setComplete(id);
}

void UITutorialHelper::destroyStep(eTutorialId id, bool isCreateManuallyNextStep)
{
    const auto trigger = findTutorialObject(id);
    if (!trigger)
        return;
    // Stops the step's waits, fades and typing first, so that none of them touches the parts after
    // they are hidden.
    stopAllRoutines();
    closeSkipWindow();
    trigger->destroyStep();
    setActiveChilds(false);
    m_shownId = eTutorialId::None;
    setCurrentId(eTutorialId::None);
    // Comes after the reset to `None`, which would otherwise wipe a current id set by the trigger
    // here.
    if (isCreateManuallyNextStep)
        trigger->createManuallyNextStep(id);
}

void UITutorialHelper::setComplete(eTutorialId curId)
{
    const auto row = getRow<TutorialRow>(toInt(curId));
    if (row->m_completeStringId == 0)
        return;
    const std::string text = StringHelper::get(row->m_completeStringId);
    if (row->m_completeType == eTutorialCompleteType::ShowToast)
        UIGameToastMsg::create("", text, 3.0f);
    else if (row->m_completeType == eTutorialCompleteType::OpenMsgBox)
        gameUI().openCenterMsgBox(StringHelper::get("system_tutorial_complete"), text);
}

bool UITutorialHelper::isSkipOffered() const
{
    // The test for a registered trigger comes first, so the row is not read when the current id is
    // `None` with no trigger for it.
    return isExistTutorialObject(m_curId) && m_curId != m_endTutorialId && curRow()->m_isSkip;
}

void UITutorialHelper::setSkipButton(const UITutorialTrigger& trigger)
{
    // `createContent` has just turned the button on with the other parts; it is hidden again until
    // `activeDelay` has passed.
    m_skip.button->setActive(false);
    if (!isSkipOffered())
        return;
    place(*m_skip.button, trigger.skipPosition(), m_skipAnchors, trigger.skipAnchor());
    m_coActiveSkipButton.stop();
    m_coActiveSkipButton = startRoutine(coActiveSkipButton());
}

Routine UITutorialHelper::coActiveSkipButton()
{
    co_await realSeconds(m_skip.activeDelay);
    m_skip.button->setActive(true);
}

void UITutorialHelper::onUpdate()
{
    if (!Input::wasKeyPressed(eKey::Back) || !isSkipOffered())
        return;
    if (m_skipMsgBox)
        closeSkipWindow();
    else
        openSkipMsgBox();
}

void UITutorialHelper::onLateUpdate()
{
    // Clears the flag as it reads it, so one change of size places the step once.
    if (!std::exchange(m_isPlacedForOldSize, false))
        return;
    const Ref<UITutorialTrigger> trigger = findTutorialObject(m_shownId);
    if (!trigger || !trigger->isLifted())
        return;
    trigger->placeLiftedAgain();
    // `setHand` turns the hand on whenever the trigger has a position for it, so a hand that is
    // hidden by now is left out.
    if (m_hand->isActiveSelf())
        setHand(*trigger);
    placeDescription(*trigger);
    // Only moves the button: `setSkipButton` would hide it and start its delay again.
    if (isSkipOffered())
        place(*m_skip.button, trigger->skipPosition(), m_skipAnchors, trigger->skipAnchor());
}

void UITutorialHelper::openSkipMsgBox()
{
    if (m_skipMsgBox)
        return;
    const auto confirm = [this] {
        // Forgotten before `skip`, so that a `closeSkipWindow` reached from there does not close
        // the box again.
        m_skipMsgBox = nullptr;
        skip();
    };
    m_skipMsgBox =
        gameUI().openOkCancelMsgBox(StringHelper::get("tutorial_title"), StringHelper::get("tutorial_skip_ok"),
                                    bound(confirm), bound([this] { m_skipMsgBox = nullptr; }));
}

void UITutorialHelper::closeSkipWindow()
{
    // The member is emptied before `onClose`, so whatever that calls back finds no box to close.
    if (const auto box = std::exchange(m_skipMsgBox, nullptr))
        box->onClose();
}

} // namespace orefall
