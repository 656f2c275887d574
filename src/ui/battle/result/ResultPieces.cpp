/*
 * Fills and animates the parts of the battle's result: motions, the row of mercenaries, the reward
 * items and the panel for a planet or a wormhole stage. The reward panel leads on a victory: it
 * lists the rewards and then, by mode, shows either the planet's text or the stage's missions with
 * their gems. The mercenary row works in two steps, as initialize() collects the dead whom
 * coSetDeadMercenary() later greys out and marks.
 */
#include "ui/battle/result/ResultPieces.h"

#include "app/services/GameResourceHelper.h"
#include "data/GameTexts.h"
#include "data/settings/GameSettings.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GameTableHelper.h"
#include "data/tables/ItemTables.h"
#include "data/tables/UnitTables.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/graphics/GraphicHelper.h"
#include "framework/routines/CoroutineHelper.h"
#include "server/Requests.h"
#include "server/protocols/PlanetProtocols.h"
#include "ui/battle/entry/BattlePanels.h"
#include "ui/battle/wormhole/WormHoleMissions.h"
#include "ui/common/UIGameHud.h"
#include "world/planet/NormalPlanetEntityManager.h"
#include "world/planet/entities/Fighters.h"

namespace orefall {

REGISTER_COMPONENT(UINormalPlanetBattleResultWindowResultText);
REGISTER_COMPONENT(UINormalPlanetBattleResultWindowMercenaryPanel);
REGISTER_COMPONENT(UINormalPlanetBattleResultWindowShowToHide);
REGISTER_COMPONENT(UINormalPlanetBattleResultWindowMercenaryItems);
REGISTER_COMPONENT(UINormalPlanetBattleResultVictoryWindowBuff);
REGISTER_COMPONENT(UINormalPlanetBattleResultVictoryWindowRewardItem);
REGISTER_COMPONENT(UINormalPlanetDungeonClearMissionWindow);
REGISTER_COMPONENT(UINormalPlanetBattleResultVictoryWindowRewardPanel);

void UINormalPlanetBattleResultWindowAnimator::describe(Fields& fields)
{
    fields("m_animator", m_animator);
}

void UINormalPlanetBattleResultWindowAnimator::playMotion(std::string_view motionName)
{
    // A hidden part is turned on first, so that its motion can be seen.
    node().setActive(true);
    m_animator->play(motionName);
}

// The name is taken by value because the routine may go on after the caller's string is gone.
Routine UINormalPlanetBattleResultWindowAnimator::coPlayMotion(std::string motionName, float endWaitTime)
{
    playMotion(motionName);
    const AnimationClip* clip = GraphicHelper::findClipContainClipName(m_animator, motionName);
    // Waits for the clip's length and the extra time: 1.2 and 0.5 seconds make 1.7. If no clip is
    // found, just the extra time is waited.
    co_await seconds((clip ? clip->length : 0) + endWaitTime);
}

void UINormalPlanetBattleResultWindowMercenaryItems::MercenaryItem::describe(Fields& fields)
{
    fields("gameObject", gameObject)("icon", icon)("dead", dead);
}

void UINormalPlanetBattleResultWindowMercenaryItems::describe(Fields& fields)
{
    UINormalPlanetBattleResultWindowShowToHide::describe(fields);
    fields("m_items", m_items);
}

// Slot and mercenary share an index, so an empty mercenary hides its own slot and the others do
// not move up. With 5 slots and 3 mercenaries the last two slots are hidden.
void UINormalPlanetBattleResultWindowMercenaryItems::initialize(const LocalMercenaries& mercenaries)
{
    // Without this, a second call would leave the dead of the first in the list and grey them out
    // again.
    m_deads.clear();
    for (int index = 0; const MercenaryItem& item : m_items) {
        const Ptr<LocalMercenary> mercenary = itemAt(mercenaries, index++);
        item.gameObject->setActive(mercenary && !mercenary->isEmpty());
        if (!item.gameObject->isActiveSelf())
            continue;
        item.dead->setActive(false);
        GameResourceHelper::instance()->setSprite(item.icon, getRow<MercenaryRow>(mercenary->id())->m_spriteId);
        // Life is asked of the fighter on the field, found by the mercenary's uuid; the saved
        // mercenary gives the picture.
        if (!Character::isAlive(NormalPlanetEntityManager::instance()->findMercenaryByLocalUuid(mercenary->uuid())))
            m_deads.push_back(item);
    }
}

// Greys all the dead together, pauses, then brings their marks to full size and pauses again.
// initialize() must have run before it. With nobody dead the waits still take their full time.
Routine UINormalPlanetBattleResultWindowMercenaryItems::coSetDeadMercenary()
{
    const auto pace = GameSettings::instance()->battle.result.mercenaryItems;
    co_await CoroutineHelper::coUpdateTime(pace.grayScaleAniTime, [this](float share) {
        for (const MercenaryItem& item : m_deads)
            item.icon->setGrey(share);
    });
    co_await seconds(pace.grayScaleWaitTime);
    co_await CoroutineHelper::coUpdateTime(pace.deadScaleAniTime, [this, pace](float share) {
        for (const MercenaryItem& item : m_deads) {
            // Turned on here and not before the wait, so the mark does not appear ahead of its
            // scaling.
            item.dead->setActive(true);
            // The scale runs from deadStartScale to 1: from a start of 3, half the time gives 2.
            item.dead->setLocalScale(Vec3(glm::mix(pace.deadStartScale, 1.0f, share)));
        }
    });
    co_await seconds(pace.deadWaitTime);
}

void UINormalPlanetBattleResultVictoryWindowBuff::describe(Fields& fields)
{
    fields("m_planetName", m_planetName)("m_desc", m_desc)("m_planetIcon", m_planetIcon);
}

void UINormalPlanetBattleResultVictoryWindowBuff::initialize(int transportHubId, eNormalPlanetMode mode)
{
    const std::string name = StringHelper::getNormalPlanetName(transportHubId);
    // Every mode but Defense gets the texts of an occupation. The reward panel does not come here
    // for a wormhole.
    const bool isDefense = mode == eNormalPlanetMode::Defense;
    m_planetName.setText(StringHelper::get(isDefense ? "defense_battle_title" : "occupation_battle_title", name));
    m_desc.setText(StringHelper::get(isDefense ? "defense_success_desc" : "occupy_success_desc", name));
    m_planetIcon->setSprite(GameResourceHelper::instance()->getNormalPlanetSprite(transportHubId));
}

void UINormalPlanetBattleResultVictoryWindowRewardItem::describe(Fields& fields)
{
    fields("m_icon", m_icon)("m_missionPanne", m_missionPanne)("m_value", m_value);
}

void UINormalPlanetBattleResultVictoryWindowRewardItem::initialize(IdCount reward, bool isMission)
{
    m_icon->setSprite(GameResourceHelper::instance()->getItemSprite(reward.id));
    m_value.setText(StringHelper::toX(reward.count));
    m_missionPanne->setActive(isMission);
}

void UINormalPlanetDungeonClearMissionWindow::dungeonMission::describe(Fields& fields)
{
    fields("gameObject", gameObject)("missionDesc", missionDesc)("clearIcon", clearIcon);
}

void UINormalPlanetDungeonClearMissionWindow::describe(Fields& fields)
{
    fields("m_stageName", m_stageName)("m_missions", m_missions);
}

void UINormalPlanetDungeonClearMissionWindow::initialize(int stageId)
{
    // Also where no stage is shown around it, as after a restart.
    m_stageName.setText(StringHelper::get("wormhole_title", stageId));
    // The title is already set, so without an answer it still names the stage, and the mission
    // rows stay as they are.
    const auto res = tryRequest(Req_GetWormHole{.stageId = stageId});
    if (!res || !res->wormHole)
        return;
    const std::vector<std::string> descriptions = UIWormHoleMissionList::getDescriptions(stageId);
    for (int index = 0; index < std::ssize(m_missions); ++index) {
        const dungeonMission& row = m_missions[index];
        // The layout's rows set the limit: with 3 rows and 2 descriptions the third row is hidden,
        // and descriptions beyond the last row are not shown.
        row.gameObject->setActive(index < std::ssize(descriptions));
        if (index >= std::ssize(descriptions))
            continue;
        const bool isClear = res->wormHole->isMissionClear(index);
        row.missionDesc.setText(descriptions[index]);
        // An open mission stays readable in grey; a cleared one is white and has its icon.
        row.missionDesc.setColor(isClear ? Color{1, 1, 1} : Color{0.5f, 0.5f, 0.5f});
        row.clearIcon->setActive(isClear);
    }
}

void UINormalPlanetBattleResultVictoryWindowRewardPanel::describe(Fields& fields)
{
    UINormalPlanetBattleResultWindowShowToHide::describe(fields);
    fields("m_rewardItemsParent", m_rewardItemsParent)("m_battleBuff", m_battleBuff)("m_missionResult",
                                                                                     m_missionResult);
}

// The id is a stage's for a wormhole and a transport hub's in the other modes. Reward items are
// added and none are removed, so a second call would list them twice.
void UINormalPlanetBattleResultVictoryWindowRewardPanel::initialize(int id, eNormalPlanetMode mode)
{
    // Both parts are hidden first, since each mode turns on just one of them.
    m_battleBuff->node().setActive(false);
    m_missionResult->node().setActive(false);
    addRewardItems(BattleRewards::ofVictory(mode, id));
    if (mode == eNormalPlanetMode::WormHole) {
        setDungeonMission(id);
        // Comes after the victory's own rewards, so the mission gems stand last in the list.
        addMissionReward(id);
    } else {
        setBattleBuff(id, mode);
    }
}

void UINormalPlanetBattleResultVictoryWindowRewardPanel::setBattleBuff(int transportHubId, eNormalPlanetMode mode)
{
    m_battleBuff->node().setActive(true);
    m_battleBuff->initialize(transportHubId, mode);
}

void UINormalPlanetBattleResultVictoryWindowRewardPanel::setDungeonMission(int stageId)
{
    m_missionResult->node().setActive(true);
    m_missionResult->initialize(stageId);
}

void UINormalPlanetBattleResultVictoryWindowRewardPanel::addMissionReward(int stageId)
{
    const auto res = tryRequest(Req_GetWormHole{.stageId = stageId});
    // A failed request or a missing wormhole counts as 0, and then no gem item is added.
    const int unpaidCount = res && res->wormHole ? res->wormHole->getClearMisssionsRewardCount() : 0;
    if (unpaidCount > 0) {
        // All the missions counted go into one item: 2 missions at 10 gems each show as a single
        // 20.
        const int gems = unpaidCount * getRow<WormHoleSettingRow>(1)->m_getGemCountPerMission;
        // The flag turns on the item's mission panel, which sets these gems apart from the
        // victory's rewards.
        addRewardItem({tables().findCurrencyRow(eCurrency::Gem)->m_id, gems}, true);
    }
}

void UINormalPlanetBattleResultVictoryWindowRewardPanel::addRewardItems(const std::vector<IdCount>& rewards)
{
    for (const IdCount& reward : rewards)
        addRewardItem(reward, false);
}

void UINormalPlanetBattleResultVictoryWindowRewardPanel::addRewardItem(IdCount rewardItemCount, bool isMission)
{
    UIGameHud::create<UINormalPlanetBattleResultVictoryWindowRewardItem>(
        m_rewardItemsParent, eResource::UINormalPlanetBattleResultVictoryWindowRewardItem)
        ->initialize(rewardItemCount, isMission);
}

} // namespace orefall
