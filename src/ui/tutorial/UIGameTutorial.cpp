/*
 * Runs the steps of the first start, each a trigger that takes its settings from its tutorial row.
 * A trigger comes about in two ways: `createTrigger` loads a template into the safe area, while
 * `attach` puts one on a button that a screen already has. The helper fades a step's picture in
 * when its content is made and out before it moves on. Playing through and skipping can both end
 * in `createStartOccupation`, and completing the tutorial hands over to the quest guides.
 */
#include "ui/tutorial/UIGameTutorial.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/ColonyTables.h"
#include "data/tables/QuestTables.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "server/GameFirebaseHelper.h"
#include "ui/colony/UIColonyScene.h"
#include "ui/colony/UIColonyScrollTransportHubItem.h"
#include "ui/common/GameUIHelper.h"
#include "ui/tutorial/UIQuestGuideHelper.h"

namespace orefall {

REGISTER_COMPONENT(UIGameTutorialTrigger);

// The id has to be set before `setDatasFromTable`, which finds the row by it.
void UIGameTutorialTrigger::attach(Node& button, eTutorialId id, eAnchor descriptionAnchor,
                                   std::optional<eAnchor> preferredAnchor)
{
    const auto trigger = button.add<UIGameTutorialTrigger>();
    trigger->setId(id);
    trigger->setDescriptionAnchor(descriptionAnchor, preferredAnchor);
    trigger->setSelfCloseButton(button.find<Button>());
    trigger->createHandPosition(false, {60, -24, 0});
    trigger->setDatasFromTable();
    if (button.isActive())
        trigger->startEnable(false);
}

void UIGameTutorialTrigger::setDatasFromTable()
{
    // Zero counts as "not given": with 0 in the template and 3 in the row the time becomes 3, with
    // 2 in the template it stays 2. So a template cannot ask for zero where the row has a time.
    const auto row = getRow<TutorialRow>(toInt(id()));
    if (m_closeAfterTime == 0)
        m_closeAfterTime = row->m_closeAfterTime;
    if (m_time.enableWait == 0)
        m_time.enableWait = row->m_enableWaitTime;
}

void UIGameTutorialTrigger::createManuallyNextStep(eTutorialId id)
{
    // StartOccupation is told apart first because its trigger sits on a button of the first hub's
    // row, not on a loaded template. A zero `m_nextTriggerId` makes nothing here.
    const auto row = getRow<TutorialRow>(toInt(id));
    if (row->m_nextTriggerId == toInt(eTutorialId::StartOccupation))
        UIGameTutorialHelper::createStartOccupation();
    else if (row->m_nextTriggerId != 0)
        UITutorialHelper::instance()->createTrigger(static_cast<eTutorialId>(row->m_nextId));
}

REGISTER_COMPONENT(UIGameTutorialHelper);

int UIGameTutorialHelper::getFirstTransformHubItemId()
{
    // The first hub is the table's first row, so the order of the rows matters and the table must
    // not be empty.
    return getRows<TransportHubRow>().front()->m_id;
}

Ref<UIColonyScrollTransportHubItem> UIGameTutorialHelper::getFirstTransformHubItem()
{
    return UIScene::instance<UIColonyScene>()->getTransportHubItem(getFirstTransformHubItemId());
}

Ref<UIGameTutorialTrigger> UIGameTutorialHelper::loadTrigger(Ref<Node> parent, eResource resourceId)
{
    return GameResourceHelper::instance()->instantiate<UIGameTutorialTrigger>(resourceId, parent);
}

void UIGameTutorialHelper::DescriptionSprite::describe(Fields& fields)
{
    fields("image", image)("fadeTime", fadeTime);
}

void UIGameTutorialHelper::describe(Fields& fields)
{
    UITutorialHelper::describe(fields);
    fields("m_descriptionSprite", m_descriptionSprite)("m_nextArrow", m_nextArrow);
}

void UIGameTutorialHelper::initialize()
{
    UITutorialHelper::initialize();
    // Transparent from the start, since `fadePicture` begins at the alpha that the image has.
    m_descriptionSprite.image->setAlpha(0);
}

void UIGameTutorialHelper::createFirstTrigger()
{
    createTrigger(static_cast<eTutorialId>(getRows<TutorialRow>().front()->m_id));
}

void UIGameTutorialHelper::createTrigger(eTutorialId tutorialId)
{
    const auto trigger = loadTrigger(gameUI().canvasGroup().getFirstSafeArea(), eResource::UIGameTutorialTrigger);
    trigger->setId(tutorialId);
    trigger->setDatasFromTable();
    trigger->startEnable(true);
}

void UIGameTutorialHelper::createStartOccupation()
{
    // The first hub's row must exist in the colony scene by now, as its button is used unchecked.
    UIGameTutorialTrigger::attach(*getFirstTransformHubItem()->readyForFirstOccupation(), eTutorialId::StartOccupation);
    GameFirebaseHelper::logIntroClear();
}

void UIGameTutorialHelper::setActiveChilds(bool isActive)
{
    UITutorialHelper::setActiveChilds(isActive);
    m_descriptionSprite.image->node().setActive(isActive);
}

void UIGameTutorialHelper::createContent(UITutorialTrigger& trigger)
{
    // Hidden before the base makes the content: `endDescriptionTyping` shows the arrow, and hiding
    // it afterwards could undo that.
    m_nextArrow->setActive(false);
    UITutorialHelper::createContent(trigger);
    const int spriteId = curRow()->m_descriptionSpriteId;
    m_descriptionSprite.image->node().setActive(spriteId > 0);
    if (spriteId > 0) {
        GameResourceHelper::instance()->setSprite(m_descriptionSprite.image, spriteId);
        fadePicture(1);
    }
}

void UIGameTutorialHelper::onNext()
{
    // With a picture, the next step waits for the fade's end. A second call during the fade
    // restarts it and drops the first callback, so the step advances once.
    if (curRow()->m_descriptionSpriteId > 0)
        fadePicture(0, [this] { setNextId(); });
    else
        setNextId();
}

void UIGameTutorialHelper::fadePicture(float alpha, std::function<void()> callback)
{
    const auto step = [this, callback = std::move(callback)](float value, bool isDone) {
        m_descriptionSprite.image->setAlpha(value);
        if (isDone && callback)
            callback();
    };
    // Two running fades would both write the alpha, and the older one's callback would still come.
    // The new fade starts from the present alpha: one stopped at 0.4 goes on from 0.4.
    m_descriptionSprite.coFade.stop();
    m_descriptionSprite.coFade = startRoutine(CoroutineHelper::coChangeValue(
        m_descriptionSprite.image->color().a, alpha, ChangeType::timeType(m_descriptionSprite.fadeTime), step));
}

void UIGameTutorialHelper::skip()
{
    // Read before the step is destroyed, while the current row is still the skipped step's. Zero
    // has no special meaning here, so a row that can be skipped needs a real target.
    const auto target = static_cast<eTutorialId>(curRow()->m_moveSkipId);
    destroyStep(curId(), false);
    if (target == eTutorialId::StartOccupation)
        createStartOccupation();
    else
        createTrigger(target);
    setCurrentId(target);
}

void UIGameTutorialHelper::setComplete(eTutorialId curId)
{
    UITutorialHelper::setComplete(curId);
    // After the gift, which would cover the first quest's hint for as long as that is shown.
    gameUI().openLoginGiftWindow(
        [] {
            UIQuestGuideHelper::instance()->clearShownGuids();
            UIQuestGuideHelper::checkActive();
        },
        false);
}

} // namespace orefall
