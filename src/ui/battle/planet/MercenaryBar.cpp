/*
 * Runs the deployment slots on the planet and the window with the total repair cost. The row
 * creates its slots once, then hands each one the fighter at the same position in the list, or
 * nothing. From there a slot's `show` does all the redrawing, whether the change came from that
 * list, a tap or a message. A tap on a mining visit also loads or unloads the fighter in the world
 * through the entity manager, so that the bar and the planet agree.
 */
#include "ui/battle/planet/MercenaryBar.h"

#include "app/services/GameResourceHelper.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitTables.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/UIGauge.h"
#include "framework/ui/widgets/UIInteractableButton.h"
#include "model/units/DeployedMercenaryHelper.h"
#include "server/protocols/MercenaryProtocols.h"
#include "ui/common/GameLocalDataHelper.h"
#include "ui/common/GameUIHelper.h"
#include "ui/common/UIGameHud.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/scene/NormalPlanetScene.h"

namespace orefall {

REGISTER_COMPONENT(UINormalPlanetMercenary);
REGISTER_COMPONENT(UINormalPlanetMercenaries);
REGISTER_COMPONENT(UINormalPlanetEntityManagement);
REGISTER_COMPONENT(UINormalPlanetEntityManagementWindow);

void UINormalPlanetMercenary::Filled::describe(Fields& fields)
{
    fields("gameObject", gameObject)("skillCooltimeGauge", skillCooltimeGauge);
    fields("mercenaryIcon", mercenaryIcon)("gradeBg", gradeBg)("deadMask", deadMask);
}

void UINormalPlanetMercenary::describe(Fields& fields)
{
    fields("m_filled", m_filled)("m_empty", m_empty)("m_animator", m_animator)("m_skillIcon", m_skillIcon);
}

void UINormalPlanetMercenary::expose(Methods& methods)
{
    methods("onClick", &UINormalPlanetMercenary::onClick)("endAminator", &UINormalPlanetMercenary::endAminator);
}

// These messages arrive for any entity, so each slot picks out its own with `holds`. An empty slot
// ignores them all, even one that carries a default uuid equal to its own cleared one.
void UINormalPlanetMercenary::onCreate()
{
    registMessage(eUIMessage::DeadEntity, [this](Uuid, eTeam, std::int64_t, Uuid localUuid) {
        if (holds(localUuid))
            setDead(true);
    });
    registMessage(eUIMessage::OperateSkill, [this](Uuid, Uuid localUuid) {
        if (holds(localUuid))
            m_animator->setInt("motion", 1);
    });
    registMessage(eUIMessage::UndeployMercenary, [this](Uuid localUuid) {
        if (holds(localUuid))
            undeploy();
    });
}

void UINormalPlanetMercenary::initialize(int deploySlotIndex, const Ptr<LocalMercenary>& mercenary)
{
    m_deploySlotIndex = deploySlotIndex;
    show(mercenary);
}

// Draws the slot afresh for one fighter; null and an empty record both count as no fighter. A
// filled record needs its mercenary and skill rows in the tables, since both are read without a
// check.
void UINormalPlanetMercenary::show(const Ptr<LocalMercenary>& mercenary)
{
    const bool isFilled = mercenary && !mercenary->isEmpty();
    // `isEmpty` reads the active state of this node, so the switch is the slot's state as well as
    // its look.
    m_empty->setActive(!isFilled);
    m_filled.gameObject->setActive(isFilled);
    m_mercenaryLocalUuid = isFilled ? mercenary->uuid() : Uuid();
    // Comes before the early return so that the grey icon and mask of a dead fighter are cleared
    // from an emptied slot too.
    setDead(false);
    if (!isFilled)
        return;
    const auto resources = GameResourceHelper::instance();
    const auto row = getRow<MercenaryRow>(mercenary->id());
    resources->setSprite(m_filled.mercenaryIcon, row->m_spriteId);
    m_filled.gradeBg->setSprite(resources->getGradeBg(row->m_grade));
    resources->setSprite(m_skillIcon, getRow<SkillRow>(row->m_skillId)->m_iconId);
    m_filled.skillCooltimeGauge->setValue(0);
}

void UINormalPlanetMercenary::setDead(bool isDead)
{
    m_filled.mercenaryIcon->setGrey(isDead ? 1 : 0);
    m_filled.deadMask->node().setActive(isDead);
}

// Takes back the motion value 1 that the skill message set, so that the next skill changes the
// value again.
void UINormalPlanetMercenary::endAminator()
{
    m_animator->setInt("motion", 0);
}

// Outside a mining visit a filled slot marks its fighter and an empty one does nothing. On a
// mining visit an empty slot opens the selection window, while a filled one withdraws its fighter,
// and only once the request has succeeded.
void UINormalPlanetMercenary::onClick()
{
    const auto scene = NormalPlanetScene::instance();
    if (scene->normalPlanetMode() != eNormalPlanetMode::Mining) {
        if (!isEmpty())
            NormalPlanetEntityManager::instance()->setActiveMercenaryGroundMark(m_mercenaryLocalUuid);
    } else if (isEmpty()) {
        gameUI().openMercenarySelectWindow(m_deploySlotIndex, scene->transportHubId(), scene->stageId(),
                                           bound([this](const Ptr<LocalMercenary>& chosen) { onSelected(chosen); }));
    } else if (tryRequest(Req_UndeployMercenaries{.mercenaryUuids = {m_mercenaryLocalUuid}})) {
        undeploy();
    }
}

// Takes the choice from the selection window and goes by whether that fighter is deployed now. If
// so, the slot shows and loads it; if not, the slot clears itself only when it was the one holding
// that fighter.
void UINormalPlanetMercenary::onSelected(const Ptr<LocalMercenary>& mercenary)
{
    if (DeployedMercenaryHelper::isDeployed(mercenary->uuid())) {
        show(mercenary);
        NormalPlanetEntityManager::instance()->loadMercenary(m_deploySlotIndex, mercenary);
    } else if (holds(mercenary->uuid())) {
        undeploy();
    }
}

// The world must be told first, because `show(nullptr)` wipes the uuid it needs. A later undeploy
// message for the same fighter finds the slot empty and unloads nothing twice.
void UINormalPlanetMercenary::undeploy()
{
    NormalPlanetEntityManager::instance()->unloadMercenary(m_mercenaryLocalUuid);
    show(nullptr);
}

void UINormalPlanetMercenaries::initialize(const LocalMercenaries& mercenaries)
{
    // Adds only the slots still lacking, so a second call reuses the widgets of the first.
    while (std::ssize(m_mercenaries) < Define::MAX_DEPLOY_MERCENARY_COUNT) {
        m_mercenaries.push_back(
            UIGameHud::create<UINormalPlanetMercenary>(m_mercenariesParent, eResource::UINormalPlanetMercenary));
    }
    updateMercenaries(mercenaries);
}

// The position in the list is the deployment index. With two fighters, slots 0 and 1 are filled
// and those from 2 on are emptied. Every slot is redrawn, which also resets its skill gauge and
// dead mark when its fighter has not changed.
void UINormalPlanetMercenaries::updateMercenaries(const LocalMercenaries& mercenaries)
{
    for (int index = 0; const auto& slot : m_mercenaries) {
        slot->initialize(index, itemAt(mercenaries, index));
        ++index;
    }
}

// Gives null when no slot holds the fighter, so callers must check. The test for emptiness keeps a
// default uuid from matching a cleared slot.
Ref<UIGauge> UINormalPlanetMercenaries::getMercenarySkillCooltimeGauge(Uuid mercenaryLocalUuid) const
{
    for (const auto& slot : m_mercenaries) {
        if (!slot->isEmpty() && slot->mercenaryLocalUuid() == mercenaryLocalUuid)
            return slot->skillCooltimeGauge();
    }
    return nullptr;
}

void UINormalPlanetEntityManagement::startUnitManagement()
{
    NormalPlanetScene::instance()->entityManagement().start();
}

void UINormalPlanetEntityManagementWindow::Curency::describe(Fields& fields)
{
    fields("button", button)("icon", icon)("value", value);
}

void UINormalPlanetEntityManagementWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("m_allRepairCurrency", m_allRepairCurrency);
}

void UINormalPlanetEntityManagementWindow::initialize(const Ptr<UIWidgetData>& data)
{
    UIGameWindow::initialize(data);
    m_transportHubId = dataAs<UINormalPlanetEntityManagementWindowData>()->transportHubId;
    GameLocalDataHelper::requestGetAllEntitiesRepairCost(
        m_transportHubId, [this](const BigMoney& cost, const Ptr<LocalBigMoneyItem>& gold) {
            m_allRepairCurrency.value.setText(cost.toString());
            m_allRepairCurrency.icon->setSprite(GameResourceHelper::instance()->getGoldSprite());
            // The button works only when there is something to repair and the gold covers it: a
            // cost of 0 disables it, and so does a cost of 500 with 300 gold.
            m_allRepairCurrency.button->setInteractable(cost.value() > 0 && gold->isEnough(cost));
        });
}

void UINormalPlanetEntityManagementWindow::onClose()
{
    UIGameWindow::onClose();
    endUnitManagement();
}

void UINormalPlanetEntityManagementWindow::endUnitManagement()
{
    NormalPlanetScene::instance()->entityManagement().end();
}

} // namespace orefall
