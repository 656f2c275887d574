/*
 * Fills the deploy slots of a battle and keeps their total power in step with the server's
 * answers. A whole line-up, fetched on initialize() or by auto deploy, goes through showLineUp(),
 * which rewrites the slots and recomputes the total, while a single change adds or subtracts one
 * mercenary's power. A tap on a filled slot goes to the panel, which empties it once the server
 * has answered; a tap on an empty one opens the select window, whose callback returns to the slot.
 * initialize() has to come first, since it creates the slots and stores the two ids that the
 * deploy requests carry.
 */
#include "ui/battle/entry/UIMercenaryDeployPanel.h"

#include "data/settings/GameSettings.h"
#include "data/tables/ResearchTables.h"
#include "framework/text/StringHelper.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/Requests.h"
#include "server/protocols/ActiveSkillProtocols.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/common/Cards.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameHud.h"
#include "ui/tutorial/UIQuestGuideHelper.h"
#include "ui/tutorial/UITutorialHelper.h"

#include <algorithm>

namespace orefall {

REGISTER_COMPONENT(UIMercenaryDeployPanelItem);
REGISTER_COMPONENT(UIMercenaryDeployPanel);

void UIMercenaryDeployPanelItem::describe(Fields& fields)
{
    fields("m_empty", m_empty)("m_filled", m_filled);
}

void UIMercenaryDeployPanelItem::onCreate()
{
    // The total is left alone: the callback of the select window has subtracted already. The window and the quest's
    // arrows are told, since a mercenary withdrawn from another slot's select window leaves this slot only now, after
    // that callback.
    registMessage(eUIMessage::UndeployMercenary, [this](Uuid uuid) {
        // Each slot registers for this message, so a slot that holds another mercenary must ignore
        // it.
        if (uuid != m_mercenaryUuid)
            return;
        undeploy();
        sendMessage(eUIMessage::ModifiedDeployedMercenary);
        UIQuestGuideHelper::checkActive();
    });
}

void UIMercenaryDeployPanelItem::onDestroy()
{
    if (m_mercenaryItem)
        m_mercenaryItem->Dispose();
    UIComponent::onDestroy();
}

void UIMercenaryDeployPanelItem::initialize(Ref<UIMercenaryDeployPanel> panel, int deploySlotIndex)
{
    m_panel = panel;
    m_deploySlotIndex = deploySlotIndex;
    undeploy();
}

void UIMercenaryDeployPanelItem::deploy(const Ptr<LocalMercenary>& mercenary)
{
    // A blank leaves the slot as it was and does not empty it. A caller that wants a blank to
    // clear the slot calls undeploy() first, as showLineUp() does.
    if (!mercenary || mercenary->isEmpty())
        return;
    m_empty->setActive(false);
    m_filled->setActive(true);
    // Set before the card exists, so isDeployed() is already true while the card is still on its
    // way.
    m_mercenaryUuid = mercenary->uuid();
    // The card is created once and refilled for later mercenaries. Until pop() hands it over,
    // m_mercenaryItem is null and isDead() answers false.
    if (m_mercenaryItem)
        m_mercenaryItem->initialize(mercenary);
    else
        UIMercenaryItem::pop(m_filled, mercenary, bound([this](Ref<UIMercenaryItem> card) { m_mercenaryItem = card; }));
}

void UIMercenaryDeployPanelItem::undeploy()
{
    // The default Uuid is what marks a slot as empty. The card stays, hidden under m_filled, so
    // that the next deploy() can reuse it.
    m_mercenaryUuid = Uuid();
    m_empty->setActive(true);
    m_filled->setActive(false);
}

bool UIMercenaryDeployPanelItem::isDead() const
{
    // Speaks of the card, not of the slot: after undeploy() the hidden card still holds the last
    // mercenary. Ask isDeployed() as well, as getAliveDeployedMercenaryCount() does.
    return m_mercenaryItem && m_mercenaryItem->isDead();
}

void UIMercenaryDeployPanelItem::onClick()
{
    if (!UITutorialHelper::isInactive())
        return;
    if (isDeployed())
        return m_panel->selectDeployItem(m_deploySlotIndex);
    gameUI().openMercenarySelectWindow(m_deploySlotIndex, m_panel->transportHubId(), m_panel->stageId(),
                                       bound([this](const Ptr<LocalMercenary>& chosen) { onSelected(chosen); }));
}

void UIMercenaryDeployPanelItem::onSelected(const Ptr<LocalMercenary>& mercenary)
{
    // The callback gets the same kind of call for a choice and a withdrawal, so the helper's
    // current state decides which it was. The power is then added or subtracted to match.
    if (DeployedMercenaryHelper::isDeployed(mercenary->uuid())) {
        deploy(mercenary);
        m_panel->addBattlePower(*mercenary);
    } else {
        undeploy();
        m_panel->subBattlePower(*mercenary);
    }
    UIMercenaryDeployPanel::announceChange();
}

void UIMercenaryDeployPanel::describe(Fields& fields)
{
    fields("m_itemCount", m_itemCount)("m_items", m_items)("m_totalBattlePowerText", m_totalBattlePowerText);
}

void UIMercenaryDeployPanel::expose(Methods& methods)
{
    methods("onAutoDeploy", &UIMercenaryDeployPanel::onAutoDeploy);
    methods("onUndeployAll", &UIMercenaryDeployPanel::onUndeployAll);
    methods("onOpenNuclearWindow", &UIMercenaryDeployPanel::onOpenNuclearWindow);
}

void UIMercenaryDeployPanel::onCreate()
{
    // The count is fetched again when a manufactured item is collected, as that can change the
    // stock.
    registMessage(eUIMessage::GetManufactureActiveSkillItem, &UIMercenaryDeployPanel::refreshNuclearCount);
}

void UIMercenaryDeployPanel::initialize(int transportHubId, int stageId)
{
    m_transportHubId = transportHubId;
    m_stageId = stageId;
    // The slots must exist before the answer is shown, because showLineUp() walks m_deployItems.
    // If the request fails, they stay empty.
    createItems();
    if (const auto res = tryRequest(Req_GetDeployedMercenaries{.transportHubId = transportHubId, .stageId = stageId}))
        showLineUp(res->mercenaries);
    refreshNuclearCount();
}

void UIMercenaryDeployPanel::createItems()
{
    // The member is emptied before the nodes are destroyed, so m_deployItems never holds a slot
    // whose node is gone, and a second initialize() does not append to the old slots.
    for (const auto& item : std::exchange(m_deployItems, {}))
        item->node().destroy();
    for (int index = 0; index < Define::MAX_DEPLOY_MERCENARY_COUNT; ++index) {
        const auto item = UIGameHud::create<UIMercenaryDeployPanelItem>(m_items, eResource::UIMercenaryDeployPanelItem);
        item->initialize(this, index);
        m_deployItems.push_back(item);
    }
}

void UIMercenaryDeployPanel::showLineUp(const LocalMercenaries& mercenaries)
{
    for (const auto& item : m_deployItems) {
        // deploy() ignores a blank, so without this step a slot that is blank in the new line-up
        // would go on showing its former mercenary.
        item->undeploy();
        // The position in the list is the slot index: the entry at 2 belongs to slot 2.
        item->deploy(itemAt(mercenaries, item->deploySlotIndex()));
    }
    setTotalBattlePower(mercenaries);
    announceChange();
}

void UIMercenaryDeployPanel::announceChange()
{
    sendMessage(eUIMessage::ModifiedNormalPlanetEntity);
    sendMessage(eUIMessage::ModifiedDeployedMercenary);
    UIQuestGuideHelper::checkActive();
}

int UIMercenaryDeployPanel::getDeployedMercenaryCount() const
{
    return static_cast<int>(std::ranges::count_if(m_deployItems, [](const auto& item) { return item->isDeployed(); }));
}

int UIMercenaryDeployPanel::getAliveDeployedMercenaryCount() const
{
    // Both tests are needed, since an emptied slot keeps its card and could still report a dead
    // mercenary.
    const auto canFight = [](const auto& item) { return item->isDeployed() && !item->isDead(); };
    return static_cast<int>(std::ranges::count_if(m_deployItems, canFight));
}

void UIMercenaryDeployPanel::setTotalBattlePower(std::int64_t total)
{
    // The number and its text are set together here. The other power methods go through this one,
    // so the two cannot drift apart.
    m_totalBattlePower = total;
    m_totalBattlePowerText.setText(StringHelper::toStr(total, true));
}

void UIMercenaryDeployPanel::setTotalBattlePower(const LocalMercenaries& mercenaries)
{
    std::int64_t total = 0;
    // Blank entries count as 0: powers of 120, blank and 80 give 200. The entries are dereferenced
    // unchecked, so none may be null.
    for (const Ptr<LocalMercenary>& mercenary : mercenaries)
        total += mercenary->isEmpty() ? 0 : mercenary->getBattlePower();
    setTotalBattlePower(total);
}

void UIMercenaryDeployPanel::addBattlePower(const LocalMercenary& mercenary)
{
    // A total below 0 is raised to 0 first: with -200 shown, adding 500 gives 500 and not 300.
    setTotalBattlePower(std::max<std::int64_t>(m_totalBattlePower, 0) + mercenary.getBattlePower());
}

void UIMercenaryDeployPanel::subBattlePower(const LocalMercenary& mercenary)
{
    // With a total of 0 or less there is nothing to take away, so the call changes neither number
    // nor text.
    if (m_totalBattlePower > 0)
        setTotalBattlePower(m_totalBattlePower - mercenary.getBattlePower());
}

void UIMercenaryDeployPanel::clearBattlePower()
{
    setTotalBattlePower(0);
    sendMessage(eUIMessage::ModifiedNormalPlanetEntity);
}

void UIMercenaryDeployPanel::setCompareTotalBattlePower(bool isWeakAlly)
{
    const auto& colors = GameSettings::instance()->ui.deploy;
    m_totalBattlePowerText.setColor(isWeakAlly ? colors.weakAllyColor : colors.strongAllyColor);
}

void UIMercenaryDeployPanel::onAutoDeploy()
{
    const auto res = tryRequest(Req_AutoDeployMercenaries{.transportHubId = m_transportHubId, .stageId = m_stageId});
    if (!res)
        return;
    // An empty answer opens the notice and still goes on to showLineUp(), which clears the slots
    // and sets the total to 0.
    if (res->mercenaries.empty()) {
        gameUI().openGameWindow(eResource::UILackMercenaryInfoWindow, GameUIHelper::getSceneMediumLayerByAuto(),
                                GameUIHelper::eInactiveCurrent::None);
    }
    showLineUp(res->mercenaries);
}

void UIMercenaryDeployPanel::onUndeployAll()
{
    requestUndeployMercenaries(m_deployItems);
    clearBattlePower();
}

void UIMercenaryDeployPanel::selectDeployItem(int deploySlotIndex)
{
    // Uses the same path as withdrawing all, with a list of one. at() throws for an index outside
    // the created slots.
    requestUndeployMercenaries({m_deployItems.at(static_cast<std::size_t>(deploySlotIndex))});
}

void UIMercenaryDeployPanel::requestUndeployMercenaries(const Items& items)
{
    Req_UndeployMercenaries req;
    for (const auto& item : items)
        req.mercenaryUuids.push_back(item->mercenaryUuid());
    // Nothing is touched until the answer is there; after a failure the slots keep their
    // mercenaries.
    const auto res = tryRequest(req);
    if (!res)
        return;
    for (const auto& item : items)
        item->undeploy();
    // The power comes from the mercenaries in the answer, because the slots keep only a Uuid.
    for (const Ptr<LocalMercenary>& mercenary : res->mercenaries)
        subBattlePower(*mercenary);
    announceChange();
}

void UIMercenaryDeployPanel::requestDeployMercenary(Uuid mercenaryUuid, UIMercenaryDeployPanelItem& item)
{
    if (mercenaryUuid == Uuid())
        return;
    const Req_DeployMercenary req{.normalPlanetDeploySlotIndex = item.deploySlotIndex(),
                                  .mercenaryUuid = mercenaryUuid,
                                  .transportHubId = m_transportHubId,
                                  .stageId = m_stageId};
    // The slot, the total and the messages change only on success, and from the mercenary that the
    // server returned.
    if (const auto res = tryRequest(req)) {
        item.deploy(res->mercenary);
        addBattlePower(*res->mercenary);
        announceChange();
    }
}

void UIMercenaryDeployPanel::onOpenNuclearWindow()
{
    gameUI().openGameWindow(eResource::UIActiveSkillNuclearLabWindow, GameUIHelper::getSceneMediumLayerByAuto());
}

void UIMercenaryDeployPanel::refreshNuclearCount()
{
    // A failed request leaves the former count on screen.
    const auto res = tryRequest(Req_GetActiveSkills{});
    if (!res)
        return;
    const auto nuclear = res->activeSkills->findLocalActiveSkill(eActiveSkill::Nuclear);
    const auto silo = nuclear->findAbility(eActiveSkillAbility::MaxCount);
    // The capacity is not stored with the skill: the ability's id picks the table row, and its
    // level picks the value in that row.
    const int maxCount =
        static_cast<int>(getRow<ActiveSkillRow>(silo->activeSkillAbilityId)->getAbilityValue(silo->level));
    const bool isLocked = nuclear->findAbility(eActiveSkillAbility::OpenLock)->isLock;
    // No item in the answer means that no bomb is in stock.
    const std::int64_t count = res->item ? res->item->count() : 0;

    const auto& colors = GameSettings::instance()->ui.nuclear;
    // A lock hides both numbers and uses the empty colour whatever the count is. Unlocked, 0 of 3
    // also gets the empty colour, and 1 of 3 the other one.
    m_itemCount.itemCount.setText(isLocked ? "--/--" : StringHelper::toRatio(count, maxCount));
    m_itemCount.itemCount.setColor(isLocked || count == 0 ? colors.emptyCountColor : colors.notEmptyCountColor);
}

} // namespace orefall
